// Fuzzes the readers of the TPMS library: the module's LoadConfig and LoadImage as a
// vehicle's preparation runs them, and the data tool's reader and checks.
//
// Input: the plain (unscrambled) library file. The fuzzer scrambles it like a real
// file, so that mutations work on the header, directory and entries rather than on
// scrambled bytes. The seeds name the entries "LfSendCfg\A", "RfRecCfg\B" and
// "TpmsBin\FXTH87\C", the names the vehicle below asks for.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ActivateManager.h"
#include "DataLint.h"
#include "KstArchive.h"
#include "ProgramManager.h"
#include "Scramble.h"

namespace {

// One file name for the whole run; the file lives only while an input is tried.
const std::string& LibraryPath() {
    static const std::string path = [] {
        char pattern[] = "/tmp/fuzz-tpms-library-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd >= 0) ::close(fd);
        return std::string(pattern);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    for (std::size_t p = 0; p < file.size(); ++p) {
        file[p] = static_cast<char>(scramble::ScrambleLibraryByte(static_cast<uint8_t>(file[p]), p));
    }
    std::FILE* out = std::fopen(LibraryPath().c_str(), "wb");
    if (out == nullptr) return 0;
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);

    VehicleRecord vehicle;
    vehicle.LFSend = "A";
    vehicle.RFRecv = "B";
    vehicle.Firmware = "C";
    vehicle.Wheels = "5 wheel";
    ActivateManager activate;
    if (activate.LoadConfig(LibraryPath(), vehicle.LFSend, vehicle.RFRecv, vehicle)) {
        // The records must describe themselves within their areas.
        const uint8_t* lf = activate.LfTriggerRecord();
        const uint8_t* rf = activate.RfReceptionRecord();
        if (9u + (lf[7] | lf[8] << 8) > ActivateManager::kLfRecordSize) __builtin_trap();
        if (9u + (rf[7] | rf[8] << 8) > ActivateManager::kRfRecordSize) __builtin_trap();
    }
    ProgramManager program;
    if (program.LoadImage(LibraryPath(), vehicle)) {
        if (program.GetProgramRecord()->totalLength > ProgramRecord::kDataCapacity) __builtin_trap();
    }

    std::vector<KstArchive::Entry> entries;
    std::string error;
    KstArchive::Read(file, entries, error);
    DataLint lint;
    lint.CheckLibraryBytes("TpmsLib.kst", file);
    std::remove(LibraryPath().c_str());
    return 0;
}
