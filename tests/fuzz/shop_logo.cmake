# The reader of a logo file the technician chooses, on arbitrary bytes: the
# size and format checks, decoding and scaling.
qlm_add_fuzzer(fuzz_shop_logo SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_shop_logo.cpp
  LIBS qlm_host_settings CORPUS shop_logo)
