// NOT BUILT YET: the programming engine replaces these bodies.
#include "ProgramManager.h"

bool ProgramManager::LoadImage(const std::string&, const VehicleRecord&) {
    loaded_ = false;
    return false;
}

void ProgramManager::Reset() {
    loaded_ = false;
}

const ProgramRecord* ProgramManager::GetProgramRecord() const {
    return nullptr;
}
