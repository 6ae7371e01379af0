# The manual viewer's MuPDF wrapper on arbitrary file bytes: open, count the
# pages, load and render the first one small. Only where the help library is built.
if(TARGET qlm_host_pdf)
  qlm_add_fuzzer(fuzz_pdf_document SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_pdf_document.cpp
    LIBS qlm_host_pdf CORPUS pdf_document)
endif()
