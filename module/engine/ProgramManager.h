// The programming image of the chosen vehicle, laid out as the program record.
//
// NOT BUILT YET: this is the seam the runtime and the flows call. Until the
// programming engine arrives, LoadImage fails, IsLoaded stays false and there
// is no program record.
#pragma once

#include "VehicleRecord.h"

#include <string>

// The image with its head, total length and firmware number; defined with the engine.
struct ProgramRecord;

class ProgramManager {
public:
    ProgramManager() = default;
    virtual ~ProgramManager() = default;
    ProgramManager(const ProgramManager&) = delete;
    ProgramManager& operator=(const ProgramManager&) = delete;

    // Reads the image named by the vehicle's "Firmware" value from the TPMS library.
    bool LoadImage(const std::string& libraryPath, const VehicleRecord& vehicle);
    bool IsLoaded() const { return loaded_; }
    void Reset();

    // Null while nothing is loaded.
    const ProgramRecord* GetProgramRecord() const;

private:
    bool loaded_ = false;
};
