// NOT BUILT YET: the device command layer replaces these bodies.
#include "CommunicationManager.h"

#include <stdexcept>

CommunicationManager::CommunicationManager(IDevice* device) : device_(device) {
    if (device_ == nullptr) throw std::invalid_argument("CommunicationManager needs a device");
}

void CommunicationManager::Reset() {
    configured_ = false;
    anyValid_ = false;
    progress_ = 0;
    idCount_ = 0;
}

bool CommunicationManager::Configure(const uint8_t*, const uint8_t*, const ProgramRecord*,
                                     const VehicleRecord&) {
    configured_ = false;
    return false;
}

void CommunicationManager::BeginUpload() {
    progress_ = 0;
}

int CommunicationManager::UploadNext() {
    return kFailed;
}

void CommunicationManager::ReadSensors() {}
