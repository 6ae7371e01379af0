# The reader of the update service's query answer (QuerySoftwareResponse::FromJson) on arbitrary bytes.
qlm_add_fuzzer(fuzz_update_query_response SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_update_query_response.cpp
  LIBS qlm_serveline CORPUS update_query_response)
