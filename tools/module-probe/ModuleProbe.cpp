// qlm-module-probe: starts the vehicle module the way the host does, hands it
// the given answers and writes the UI messages it sends, byte for byte, so
// that the module built for one platform can be compared with the module
// built for another on the same data.
//
//   qlm-module-probe VEHICLE_ROOT [LOCALE [REPLY...]]
//
// VEHICLE_ROOT is the vehicle data directory (the start record's vehicleRoot,
// in the system's code page, as the command line gives it); the library is
// VEHICLE_ROOT/TPMS/QLMVehicle_Release with the platform's extension, loaded
// through the host's own library layer. LOCALE defaults to en_US. Each REPLY
// is the JSON text of a reply record (UIACKData), handed to the module's
// ReplyData in order after the start, as the host does with a view's answer.
// There is no device: every device command finds no port.
//
// Output: each message the module sent, in order, followed by one line feed,
// nothing else (on Windows standard output is switched to binary, so no
// carriage return is added). Exit status: 0 when the module sent at least one
// screen, 1 when it sent none, 2 for a wrong command line, 3 when the library
// or an entry point cannot be found (the reason goes to standard error).
#include "SharedLibrary.h"
#include "StandaloneHost.h"
#include "UIRecords.h"
#include "VehicleInterfaces.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

class ProbeDisplay : public MemoryDisplay {
public:
    std::vector<std::string> screens;

protected:
    void OnScreen(const std::string& message) override { screens.push_back(message); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '\0') {
        std::cerr << "usage: qlm-module-probe VEHICLE_ROOT [LOCALE [REPLY...]]\n";
        return 2;
    }
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    StartupInfo startup;
    startup.vehicleRoot = argv[1];
    startup.locale = argc >= 3 ? argv[2] : "en_US";

    SharedLibrary library;
    ModuleEntryPoints module;
    std::string error;
    if (!LoadModule(library, startup.vehicleRoot, module, error)) {
        std::cerr << error << '\n';
        return 3;
    }

    NoDevice device;
    ProbeDisplay display;
    module.main(&startup, &device, &display);
    if (display.Vehicle() != nullptr) {
        for (int i = 3; i < argc; ++i) {
            UIACKData reply;
            reply.FromJson(argv[i]);  // a text that does not parse arrives as defaults, as from the host
            display.Vehicle()->ReplyData(&reply);
        }
        module.unload(display.Vehicle());
    }
    library.Unload();

    for (const std::string& screen : display.screens) {
        std::fwrite(screen.data(), 1, screen.size(), stdout);
        std::fputc('\n', stdout);
    }
    return std::fflush(stdout) == 0 && !display.screens.empty() ? 0 : 1;
}
