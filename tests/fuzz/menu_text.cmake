# The menu and text files: the scrambled-file reader and every lookup on what it read.
qlm_add_fuzzer(fuzz_menu_text SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_menu_text.cpp LIBS qlm_module_core CORPUS menu_text)
