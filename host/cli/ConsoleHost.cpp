// qlm4800-console: loads the vehicle module from an application directory's
// Vehicles tree, starts a diagnosis and prints the screens the module sends:
// a way to run the module by hand, without a window or a device link. (The
// headless demo, scripts/demo --headless, runs qlm4800-cli instead.)
//
//   qlm4800-console [--app-dir DIR] [--locale en_US] [--history FILE] [--json]
//
// Without --app-dir the application directory is the program's own folder
// or, for the build tree (bin/ beside app/), the folder ../app.
#include "ScreenText.h"
#include "SharedLibrary.h"
#include "StandaloneHost.h"
#include "UIRecords.h"
#include "VehicleInterfaces.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// The program's folder: from /proc where there is one, else from how it was
// started (Windows starts a program by its whole path).
std::string ApplicationDirectory(const char* argv0) {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", error);
    if (error) exe = std::filesystem::absolute(argv0, error);
    const std::filesystem::path own = exe.parent_path();
    const std::filesystem::path buildTree = own.parent_path() / "app";
    if (!std::filesystem::is_directory(own / "Vehicles", error) &&
        std::filesystem::is_directory(buildTree / "Vehicles", error)) {
        return buildTree.string();
    }
    return own.string();
}

class ConsoleDisplay : public MemoryDisplay {
public:
    explicit ConsoleDisplay(bool printJson) : printJson_(printJson) {}

    int32_t SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) override {
        std::cout << "vehicle info " << static_cast<int>(type) << ": " << value << '\n';
        return 0;
    }

protected:
    void OnScreen(const std::string& message) override {
        std::cout << DescribeScreen(message);
        if (printJson_) std::cout << message << '\n';
        std::cout << std::endl;
    }

private:
    bool printJson_;
};

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

int Usage() {
    std::cerr << "usage: qlm4800-console [--app-dir DIR] [--locale LOCALE] [--history FILE] [--json]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string locale = "en_US";
    std::string appDir;
    std::string history;
    bool printJson = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--locale" && i + 1 < argc) {
            locale = argv[++i];
        } else if (arg == "--app-dir" && i + 1 < argc) {
            appDir = argv[++i];
        } else if (arg == "--history" && i + 1 < argc) {
            if (!ReadFile(argv[++i], history)) {
                std::cerr << "cannot read " << argv[i] << '\n';
                return 2;
            }
        } else if (arg == "--json") {
            printJson = true;
        } else {
            return Usage();
        }
    }

    StartupInfo startup;
    startup.vehicleRoot = (appDir.empty() ? ApplicationDirectory(argv[0]) : appDir) + "/Vehicles";
    startup.locale = locale;
    startup.mode = history.empty() ? 0 : 2;
    startup.historyData = history;

    SharedLibrary library;
    ModuleEntryPoints module;
    std::string error;
    if (!LoadModule(library, startup.vehicleRoot, module, error)) {
        std::cerr << error << '\n';
        return 1;
    }

    NoDevice device;
    ConsoleDisplay display(printJson);
    const int32_t started = module.main(&startup, &device, &display);
    std::cout << "QLMMain returned " << started << "\n\n";
    const bool sentScreen = display.Screens() > 0;
    if (!sentScreen) {
        std::cerr << "the vehicle module sent no screen: its text or menu files under " << startup.vehicleRoot
                  << " could not be read\n";
    }

    if (display.Vehicle() != nullptr) {
        const int32_t unloaded = module.unload(display.Vehicle());
        std::cout << "QLMUnload returned " << unloaded << '\n';
    }
    library.Unload();
    return sentScreen ? 0 : 1;
}
