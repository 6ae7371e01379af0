# The installer's check of archive entry names (ArchiveEntryPath) on arbitrary bytes.
qlm_add_fuzzer(fuzz_archive_entry_name SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_archive_entry_name.cpp
  LIBS qlm_host_update_install CORPUS archive_entry_name)
