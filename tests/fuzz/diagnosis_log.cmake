# The service report's readers (DiagnosisLog::OnScreen, ReadStoredRecord,
# SetStoredVehicle) on arbitrary text.
qlm_add_fuzzer(fuzz_diagnosis_log SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_diagnosis_log.cpp
  LIBS qlm_host_report CORPUS diagnosis_log)
