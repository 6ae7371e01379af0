// Trigger (LF) and reception (RF) settings of the chosen vehicle's sensors.
//
// NOT BUILT YET: this is the seam the runtime and the flows call. Until the
// sensor protocol engine arrives, nothing loads: LoadConfig fails, IsLoaded
// stays false and there are no records, so every flow that needs the engine
// ends the way its failure case says.
#pragma once

#include "VehicleRecord.h"

#include <cstdint>
#include <string>

class ActivateManager {
public:
    ActivateManager() = default;
    virtual ~ActivateManager() = default;
    ActivateManager(const ActivateManager&) = delete;
    ActivateManager& operator=(const ActivateManager&) = delete;

    // Loads the LF and RF settings named by lfSend and rfRecv from the TPMS library.
    bool LoadConfig(const std::string& libraryPath, const std::string& lfSend, const std::string& rfRecv,
                    const VehicleRecord& vehicle);
    bool IsLoaded() const { return loaded_; }
    void Reset();

    // The finished device records; null while nothing is loaded.
    const uint8_t* LfTriggerRecord() const;
    const uint8_t* RfReceptionRecord() const;

private:
    bool loaded_ = false;
};
