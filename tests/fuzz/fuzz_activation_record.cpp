// Fuzzes the activation record reader with arbitrary text. Whatever it accepts, the
// table it fills must write out as a record that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommunicationManager.h"
#include "VehicleInterfaces.h"

namespace {

class SilentDevice : public IDevice {
public:
    bool SendReceive(const unsigned char*, const int32_t*, unsigned char*, int32_t* replyLength,
                     int32_t) override {
        *replyLength = kDeviceNoReply;
        return false;
    }
    bool Receive(unsigned char*, int32_t* replyLength, int32_t) override {
        *replyLength = kDeviceNoReply;
        return false;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilentDevice device;
    CommunicationManager comm(&device);
    if (!comm.ReadRecord(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    const std::string written = comm.WriteRecord();
    CommunicationManager again(&device);
    if (!again.ReadRecord(written) || again.WriteRecord() != written) __builtin_trap();
    return 0;
}
