// qlm-module-cycles: loads the vehicle module, starts a diagnosis and unloads
// it again, many times in one process, the way the host does for every
// diagnosis a technician opens and closes in a working day. It shows whether
// a load/unload cycle leaves anything behind.
//
//   qlm-module-cycles [--app-dir DIR] [--cycles N] [--every K]
//                     [--max-rss-growth-kb KB] [--max-heap-growth-kb KB] [--keep-loaded]
//
// One cycle: SharedLibrary::Load of Vehicles/TPMS/QLMVehicle_Release (the
// host's own loading layer), QLMMain with a start record filled as the host
// fills it (mode 0, the Vehicles directory, en_US), a check that the first
// screen arrived, QLMUnload, SharedLibrary::Unload. No device is plugged in:
// the module finds no port, as at a start without the tool attached.
//
// After every K cycles (default 100) a Markdown table row gives the
// process's resident memory (VmRSS from /proc/self/status) and its heap in
// use; at the end, the growth of both from the first row to the last. The run
// fails (exit 1) when a cycle does not reach its first screen or does not
// unload, or when a growth is greater than its --max-...-growth-kb (no limit
// by default). Built with the sanitizers and run with
// ASAN_OPTIONS=detect_leaks=1, LeakSanitizer checks the whole run at exit and
// fails it on any leak.
//
// The frames of a leak inside an unloaded module show as "<unknown module>".
// To name them, run one cycle with --keep-loaded: QLMUnload is still called,
// but the library stays loaded until the process ends.
#include "StandaloneHost.h"
#include "SharedLibrary.h"
#include "VehicleInterfaces.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QLM_CYCLES_ASAN 1
#include <sanitizer/allocator_interface.h>
#endif
#endif
#ifndef QLM_CYCLES_ASAN
#include <malloc.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// The application directory of the build tree: bin/ (this program) beside app/.
std::string DefaultAppDirectory() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) return "app";
    return (exe.parent_path().parent_path() / "app").string();
}

// The resident memory of this process in kB, or -1 when it cannot be read.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

// The bytes the program holds on the heap: allocated and not yet freed. Under
// AddressSanitizer its allocator's own count (freed blocks waiting in its
// quarantine are not included), elsewhere the C library's.
long HeapInUseKb() {
#ifdef QLM_CYCLES_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    return static_cast<long>(mallinfo2().uordblks / 1024);
#endif
}

// One load, start, unload; the failure, or empty.
// With keepLoaded the library is left loaded after QLMUnload (and a second
// load only adds a reference to it), so that LeakSanitizer can still name the
// module's functions in the stacks of a leak it reports.
std::string RunCycle(const std::string& vehicleRoot, bool keepLoaded) {
    // Destroying a SharedLibrary does not unload it.
    static std::vector<std::unique_ptr<SharedLibrary>> kept;
    SharedLibrary local;
    if (keepLoaded) kept.push_back(std::make_unique<SharedLibrary>());
    SharedLibrary& library = keepLoaded ? *kept.back() : local;
    ModuleEntryPoints module;
    std::string error;
    if (!LoadModule(library, vehicleRoot, module, error)) return error;

    StartupInfo startup;
    startup.vehicleRoot = vehicleRoot;
    startup.locale = "en_US";
    NoDevice device;
    MemoryDisplay display;
    module.main(&startup, &device, &display);

    std::string failure;
    if (display.Screens() == 0) failure = "no first screen";
    if (display.Vehicle() == nullptr) {
        failure = "the module handed over no vehicle";
    } else {
        module.unload(display.Vehicle());
    }
    if (!keepLoaded && !library.Unload()) failure = "the loader refused to unload: " + library.LastError();
    return failure;
}

int Usage() {
    std::cerr << "usage: qlm-module-cycles [--app-dir DIR] [--cycles N] [--every K]\n"
                 "                         [--max-rss-growth-kb KB] [--max-heap-growth-kb KB] [--keep-loaded]\n";
    return 2;
}

bool ReadCount(const char* text, long minimum, long maximum, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= minimum && value <= maximum;
}

}  // namespace

int main(int argc, char** argv) {
    std::string appDir;
    bool keepLoaded = false;
    long cycles = 1000;
    long every = 100;
    long maxRssGrowthKb = -1;
    long maxHeapGrowthKb = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--app-dir" && hasValue) {
            appDir = argv[++i];
        } else if (arg == "--keep-loaded") {
            keepLoaded = true;
        } else if (arg == "--cycles" && hasValue) {
            if (!ReadCount(argv[++i], 1, 1000000, cycles)) return Usage();
        } else if (arg == "--every" && hasValue) {
            if (!ReadCount(argv[++i], 1, 1000000, every)) return Usage();
        } else if (arg == "--max-rss-growth-kb" && hasValue) {
            if (!ReadCount(argv[++i], 0, 100000000, maxRssGrowthKb)) return Usage();
        } else if (arg == "--max-heap-growth-kb" && hasValue) {
            if (!ReadCount(argv[++i], 0, 100000000, maxHeapGrowthKb)) return Usage();
        } else {
            return Usage();
        }
    }
    const std::string vehicleRoot = (appDir.empty() ? DefaultAppDirectory() : appDir) + "/Vehicles";

    std::cout << "| cycles | VmRSS (kB) | heap in use (kB) | seconds |\n|---:|---:|---:|---:|\n";
    const auto start = std::chrono::steady_clock::now();
    long firstRss = -1, lastRss = -1, firstHeap = -1, lastHeap = -1;
    for (long cycle = 1; cycle <= cycles; ++cycle) {
        const std::string failure = RunCycle(vehicleRoot, keepLoaded);
        if (!failure.empty()) {
            std::cerr << "cycle " << cycle << ": " << failure << '\n';
            return 1;
        }
        if (cycle % every == 0 || cycle == cycles) {
            lastRss = ResidentKb();
            lastHeap = HeapInUseKb();
            if (firstRss < 0) {
                firstRss = lastRss;
                firstHeap = lastHeap;
            }
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::cout << "| " << cycle << " | " << lastRss << " | " << lastHeap << " | " << std::fixed
                      << std::setprecision(1) << seconds << " |" << std::endl;
        }
    }
    const long rssGrowth = lastRss - firstRss;
    const long heapGrowth = lastHeap - firstHeap;
    std::cout << "\ngrowth from the first row to the last: VmRSS " << rssGrowth << " kB, heap in use "
              << heapGrowth << " kB\n";
    bool failed = false;
    if (maxRssGrowthKb >= 0 && rssGrowth > maxRssGrowthKb) {
        std::cerr << "resident memory grew by " << rssGrowth << " kB, more than the " << maxRssGrowthKb
                  << " kB allowed\n";
        failed = true;
    }
    if (maxHeapGrowthKb >= 0 && heapGrowth > maxHeapGrowthKb) {
        std::cerr << "the heap in use grew by " << heapGrowth << " kB, more than the " << maxHeapGrowthKb
                  << " kB allowed\n";
        failed = true;
    }
    return failed ? 1 : 0;
}
