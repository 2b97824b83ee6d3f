# The Windows program's icon and version resource, the portable zip (the
# program, the players' README.txt, the licence) and the installer.
# Included from the Windows platform's CMake file once the program is defined.
set(packaging ${CMAKE_CURRENT_LIST_DIR})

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
configure_file(${packaging}/resources.rc.in ${CMAKE_CURRENT_BINARY_DIR}/resources.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/resources.rc PROPERTIES OBJECT_DEPENDS ${icon})
target_sources(saucers PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/resources.rc)

set(package_name saucers-${PROJECT_VERSION}-windows)
set(zip ${CMAKE_BINARY_DIR}/${package_name}.zip)
set(setup ${CMAKE_BINARY_DIR}/saucers-${PROJECT_VERSION}-setup.exe)
set(staging ${CMAKE_BINARY_DIR}/package)
configure_file(${packaging}/installer.nsi.in ${CMAKE_BINARY_DIR}/installer.nsi @ONLY)
# Windows' own line ends, so that Notepad shows their lines.
set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.txt)
set(license ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt)
configure_file(${packaging}/README.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${license} @ONLY NEWLINE_STYLE CRLF)
add_custom_command(OUTPUT ${zip} ${setup}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging} ${zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}/Saucers
  COMMAND ${CMAKE_STRIP} -o ${staging}/Saucers/saucers.exe $<TARGET_FILE:saucers>
  COMMAND ${CMAKE_COMMAND} -E copy ${readme} ${staging}/Saucers/README.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${license} ${staging}/Saucers/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E chdir ${staging} zip -q -r -X ${zip} Saucers
  COMMAND makensis -V2 -NOCD ${CMAKE_BINARY_DIR}/installer.nsi
  DEPENDS saucers ${CMAKE_BINARY_DIR}/installer.nsi ${readme} ${license}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Making ${package_name}.zip and the installer")
add_custom_target(windows_packages DEPENDS ${zip} ${setup})
