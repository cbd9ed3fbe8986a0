# Writes the GNU build id of an ELF file, in hex, to a file:
# cmake -DBINARY=... -DOUT=... -P BuildId.cmake
execute_process(COMMAND readelf -n "${BINARY}" OUTPUT_VARIABLE notes RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT notes MATCHES "Build ID: ([0-9a-f]+)")
  message(FATAL_ERROR "${BINARY} has no build id")
endif()
file(WRITE "${OUT}" "${CMAKE_MATCH_1}")
