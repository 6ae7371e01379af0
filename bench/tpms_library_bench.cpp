// A vehicle's protocol lookup in a large TPMS library: LoadConfig (the LF and RF
// settings) and LoadImage (the programming image) from one read of the library,
// as the preparation runs them, against reading the file into memory once (into
// a zero-filled buffer, the way a plain reader does, and into one nobody zeroes);
// the goal is a ratio of at most 2 to the plain read. For comparison, the two
// loads each reading the library by itself (their path forms).
//
// The library is synthetic: 750 LF and 750 RF entries and 3,500 images of 5,600
// bytes, about 20 MB. The vehicle's three entries are the last of their families,
// so every lookup walks nearly the whole directory.
#include "ActivateManager.h"
#include "KstArchive.h"
#include "ProgramManager.h"
#include "SyntheticLibrary.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kLfEntries = 750;
constexpr int kRfEntries = 750;
constexpr int kImages = 3500;
constexpr std::size_t kImageBytes = 5600;

std::string Name(const char* prefix, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "%s_%04d", prefix, i);
    return name;
}

// Writes the library once per run and returns its path.
const std::string& LibraryPath() {
    static const std::string path = [] {
        std::vector<std::string> lf;
        std::vector<std::string> rf;
        std::vector<std::string> images;
        for (int i = 0; i < kLfEntries; ++i) lf.push_back(Name("LF", i));
        for (int i = 0; i < kRfEntries; ++i) rf.push_back(Name("RF", i));
        for (int i = 0; i < kImages; ++i) images.push_back(Name("FW", i));
        const std::string bytes = KstArchive::Write(syntheticlibrary::Entries(lf, rf, images, kImageBytes));
        const std::string file = (fs::temp_directory_path() / "qlm-bench-TpmsLib.kst").string();
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
    return path;
}

VehicleRecord LastVehicle() {
    VehicleRecord vehicle;
    vehicle.LFSend = Name("LF", kLfEntries - 1);
    vehicle.RFRecv = Name("RF", kRfEntries - 1);
    vehicle.Firmware = Name("FW", kImages - 1);
    vehicle.Wheels = "4 wheel";
    return vehicle;
}

void BM_ReadFileOnce(benchmark::State& state) {
    const std::string& path = LibraryPath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        std::vector<char> bytes(static_cast<std::size_t>(in.tellg()));
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
}

// The same into memory nobody zeroes first: the floor of any read.
void BM_ReadFileOnceUnzeroed(benchmark::State& state) {
    const std::string& path = LibraryPath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        const std::size_t size = static_cast<std::size_t>(in.tellg());
        std::unique_ptr<char[]> bytes(new char[size]);
        in.seekg(0, std::ios::beg);
        in.read(bytes.get(), static_cast<std::streamsize>(size));
        benchmark::DoNotOptimize(bytes.get());
    }
}

void BM_LoadConfigAndImage(benchmark::State& state) {
    const std::string& path = LibraryPath();
    const VehicleRecord vehicle = LastVehicle();
    ActivateManager activate;
    ProgramManager program;
    for (auto _ : state) {
        ReadTpmsFile library;
        const bool loaded = library.LoadFile(path) &&
                            activate.LoadConfig(library, vehicle.LFSend, vehicle.RFRecv, vehicle) &&
                            program.LoadImage(library, vehicle);
        library.ReleaseFile();
        if (!loaded) {
            state.SkipWithError("the synthetic library did not load");
            break;
        }
        benchmark::DoNotOptimize(program.GetProgramRecord());
    }
    state.counters["entries"] = kLfEntries + kRfEntries + kImages;
}

void BM_LoadConfigAndImageEachReadingTheLibrary(benchmark::State& state) {
    const std::string& path = LibraryPath();
    const VehicleRecord vehicle = LastVehicle();
    ActivateManager activate;
    ProgramManager program;
    for (auto _ : state) {
        const bool loaded = activate.LoadConfig(path, vehicle.LFSend, vehicle.RFRecv, vehicle) &&
                            program.LoadImage(path, vehicle);
        if (!loaded) {
            state.SkipWithError("the synthetic library did not load");
            break;
        }
        benchmark::DoNotOptimize(program.GetProgramRecord());
    }
}

BENCHMARK(BM_ReadFileOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileOnceUnzeroed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadConfigAndImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadConfigAndImageEachReadingTheLibrary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
