# The host's reply framing (FrameDecoder) on arbitrary line bytes in arbitrary pieces.
qlm_add_fuzzer(fuzz_frame_decoder
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_frame_decoder.cpp ${CMAKE_SOURCE_DIR}/host/device/FrameDecoder.cpp
  LIBS qlm_contract CORPUS frame_decoder)
target_include_directories(fuzz_frame_decoder PRIVATE ${CMAKE_SOURCE_DIR}/host/device)
