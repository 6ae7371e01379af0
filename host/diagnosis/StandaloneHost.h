// The host side of a front-end that runs the module without a tool and
// without a database (the console host, the module probe, the module
// load/unload cycles).
#pragma once

#include "SharedLibrary.h"
#include "SystemCodePage.h"
#include "VehicleInterfaces.h"

#include <map>
#include <string>

// The module's two entry points.
struct ModuleEntryPoints {
    QLMMainFunction main = nullptr;
    QLMUnloadFunction unload = nullptr;
};

// Loads the module under vehicleRoot (a path in the system's code page) into
// library and resolves both entry points. False with the reason, and the
// library unloaded again, when it cannot be loaded or lacks one of them.
inline bool LoadModule(SharedLibrary& library, const std::string& vehicleRoot, ModuleEntryPoints& entry,
                       std::string& error) {
    const std::string path = ModuleLibraryPath(vehicleRoot);
    if (!library.Load(PathFromSystemCodePage(path))) {
        error = "cannot load the vehicle module " + path + ": " + library.LastError();
        return false;
    }
    entry.main = reinterpret_cast<QLMMainFunction>(library.Resolve(kQLMMainSymbol));
    entry.unload = reinterpret_cast<QLMUnloadFunction>(library.Resolve(kQLMUnloadSymbol));
    if (entry.main == nullptr || entry.unload == nullptr) {
        error = "the vehicle module " + path + " lacks an entry point: " + library.LastError();
        library.Unload();
        return false;
    }
    return true;
}

// The device link: every command finds no usable port.
class NoDevice : public IDevice {
public:
    bool SendReceive(const unsigned char*, const int32_t*, unsigned char*, int32_t* replyLength,
                     int32_t) override {
        if (replyLength != nullptr) *replyLength = kDeviceNoPort;
        return false;
    }
    bool Receive(unsigned char*, int32_t* replyLength, int32_t) override {
        if (replyLength != nullptr) *replyLength = kDeviceNoPort;
        return false;
    }
};

// The display: screens are counted (and handed to OnScreen), the module's
// vehicle data is kept in memory for the run, vehicle information is dropped
// unless a front-end shows it.
class MemoryDisplay : public IDisplay {
public:
    int32_t UpdateData(const std::string& message) override {
        ++screens_;
        OnScreen(message);
        return 0;
    }
    int32_t SetVehicleInfo(VEHICLE_TYPE, const std::string&) override { return 0; }
    int32_t SetVehicleData(const std::string& key, const std::string& value) override {
        data_[key] = value;
        return 0;
    }
    std::string GetVehicleData(const std::string& key) override {
        const auto found = data_.find(key);
        return found == data_.end() ? std::string() : found->second;
    }
    void DeleteVehicleData(const std::string& key) override { data_.erase(key); }
    int32_t LogData(const std::string&, const std::string&) override { return 0; }
    void SetVehicle(IVehicle* vehicle) override { vehicle_ = vehicle; }

    IVehicle* Vehicle() const { return vehicle_; }
    int Screens() const { return screens_; }

protected:
    virtual void OnScreen(const std::string&) {}

private:
    IVehicle* vehicle_ = nullptr;
    int screens_ = 0;
    std::map<std::string, std::string> data_;
};
