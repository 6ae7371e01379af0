// What the emulated device holds and how it misbehaves, read from a JSON
// scenario file. Every member is optional; a missing one keeps the default
// below, an unknown or mistyped one is an error (a typo in a test scenario
// must not pass silently).
//
// {
//   "device": {"bootVersion": "V1.00.002", "firmwareVersion": "V2.03.015",
//              "firmwareVersionAfterUpdate": "V2.03.016", "modelName": "QLM4800"},
//   "wheels": [{"pos": 0, "id": "1A2B3C4D", "valid": true,
//               "pressure": 230, "temperature": 25, "battery": 1}],
//   "programming": {"firstStatus": "working", "finalStatus": "done", "progress": [20, 40, 60, 80],
//                   "intervalMs": 100, "createdIds": ["0A1B2C3D"], "requireUpload": true},
//   "loader": {"eraseFailures": 0, "writeFailures": 0, "restartDelayMs": 500},
//   "faults": {
//     "delay":       {"ms": 1500, "replies": [1]},
//     "drop":        {"replies": [2]},
//     "badChecksum": {"replies": [1]},
//     "wrongIndex":  {"replies": [1]},
//     "staleFirst":  {"replies": [1]},
//     "zeroLength":  {"replies": [1]},
//     "noise":       {"bytes": "00 53 FF 53", "gapMs": 20},
//     "falseHeads":  {"count": 3, "maxLength": 600, "gapMs": 0, "seed": 1},
//     "split":       {"pieces": 3, "gapMs": 30},
//     "unplug":      {"replies": [3]},
//     "unplugAfterPackets": 4
//   }
// }
//
// Versions are exactly 9 characters. "wheels" lists the wheels the device
// has read (positions 0 to 6); a listed wheel is valid unless "valid" is
// false, the others are not valid. "pressure", "temperature" and "battery"
// are the raw numbers of the wheel record, or "NA" for not available (0xFFFF,
// 0xFF, 0xFF); battery 0 is low, anything else good. Each fault applies to
// the replies numbered in "replies" (counted from 1 over every reply the
// device sends, status replies included), or to every reply when "replies" is
// missing.
//
// "noise" puts its bytes on the line "gapMs" ahead of the reply. After it,
// "falseHeads" puts "count" false reply heads, "gapMs" ahead of the reply:
// each the reply magic 0x53 0x4B, five random bytes and a random payload
// length from 0 to "maxLength", 9 bytes in all, drawn from "seed" so that a
// scenario repeats itself (defaults: 3 heads, lengths up to 65535, no gap,
// seed 1). None of them frames a whole packet with a good checksum over the
// bytes that follow it; a reader must skip them and still find the reply.
//
// "unplug" pulls the device out where it would have sent the reply, which
// never comes; "unplugAfterPackets" pulls it out 100 ms after the reply to
// that many received packets is on the line.
//
// "firstStatus" is the status of the reply to sensorOperation ("working"
// lets the operation run; anything else ends it at once), "finalStatus" that
// of the last status reply. Either is a number from 0 to 255 or one of the
// names of OperationStatus below. What each command answers:
// DiagnosisCommands.cpp and LoaderCommands.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

constexpr int kWheelCount = 7;
constexpr std::size_t kVersionLength = 9;
// A device reports every sensor it found in range, more than the sixteen the
// module programs at once included (the reply's count is one byte).
constexpr std::size_t kMaxCreatedIds = 32;

// Status byte of a sensorOperation reply and of the status replies that
// follow it, with the meaning the vehicle module gives it.
enum OperationStatus : uint8_t {
    kStatusWorking = 0,         // "working": accepted, running
    kStatusFailed = 1,          // "failed"
    kStatusDone = 2,            // "done": finished, the IDs written follow
    kStatusTooManySensors = 3,  // "tooManySensors": more sensors answered than the one a given ID is for
    kStatusAborted = 4,         // "aborted": the device stopped the operation
    kStatusJobIncomplete = 6,   // "jobIncomplete": LF record, RF record or the image is missing
};

struct WheelEntry {
    uint32_t id = 0;
    bool valid = false;
    uint16_t pressure = 0xFFFF;
    uint8_t temperature = 0xFF;
    uint8_t battery = 0xFF;
};

// Which replies a fault hits.
struct ReplySelection {
    bool enabled = false;
    std::vector<int> replies;  // empty: every reply
    bool Hits(int replyNumber) const;
};

struct Faults {
    ReplySelection delay;
    int delayMs = 0;
    ReplySelection drop;
    ReplySelection badChecksum;
    ReplySelection wrongIndex;
    ReplySelection staleFirst;
    ReplySelection zeroLength;
    ReplySelection noise;
    std::vector<uint8_t> noiseBytes;
    int noiseGapMs = 0;
    ReplySelection falseHeads;
    int falseHeadCount = 3;
    int falseHeadMaxLength = 0xFFFF;
    int falseHeadGapMs = 0;
    int falseHeadSeed = 1;
    ReplySelection split;
    int splitPieces = 2;
    int splitGapMs = 10;
    ReplySelection unplug;
    int unplugAfterPackets = 0;  // 0: never
};

struct Programming {
    int firstStatus = kStatusWorking;  // status of the reply to sensorOperation
    int finalStatus = kStatusDone;     // status of the last status reply
    std::vector<int> progress{20, 40, 60, 80};
    int intervalMs = 100;
    std::vector<uint32_t> createdIds{0x0A1B2C3D, 0x0A1B2C3E, 0x0A1B2C3F, 0x0A1B2C40};
    bool requireUpload = true;  // status 6 while LF, RF or image are missing
};

struct Loader {
    int eraseFailures = 0;  // the first N eraseApp replies say "not erased"
    int writeFailures = 0;  // the first N writeBinData replies say "not written"
    int restartDelayMs = 500;
};

struct Scenario {
    std::string bootVersion = "V1.00.002";
    std::string firmwareVersion = "V2.03.015";
    std::string firmwareVersionAfterUpdate = "V2.03.016";
    std::string modelName = "QLM4800";
    std::array<WheelEntry, kWheelCount> wheels = DefaultWheels();
    Programming programming;
    Loader loader;
    Faults faults;

    static std::array<WheelEntry, kWheelCount> DefaultWheels();
};

// Reads a scenario text; on error returns false with a one-line reason.
bool ParseScenario(const std::string& json, Scenario* scenario, std::string* error);
bool LoadScenario(const std::string& path, Scenario* scenario, std::string* error);

// "1A2B3C4D" -> value; false for anything but 1 to 8 hexadecimal digits.
bool ParseHexId(const std::string& text, uint32_t* id);
// "00 53 FF" or "0053FF" -> bytes.
bool ParseHexBytes(const std::string& text, std::vector<uint8_t>* bytes);

}  // namespace sim
