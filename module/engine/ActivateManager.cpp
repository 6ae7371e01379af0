/*
 * Builds the two device packets for LF triggering and RF reception from entries of a TPMS library.
 * LoadConfig finds each entry by its family prefix plus the given name. ParseEntry walks the entry
 * line by line and hands each line to ApplyLfLine or ApplyRfLine, which match keywords by
 * substring and store the parsed values in LfSettings or RfSettings. BuildLfRecord and
 * BuildRfRecord then pack those settings into lfRecord_ and rfRecord_. The record getters return
 * these only while loaded_ is set, and any parse failure resets everything, so the manager is
 * either fully loaded or empty.
 */
#include "ActivateManager.h"

#include "ByteOrder.h"
#include "HexText.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// A keyword looked for anywhere in a line, with the device code it maps to.
struct Keyword {
    const char* text;
    uint8_t code;
};

// Line codings, in the order they are tested; the first found wins. The sync
// header ("SysHeadMode") knows only the first four.
constexpr Keyword kCodings[] = {
    {"CODING_Manchester", 1},   {"CODING_DiManchester", 3}, {"CODING_PWM", 0},
    {"CODING_ReManchester", 2}, {"CODING_ThreeOne_A", 4},   {"CODING_ThreeOne_B", 5},
    {"CODING_ThreeOne_C", 6},   {"CODING_ThreeOne_D", 7},
};
// SysHeadMode searches only this many leading rows of kCodings, so "CODING_ThreeOne_A" on that
// line gives 0.
constexpr std::size_t kSyncHeaderCodings = 4;

// Integrity checks the device carries out, in the order they are tested as
// substrings of the line. Where one keyword contains another the longer one
// comes first ("CRC8_FF_00_FF_07_A" before "CRC8_FF_00_FF_07", the
// "Check_Sum_..." variants before "Check_Sum").
constexpr Keyword kChecks[] = {
    {"XOR_CHECK", 1},
    {"CRC16_FF_0000_FF_1021", 2},
    {"CRC16_FF_FFFF_FF_1021", 3},
    {"CRC16_FF_01FE_FF_1021", 4},
    {"CRC16_FF_96CB_FF_1021_LEOPAARD", 5},
    {"CRC8_10_FF_FF_01", 13},
    {"CRC8_00_FF_FF_07", 14},
    {"CRC8_FF_00_FF_07_A", 12},
    {"CRC8_FF_AA_FF_2F", 15},
    {"CRC8_90_FF_FF_01", 16},
    {"CRC8_FF_AA_FF_07", 17},
    {"CRC8_FF_00_FF_07", 18},
    {"CRC8_FF_7D_FF_07", 19},
    {"CRC8_FF_00_FF_01", 20},
    {"CRC8_FF_1F_FF_07", 21},
    {"CRC8_FF_73_FF_07", 22},
    {"CRC8_FF_80_FF_07", 23},
    {"CRC8_FF_31_FF_1D", 24},
    {"CRC8_FF_E9_FF_2F", 25},
    {"CRC8_FF_84_FF_07", 26},
    {"CRC8_FF_00_FF_C4", 27},
    {"CRC8_FF_FF_FF_07", 28},
    {"CRC8_FF_FF_EE_07", 29},
    {"CRC8_FF_45_FF_07", 34},
    {"CRC8_FF_00_EE_31_SM_DCP_A", 6},
    {"CRC8_FF_69_FF_31", 30},
    {"CRC8_FF_00_FF_31", 33},
    {"CRC8_20_FF_FF_1D", 35},
    {"CRC8_FF_FF_FF_1D", 31},
    {"CRC8_FF_2A_FF_9B_SUB_2E", 7},
    {"CRC8_FF_F4_FF_9B_ADD_61", 8},
    {"CRC8_FF_DC_FF_9B_SUB_1F", 9},
    {"CRC8_FF_FF_FF_2F", 32},
    {"CRC8_FF_47_FF_31_FIRST00", 10},
    {"CRC8_FF_AF_FF_31", 36},
    {"CRC8_FF_42_FF_07", 37},
    {"CRC8_FF_0F_FF_1D", 38},
    {"CRC8_FF_87_FF_31_REVERSE", 11},
    {"Six_Bit_Xor_A", 41},
    {"Six_Bit_Xor_B", 42},
    {"Two_Bit_0X02", 45},
    {"Two_Bit_0X01", 44},
    {"Two_Bit_0X00", 43},
    {"SCHDiCRC8_0X00", 51},
    {"CRC8Q4C19_0x80", 52},
    {"PACDiCRC8_0X00_0X13", 53},
    {"LEOPAARDCRC8_0X07", 54},
    {"Check_Sum_BYD_A", 47},
    {"Check_Sum_SUB_ONE", 49},
    {"Check_Sum_Add_FF_Invert", 48},
    {"Check_Sum", 46},
    {"AstMatinCrc", 50},
};

// The tolerances the device knows; any other value is sent as kDefaultTolerance.
constexpr uint8_t kTolerances[] = {0, 5, 15, 30, 32, 35};
constexpr uint8_t kDefaultTolerance = 25;

// The three bytes PreValue can be sent as; ApplyRfLine decides which text picks which byte.
constexpr uint8_t kPreValueOne = 0x31;
constexpr uint8_t kPreValueZero = 0x30;
constexpr uint8_t kPreValueNone = 0x4E;
// The DataSigMode byte is kLsbFirst when the line names "Lsb", and kMsbFirst for anything else.
constexpr uint8_t kLsbFirst = 0x01;
constexpr uint8_t kMsbFirst = 0x80;

// A case-sensitive substring test, so a key matches anywhere in the line, even inside a longer
// word.
bool Has(const std::string& line, const char* key) {
    return line.find(key) != std::string::npos;
}

// The first keyword of the first count rows found in the line.
template <std::size_t N>
bool FindKeyword(const std::string& line, const Keyword (&table)[N], std::size_t count, uint8_t& code) {
    // The scan stops at the smaller of count and the table size. Code is left untouched when
    // nothing matches, and each caller decides whether to reset it.
    for (std::size_t i = 0; i < count && i < N; ++i) {
        if (Has(line, table[i].text)) {
            code = table[i].code;
            return true;
        }
    }
    return false;
}

// The whole part toward zero; 0 for a value no 64-bit integer holds.
int64_t WholePart(double value) {
    // The limit sits just below 2^63, so the cast stays defined; the test is negated so that NaN
    // also fails it and gives 0.
    constexpr double kLimit = 9.2e18;
    if (!(value > -kLimit && value < kLimit)) return 0;
    return static_cast<int64_t>(value);
}

// Conversion to an unsigned type keeps the low bits: 300 gives 44, and -1 gives 255.
uint8_t Byte(double value) {
    return static_cast<uint8_t>(WholePart(value));
}

uint16_t U16(double value) {
    return static_cast<uint16_t>(WholePart(value));
}

uint32_t U32(double value) {
    return static_cast<uint32_t>(WholePart(value));
}

uint8_t ToleranceOf(double value) {
    // The value is cut to a byte before the lookup: 15.9 gives 15, a known value, while 20 gives
    // kDefaultTolerance.
    const uint8_t low = Byte(value);
    for (uint8_t known : kTolerances) {
        if (low == known) return low;
    }
    return kDefaultTolerance;
}

// Sign byte (1 when not negative) and the whole part of the magnitude.
uint8_t* PutOffset(uint8_t* out, double value) {
    // -2.7 gives bytes 0 and 2, 2.7 gives 1 and 2; the fraction is dropped.
    out[0] = value >= 0 ? 1 : 0;
    out[1] = Byte(std::fabs(value));
    return out + 2;
}

// Byte, then bit: the first decimal of value, with 1/100 added against values like 3.4 = 3.3999...
uint8_t* PutPosition(uint8_t* out, double value) {
    const int64_t whole = WholePart(value);
    out[0] = static_cast<uint8_t>(whole);
    // For 3.4 the whole part is 3, then (340 - 300 + 1) / 10 = 4.1, so the bytes are 3 and 4. For
    // 3.0 the bit is (0 + 1) / 10, which gives 0.
    out[1] = Byte((value * 100 - static_cast<double>(whole) * 100 + 1) / 10);
    return out + 2;
}

}  // namespace

// Only the exact texts "5 wheel" and "6 wheel" change the count; anything else, the empty text
// included, gives 4.
uint8_t DeviceWheelCount(const std::string& wheels) {
    if (wheels == "5 wheel") return 5;
    if (wheels == "6 wheel") return 6;
    return 4;
}

// A line is tested against two independent groups, so one line can set a value from each. known is
// false only when the line matched neither group, and the only failure is a pattern list that does
// not fit.
bool ActivateManager::ApplyLfLine(const std::string& line, LfSettings& lf, bool* known) {
    if (known != nullptr) *known = true;
    bool inGroupA = true;
    if (Has(line, "FrameInterval")) {
        lf.frameInterval = U32(ParseNumber(line));
    } else if (Has(line, "MinUnit")) {
        lf.minUnit = U32(ParseNumber(line));
    } else if (Has(line, "ActivatArray")) {
        const std::size_t count = ParseDecimalList(line, lf.pattern.data(), lf.pattern.size());
        // A count above the array's size fails the line, and through ParseEntry it fails the whole
        // load.
        if (count > lf.pattern.size()) return false;
        lf.patternLength = count;
    } else {
        inGroupA = false;
    }
    if (Has(line, "Power")) {
        lf.power = U32(ParseNumber(line));
    } else if (Has(line, "LfMode")) {
        lf.lfMode = WholePart(ParseNumber(line));
    } else if (!inGroupA && known != nullptr) {
        *known = false;
    }
    return true;
}

// Keys are tested in order and the first match wins, so a line naming two keys sets only the
// earlier one. A line with no key leaves the settings unchanged.
bool ActivateManager::ApplyRfLine(const std::string& line, RfSettings& rf, bool* known) {
    if (known != nullptr) *known = true;
    if (Has(line, "SPI_Array")) {
        std::array<uint8_t, RfSettings::kSpiBytes> spi{};
        // The list is parsed into a scratch array and copied into rf.spi only when it fits.
        if (ParseHexList(line, spi.data(), spi.size()) > spi.size()) return false;
        rf.spi = spi;
    } else if (Has(line, "BauRate")) {
        rf.bitRate = U16(ParseNumber(line));
    } else if (Has(line, "CodeMode")) {
        // When no coding is found, codeMode keeps its earlier value, unlike SysHeadMode and
        // CheckMode, which fall back to 0.
        FindKeyword(line, kCodings, std::size(kCodings), rf.codeMode);
    } else if (Has(line, "Tolerance")) {
        rf.tolerance = ToleranceOf(ParseNumber(line));
    } else if (Has(line, "SysHeadMode")) {
        if (!FindKeyword(line, kCodings, kSyncHeaderCodings, rf.syncHeadMode)) rf.syncHeadMode = 0;
    } else if (Has(line, "SyncHeader")) {
        std::vector<uint8_t> header = ParseHexList(line);
        if (header.size() > RfSettings::kMaxSyncBytes) return false;
        rf.syncHeader = std::move(header);
    } else if (Has(line, "PreValue")) {
        // The line is searched for "1" before "0", so a line holding both digits gives
        // kPreValueOne, and one with neither gives kPreValueNone.
        rf.preValue = Has(line, "1") ? kPreValueOne : Has(line, "0") ? kPreValueZero : kPreValueNone;
    } else if (Has(line, "PressOffset")) {
        rf.pressOffset = ParseNumber(line);
    } else if (Has(line, "TempOffset")) {
        rf.tempOffset = ParseNumber(line);
    } else if (Has(line, "VotOffset")) {
        rf.votOffset = ParseNumber(line);
    } else if (Has(line, "PressFactor")) {
        rf.pressFactor = ParseNumber(line);
    } else if (Has(line, "TempFactor")) {
        rf.tempFactor = ParseNumber(line);
    } else if (Has(line, "VotFactor")) {
        rf.votFactor = ParseNumber(line);
    } else if (Has(line, "CheckMode")) {
        if (!FindKeyword(line, kChecks, std::size(kChecks), rf.checkMode)) rf.checkMode = 0;
    } else if (Has(line, "DataSigMode")) {
        rf.dataSigMode = Has(line, "Lsb") ? kLsbFirst : kMsbFirst;
    } else if (Has(line, "IdByteDataMode")) {
        // A line naming neither "SmallEnd" nor "BigEnd" leaves idByteDataMode unchanged.
        if (Has(line, "SmallEnd")) {
            rf.idByteDataMode = 0;
        } else if (Has(line, "BigEnd")) {
            rf.idByteDataMode = 1;
        }
    } else if (Has(line, "PressPos")) {
        rf.pressPos = ParseNumber(line);
    } else if (Has(line, "TempPos")) {
        rf.tempPos = ParseNumber(line);
    } else if (Has(line, "IDPos")) {
        rf.idPos = ParseNumber(line);
    } else if (Has(line, "CheckPos")) {
        rf.checkPos = ParseNumber(line);
    } else if (Has(line, "DataLen")) {
        rf.dataLen = Byte(ParseNumber(line));
    } else if (Has(line, "IDLen")) {
        rf.idLen = Byte(ParseNumber(line));
    } else if (Has(line, "PressLen")) {
        rf.pressLen = Byte(ParseNumber(line));
    } else if (Has(line, "TempLen")) {
        rf.tempLen = Byte(ParseNumber(line));
    } else if (Has(line, "CheckLen")) {
        rf.checkLen = Byte(ParseNumber(line));
    } else if (Has(line, "VotPos")) {
        // Only the high byte of the 16-bit hex value is kept: 0x0300 gives 3.
        rf.votPos = static_cast<uint8_t>(ParseHex16(line) >> 8);
    } else if (known != nullptr) {
        *known = false;
    }
    return true;
}

template <typename Settings>
bool ActivateManager::ParseEntry(const ReadTpmsFile& library, const TpmsEntry& entry, uint32_t fillerBytes,
                                 Settings& settings, bool (*apply)(const std::string&, Settings&, bool*)) {
    // An entry of zero length has nothing to read and fails the load.
    if (entry.length == 0) return false;
    // The end is summed in 64 bits and clamped to the largest 32-bit offset, so offset plus length
    // cannot wrap around.
    const uint64_t entryEnd = uint64_t{entry.offset} + entry.length;
    const uint32_t end = static_cast<uint32_t>(
        entryEnd < std::numeric_limits<uint32_t>::max() ? entryEnd : std::numeric_limits<uint32_t>::max());
    uint64_t p = entry.offset;
    while (p < end) {
        const std::string line = library.ReadLine(static_cast<uint32_t>(p), end);
        // An empty line ends the entry early and still counts as success.
        if (line.empty()) break;
        if (!apply(line, settings, nullptr)) return false;
        // Skips the line plus fillerBytes more bytes, the gap set per family by kLfFillerBytes or
        // kRfFillerBytes.
        p += line.size() + fillerBytes;
    }
    return true;
}

// The library file is loaded only for the parse. The records are built into the manager's own
// arrays, so the file is released right afterwards, whatever the result.
bool ActivateManager::LoadConfig(const std::string& libraryPath, const std::string& lfSend,
                                 const std::string& rfRecv, const VehicleRecord& vehicle) {
    Reset();
    if (libraryPath.empty() || lfSend.empty() || rfRecv.empty()) return false;
    if (!LoadFile(libraryPath)) return false;
    // The manager passes itself as the library, reading from the file LoadFile has just loaded.
    const bool loaded = LoadConfig(*this, lfSend, rfRecv, vehicle);
    ReleaseFile();
    return loaded;
}

bool ActivateManager::LoadConfig(const ReadTpmsFile& library, const std::string& lfSend,
                                 const std::string& rfRecv, const VehicleRecord& vehicle) {
    Reset();
    if (lfSend.empty() || rfRecv.empty()) return false;
    // The vehicle is stored before the records are built because BuildRfRecord takes the wheel
    // count from it.
    vehicle_ = vehicle;
    const TpmsEntry lfEntry = library.FindEntry(kLfFamily + lfSend);
    const TpmsEntry rfEntry = library.FindEntry(kRfFamily + rfRecv);
    // The RF entry is parsed only when the LF entry succeeded.
    const bool parsed = ParseEntry(library, lfEntry, kLfFillerBytes, lf_, &ActivateManager::ApplyLfLine) &&
                        ParseEntry(library, rfEntry, kRfFillerBytes, rf_, &ActivateManager::ApplyRfLine);
    if (!parsed) {
        // Settings applied before the failing line are cleared, so nothing half-loaded remains.
        Reset();
        return false;
    }
    // The packet number is what hextext::ReadHex reads from the entry name, kept to its low 16
    // bits.
    BuildLfRecord(static_cast<uint16_t>(hextext::ReadHex(lfSend)));
    BuildRfRecord(static_cast<uint16_t>(hextext::ReadHex(rfRecv)));
    loaded_ = true;
    return true;
}

// With loaded_ false, both record getters return null until the next successful LoadConfig.
void ActivateManager::Reset() {
    lf_ = LfSettings{};
    rf_ = RfSettings{};
    lfRecord_.fill(0);
    rfRecord_.fill(0);
    loaded_ = false;
}

// Points into lfRecord_, which the next LoadConfig rewrites.
const uint8_t* ActivateManager::LfTriggerRecord() const {
    return loaded_ ? lfRecord_.data() : nullptr;
}

const uint8_t* ActivateManager::RfReceptionRecord() const {
    return loaded_ ? rfRecord_.data() : nullptr;
}

void ActivateManager::BuildLfRecord(uint16_t number) {
    using namespace byteorder;
    lfRecord_.fill(0);
    // The payload is the number, the low 16 bits of the frame interval, minUnit, the pattern
    // length, the pattern, power and lfMode. The fixed fields take 12 bytes, so a 3-byte pattern
    // puts power at p[13] and lfMode at p[14].
    const std::size_t n = lf_.patternLength;
    devicepacket::WriteHead(lfRecord_.data(), devicepacket::Direction::kRequest,
                            devicepacket::kFirstPacketIndex, devicepacket::kLfConfig,
                            devicepacket::kGroupDiagnosis, static_cast<uint16_t>(n + kLfFixedPayload));
    uint8_t* p = lfRecord_.data() + devicepacket::kPayloadOffset;
    writeU16BE(p, number);
    writeU16BE(p + 2, static_cast<uint16_t>(lf_.frameInterval));
    writeU32BE(p + 4, lf_.minUnit);
    writeU16BE(p + 8, static_cast<uint16_t>(n));
    std::memcpy(p + 10, lf_.pattern.data(), n);
    // power and lfMode are kept to their low bytes.
    p[10 + n] = static_cast<uint8_t>(lf_.power);
    p[11 + n] = static_cast<uint8_t>(lf_.lfMode);
}

void ActivateManager::BuildRfRecord(uint16_t number) {
    using namespace byteorder;
    rfRecord_.fill(0);
    // The SPI bytes start at offset 2 and the bit rate at 42. The fixed head fields end at 47 with
    // the sync header's length, and the sync header itself starts at 48.
    const std::size_t s = rf_.syncHeader.size();
    devicepacket::WriteHead(rfRecord_.data(), devicepacket::Direction::kRequest,
                            devicepacket::kFirstPacketIndex, devicepacket::kRfConfig,
                            devicepacket::kGroupDiagnosis, static_cast<uint16_t>(s + kRfFixedPayload));
    uint8_t* p = rfRecord_.data() + devicepacket::kPayloadOffset;
    writeU16BE(p, number);
    std::memcpy(p + 2, rf_.spi.data(), rf_.spi.size());
    writeU16BE(p + 42, rf_.bitRate);
    p[44] = rf_.codeMode;
    p[45] = rf_.tolerance;
    p[46] = rf_.syncHeadMode;
    p[47] = static_cast<uint8_t>(s);
    if (s > 0) std::memcpy(p + 48, rf_.syncHeader.data(), s);

    // Everything after the sync header shifts with its length s. The tail takes 30 bytes and ends
    // with the wheel count from DeviceWheelCount and then dataSigMode, so with s = 2 it spans
    // p[50] to p[79].
    uint8_t* t = p + 48 + s;
    *t++ = rf_.preValue;
    t = PutOffset(t, rf_.pressOffset);
    t = PutOffset(t, rf_.tempOffset);
    t = PutOffset(t, rf_.votOffset);
    *t++ = Byte(rf_.pressFactor);
    // The press factor is sent as its whole byte, then its fraction in ten-thousandths: 2.5 gives
    // 2 and 5000 (0x1388). A non-finite factor sends a fraction of 0.
    const double fraction =
        std::isfinite(rf_.pressFactor) ? rf_.pressFactor - std::trunc(rf_.pressFactor) : 0;
    writeU16BE(t, U16(fraction * 10000));
    t += 2;
    *t++ = Byte(rf_.tempFactor);
    *t++ = Byte(rf_.votFactor);
    *t++ = rf_.checkMode;
    *t++ = rf_.idByteDataMode;
    // Each position takes two bytes, the byte and then the bit, as PutPosition computes them.
    t = PutPosition(t, rf_.pressPos);
    t = PutPosition(t, rf_.tempPos);
    t = PutPosition(t, rf_.idPos);
    t = PutPosition(t, rf_.checkPos);
    *t++ = rf_.dataLen;
    *t++ = rf_.idLen;
    *t++ = rf_.pressLen;
    *t++ = rf_.tempLen;
    *t++ = rf_.checkLen;
    *t++ = rf_.votPos;
    *t++ = DeviceWheelCount(vehicle_.Wheels);
    *t = rf_.dataSigMode;
}
