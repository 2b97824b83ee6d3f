# Linux: freeglut on X11, Xlib, SDL's game controllers, fontconfig and
# FreeType for the line's font, OpenAL for the sound. Included from
# src/CMakeLists.txt.
target_include_directories(saucers_rules SYSTEM PUBLIC
  $<TARGET_PROPERTY:OpenGL::GL,INTERFACE_INCLUDE_DIRECTORIES>
  $<TARGET_PROPERTY:GLUT::GLUT,INTERFACE_INCLUDE_DIRECTORIES>)

# window_icons.cpp is generated from packaging/icons by
# scripts/make-window-icons and committed, so that a build needs no image
# tools.
target_sources(saucers_support PRIVATE
  ${saucers_native_room}
  ${saucers_text_room}
  support/text/freetype_font.cpp
  support/x11/frame_loop.cpp
  support/x11/file_start.cpp
  support/x11/fullscreen.cpp
  support/x11/game_keys.cpp
  support/x11/gamepads.cpp
  support/x11/glut_start.cpp
  support/x11/key_events.cpp
  support/x11/keyboard_focus.cpp
  support/x11/rasterizer_threads.cpp
  support/x11/renderer_probe.cpp
  support/x11/screen_density.cpp
  support/x11/sdl_library.cpp
  support/x11/server_loss.cpp
  support/x11/settings_path.cpp
  support/x11/window.cpp
  support/x11/window_icons.cpp
  support/x11/window_identity.cpp
  support/x11/window_manager.cpp
  support/x11/window_watch.cpp
  support/x11/xlib_hooks.cpp
)
target_link_libraries(saucers_support PUBLIC OpenGL::GL GLUT::GLUT X11::X11 ${CMAKE_DL_LIBS})
find_package(Threads REQUIRED)
# SDL is loaded by the pads' thread (sdl_library.cpp): only its headers here.
target_include_directories(saucers_support SYSTEM PRIVATE $<TARGET_PROPERTY:SDL2::SDL2,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(saucers_support PRIVATE Freetype::Freetype Fontconfig::Fontconfig Threads::Threads)
# The GLUT calls that the room takes on their way to freeglut (frame_loop.cpp,
# game_keys.cpp, glut_start.cpp), in every program linked with it.
set(wrapped glutInit glutIdleFunc glutPostRedisplay glutMouseFunc glutMotionFunc glutSwapBuffers
  glutKeyboardFunc glutSpecialFunc)
list(TRANSFORM wrapped PREPEND "LINKER:--wrap=")
target_link_options(saucers_support INTERFACE ${wrapped})

find_package(OpenAL REQUIRED)
if(TARGET OpenAL::OpenAL)
  target_link_libraries(saucers_sound PRIVATE OpenAL::OpenAL)
else()
  target_include_directories(saucers_sound SYSTEM PRIVATE ${OPENAL_INCLUDE_DIR})
  target_link_libraries(saucers_sound PRIVATE ${OPENAL_LIBRARY})
endif()
# The device is opened, and closed, on a thread of its own.
target_sources(saucers_sound PRIVATE sound/device_thread.cpp)
target_link_libraries(saucers_sound PRIVATE Threads::Threads ${CMAKE_DL_LIBS})

install(TARGETS saucers RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
