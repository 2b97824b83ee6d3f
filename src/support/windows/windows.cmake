# The Windows program: our GLUT on Win32 and WGL, sound through waveOut,
# pads through XInput, all statically linked so that saucers.exe needs only
# Windows' own DLLs. Included from src/CMakeLists.txt.
set(windows ${CMAKE_CURRENT_SOURCE_DIR}/support/windows)
target_include_directories(saucers_support SYSTEM BEFORE PUBLIC ${windows}/include)
target_sources(saucers_support PRIVATE
  support/windows/glut.cpp
  support/windows/window.cpp
  support/windows/wgl.cpp
  support/windows/dpi.cpp
  support/windows/keys.cpp
  support/windows/command_line.cpp
  support/windows/fullscreen.cpp
  support/windows/gamepads.cpp
  support/windows/text.cpp
  support/windows/times_roman_24.cpp
  support/windows/font_atlas.cpp
  support/windows/settings_path.cpp
  support/note_drawing.cpp
  support/font_pack.cpp
  support/font_text.cpp
  # The Linux desktop's own, with what they ask of the platform defined here.
  support/desktop/draw_mesh.cpp
  support/desktop/pacer.cpp
  support/desktop/pad_controls.cpp
  support/desktop/player_controls.cpp
)
target_link_libraries(saucers_support PUBLIC OpenGL::GL PRIVATE gdi32)

target_sources(saucers_sound PRIVATE sound/mixed_player.cpp sound/wave_out.cpp
  sound/device_thread.cpp)
find_package(Threads REQUIRED)
target_link_libraries(saucers_sound PRIVATE saucers_mixer Threads::Threads winmm)

# The icon from packaging/icons, made at build time, and the version.
find_program(SAUCERS_CONVERT convert REQUIRED)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/saucers.ico)
set(icon_sizes 16 32 48 64 128 256)
set(icon_pngs)
foreach(size ${icon_sizes})
  list(APPEND icon_pngs ${PROJECT_SOURCE_DIR}/packaging/icons/saucers-${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon} COMMAND ${SAUCERS_CONVERT} ${icon_pngs} ${icon} DEPENDS ${icon_pngs}
  COMMENT "Making saucers.ico")
configure_file(${windows}/resources.rc.in ${CMAKE_CURRENT_BINARY_DIR}/resources.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/resources.rc PROPERTIES OBJECT_DEPENDS ${icon})
target_sources(saucers PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources.rc)

# A window program: no console of its own; one started from a console still
# writes its lines there.
target_link_options(saucers PRIVATE -mwindows)
set_target_properties(saucers PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# The portable zip (the program, README, licence) and the installer.
set(package_name saucers-${PROJECT_VERSION}-windows)
set(zip ${CMAKE_BINARY_DIR}/${package_name}.zip)
set(setup ${CMAKE_BINARY_DIR}/saucers-${PROJECT_VERSION}-setup.exe)
set(staging ${CMAKE_BINARY_DIR}/package)
configure_file(${windows}/installer.nsi.in ${CMAKE_BINARY_DIR}/installer.nsi @ONLY)
add_custom_command(OUTPUT ${zip} ${setup}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}/Saucers
  COMMAND ${CMAKE_STRIP} -o ${staging}/Saucers/saucers.exe $<TARGET_FILE:saucers>
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/README.md ${staging}/Saucers/README.md
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${staging}/Saucers/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${staging} zip -q -r -X ${zip} Saucers
  COMMAND makensis -V2 -NOCD ${CMAKE_BINARY_DIR}/installer.nsi
  DEPENDS saucers ${CMAKE_BINARY_DIR}/installer.nsi ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making ${package_name}.zip and the installer")
add_custom_target(windows_packages DEPENDS ${zip} ${setup})
