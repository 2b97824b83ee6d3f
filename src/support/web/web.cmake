# The page: index.html, index.js and index.wasm alone in site/, over WebGL
# through Emscripten. Our own GL (web/include) and GLUT (glut/include)
# stand in for Emscripten's, so that the rules and the shared rooms see only
# what the page can draw. Included from src/CMakeLists.txt.
set(web ${CMAKE_CURRENT_SOURCE_DIR}/support/web)
set(page ${web}/page)
foreach(target saucers_rules saucers_support)
  target_include_directories(${target} BEFORE PUBLIC ${web}/include ${saucers_glut_include})
endforeach()
target_sources(saucers_support PRIVATE
  ${saucers_glut_room}
  support/web/canvas_size.cpp
  support/web/fixed_function.cpp
  support/web/glut.cpp
  support/web/keys.cpp
  support/web/kept_settings.cpp
  support/web/matrix.cpp
  support/web/pad_reading.cpp
  support/web/page_settings.cpp
  support/web/renderer.cpp
  support/web/step_hold.cpp
  support/web/text.cpp
  support/web/window.cpp
)
# Emscripten's OpenAL over Web Audio, its headers where OpenAL Soft's are.
target_include_directories(saucers_sound SYSTEM PRIVATE ${EMSCRIPTEN_SYSROOT}/include/AL)
target_link_options(saucers_sound INTERFACE -lopenal)
target_sources(saucers_sound PRIVATE sound/device_page.cpp)

# The page's own scripts: the shell, its first script, the script run
# before the game's, and the JavaScript libraries the C++ calls (page.h).
set(page_libraries page_library.js page_controls.js page_news.js page_player.js)
set(page_files ${page}/shell.html ${page}/loader.js ${page}/page.js)
set(library_options)
foreach(library ${page_libraries})
  list(APPEND page_files ${page}/${library})
  list(APPEND library_options "SHELL:--js-library ${page}/${library}")
endforeach()
set_target_properties(saucers PROPERTIES
  OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/site
  LINK_DEPENDS "${page_files}")
target_link_options(saucers PRIVATE
  -sENVIRONMENT=web -sMINIFY_HTML=0
  "SHELL:--shell-file ${page}/shell.html" "SHELL:--pre-js ${page}/page.js" ${library_options})
include(${page}/site.cmake)
