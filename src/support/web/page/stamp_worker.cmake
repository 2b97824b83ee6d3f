# Writes the page's service worker, SITE/service_worker.js, from TEMPLATE:
# every other file in SITE with its SHA-256 (but the .gz and .br beside
# them, the same files compressed for a server to send), and the name of
# the cache that keeps them, a hash of those lines. Two builds of the same
# files share a name; a change to any file gives another.
#   cmake -DSITE=folder -DTEMPLATE=service_worker.js.in -P stamp_worker.cmake
set(worker service_worker.js)
file(GLOB_RECURSE names LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names ${worker})
list(FILTER names EXCLUDE REGEX "\\.(gz|br)$")
list(SORT names)
set(listing "")
set(SAUCERS_FILES "")
foreach(name IN LISTS names)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND listing "${name} ${hash}\n")
  string(APPEND SAUCERS_FILES "  ['${name}', '${hash}'],\n")
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING ${digest} 0 16 digest)
set(SAUCERS_CACHE saucers-${digest})
configure_file(${TEMPLATE} ${SITE}/${worker} @ONLY)
