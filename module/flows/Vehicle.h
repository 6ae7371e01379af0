// The module's IVehicle: the host drives the whole diagnosis through it.
//
// Every slot returns true and lets no exception out: the host calls these
// through the interface table across the library boundary.
#pragma once

#include "QLMDisplay.h"
#include "VehicleInterfaces.h"

#include <memory>
#include <string>

class Vehicle : public IVehicle {
public:
    // Builds the diagnosis (QLMDisplay), which keeps its own copy of the start record.
    Vehicle(const StartupInfo& startup, IDevice* device, IDisplay* display);
    ~Vehicle() override;
    Vehicle(const Vehicle&) = delete;
    Vehicle& operator=(const Vehicle&) = delete;

    bool StartDiagnosis(const std::string& unused) override;
    bool StartHistoryDiagnosis(const std::string& historyData) override;
    bool StartReserved1(const std::string& mode1Data) override;
    bool StartReserved3(const std::string& mode3Data) override;
    bool Release() override;
    bool Reserved5() override;
    bool Reserved6() override;
    bool Reserved7() override;
    bool ReplyData(UIACKData* reply) override;
    bool ReplyDeviceState(bool& connected) override;

    // The diagnosis; null after Release.
    QLMDisplay* Display() const { return qlmDisplay_.get(); }

private:
    std::unique_ptr<QLMDisplay> qlmDisplay_;
};
