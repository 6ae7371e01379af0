// How long the module takes from QLMMain to its first screen with a large
// vehicle tree, against the floor of the same work: RapidJSON parsing the
// plain menu and text JSON from memory. The goal is a ratio of at most 1.5.
//
//   module_startup_bench [--vehicles N] [benchmark flags]
//
// Besides the times, each benchmark reports the peak resident memory of one
// run (kB above the resident size before it), from the kernel's high-water mark.
#include "SharedLibrary.h"
#include "VehicleInterfaces.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

int g_vehicles = 100000;
std::string g_root;                    // synthetic Vehicles tree
std::vector<std::string> g_plainJson;  // the same menus and text, unscrambled

bool Run(const std::string& command) { return std::system(command.c_str()) == 0; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Resident memory figures of this process in kB.
long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    }
    return -1;
}

// Resets the high-water mark of the resident set to its current size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

bool Prepare() {
    const fs::path dir = fs::temp_directory_path() / ("qlm-bench-" + std::to_string(g_vehicles));
    g_root = (dir / "Vehicles").string();
    // The data set is made again whenever the data tool changed since it was made.
    const std::string made = std::string(QLM_DATA_TOOL) + " " +
                             std::to_string(fs::last_write_time(QLM_DATA_TOOL).time_since_epoch().count());
    std::string readyFor;
    std::getline(std::ifstream(dir / "ready"), readyFor);
    if (readyFor != made) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!Run(std::string(QLM_DATA_TOOL) + " synth --vehicles " + std::to_string(g_vehicles) + " '" + g_root +
                 "' >/dev/null")) {
            return false;
        }
        std::ofstream(dir / "ready") << made << "\n";
    }
    fs::create_directories(fs::path(g_root) / "TPMS");
    fs::copy_file(QLM_MODULE_LIBRARY, fs::path(g_root) / "TPMS" / "QLMVehicle_Release.so",
                  fs::copy_options::overwrite_existing);

    // The plain JSON the module will parse: both menu trees of the first area and the text table.
    const fs::path menuDir = fs::path(g_root) / "TPMS/Res/Menu";
    const fs::path plainDir = dir / "plain";
    fs::create_directories(plainDir);
    const struct {
        const char* command;
        fs::path in;
        const char* out;
    } files[] = {
        {"unpack-menu", menuDir / "UENMenu.cbf", "UENMenu.json"},
        {"unpack-menu", menuDir / "UEOMenu.cbf", "UEOMenu.json"},
        {"unpack-text", fs::path(g_root) / "TPMS/Res/Text/en_US.cbf", "en_US.json"},
    };
    for (const auto& f : files) {
        const fs::path out = plainDir / f.out;
        if (!Run(std::string(QLM_DATA_TOOL) + " " + f.command + " '" + f.in.string() + "' '" + out.string() + "'")) {
            return false;
        }
        g_plainJson.push_back(ReadFile(out));
    }
    return true;
}

class FirstScreenDisplay : public IDisplay {
public:
    int32_t UpdateData(const std::string& message) override {
        if (screens++ == 0) firstScreenBytes = message.size();
        return 0;
    }
    int32_t SetVehicleInfo(VEHICLE_TYPE, const std::string&) override { return 0; }
    int32_t SetVehicleData(const std::string&, const std::string&) override { return 0; }
    std::string GetVehicleData(const std::string&) override { return {}; }
    void DeleteVehicleData(const std::string&) override {}
    int32_t LogData(const std::string&, const std::string&) override { return 0; }
    void SetVehicle(IVehicle* v) override { vehicle = v; }

    IVehicle* vehicle = nullptr;
    int screens = 0;
    std::size_t firstScreenBytes = 0;
};

class NoDevice : public IDevice {
public:
    bool SendReceive(const unsigned char*, const int32_t*, unsigned char*, int32_t* n, int32_t) override {
        *n = kDeviceNoPort;
        return false;
    }
    bool Receive(unsigned char*, int32_t* n, int32_t) override {
        *n = kDeviceNoPort;
        return false;
    }
};

void BM_QLMMainToFirstScreen(benchmark::State& state) {
    SharedLibrary library;
    if (!library.Load(fs::path(g_root).append("TPMS/QLMVehicle_Release.so").string())) {
        state.SkipWithError(library.LastError().c_str());
        return;
    }
    auto qlmMain = reinterpret_cast<QLMMainFunction>(library.Resolve(kQLMMainSymbol));
    auto qlmUnload = reinterpret_cast<QLMUnloadFunction>(library.Resolve(kQLMUnloadSymbol));
    StartupInfo startup;
    startup.vehicleRoot = g_root;
    startup.locale = "en_US";
    long peakKb = 0;
    for (auto _ : state) {
        FirstScreenDisplay display;
        NoDevice device;
        const long before = StatusKb("VmRSS:");
        ResetPeak();
        qlmMain(&startup, &device, &display);
        peakKb = StatusKb("VmHWM:") - before;
        if (display.screens == 0) {
            state.SkipWithError("the module sent no screen");
            break;
        }
        state.PauseTiming();
        qlmUnload(display.vehicle);
        state.ResumeTiming();
    }
    state.counters["peak_kB"] = static_cast<double>(peakKb);
    library.Unload();
}

void BM_RapidJsonParseSamePlainJson(benchmark::State& state) {
    long peakKb = 0;
    for (auto _ : state) {
        const long before = StatusKb("VmRSS:");
        ResetPeak();
        for (const std::string& text : g_plainJson) {
            rapidjson::Document document;
            document.Parse(text.c_str(), text.size());
            benchmark::DoNotOptimize(document.IsArray());
        }
        // The high-water mark covers every document of the pass.
        peakKb = std::max(peakKb, StatusKb("VmHWM:") - before);
    }
    state.counters["peak_kB"] = static_cast<double>(peakKb);
}

}  // namespace

BENCHMARK(BM_QLMMainToFirstScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonParseSamePlainJson)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--vehicles") == 0) {
            g_vehicles = std::atoi(argv[i + 1]);
            for (int j = i; j + 2 < argc + 1; ++j) argv[j] = argv[j + 2];
            argc -= 2;
            break;
        }
    }
    if (!Prepare()) {
        std::cerr << "cannot prepare the synthetic data set with " << QLM_DATA_TOOL << '\n';
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
