# Packs the web page for any static web host: every file under web/, the voice clips under voice/,
# the module as horlo.wasm and the font made beside it under fonts/, in one folder NAME inside NAME.zip. Nothing else goes in: the
# page's service worker keeps exactly these files (tests/web/dist.test.js checks the two lists).
#   cmake -DWASM=build/web/horlo.wasm -DNAME=horlo-1.10-web -DOUT_DIR=build/web -P tools/dist-web.cmake
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT WASM OR NOT EXISTS "${WASM}")
  message(FATAL_ERROR "dist-web: no module at '${WASM}' (cmake --build --preset web)")
endif()
if(NOT NAME OR NOT OUT_DIR)
  message(FATAL_ERROR "dist-web: give -DNAME=... and -DOUT_DIR=...")
endif()

set(stage "${OUT_DIR}/${NAME}")
file(REMOVE_RECURSE "${stage}")
file(REMOVE "${OUT_DIR}/${NAME}.zip")
file(MAKE_DIRECTORY "${stage}/voice")
file(COPY "${source_dir}/web/" DESTINATION "${stage}" PATTERN "*.cpp" EXCLUDE)
file(GLOB clips "${source_dir}/res/voice/*.wav")
file(COPY ${clips} DESTINATION "${stage}/voice")
configure_file("${WASM}" "${stage}/horlo.wasm" COPYONLY)
# The font made beside the module.
get_filename_component(build_dir "${WASM}" DIRECTORY)
configure_file("${build_dir}/fonts/horlo-maru.woff2" "${stage}/fonts/horlo-maru.woff2" COPYONLY)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${NAME}.zip" --format=zip "${NAME}"
                WORKING_DIRECTORY "${OUT_DIR}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "dist-web: packing ${NAME}.zip failed")
endif()
message(STATUS "${OUT_DIR}/${NAME}.zip")
