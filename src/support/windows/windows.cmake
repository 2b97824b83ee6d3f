# Windows: our GLUT on Win32 and WGL, the line's font through GDI, sound
# through waveOut, pads through XInput, all statically linked so that
# saucers.exe needs only Windows' own DLLs. Included from src/CMakeLists.txt;
# the zip and the installer are packaging/windows/'s.
set(windows ${CMAKE_CURRENT_SOURCE_DIR}/support/windows)
# Our GLUT, and Windows' GL header with what it needs first.
foreach(target saucers_rules saucers_support)
  target_include_directories(${target} SYSTEM BEFORE PUBLIC ${windows}/include ${saucers_glut_include})
endforeach()
target_sources(saucers_support PRIVATE
  ${saucers_native_room}
  ${saucers_text_room}
  ${saucers_glut_room}
  support/text/gdi_font.cpp
  support/windows/command_line.cpp
  support/windows/dpi.cpp
  support/windows/file_start.cpp
  support/windows/fullscreen.cpp
  support/windows/gamepads.cpp
  support/windows/glut.cpp
  support/windows/glut_bitmap.cpp
  support/windows/keys.cpp
  support/windows/settings_path.cpp
  support/windows/times_roman_24.cpp
  support/windows/wgl.cpp
  support/windows/wide_text.cpp
  support/windows/window.cpp
)
target_link_libraries(saucers_support PUBLIC OpenGL::GL PRIVATE gdi32)

target_sources(saucers_sound PRIVATE sound/mixed_player.cpp sound/wave_out.cpp
  sound/device_thread.cpp)
find_package(Threads REQUIRED)
target_link_libraries(saucers_sound PRIVATE saucers_mixer Threads::Threads winmm)

# A window program: no console of its own; one started from a console still
# writes its lines there.
target_link_options(saucers PRIVATE -mwindows)
set_target_properties(saucers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

include(${PROJECT_SOURCE_DIR}/packaging/windows/windows.cmake)
