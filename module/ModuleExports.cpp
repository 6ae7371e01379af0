// The two exports of QLMVehicle_Release; nothing else leaves the library.
//
// QLMMain builds the module's Vehicle, registers it with the host and runs
// the start operation of the start mode; QLMUnload ends the diagnosis. The
// Vehicle objects stay allocated until the library is unloaded, so the
// pointer the host keeps stays valid even after QLMUnload.
#include "LearnManager.h"
#include "MenuManager.h"
#include "Vehicle.h"
#include "VehicleInterfaces.h"

#include <memory>
#include <vector>

#if defined(_WIN32)
#define QLM_EXPORT extern "C" __declspec(dllexport)
#else
#define QLM_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace {

// Freed when the library is unloaded.
std::vector<std::unique_ptr<Vehicle>> g_vehicles;

// Runs first when the library is unloaded: ends any diagnosis still open and
// frees the text and menu tables, also those of a start that was refused.
struct UnloadGuard {
    ~UnloadGuard() {
        g_vehicles.clear();
        LearnManager::Destroy();
        MenuManager::Destroy();
    }
} g_unloadGuard;

}  // namespace

QLM_EXPORT int32_t QLMMain(StartupInfo* startup, IDevice* device, IDisplay* display) {
    try {
        if (startup == nullptr || display == nullptr) return 0;
        g_vehicles.push_back(std::make_unique<Vehicle>(*startup, device, display));
        Vehicle* vehicle = g_vehicles.back().get();
        display->LogData("Startup", "success");
        display->SetVehicle(vehicle);
        switch (startup->mode) {
            case 1:
                vehicle->StartReserved1(startup->mode1Data);
                break;
            case 2:
                vehicle->StartHistoryDiagnosis(startup->historyData);
                break;
            case 3:
                vehicle->StartReserved3(startup->mode3Data);
                break;
            default:
                vehicle->StartDiagnosis(std::string());
                break;
        }
    } catch (...) {
        // Refused (no device) or out of memory: the host gets no vehicle and no screen.
    }
    return 0;
}

QLM_EXPORT int32_t QLMUnload(IVehicle* vehicle) {
    try {
        if (vehicle != nullptr) vehicle->Release();
    } catch (...) {
    }
    return 0;
}
