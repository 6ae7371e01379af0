// Group 0x15: the firmware loader and device information.
//
// Every reply but queryInfo's is one status byte, 1 = done, 0 = refused.
//
//   enterBootMode   In the application: no reply; the device restarts, its
//                   port disappears and after "restartDelayMs" a new port
//                   appears at the same link, with the boot loader running.
//                   In the boot loader: 1.
//   eraseApp        Loader only. Erases the collected image (all 0xFF). The
//                   first "eraseFailures" requests are answered 0.
//   setImageSize    Loader only. Request: size u32, then 4 zero bytes. A size
//                   of 0 or above 1 MiB is refused. Starts a new collection.
//   writeBinData    Loader only. Request: flash offset u32, then 1 to 2048
//                   image bytes, which must lie inside the announced size and
//                   follow an erase. The first "writeFailures" requests are
//                   answered 0 without writing.
//   writeCRC32Value The same command with offset 0xFFFFFFFF, then the four
//                   bytes of the check value: kept as they came, first byte
//                   first (the device's own check is not emulated; "status"
//                   shows them as hexadecimal beside the CRC-32 of the image).
//   finishUpdate    Loader only. 1 when every byte of the announced size has
//                   been written and a check value has arrived; the device
//                   then runs the new application, whose version is the
//                   scenario's "firmwareVersionAfterUpdate". Else 0.
//   queryInfo       Request: one selector byte. The reply is two ASCII digits
//                   (the selector, "01" or "03"), then the text:
//                     0x01  boot loader version, then firmware version, 9 characters each
//                     0x03  the model name
//                   Other selectors and malformed requests get "00" alone.
//   Anything else in the group gets 0.
#include "Commands.h"

#include "ByteOrder.h"
#include "DevicePacket.h"

#include <algorithm>

namespace sim {

namespace dp = devicepacket;

namespace {

constexpr uint8_t kDone = 1;
constexpr uint8_t kRefused = 0;
constexpr uint32_t kMaxImageSize = 1024 * 1024;
constexpr std::size_t kMaxWriteBytes = 2048;

Outcome StatusByte(const Request& request, bool done) {
    Outcome outcome;
    outcome.reply = Reply{request.command, request.group, {done ? kDone : kRefused}};
    return outcome;
}

Outcome EnterBootMode(const Request& request, DeviceState* state) {
    if (state->loaderRunning) return StatusByte(request, true);
    Outcome outcome;
    outcome.answer = false;
    outcome.restart = true;
    outcome.replaceFollowUps = true;
    return outcome;
}

Outcome EraseApp(const Request& request, DeviceState* state, const Scenario& scenario) {
    FirmwareUpdate& fw = state->firmware;
    if (!state->loaderRunning) return StatusByte(request, false);
    if (++fw.eraseRequests <= scenario.loader.eraseFailures) return StatusByte(request, false);
    fw.erased = true;
    fw.image.assign(fw.imageSize, 0xFF);
    fw.written.assign(fw.imageSize, false);
    fw.bytesWritten = 0;
    return StatusByte(request, true);
}

Outcome SetImageSize(const Request& request, DeviceState* state) {
    const Bytes& p = request.payload;
    if (!state->loaderRunning || p.size() != 8 || byteorder::readU32BE(&p[4]) != 0) {
        return StatusByte(request, false);
    }
    const uint32_t size = byteorder::readU32BE(&p[0]);
    if (size == 0 || size > kMaxImageSize) return StatusByte(request, false);
    FirmwareUpdate& fw = state->firmware;
    fw.imageSize = size;
    fw.image.assign(size, 0xFF);
    fw.written.assign(size, false);
    fw.bytesWritten = 0;
    fw.checkValueSet = false;
    return StatusByte(request, true);
}

Outcome WriteCheckValue(const Request& request, DeviceState* state) {
    if (request.payload.size() != 8) return StatusByte(request, false);
    state->firmware.checkValue.assign(request.payload.begin() + 4, request.payload.end());
    state->firmware.checkValueSet = true;
    return StatusByte(request, true);
}

Outcome WriteBinData(const Request& request, DeviceState* state, const Scenario& scenario) {
    const Bytes& p = request.payload;
    if (!state->loaderRunning || p.size() < 4) return StatusByte(request, false);
    const uint32_t offset = byteorder::readU32BE(&p[0]);
    if (offset == dp::kCrcOffset) return WriteCheckValue(request, state);

    FirmwareUpdate& fw = state->firmware;
    const std::size_t length = p.size() - 4;
    if (length == 0 || length > kMaxWriteBytes || !fw.erased || offset > fw.imageSize ||
        length > fw.imageSize - offset) {
        return StatusByte(request, false);
    }
    if (++fw.writeRequests <= scenario.loader.writeFailures) return StatusByte(request, false);
    std::copy(p.begin() + 4, p.end(), fw.image.begin() + offset);
    for (std::size_t i = offset; i < offset + length; ++i) {
        if (!fw.written[i]) {
            fw.written[i] = true;
            ++fw.bytesWritten;
        }
    }
    return StatusByte(request, true);
}

Outcome FinishUpdate(const Request& request, DeviceState* state, const Scenario& scenario) {
    FirmwareUpdate& fw = state->firmware;
    if (!state->loaderRunning || !fw.Whole() || !fw.checkValueSet) return StatusByte(request, false);
    ++fw.updatesFinished;
    fw.erased = false;
    state->firmwareVersion = scenario.firmwareVersionAfterUpdate;
    state->loaderRunning = false;
    return StatusByte(request, true);
}

Outcome QueryInfo(const Request& request, const DeviceState& state) {
    std::string text = "00";
    if (request.payload.size() == 1 && request.payload[0] == dp::kInfoVersions) {
        text = "01" + state.bootVersion + state.firmwareVersion;
    } else if (request.payload.size() == 1 && request.payload[0] == dp::kInfoModelName) {
        text = "03" + state.modelName;
    }
    Outcome outcome;
    outcome.reply = Reply{request.command, request.group, Bytes(text.begin(), text.end())};
    return outcome;
}

}  // namespace

Outcome HandleLoaderCommand(const Request& request, DeviceState* state, const Scenario& scenario) {
    switch (request.command) {
        case dp::kEnterBootMode:
            return EnterBootMode(request, state);
        case dp::kEraseApp:
            return EraseApp(request, state, scenario);
        case dp::kSetImageSize:
            return SetImageSize(request, state);
        case dp::kWriteBinData:
            return WriteBinData(request, state, scenario);
        case dp::kFinishUpdate:
            return FinishUpdate(request, state, scenario);
        case dp::kQueryInfo:
            return QueryInfo(request, *state);
        default:
            return StatusByte(request, false);
    }
}

}  // namespace sim
