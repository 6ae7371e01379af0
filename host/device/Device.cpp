#include "Device.h"

#include "Trace.h"

// The adapter is a child as well as a member, so that moving the Device to
// the module's thread moves the port with it.
Device::Device(QObject* parent) : QObject(parent), adapter_(this) {}

Device::~Device() {
    Close();
}

bool Device::SendReceive(const unsigned char* request, const int32_t* requestLength, unsigned char* reply,
                         int32_t* replyLength, int32_t timeoutMs) {
    if (replyLength == nullptr) return false;
    if (requestLength == nullptr) {
        *replyLength = kDeviceBadArgument;
        return false;
    }
    if (Link() == nullptr) {
        *replyLength = kDeviceNoPort;
        return false;
    }
    int result = kDeviceWaitFailed;
    try {
        result = adapter_.SendReceive(request, *requestLength, reply, *replyLength, timeoutMs);
    } catch (...) {
        QLM_TRACE("send hvci data to VCI failed!");
    }
    *replyLength = result;
    return result > 0;
}

bool Device::Receive(unsigned char* reply, int32_t* replyLength, int32_t timeoutMs) {
    if (replyLength == nullptr) return false;
    if (Link() == nullptr) {
        *replyLength = kDeviceNoPort;
        return false;
    }
    int result = kDeviceWaitFailed;
    try {
        result = adapter_.ReceivePacket(reply, *replyLength, timeoutMs);
    } catch (...) {
        QLM_TRACE("send hvci data to VCI failed!");
    }
    *replyLength = result;
    return result > 0;
}

UARTAdapter* Device::Link() {
    if (!lease_.Acquire()) {
        QLM_TRACE("the device port is in use elsewhere");
        return nullptr;
    }
    return &adapter_;
}

void Device::Close() {
    adapter_.Close();
    lease_.Release();
}

void Device::OnReplayDeviceState(bool present) {
    try {
        adapter_.SetKeepReceiving(present ? 1 : 0);
        // A plug-in closes the port too: the device may have left and come
        // back within one settle period of the USB watcher, unreported, and
        // a handle opened before that is dead. The next request opens it afresh.
        Close();
    } catch (...) {
        QLM_TRACE("device state not applied: ", present);
    }
}
