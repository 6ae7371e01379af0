// Trigger (LF) and reception (RF) settings of the chosen vehicle's sensors,
// read from the TPMS library and laid out as the two device records.
//
// ---- Text entries ---------------------------------------------------------
// "LfSendCfg\<LFSend>" and "RfRecCfg\<RFRecv>" are lines of ASCII, each ending
// in a line feed; after the line feed an LF entry carries one filler byte and
// an RF entry two, so the line after one of n bytes (line feed included) at p
// begins at p + n + 1 (LF) or p + n + 2 (RF). Reading ends when the next line
// would begin at or past the end of the entry, or at an empty line. A line
// sets what the first key found anywhere in it names; lines without a known
// key are ignored. The key and the text before the value must not contain a
// digit, ".", "-", "x" or "X", since the number parser takes the first run of
// those (ReadTpmsFile::ParseNumber).
//
// LF keys, two independent groups per line (first found of each group):
//   A  "FrameInterval"  number        frame interval
//      "MinUnit"        number        minimum unit
//      "ActivatArray"   [d, d, ...]   trigger pattern, decimal bytes, at most 2048
//   B  "Power"          number        LF power
//      "LfMode"         number        LF mode
//
// RF keys, one chain (first found wins), with the value:
//    1 "SPI_Array"   [0xhh, ...] receiver set-up, at most 40 bytes
//    2 "BauRate"     number      bit rate
//    3 "CodeMode"    coding keyword (kCodings); none leaves the code as it was
//    4 "Tolerance"   number; 0, 5, 15, 30, 32, 35 (on the low byte) as they are, others 25
//    5 "SysHeadMode" coding keyword of the first four rows only; none gives 0
//    6 "SyncHeader"  [0xhh, ...] sync header, at most 10 bytes
//    7 "PreValue"    0x31 when the line holds "1", else 0x30 when it holds "0", else 0x4E
//    8-13 "PressOffset" "TempOffset" "VotOffset" "PressFactor" "TempFactor" "VotFactor"  number
//   14 "CheckMode"   check keyword (kChecks); none gives 0
//   15 "DataSigMode" 0x01 when the line holds "Lsb", else 0x80
//   16 "IdByteDataMode"  0 for "SmallEnd", 1 for "BigEnd", else unchanged
//   17-20 "PressPos" "TempPos" "IDPos" "CheckPos"  number: byte.bit
//   21-25 "DataLen" "IDLen" "PressLen" "TempLen" "CheckLen"  number, one byte
//   26 "VotPos"      ParseHex16, the high byte (the two digits after "0x")
// A key with no parsable value stores 0. A list longer than its capacity is a
// damaged entry: the load fails.
//
// ---- Device records (numbers big-endian; p = payload offset) --------------
// Both records are kept with their packet head (DevicePacket.h) filled:
// "KS", 0x01, 0x04, index 0xF6, command, group 0x10, payload length (LE).
//
// LF trigger record, lfConfig (0x09), payload n + 12 bytes:
//   p 0   2  LF configuration number: the LFSend value read as hexadecimal
//   p 2   2  FrameInterval (low 16 bits)
//   p 4   4  MinUnit
//   p 8   2  n, the number of trigger pattern bytes
//   p 10  n  trigger pattern
//   p 10+n 1 Power (low byte)
//   p 11+n 1 LfMode (low byte)
//
// RF reception record, rfConfig (0x0A), payload 78 + s bytes (s sync bytes):
//   p 0   2  RF configuration number: the RFRecv value read as hexadecimal
//   p 2   40 SPI_Array, zero-filled after the listed bytes
//   p 42  2  BauRate            p 44 1 CodeMode code     p 45 1 Tolerance
//   p 46  1  SysHeadMode code   p 47 1 s                 p 48 s SyncHeader
//   p 48+s 1 PreValue byte
//   p 49+s 6 PressOffset, TempOffset, VotOffset: each a sign byte (1 when the
//            value is 0 or more) and the whole part of its magnitude
//   p 55+s 1 whole part of PressFactor    p 56+s 2 its fraction × 10000, truncated
//   p 58+s 1 whole part of TempFactor     p 59+s 1 whole part of VotFactor
//   p 60+s 1 CheckMode code               p 61+s 1 IdByteDataMode
//   p 62+s 8 PressPos, TempPos, IDPos, CheckPos: byte, then bit
//            (bit = whole part of (value × 100 − byte × 100 + 1) / 10)
//   p 70+s 5 DataLen, IDLen, PressLen, TempLen, CheckLen
//   p 75+s 1 VotPos
//   p 76+s 1 wheel count: 5 for Wheels "5 wheel", 6 for "6 wheel", else 4
//   p 77+s 1 DataSigMode byte
//
// Whole parts are taken toward zero and kept modulo the field width (a
// negative whole part as two's complement); a value beyond the range of a
// 64-bit integer counts as 0.
#pragma once

#include "ReadTpmsFile.h"
#include "VehicleRecord.h"

#include "DevicePacket.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct LfSettings {
    static constexpr std::size_t kMaxTriggerBytes = 2048;
    uint32_t frameInterval = 0;
    uint32_t minUnit = 0;
    std::array<uint8_t, kMaxTriggerBytes> pattern{};
    std::size_t patternLength = 0;
    uint32_t power = 0;
    int64_t lfMode = 0;
};

struct RfSettings {
    static constexpr std::size_t kSpiBytes = 40;
    static constexpr std::size_t kMaxSyncBytes = 10;
    std::array<uint8_t, kSpiBytes> spi{};
    uint16_t bitRate = 0;
    uint8_t codeMode = 0;
    uint8_t tolerance = 0;
    uint8_t syncHeadMode = 0;
    std::vector<uint8_t> syncHeader;
    uint8_t preValue = 0;
    double pressOffset = 0;
    double tempOffset = 0;
    double votOffset = 0;
    double pressFactor = 0;
    double tempFactor = 0;
    double votFactor = 0;
    uint8_t checkMode = 0;
    uint8_t idByteDataMode = 0;
    double pressPos = 0;
    double tempPos = 0;
    double idPos = 0;
    double checkPos = 0;
    uint8_t dataLen = 0;
    uint8_t idLen = 0;
    uint8_t pressLen = 0;
    uint8_t tempLen = 0;
    uint8_t checkLen = 0;
    uint8_t votPos = 0;
    uint8_t dataSigMode = 0;
};

// The wheel count the device records carry: 5 for "5 wheel", 6 for "6 wheel", else 4.
uint8_t DeviceWheelCount(const std::string& wheels);

class ActivateManager : public ReadTpmsFile {
public:
    static constexpr const char* kLfFamily = "LfSendCfg\\";
    static constexpr const char* kRfFamily = "RfRecCfg\\";
    // Bytes after each line feed that carry no text.
    static constexpr uint32_t kLfFillerBytes = 1;
    static constexpr uint32_t kRfFillerBytes = 2;
    static constexpr std::size_t kLfFixedPayload = 12;
    static constexpr std::size_t kRfFixedPayload = 78;
    // The record areas: head and the longest payload.
    static constexpr std::size_t kLfRecordSize =
        devicepacket::kHeadLength + kLfFixedPayload + LfSettings::kMaxTriggerBytes;
    static constexpr std::size_t kRfRecordSize =
        devicepacket::kHeadLength + kRfFixedPayload + RfSettings::kMaxSyncBytes;

    ActivateManager() = default;
    ~ActivateManager() override = default;

    // Loads the LF and RF settings named by lfSend and rfRecv and builds both
    // records; false (and nothing loaded) when a name is empty, the library or
    // an entry is missing, or an entry is damaged.
    bool LoadConfig(const std::string& libraryPath, const std::string& lfSend, const std::string& rfRecv,
                    const VehicleRecord& vehicle);
    // The same from a library already loaded (ReadTpmsFile::LoadFile), which
    // stays loaded; a library that is not loaded holds no entry.
    bool LoadConfig(const ReadTpmsFile& library, const std::string& lfSend, const std::string& rfRecv,
                    const VehicleRecord& vehicle);
    bool IsLoaded() const { return loaded_; }
    // Clears the settings, both records and the loaded flag.
    void Reset();

    // The finished records, head and payload; null while nothing is loaded.
    const uint8_t* LfTriggerRecord() const;
    const uint8_t* RfReceptionRecord() const;

    const LfSettings& Lf() const { return lf_; }
    const RfSettings& Rf() const { return rf_; }

    // One line of an entry applied to the settings; false when it lists more
    // bytes than the setting holds. known, when given, is set to whether the
    // line names a key at all (a line that names none changes nothing).
    static bool ApplyLfLine(const std::string& line, LfSettings& lf, bool* known = nullptr);
    static bool ApplyRfLine(const std::string& line, RfSettings& rf, bool* known = nullptr);

private:
    // Reads the lines of an entry into the settings; false when the entry is empty or damaged.
    template <typename Settings>
    static bool ParseEntry(const ReadTpmsFile& library, const TpmsEntry& entry, uint32_t fillerBytes,
                           Settings& settings, bool (*apply)(const std::string&, Settings&, bool*));
    void BuildLfRecord(uint16_t number);
    void BuildRfRecord(uint16_t number);

    LfSettings lf_;
    RfSettings rf_;
    std::array<uint8_t, kLfRecordSize> lfRecord_{};
    std::array<uint8_t, kRfRecordSize> rfRecord_{};
    VehicleRecord vehicle_;
    bool loaded_ = false;
};
