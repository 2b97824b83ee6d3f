# Read by cpack before it makes each package. CPack's Debian generator
# would make the package without dpkg-shlibdeps, its Depends cut down to
# what is written here (the fonts): without the tools, no package.
cmake_policy(SET CMP0109 NEW)
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(SAUCERS_SHLIBDEPS dpkg-shlibdeps)
  find_program(SAUCERS_FILE file)
  set(missing)
  if(NOT SAUCERS_SHLIBDEPS)
    list(APPEND missing "dpkg-shlibdeps (Debian's dpkg-dev)")
  endif()
  if(NOT SAUCERS_FILE)
    list(APPEND missing "file")
  endif()
  if(missing)
    list(JOIN missing " and " missing)
    message(FATAL_ERROR "The Debian package needs ${missing}, which this machine lacks: "
      "scripts/package installs them and makes the package (or scripts/install-deps package).")
  endif()
endif()
