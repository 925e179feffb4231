# Fails when the program carries a manifest. A 32-bit program without one has its writes to the
# Windows directory redirected to the user's own copy (VirtualStore), which is what keeps the
# settings of a normal user; a manifest with requestedExecutionLevel switches that off and every
# write of the settings then fails without a word.
#   cmake -DEXE=path/to/horlo.exe -P tools/check-no-manifest.cmake
if(NOT EXE OR NOT EXISTS "${EXE}")
  message(FATAL_ERROR "check-no-manifest: no program at '${EXE}'")
endif()
file(STRINGS "${EXE}" hits REGEX "requestedExecutionLevel|urn:schemas-microsoft-com:asm\\.v[0-9]")
if(hits)
  list(GET hits 0 first)
  message(FATAL_ERROR "${EXE} carries a manifest: ${first}")
endif()
message(STATUS "${EXE}: no manifest")
