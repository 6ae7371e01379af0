// Fuzzes the module's device commands with arbitrary replies: every reply check and
// reply parser (acknowledgements, sensorOperation status and IDs, the waiting loop,
// the readSensors wheel entries).
//
// Input: byte 0 chooses the operation mode (0, 1, 2 or 3); then one reply after the
// other, each a little-endian 16-bit length the device reports, a 16-bit count of
// bytes, and those bytes. The device copies at most the capacity the module passes,
// like the host does, but reports whatever length the input says. When the input is
// used up the device stays silent.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>

#include "CommunicationManager.h"
#include "VehicleInterfaces.h"

namespace {

class InputDevice : public IDevice {
public:
    InputDevice(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool SendReceive(const unsigned char*, const int32_t*, unsigned char* reply, int32_t* replyLength,
                     int32_t) override {
        return Next(reply, replyLength);
    }
    bool Receive(unsigned char* reply, int32_t* replyLength, int32_t) override {
        return Next(reply, replyLength);
    }

private:
    bool Next(unsigned char* reply, int32_t* replyLength) {
        if (size_ - at_ < 4) {
            *replyLength = kDeviceNoReply;
            return false;
        }
        const int32_t reported = static_cast<int16_t>(data_[at_] | data_[at_ + 1] << 8);
        std::size_t count = data_[at_ + 2] | data_[at_ + 3] << 8;
        at_ += 4;
        count = std::min(count, size_ - at_);
        std::memcpy(reply, data_ + at_, std::min<std::size_t>(count, static_cast<std::size_t>(*replyLength)));
        at_ += count;
        *replyLength = reported;
        return reported > 0;
    }

    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    InputDevice device(data + 1, size - 1);
    CommunicationManager comm(&device);

    static const uint8_t kLf[] = {0x4B, 0x53, 0x01, 0x04, 0xF6, 0x09, 0x10, 0x0E, 0x00, 0x00, 0x01, 0x00,
                                  0x78, 0x00, 0x00, 0x00, 0x7D, 0x00, 0x02, 0x01, 0xFD, 0x50, 0x01};
    static uint8_t rf[9 + 78] = {0x4B, 0x53, 0x01, 0x04, 0xF6, 0x0A, 0x10, 0x4E, 0x00};
    ProgramRecord program;
    program.head = {0x4B, 0x53, 0x01, 0x04, 0xF6, 0x0B, 0x10, 0x00, 0x00};
    program.totalLength = 5632;
    program.firmwareNumber = 0x12;
    VehicleRecord vehicle;
    vehicle.LFSend = "0001";
    vehicle.RFRecv = "0002";
    vehicle.Firmware = "0012";
    vehicle.Wheels = "6 wheel";
    vehicle.IDLen = 8;
    vehicle.Freq = "315MHz";
    comm.Configure(kLf, rf, &program, vehicle);

    comm.BeginUpload();
    for (int i = 0; i < 6 && comm.UploadNext() == CommunicationManager::kContinue; ++i) {
    }
    comm.SetMode(data[0] & 3);
    comm.SetTargetId(0x00ABCDEF);
    comm.BeginOperation();
    for (int i = 0; i < 8 && comm.RunOperation() == CommunicationManager::kContinue; ++i) {
    }
    std::list<std::string> ids;
    if (comm.GetIds(false, ids) > 0 && ids.size() > CommunicationManager::kMaxIds) __builtin_trap();
    comm.GetIds(true, ids);
    comm.ReadSensors();
    comm.StoreSensorIds();
    comm.Cancel();
    comm.WriteRecord();
    return 0;
}
