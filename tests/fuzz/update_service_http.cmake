# The update service's HTTP request and Range readers on arbitrary bytes in two pieces.
qlm_add_fuzzer(fuzz_update_service_http SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_update_service_http.cpp
  LIBS qlm_update_service_http CORPUS update_service_http)
