// NOT BUILT YET: the sensor protocol engine replaces these bodies.
#include "ActivateManager.h"

bool ActivateManager::LoadConfig(const std::string&, const std::string&, const std::string&,
                                 const VehicleRecord&) {
    loaded_ = false;
    return false;
}

void ActivateManager::Reset() {
    loaded_ = false;
}

const uint8_t* ActivateManager::LfTriggerRecord() const {
    return nullptr;
}

const uint8_t* ActivateManager::RfReceptionRecord() const {
    return nullptr;
}
