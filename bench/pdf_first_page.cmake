# From opening the manual to its first page painted in the viewer, side by
# side with MuPDF's own command-line renderer on the same page at the same
# resolution (pdf_first_page_bench.cpp). Only where the help library is built.
if(TARGET qlm_host_pdf)
  find_package(Qt5 5.15 REQUIRED COMPONENTS Widgets Gui)
  add_executable(pdf_first_page_bench ${CMAKE_CURRENT_LIST_DIR}/pdf_first_page_bench.cpp)
  target_link_libraries(pdf_first_page_bench PRIVATE qlm_host_pdf Qt5::Widgets Qt5::Gui)
  set_target_properties(pdf_first_page_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QLM_BIN_DIR})
endif()
