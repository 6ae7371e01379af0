/*
 * Reads the emulated device's state and writes it out as one line of JSON for the "status" view;
 * the constructor seeds that state from the scenario. StatusJson walks the state section by
 * section: counters, the LF and RF records, image assembly, the operation, stored IDs, firmware
 * and wheels. Small helpers write each key with its value into one shared rapidjson writer. Byte
 * strings and IDs become uppercase hex text. The state is only read, and the caller supplies link
 * and plugged as they stand.
 */
#include "DeviceState.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace sim {

// Only the versions, the model name and the wheel table come from the scenario. Every other member
// keeps its default from DeviceState.h, so a fresh state has no LF or RF record, an idle operation
// and zero counters.
DeviceState::DeviceState(const Scenario& scenario)
    : bootVersion(scenario.bootVersion),
      firmwareVersion(scenario.firmwareVersion),
      modelName(scenario.modelName),
      wheels(scenario.wheels) {}

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// Two uppercase digits per byte with no separator, e.g. {0x0A, 0xFF} gives "0AFF"; an empty input
// gives an empty string.
std::string Hex(const Bytes& bytes) {
    std::string text;
    // Three chars hold the two digits plus the terminator that snprintf writes.
    char digits[3];
    for (uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        text += digits;
    }
    return text;
}

// Always eight digits, zero-padded, e.g. 0x1234 gives "00001234"; the ninth char is the
// terminator.
std::string HexId(uint32_t id) {
    char text[9];
    std::snprintf(text, sizeof text, "%08X", id);
    return text;
}

void Key(Writer& w, const char* key) {
    w.Key(key);
}
void Str(Writer& w, const char* key, const std::string& value) {
    w.Key(key);
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}
void Int(Writer& w, const char* key, int64_t value) {
    w.Key(key);
    w.Int64(value);
}
// A position is written as the two-element array [byte, bit].
void Pos(Writer& w, const char* key, Position p) {
    w.Key(key);
    w.StartArray();
    w.Int(p.byte);
    w.Int(p.bit);
    w.EndArray();
}

void WriteLf(Writer& w, const LfRecord& lf) {
    w.StartObject();
    Int(w, "number", lf.number);
    Int(w, "frameInterval", lf.frameInterval);
    Int(w, "minUnit", lf.minUnit);
    // The length comes from the pattern's actual size, not from a stored field.
    Int(w, "patternLength", static_cast<int64_t>(lf.pattern.size()));
    Str(w, "pattern", Hex(lf.pattern));
    Int(w, "power", lf.power);
    Int(w, "lfMode", lf.lfMode);
    w.EndObject();
}

void WriteRf(Writer& w, const RfRecord& rf) {
    w.StartObject();
    Int(w, "number", rf.number);
    Str(w, "spi", Hex(rf.spi));
    Int(w, "bitRate", rf.bitRate);
    Int(w, "codeMode", rf.codeMode);
    Int(w, "tolerance", rf.tolerance);
    Int(w, "syncHeadMode", rf.syncHeadMode);
    Str(w, "syncHeader", Hex(rf.syncHeader));
    Int(w, "preValue", rf.preValue);
    Int(w, "pressOffset", rf.pressOffset);
    Int(w, "tempOffset", rf.tempOffset);
    Int(w, "votOffset", rf.votOffset);
    Int(w, "pressFactorInteger", rf.pressFactorInteger);
    Int(w, "pressFactorFraction", rf.pressFactorFraction);
    Int(w, "tempFactor", rf.tempFactor);
    Int(w, "votFactor", rf.votFactor);
    Int(w, "checkMode", rf.checkMode);
    Int(w, "idByteOrder", rf.idByteOrder);
    Pos(w, "pressPos", rf.pressPos);
    Pos(w, "tempPos", rf.tempPos);
    Pos(w, "idPos", rf.idPos);
    Pos(w, "checkPos", rf.checkPos);
    Int(w, "dataLength", rf.dataLength);
    Int(w, "idLength", rf.idLength);
    Int(w, "pressLength", rf.pressLength);
    Int(w, "tempLength", rf.tempLength);
    Int(w, "checkLength", rf.checkLength);
    Int(w, "votPos", rf.votPos);
    Int(w, "wheelCount", rf.wheelCount);
    Int(w, "dataSigMode", rf.dataSigMode);
    w.EndObject();
}

const char* PhaseName(Operation::Phase phase) {
    switch (phase) {
        case Operation::Phase::Idle:
            return "idle";
        case Operation::Phase::Armed:
            return "armed";
        case Operation::Phase::Running:
            return "running";
        case Operation::Phase::Done:
            return "done";
        case Operation::Phase::Failed:
            return "failed";
        case Operation::Phase::Cancelled:
            return "cancelled";
    }
    // Reached only for a value outside the enum; it then reads as idle.
    return "idle";
}

}  // namespace

std::string StatusJson(const DeviceState& s, const std::string& link, bool plugged) {
    rapidjson::StringBuffer buffer;
    Writer w(buffer);
    w.StartObject();
    Str(w, "link", link);
    Key(w, "plugged");
    w.Bool(plugged);
    // Shows which program is answering: "loader" while the boot loader runs, so group 0x10 gets no
    // replies.
    Str(w, "running", s.loaderRunning ? "loader" : "application");
    Int(w, "packets", s.packetsReceived);
    Int(w, "replies", s.repliesSent);
    Int(w, "rejected", s.requestsRejected);

    Key(w, "lf");
    // Null until an upload has been decoded as a whole record.
    if (s.lf)
        WriteLf(w, *s.lf);
    else
        w.Null();
    Key(w, "rf");
    if (s.rf)
        WriteRf(w, *s.rf);
    else
        w.Null();

    Key(w, "image");
    w.StartObject();
    Int(w, "totalLength", s.image.totalLength);
    Int(w, "firmwareNumber", s.image.firmwareNumber);
    Int(w, "received", static_cast<int64_t>(s.image.data.size()));
    Key(w, "complete");
    w.Bool(s.image.Complete());
    // The CRC-32 covers only the bytes received so far, so it changes with every accepted chunk.
    Str(w, "crc32", HexId(Crc32(s.image.data.data(), s.image.data.size())));
    w.EndObject();

    Key(w, "operation");
    w.StartObject();
    Str(w, "phase", PhaseName(s.operation.phase));
    Int(w, "mode", s.operation.mode);
    Int(w, "firmwareNumber", s.operation.firmwareNumber);
    Int(w, "idLength", s.operation.idLength);
    Int(w, "idByte", s.operation.idByte);
    Str(w, "targetId", HexId(s.operation.targetId));
    Key(w, "ids");
    w.StartArray();
    // Written in the same eight-digit form as targetId, so the two can be compared as text.
    for (uint32_t id : s.operation.reportedIds) w.String(HexId(id).c_str());
    w.EndArray();
    w.EndObject();

    Key(w, "storedIds");
    // Null until storeSensorIds has been accepted; after that it holds the last seven IDs stored.
    if (s.storedIds) {
        w.StartArray();
        for (uint32_t id : *s.storedIds) w.String(HexId(id).c_str());
        w.EndArray();
    } else {
        w.Null();
    }

    Key(w, "firmware");
    w.StartObject();
    Str(w, "boot", s.bootVersion);
    Str(w, "application", s.firmwareVersion);
    Str(w, "model", s.modelName);
    Int(w, "imageSize", s.firmware.imageSize);
    Int(w, "written", static_cast<int64_t>(s.firmware.bytesWritten));
    Str(w, "imageCrc32", HexId(Crc32(s.firmware.image.data(), s.firmware.image.size())));
    Key(w, "checkValue");
    // The four bytes in the order they arrived; null until the check value has been sent.
    if (s.firmware.checkValueSet)
        w.String(Hex(s.firmware.checkValue).c_str());
    else
        w.Null();
    Int(w, "eraseRequests", s.firmware.eraseRequests);
    Int(w, "updatesFinished", s.firmware.updatesFinished);
    w.EndObject();

    Key(w, "wheels");
    w.StartArray();
    for (const WheelEntry& wheel : s.wheels) {
        w.StartObject();
        Str(w, "id", HexId(wheel.id));
        Key(w, "valid");
        w.Bool(wheel.valid);
        Int(w, "pressure", wheel.pressure);
        Int(w, "temperature", wheel.temperature);
        Int(w, "battery", wheel.battery);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    // The buffer's text is copied into the returned std::string before the buffer goes out of
    // scope.
    return buffer.GetString();
}

}  // namespace sim
