// Fuzzes the VIN lookup's readers of outside input: the VIN table (the
// module's reader and the data tool's lint of it) and the text a technician
// or a barcode scanner types.
//
// Input: byte 0 is the length of the typed text (at most 255 bytes), which
// follows; the rest is the plain VIN table document. The lint gets the table
// scrambled like a real file, against a small fixed make tree. The typed text
// also goes through the whole lookup of a diagnosis on a small data set
// (that make tree and a fixed VIN table), which must answer with exactly one
// screen.
#include "DataLint.h"
#include "QLMDisplay.h"
#include "ScrambledFile.h"
#include "ScratchFolder.h"
#include "ScreenIds.h"
#include "UIRecords.h"
#include "VinTable.h"
#include "VinText.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const char kMakeTree[] =
    R"([{"id":1,"text":"Solo","children":[{"id":101,"text":"One","children":[]}]},)"
    R"({"id":2,"text":"Multi","children":[{"id":201,"text":"A","children":[]},{"id":202,"text":"B","children":[]}]}])";

const char kLookupTable[] =
    R"({"checkDigit":true,"yearByPosition7":false,"manufacturers":[{"wmi":"9SL","make":1},)"
    R"({"wmi":"9MU","make":2,"descriptors":[{"pattern":"B*","model":202}]},{"wmi":"9ZZ","make":9}]})";

void WriteScrambled(const std::string& path, const std::string& plain, ScrambledFile::Kind kind) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << ScrambledFile::Scramble(plain, kind);
}

// The data set of the lookup, written once per run and removed at exit.
const std::string& DataRoot() {
    static const std::string& root = []() -> const std::string& {
        const std::string& pattern = ScratchFolder("fuzz-vin-lookup");
        const std::string menus = pattern + "/TPMS/Res/Menu/U";
        for (const char* name : {"ENMenu.cbf", "ZNMenu.cbf"}) WriteScrambled(menus + name, kMakeTree, ScrambledFile::Kind::Menu);
        for (const char* name : {"EOMenu.cbf", "ZOMenu.cbf"}) WriteScrambled(menus + name, "[]", ScrambledFile::Kind::Menu);
        WriteScrambled(menus + "VINTable.cbf", kLookupTable, ScrambledFile::Kind::Menu);
        WriteScrambled(pattern + "/TPMS/Res/Text/en_US.cbf", "[]", ScrambledFile::Kind::Text);
        return pattern;
    }();
    return root;
}

class CountingDisplay : public IDisplay {
public:
    int32_t UpdateData(const std::string& message) override {
        UIBaseData base;
        if (!base.FromJson(message)) std::abort();
        ++screens;
        return 0;
    }
    int32_t SetVehicleInfo(VEHICLE_TYPE, const std::string&) override { return 0; }
    int32_t SetVehicleData(const std::string&, const std::string&) override { return 0; }
    std::string GetVehicleData(const std::string&) override { return std::string(); }
    void DeleteVehicleData(const std::string&) override {}
    int32_t LogData(const std::string&, const std::string&) override { return 0; }
    void SetVehicle(IVehicle*) override {}
    int screens = 0;
};

class NoDevice : public IDevice {
public:
    bool SendReceive(const unsigned char*, const int32_t*, unsigned char*, int32_t* length, int32_t) override {
        if (length != nullptr) *length = 0;
        return false;
    }
    bool Receive(unsigned char*, int32_t* length, int32_t) override {
        if (length != nullptr) *length = 0;
        return false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::size_t typedLength = std::min<std::size_t>(data[0], size - 1);
    const std::string typed(reinterpret_cast<const char*>(data) + 1, typedLength);
    const std::string table(reinterpret_cast<const char*>(data) + 1 + typedLength, size - 1 - typedLength);

    // The typed text: whatever it is, the checks answer, and a VIN that passes
    // has a check digit and year code the rules can read.
    const std::string vin = vin::Normalise(typed);
    const vin::Fault fault = vin::Check(vin, true);
    if (fault == vin::Fault::None) {
        if (vin.size() != vin::kLength || vin::CheckDigitOf(vin) != vin[vin::kCheckPosition]) std::abort();
    }
    int earlier = 0;
    int later = 0;
    if (!vin.empty() && vin::YearsOfCode(vin.back(), earlier, later) && later - earlier != vin::kCycleYears) {
        std::abort();
    }
    int first = 0;
    int last = 0;
    if (vin::YearSpan(typed, first, last) && last < first) std::abort();

    // The table as the module reads it (iterative parse, as the file reader does).
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(table.c_str(), table.size());
    VinTable vinTable;
    if (!document.HasParseError() && vinTable.Read(document)) {
        for (const VinManufacturer& manufacturer : vinTable.Manufacturers()) {
            if (!VinTable::IsWmi(manufacturer.wmi)) std::abort();
            VinTable::DescribedModel(manufacturer, vin);
        }
        vinTable.FindManufacturer(vin);
    }

    // The whole lookup in a diagnosis: one screen, the selection or a refusal.
    {
        StartupInfo startup;
        startup.vehicleRoot = DataRoot();
        startup.locale = "en_US";
        CountingDisplay display;
        NoDevice device;
        QLMDisplay diagnosis(startup, &device, &display);
        diagnosis.StartDiagnosis();
        if (display.screens != 1 || !diagnosis.Vin().Loaded()) std::abort();
        UIACKData reply;
        reply.UIType = uitype::kVehicleSelect;
        reply.VisualId = screen::kVehicleSelect;
        reply.Action = kActionPressed;
        reply.BottomButtons = element::kButtonVinLookUp;
        reply.Inputs = typed;
        diagnosis.ReplyData(reply);
        if (display.screens != 2) std::abort();
    }

    // The same table as the data tool's lint checks it.
    DataLint lint;
    lint.CheckVinTableBytes("UVINTable.cbf", ScrambledFile::Scramble(table, ScrambledFile::Kind::Menu), kMakeTree);
    return 0;
}
