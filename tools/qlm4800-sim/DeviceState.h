// What the emulated device has received and remembers between packets. The
// state lives as long as the emulator: unplugging the USB cable does not
// clear it (the handheld runs on its battery meanwhile).
#pragma once

#include "Crc32.h"
#include "Scenario.h"
#include "SensorRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// The sensor image as it arrives chunk by chunk.
struct ImageAssembly {
    bool started = false;
    uint16_t totalLength = 0;
    uint16_t firmwareNumber = 0;
    Bytes data;
    bool Complete() const { return started && data.size() == totalLength; }
};

// The sensor operation (programming job) the device is running.
struct Operation {
    enum class Phase { Idle, Armed, Running, Done, Failed, Cancelled };
    Phase phase = Phase::Idle;
    uint16_t firmwareNumber = 0;
    uint8_t idLength = 0;
    uint8_t idByte = 0;
    uint8_t mode = 0;
    uint32_t targetId = 0;
    std::vector<uint32_t> reportedIds;
};

// The application image the loader collects.
struct FirmwareUpdate {
    uint32_t imageSize = 0;
    bool erased = false;
    Bytes image;
    std::vector<bool> written;
    std::size_t bytesWritten = 0;
    bool checkValueSet = false;
    Bytes checkValue;  // the four bytes of writeCRC32Value, in the order they came
    int eraseRequests = 0;
    int writeRequests = 0;
    int updatesFinished = 0;
    bool Whole() const { return imageSize > 0 && bytesWritten == imageSize; }
};

struct DeviceState {
    explicit DeviceState(const Scenario& scenario);

    bool loaderRunning = false;
    std::string bootVersion;
    std::string firmwareVersion;
    std::string modelName;
    std::array<WheelEntry, kWheelCount> wheels;

    std::optional<LfRecord> lf;
    std::optional<RfRecord> rf;
    ImageAssembly image;
    Operation operation;
    std::optional<std::array<uint32_t, kWheelCount>> storedIds;
    FirmwareUpdate firmware;

    int packetsReceived = 0;
    int repliesSent = 0;
    int requestsRejected = 0;
};

// The whole state as one line of JSON.
std::string StatusJson(const DeviceState& state, const std::string& link, bool plugged);

// The common CRC-32 (reflected polynomial 0xEDB88320).
using crc::Crc32;

}  // namespace sim
