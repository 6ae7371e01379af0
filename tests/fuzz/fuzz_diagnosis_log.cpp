// Fuzzes the service report's readers of the module's texts: each line of the
// input is a screen for DiagnosisLog::OnScreen, and the whole input is also a
// stored activation record (ReadStoredRecord) and a stored-vehicle record
// (SetStoredVehicle). Whatever they take in, the log stays within a car's
// wheels and the report built from it writes a well-formed CSV.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ReportWriters.h"
#include "ServiceReport.h"

namespace {

bool WheelsInRange(const report::Reading& reading) {
    if (reading.wheels.size() > report::kWheelPositions) return false;
    for (const report::WheelReading& wheel : reading.wheels) {
        if (wheel.position < 0 || wheel.position >= report::kWheelPositions) return false;
        if (wheel.answered == wheel.sensorId.isEmpty()) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    report::DiagnosisLog log;
    log.SetStoredVehicle(text);
    std::size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 64; ++lines) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        log.OnScreen(text.substr(start, end - start));
        start = end + 1;
    }
    for (const report::Reading& reading : log.Readings()) {
        if (!WheelsInRange(reading)) __builtin_trap();
    }
    for (const report::ProgrammedSensor& sensor : log.Programmed()) {
        if (sensor.position < -1 || sensor.position >= report::kWheelPositions || sensor.sensorId.isEmpty()) {
            __builtin_trap();
        }
    }

    report::Reading stored;
    std::vector<report::ProgrammedSensor> programmed;
    const bool isRecord = report::ReadStoredRecord(
        QString::fromUtf8(text.data(), static_cast<int>(text.size())), &stored, &programmed);
    if (isRecord && (!WheelsInRange(stored) || stored.wheels.size() < 4)) __builtin_trap();

    report::ReportRequest request;
    request.vehicle = log.Vehicle();
    request.readings = log.Readings();
    if (isRecord) request.readings.push_back(stored);
    request.programmed = log.Programmed();
    request.programmed.insert(request.programmed.end(), programmed.begin(), programmed.end());
    const report::ServiceReport sheet = report::BuildReport(request);
    const QByteArray csv = report::WriteCsv(sheet);
    if (!csv.startsWith("\xEF\xBB\xBF") || !csv.endsWith("\r\n")) __builtin_trap();
    report::ReportHtml(sheet);
    return 0;
}
