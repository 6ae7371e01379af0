// The module's only speaker to the device, and the table of the vehicle's wheels.
//
// NOT BUILT YET: this is the seam the runtime and the flows call. Until the
// device command layer arrives nothing is configured, no command is sent,
// the wheel table holds no results (anyValid stays false) and every device
// step reports failure.
#pragma once

#include "VehicleRecord.h"

#include <cstdint>
#include <string>

class IDevice;
struct ProgramRecord;

class CommunicationManager {
public:
    // Result codes of the stepwise machines.
    enum Result : int { kContinue = 0, kFailed = 1, kDone = 3 };

    // The device is required: a null pointer is refused by throwing (the entry
    // point catches it; nothing crosses the module boundary).
    explicit CommunicationManager(IDevice* device);
    virtual ~CommunicationManager() = default;
    CommunicationManager(const CommunicationManager&) = delete;
    CommunicationManager& operator=(const CommunicationManager&) = delete;

    void Reset();
    bool Configure(const uint8_t* lfRecord, const uint8_t* rfRecord, const ProgramRecord* programRecord,
                   const VehicleRecord& vehicle);
    bool IsConfigured() const { return configured_; }

    // Uploading the job, one packet per call.
    void BeginUpload();
    int UploadNext();
    int GetProgress() const { return progress_; }

    // One wheel-table read from the device.
    void ReadSensors();
    // True when the wheel table holds results (read from the device or restored).
    bool AnyValid() const { return anyValid_; }
    int GetIdCount() const { return idCount_; }

private:
    IDevice* device_;
    bool configured_ = false;
    bool anyValid_ = false;
    int progress_ = 0;
    int idCount_ = 0;
};
