# Beside the linked index.html, index.js and index.wasm in site/: what makes
# the page installable and playable offline. The manifest and the icons it
# names are copied in, then the service worker is written with a hash of
# every file it keeps (stamp_worker.cmake), so it runs after all of them;
# last, each file that shrinks gets its .gz and .br beside it
# (compress_site.mjs), for a server to send as they are.
set(site ${CMAKE_BINARY_DIR}/site)
# Emscripten runs on Node: it is there to compress with.
find_program(saucers_node NAMES node nodejs REQUIRED)
set(web_icons)
foreach(size 32 48 64 128 192 256 512)
  list(APPEND web_icons ${PROJECT_SOURCE_DIR}/packaging/icons/saucers-${size}.png)
endforeach()
# Launchers that cut icons to a shape of their own take these, full-bleed.
foreach(size 192 512)
  list(APPEND web_icons ${PROJECT_SOURCE_DIR}/packaging/icons/saucers-maskable-${size}.png)
endforeach()
target_link_options(saucers PRIVATE "SHELL:--pre-js ${page}/offline.js")
set_property(TARGET saucers APPEND PROPERTY LINK_DEPENDS ${page}/offline.js)
add_custom_command(OUTPUT ${site}/service_worker.js
  COMMAND ${CMAKE_COMMAND} -E remove_directory ${site}/icons
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${web_icons} ${site}/icons/
  COMMAND ${CMAKE_COMMAND} -E copy ${page}/manifest.webmanifest ${site}/
  COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DTEMPLATE=${page}/service_worker.js.in -P ${page}/stamp_worker.cmake
  COMMAND ${saucers_node} ${page}/compress_site.mjs ${site}
  DEPENDS saucers ${web_icons} ${page}/manifest.webmanifest ${page}/service_worker.js.in ${page}/stamp_worker.cmake
    ${page}/compress_site.mjs
  VERBATIM)
add_custom_target(saucers_site ALL DEPENDS ${site}/service_worker.js)
