# Packs the served site (build/web/site, made by the web preset's site target) for any static web
# host, in one folder NAME inside NAME.zip, and nothing else: the page's service worker keeps
# exactly these files (tests/web/dist.test.js checks the two lists).
#   cmake -DSITE=build/web/site -DNAME=horlo-1.10-web -DOUT_DIR=build/web -P tools/dist-web.cmake
if(NOT SITE OR NOT EXISTS "${SITE}/sw.js")
  message(FATAL_ERROR "dist-web: no site at '${SITE}' (cmake --build --preset web)")
endif()
if(NOT NAME OR NOT OUT_DIR)
  message(FATAL_ERROR "dist-web: give -DNAME=... and -DOUT_DIR=...")
endif()

set(stage "${OUT_DIR}/${NAME}")
file(REMOVE_RECURSE "${stage}")
file(REMOVE "${OUT_DIR}/${NAME}.zip")
file(COPY "${SITE}/" DESTINATION "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${NAME}.zip" --format=zip "${NAME}"
                WORKING_DIRECTORY "${OUT_DIR}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dist-web: packing ${NAME}.zip failed")
endif()
message(STATUS "${OUT_DIR}/${NAME}.zip")
