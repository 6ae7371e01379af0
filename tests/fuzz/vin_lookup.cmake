# The VIN lookup: the VIN table as the module and the data tool's lint read it, and the typed VIN text.
qlm_add_fuzzer(fuzz_vin_lookup SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_vin_lookup.cpp LIBS qlm_data_lint CORPUS vin_lookup)
