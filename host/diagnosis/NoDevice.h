// The device link of a front-end without a tool (the console host, the module
// load/unload cycles): every command finds no usable port.
#pragma once

#include "VehicleInterfaces.h"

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
