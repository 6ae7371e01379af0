// A diagnosis as the host runs it, without a window: the built module loaded
// from its file, the host's own Device on the device emulator's
// pseudo-terminal, and a display that keeps every screen, stored vehicle and
// vehicle record the module hands over.
//
// Screens are queued as the module sends them; a transcript (or a test)
// takes them in order. A device event reaches the port and the module the
// way the host's USB detection passes it on.
#pragma once

#include "Device.h"
#include "EmulatorProcess.h"
#include "LoadedModule.h"
#include "Transcript.h"
#include "UIRecords.h"
#include "VehicleInterfaces.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The sample data the build makes (menus, texts, pictures, TPMS library).
constexpr char kSampleVehicles[] = QLM_APP_DIR "/Vehicles";

class ModuleHost : public IDisplay, public transcript::Host {
public:
    ModuleHost() = default;
    ~ModuleHost();
    ModuleHost(const ModuleHost&) = delete;
    ModuleHost& operator=(const ModuleHost&) = delete;

    // Starts the emulator with the scenario (JSON; empty for its defaults) and
    // points the device port at it. False when the emulator did not come up.
    bool StartDevice(const std::string& scenarioJson = std::string());
    // Loads the module and calls QLMMain: a new diagnosis, or one of a stored vehicle. The
    // module talks to the host's Device unless a stand-in device is given.
    bool StartModule(const std::string& vehicleRoot = kSampleVehicles, const std::string& locale = "en_US",
                     const std::string* storedVehicle = nullptr, IDevice* standIn = nullptr);
    // Both, as a transcript's settings ask (its scenario file is found beside it).
    bool Start(const transcript::Script& script, const std::string& transcriptDir,
               const std::string& vehicleRoot = kSampleVehicles);
    // QLMUnload; the library stays loaded until the host goes.
    void Stop();

    // transcript::Host
    bool NextScreen(std::string& message, int waitMs) override;
    void SendReply(const UIACKData& reply) override;
    bool Device(const std::string& command) override;

    // IDisplay
    int32_t UpdateData(const std::string& message) override;
    int32_t SetVehicleInfo(VEHICLE_TYPE type, const std::string& value) override;
    int32_t SetVehicleData(const std::string& key, const std::string& value) override;
    std::string GetVehicleData(const std::string& key) override;
    void DeleteVehicleData(const std::string& key) override;
    int32_t LogData(const std::string& key, const std::string& value) override;
    void SetVehicle(IVehicle* vehicle) override;

    // Runs a transcript text against this host, going on from the screen the
    // last one ended on; the failure, or empty.
    std::string RunText(const std::string& text);

    IVehicle* vehicle = nullptr;
    std::deque<std::string> pending;     // screens not yet taken
    std::vector<std::string> screens;    // every screen, in order
    std::vector<std::string> infoCalls;  // SetVehicleInfo "type=value"
    std::map<std::string, std::string> store;
    EmulatorProcess emulator;

private:
    ::Device device_;
    std::unique_ptr<LoadedModule> module_;
    StartupInfo startup_;
    std::string shown_;
};
