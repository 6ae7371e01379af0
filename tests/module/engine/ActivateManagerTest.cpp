// LF and RF settings: the key chains of the text entries, and the two device
// records built from a library file.
#include "ActivateManager.h"
#include "EngineTestSupport.h"
#include "ModuleTestSupport.h"

namespace {

using enginetest::Bytes;
using enginetest::FromHex;
using enginetest::PlainLibrary;
using enginetest::Scrambled;
using enginetest::ToHex;
using enginetest::WithFillers;

// Appends the parts in order, so each expected record below can be written as separately commented
// pieces.
Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The record's head and payload, as long as its length field says.
Bytes RecordBytes(const uint8_t* record) {
    // A null record, as after Reset or a failed load, gives an empty buffer instead of a read
    // through the null pointer.
    if (record == nullptr) return {};
    // Bytes 7 and 8 of the 9-byte head hold the payload length, low byte first; for the LF record
    // "0E 00" gives 9 + 14 = 23 bytes.
    const std::size_t length = 9 + static_cast<std::size_t>(record[7] | record[8] << 8);
    return Bytes(record, record + length);
}

// Holds one value for each of the five LF keys; the expected LF record in BuildsTheLfTriggerRecord
// is traced from these numbers, and -3 in the pattern goes out as the byte FD.
const char kLfText[] =
    "FrameInterval = 120\n"
    "MinUnit = 125\n"
    "ActivatArray = [1, -3]\n"
    "Power = 80\n"
    "LfMode = 1\n";

// Holds every RF key once; the expected RF record in BuildsTheRfReceptionRecord is traced from
// these values, so changing one here changes bytes there.
const char kRfText[] =
    "SPI_Array = [0x29, 0x2E, 0x06]\n"
    "BauRate = 19200\n"
    "CodeMode = CODING_DiManchester\n"
    "Tolerance = 20\n"
    "SysHeadMode = CODING_ReManchester\n"
    "SyncHeader = [0xAA, 0xA9, 0x96]\n"
    "PreValue = 0\n"
    "PressOffset = -40\n"
    "TempOffset = 50\n"
    "VotOffset = 0\n"
    "PressFactor = 1.375\n"
    "TempFactor = 0.5\n"
    "VotFactor = 2\n"
    "CheckMode = CRC8_FF_00_FF_07_A\n"
    "DataSigMode = Lsb\n"
    "IdByteDataMode = BigEnd\n"
    "PressPos = 3.4\n"
    "TempPos = 12\n"
    "IDPos = 0.7\n"
    "CheckPos = 8.2\n"
    "DataLen = 9\n"
    "IDLen = 4\n"
    "PressLen = 8\n"
    "TempLen = 7\n"
    "CheckLen = 16\n"
    "VotPos = 0x0600\n";

// Each test gets its own temporary directory and a fresh ActivateManager, so no loaded state
// carries over between tests.
class ActivateManagerTest : public ::testing::Test {
protected:
    // A library with "LfSendCfg\0001.cfg" and "RfRecCfg\0002", the filler bytes after each line feed.
    std::string Library(const std::string& lfText = kLfText, const std::string& rfText = kRfText) {
        const std::string path = dir.path() + "/TpmsLib.kst";
        // Each call writes the same TpmsLib.kst path, so a later call replaces the library of an
        // earlier one; LoadConfigCase relies on this.
        WriteRaw(path, Scrambled(PlainLibrary({{"LfSendCfg\\0001.cfg", WithFillers(lfText, 1)},
                                               {"RfRecCfg\\0002", WithFillers(rfText, 2)}})));
        return path;
    }

    // LFSend and RFRecv match the entry names written by Library, so LoadConfig finds both
    // entries; Wheels feeds the RF record's wheel-count byte.
    VehicleRecord Vehicle(const std::string& wheels = "6 wheel") {
        VehicleRecord vehicle;
        vehicle.LFSend = "0001";
        vehicle.RFRecv = "0002";
        vehicle.Wheels = wheels;
        return vehicle;
    }

    TempDir dir;
    ActivateManager activate;
};

TEST_F(ActivateManagerTest, BuildsTheLfTriggerRecord) {
    ASSERT_TRUE(activate.LoadConfig(Library(), "0001", "0002", Vehicle()));
    EXPECT_TRUE(activate.IsLoaded());
    // The head's length 0E 00 is 14 = 2 + 2 + 4 + 4 + 2, the sum of the pieces below; the pattern
    // goes as a two-byte count, here 00 02, followed by one byte per value.
    EXPECT_EQ(ToHex(RecordBytes(activate.LfTriggerRecord())),
              ToHex(Concat({FromHex("4B 53 01 04 F6 09 10 0E 00"),  // lfConfig, 14 bytes
                            FromHex("00 01"),                       // LFSend "0001"
                            FromHex("00 78"),                       // FrameInterval 120
                            FromHex("00 00 00 7D"),                 // MinUnit 125
                            FromHex("00 02 01 FD"),                 // two pattern bytes: 1, -3
                            FromHex("50 01")})));                   // Power 80, LfMode 1
    // The LoadConfig that takes a path leaves no library loaded once it returns, unlike the one
    // that takes a ReadTpmsFile.
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
}

TEST_F(ActivateManagerTest, BuildsTheRfReceptionRecord) {
    ASSERT_TRUE(activate.LoadConfig(Library(), "0001", "0002", Vehicle("6 wheel")));
    // Length 0x51 = 81 is the 78 fixed bytes plus three sync header bytes. BauRate 19200 is
    // 0x4B00, high byte first. Each offset is a sign byte (00 for -40, 01 for 50 and for 0) and
    // its magnitude. PressFactor 1.375 goes as its whole part 1 and 0x0EA6 = 3750. Each position
    // a.b becomes the bytes a and b, so 3.4 is 03 04 and 12 is 0C 00.
    EXPECT_EQ(ToHex(RecordBytes(activate.RfReceptionRecord())),
              ToHex(Concat({FromHex("4B 53 01 04 F6 0A 10 51 00"),  // rfConfig, 78 + 3 bytes
                            FromHex("00 02"),                       // RFRecv "0002"
                            FromHex("29 2E 06"),
                            Bytes(37, 0),                        // SPI_Array, zero-filled to 40
                            FromHex("4B 00"),                    // BauRate 19200
                            FromHex("03"),                       // CODING_DiManchester
                            FromHex("19"),                       // Tolerance 20 is sent as 25
                            FromHex("02"),                       // sync header CODING_ReManchester
                            FromHex("03 AA A9 96"),              // three sync header bytes
                            FromHex("30"),                       // PreValue "0"
                            FromHex("00 28"),                    // PressOffset -40
                            FromHex("01 32"),                    // TempOffset 50
                            FromHex("01 00"),                    // VotOffset 0
                            FromHex("01 0E A6"),                 // PressFactor 1.375: 1 and 3750
                            FromHex("00"),                       // TempFactor 0.5
                            FromHex("02"),                       // VotFactor 2
                            FromHex("0C"),                       // CRC8_FF_00_FF_07_A
                            FromHex("01"),                       // BigEnd
                            FromHex("03 04 0C 00 00 07 08 02"),  // positions 3.4, 12, 0.7, 8.2
                            FromHex("09 04 08 07 10"),           // lengths
                            FromHex("06"),                       // VotPos 0x0600
                            FromHex("06"),                       // six wheels
                            FromHex("01")})));                   // DataSigMode Lsb
}

TEST_F(ActivateManagerTest, WithoutASyncHeaderTheRfPayloadHas78Bytes) {
    std::string rf = kRfText;
    // Erases exactly the SyncHeader line with its line feed, so the RF entry loses only that key.
    rf.erase(rf.find("SyncHeader"), std::string("SyncHeader = [0xAA, 0xA9, 0x96]\n").size());
    ASSERT_TRUE(activate.LoadConfig(Library(kLfText, rf), "0001", "0002", Vehicle()));
    const Bytes record = RecordBytes(activate.RfReceptionRecord());
    // With no sync bytes the payload is just the 78 fixed bytes, length field 4E.
    ASSERT_EQ(record.size(), 9u + 78u);
    // Payload byte 47 holds the sync header count, and the sync bytes would follow it; with a
    // count of 0, PreValue moves up to byte 48 as the ASCII '0'.
    EXPECT_EQ(record[9 + 47], 0);     // s
    EXPECT_EQ(record[9 + 48], 0x30);  // PreValue right after it
}

TEST_F(ActivateManagerTest, TheWheelCountFollowsTheRecordsWheelsValue) {
    // Only the exact texts "5 wheel" and "6 wheel" give 5 and 6; any other text, including the
    // upper-case forms and the empty string, gives 4.
    const std::pair<const char*, uint8_t> cases[] = {
        {"5 wheel", 5}, {"6 wheel", 6}, {"4 wheel", 4}, {"5 WHEEL", 4}, {"6 WHEEL", 4}, {"", 4},
    };
    // The library is written once; each LoadConfig in the loop replaces the records of the one
    // before.
    const std::string library = Library();
    for (const auto& [wheels, count] : cases) {
        ASSERT_TRUE(activate.LoadConfig(library, "0001", "0002", Vehicle(wheels)));
        // The wheel count is payload byte 76 of a record without sync bytes; the three sync bytes
        // of kRfText push it to 79, and the head's 9 bytes come first.
        EXPECT_EQ(RecordBytes(activate.RfReceptionRecord())[9 + 76 + 3], count) << '"' << wheels << '"';
    }
}

TEST_F(ActivateManagerTest, ALastLineWithoutLineFeedEndsWithItsEntry) {
    // The entry's text ends without a line feed, yet its last entry, LfMode 2, is still read.
    ASSERT_TRUE(activate.LoadConfig(Library("Power = 80\nLfMode = 2"), "0001", "0002", Vehicle()));
    EXPECT_EQ(activate.Lf().power, 80u);
    EXPECT_EQ(activate.Lf().lfMode, 2);
}

TEST_F(ActivateManagerTest, ResetForgetsEverything) {
    ASSERT_TRUE(activate.LoadConfig(Library(), "0001", "0002", Vehicle()));
    // Reset must clear both records and both settings, as the checks below require.
    activate.Reset();
    EXPECT_FALSE(activate.IsLoaded());
    EXPECT_EQ(activate.LfTriggerRecord(), nullptr);
    EXPECT_EQ(activate.RfReceptionRecord(), nullptr);
    EXPECT_EQ(activate.Lf().patternLength, 0u);
    EXPECT_TRUE(activate.Rf().syncHeader.empty());
}

// Builds a bracketed list of count values; i % 200 keeps each value below 200 so it fits one byte,
// and format picks decimal or hex, e.g. Numbers(3, "0x%02X") gives "[0x00, 0x01, 0x02]".
std::string Numbers(std::size_t count, const char* format) {
    std::string list;
    char item[16];
    for (std::size_t i = 0; i < count; ++i) {
        std::snprintf(item, sizeof item, format, static_cast<unsigned>(i % 200));
        list += (i ? ", " : "") + std::string(item);
    }
    return "[" + list + "]";
}

// loads is the expected return of LoadConfig, and also whether IsLoaded is set and both records
// exist afterwards.
struct LoadCase {
    const char* name;
    std::string lfText;
    std::string rfText;
    const char* lfSend;
    const char* rfRecv;
    bool loads;
};

// Lets GoogleTest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

// The pairs mark the limits: a pattern of 2048 values, 40 SPI bytes and 10 sync header bytes still
// load, one more does not; empty names, names with no entry and empty entries fail.
const LoadCase kLoadCases[] = {
    {"EmptyLfName", kLfText, kRfText, "", "0002", false},
    {"EmptyRfName", kLfText, kRfText, "0001", "", false},
    {"NoLfEntry", kLfText, kRfText, "0003", "0002", false},
    {"NoRfEntry", kLfText, kRfText, "0001", "0003", false},
    {"EmptyLfEntry", "", kRfText, "0001", "0002", false},
    {"EmptyRfEntry", kLfText, "", "0001", "0002", false},
    {"Pattern2048", "ActivatArray = " + Numbers(2048, "%u") + "\n", kRfText, "0001", "0002", true},
    {"Pattern2049", "ActivatArray = " + Numbers(2049, "%u") + "\n", kRfText, "0001", "0002", false},
    {"Spi40", kLfText, "SPI_Array = " + Numbers(40, "0x%02X") + "\n", "0001", "0002", true},
    {"Spi41", kLfText, "SPI_Array = " + Numbers(41, "0x%02X") + "\n", "0001", "0002", false},
    {"Sync10", kLfText, "SyncHeader = " + Numbers(10, "0x%02X") + "\n", "0001", "0002", true},
    {"Sync11", kLfText, "SyncHeader = " + Numbers(11, "0x%02X") + "\n", "0001", "0002", false},
};

class LoadConfigCase : public ActivateManagerTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadConfigCase, LoadsOnlyWhatFitsTheRecords) {
    const LoadCase& c = GetParam();
    // A load that fails also drops what an earlier one loaded.
    const std::string library = Library();
    ASSERT_TRUE(activate.LoadConfig(library, "0001", "0002", Vehicle()));
    // The library is rewritten under the same entry names, so only the texts and the names passed
    // to LoadConfig differ from the first load.
    WriteRaw(library, Scrambled(PlainLibrary({{"LfSendCfg\\0001.cfg", WithFillers(c.lfText, 1)},
                                              {"RfRecCfg\\0002", WithFillers(c.rfText, 2)}})));
    EXPECT_EQ(activate.LoadConfig(library, c.lfSend, c.rfRecv, Vehicle()), c.loads);
    EXPECT_EQ(activate.IsLoaded(), c.loads);
    EXPECT_EQ(activate.LfTriggerRecord() != nullptr, c.loads);
    EXPECT_EQ(activate.RfReceptionRecord() != nullptr, c.loads);
    // Whether the load succeeds or fails, the path-taking LoadConfig leaves no library loaded.
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadConfigCase, ::testing::ValuesIn(kLoadCases),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST_F(ActivateManagerTest, AMissingLibraryLoadsNothing) {
    // Both an absent file and an empty path make LoadConfig return false.
    EXPECT_FALSE(activate.LoadConfig(dir.path() + "/absent.kst", "0001", "0002", Vehicle()));
    EXPECT_FALSE(activate.LoadConfig("", "0001", "0002", Vehicle()));
    EXPECT_FALSE(activate.IsLoaded());
}

TEST_F(ActivateManagerTest, ALoadedLibraryGivesTheSameRecordsAndStaysLoaded) {
    const std::string library = Library();
    // The records from the path-taking load serve as the reference for the loader-based load
    // below.
    ASSERT_TRUE(activate.LoadConfig(library, "0001", "0002", Vehicle("5 wheel")));
    const Bytes lf = RecordBytes(activate.LfTriggerRecord());
    const Bytes rf = RecordBytes(activate.RfReceptionRecord());

    ReadTpmsFile reader;
    ASSERT_TRUE(reader.LoadFile(library));
    ActivateManager fromLoaded;
    // The overload taking an already loaded ReadTpmsFile must build byte-identical records.
    ASSERT_TRUE(fromLoaded.LoadConfig(reader, "0001", "0002", Vehicle("5 wheel")));
    EXPECT_EQ(ToHex(RecordBytes(fromLoaded.LfTriggerRecord())), ToHex(lf));
    EXPECT_EQ(ToHex(RecordBytes(fromLoaded.RfReceptionRecord())), ToHex(rf));
    // The library stays loaded here, because the reader still holds it.
    EXPECT_TRUE(ReadTpmsFile::IsFileLoaded());

    // A failed load drops the records and still leaves the library to its loader.
    EXPECT_FALSE(fromLoaded.LoadConfig(reader, "0003", "0002", Vehicle()));
    EXPECT_FALSE(fromLoaded.IsLoaded());
    EXPECT_EQ(fromLoaded.LfTriggerRecord(), nullptr);
    EXPECT_TRUE(ReadTpmsFile::IsFileLoaded());
    // An empty LF name fails even with the library loaded.
    EXPECT_FALSE(fromLoaded.LoadConfig(reader, "", "0002", Vehicle()));

    // After ReleaseFile the reader holds nothing, so names that loaded before now fail and no
    // records remain.
    reader.ReleaseFile();
    EXPECT_FALSE(fromLoaded.LoadConfig(reader, "0001", "0002", Vehicle()));
    EXPECT_FALSE(fromLoaded.IsLoaded());
}

TEST_F(ActivateManagerTest, TheFullPatternGoesIntoTheRecord) {
    // The 2048 pattern values run 0 to 199 and then start again at 0.
    ASSERT_TRUE(activate.LoadConfig(Library("ActivatArray = " + Numbers(2048, "%u") + "\n"), "0001", "0002",
                                    Vehicle()));
    const Bytes record = RecordBytes(activate.LfTriggerRecord());
    // 12 fixed payload bytes plus one byte per pattern value: 2 + 2 + 4 + 2 for the count + 2 for
    // Power and LfMode.
    ASSERT_EQ(record.size(), 9u + 12u + 2048u);
    // The count sits at payload bytes 8 and 9, high byte first: 2048 is 0x0800.
    EXPECT_EQ(record[9 + 8], 0x08);  // n = 2048
    EXPECT_EQ(record[9 + 9], 0x00);
    // The last value, at index 2047, is 2047 % 200 = 47; the pattern starts at payload byte 10.
    EXPECT_EQ(record[9 + 10 + 2047], 2047 % 200);
}

// ---- the key chains --------------------------------------------------------------------

struct RfLineCase {
    std::string line;
    // Points to the RfSettings member the line should set, so one test body can check every
    // byte-sized setting.
    uint8_t RfSettings::*field;
    int expected;
};

void PrintTo(const RfLineCase& c, std::ostream* os) {
    *os << c.line;
}

// Each coding keyword is tried for CodeMode and for SysHeadMode; the lower-case "manchester"
// matches no keyword and gives 0.
std::vector<RfLineCase> CodingCases() {
    const std::pair<const char*, int> codings[] = {
        {"CODING_PWM", 0},          {"CODING_Manchester", 1}, {"CODING_ReManchester", 2},
        {"CODING_DiManchester", 3}, {"CODING_ThreeOne_A", 4}, {"CODING_ThreeOne_B", 5},
        {"CODING_ThreeOne_C", 6},   {"CODING_ThreeOne_D", 7},
    };
    std::vector<RfLineCase> cases;
    for (const auto& [keyword, code] : codings) {
        cases.push_back({std::string("CodeMode = ") + keyword, &RfSettings::codeMode, code});
        // The sync header knows only the first four codings; others leave 0.
        cases.push_back(
            {std::string("SysHeadMode = ") + keyword, &RfSettings::syncHeadMode, code < 4 ? code : 0});
    }
    cases.push_back({"SysHeadMode = manchester", &RfSettings::syncHeadMode, 0});
    return cases;
}

std::vector<RfLineCase> CheckCases() {
    // Every keyword alone gives its own code: one that contains another (the
    // "_A" variant, "Check_Sum_...") is tested before it.
    const std::pair<const char*, int> checks[] = {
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
        {"crc8_ff_00_ff_07", 0},
        {"", 0},
    };
    // The lower-case and empty texts at the end give 0, so keywords match case-sensitively.
    std::vector<RfLineCase> cases;
    for (const auto& [keyword, code] : checks) {
        cases.push_back({std::string("CheckMode = ") + keyword, &RfSettings::checkMode, code});
    }
    return cases;
}

// Tolerance values 0, 5, 15, 30, 32 and 35 stay as given, while 20 and 31 become 25; 300 and 291
// are first cut to their low byte (300 - 256 = 44, 291 - 256 = 35), and 44 then also becomes 25; a
// text that is no number gives 0.
std::vector<RfLineCase> ValueCases() {
    // PreValue keeps its first character as ASCII, so "10" gives 0x31; DataSigMode matches
    // case-sensitively, so "lsb" gives the Msb value 0x80; DataLen 300 keeps its low byte 44; an
    // unknown IdByteDataMode or key leaves the 0xEE mark.
    return {
        {"Tolerance = 20", &RfSettings::tolerance, 25},
        {"Tolerance = 300", &RfSettings::tolerance, 25},  // low byte 44
        {"Tolerance = 291", &RfSettings::tolerance, 35},  // low byte 35
        {"Tolerance = 35", &RfSettings::tolerance, 35},
        {"Tolerance = 0", &RfSettings::tolerance, 0},
        {"Tolerance = 5", &RfSettings::tolerance, 5},
        {"Tolerance = 15", &RfSettings::tolerance, 15},
        {"Tolerance = 30", &RfSettings::tolerance, 30},
        {"Tolerance = 32", &RfSettings::tolerance, 32},
        {"Tolerance = 31", &RfSettings::tolerance, 25},
        {"Tolerance = fast", &RfSettings::tolerance, 0},
        {"PreValue = 1", &RfSettings::preValue, 0x31},
        {"PreValue = 10", &RfSettings::preValue, 0x31},
        {"PreValue = 0", &RfSettings::preValue, 0x30},
        {"PreValue = N", &RfSettings::preValue, 0x4E},
        {"DataSigMode = Lsb", &RfSettings::dataSigMode, 0x01},
        {"DataSigMode = Msb", &RfSettings::dataSigMode, 0x80},
        {"DataSigMode = lsb", &RfSettings::dataSigMode, 0x80},
        {"IdByteDataMode = SmallEnd", &RfSettings::idByteDataMode, 0},
        {"IdByteDataMode = BigEnd", &RfSettings::idByteDataMode, 1},
        {"IdByteDataMode = Middle", &RfSettings::idByteDataMode, 0xEE},  // unchanged
        {"VotPos = 0x0600", &RfSettings::votPos, 6},
        {"VotPos = 0x12", &RfSettings::votPos, 0x12},
        {"DataLen = 300", &RfSettings::dataLen, 44},
        {"IDLen = 4", &RfSettings::idLen, 4},
        {"PressLen = 8", &RfSettings::pressLen, 8},
        {"TempLen = 7", &RfSettings::tempLen, 7},
        {"CheckLen = 16", &RfSettings::checkLen, 16},
        // The first key of the chain wins.
        {"BauRate CodeMode = CODING_PWM 9600", &RfSettings::codeMode, 0xEE},
        {"CodeMode Tolerance = CODING_ThreeOne_B", &RfSettings::codeMode, 5},
        {"Unknown = 5", &RfSettings::tolerance, 0xEE},
    };
}

class RfKeyChain : public ::testing::TestWithParam<RfLineCase> {};

TEST_P(RfKeyChain, SetsWhatTheFirstKeyFoundNames) {
    RfSettings rf;
    // 0xEE marks "left as it was".
    rf.codeMode = rf.tolerance = rf.syncHeadMode = rf.preValue = rf.checkMode = 0xEE;
    rf.dataSigMode = rf.idByteDataMode = rf.votPos = rf.dataLen = rf.idLen = rf.pressLen = rf.tempLen =
        rf.checkLen = 0xEE;
    // The line feed is appended so each line ends as it would inside a library entry; every case
    // must be accepted, even one that changes nothing.
    ASSERT_TRUE(ActivateManager::ApplyRfLine(GetParam().line + "\n", rf));
    // rf.*field reads the member the case names.
    EXPECT_EQ(rf.*GetParam().field, GetParam().expected) << GetParam().line;
}

// The three lists share one test body; each instantiation gets its own name prefix.
INSTANTIATE_TEST_SUITE_P(Codings, RfKeyChain, ::testing::ValuesIn(CodingCases()));
INSTANTIATE_TEST_SUITE_P(Checks, RfKeyChain, ::testing::ValuesIn(CheckCases()));
INSTANTIATE_TEST_SUITE_P(Values, RfKeyChain, ::testing::ValuesIn(ValueCases()));

// None of these lines ends with a line feed, and each must still be accepted.
TEST(RfKeyChainNumbers, NumbersAndPositionsKeepTheirSign) {
    RfSettings rf;
    for (const char* line : {"PressOffset = -40", "TempOffset = 50", "VotFactor = 0.5", "PressPos = 3.4",
                             "BauRate = 70000", "SyncHeader = [0x01, 0x02]"}) {
        ASSERT_TRUE(ActivateManager::ApplyRfLine(line, rf)) << line;
    }
    EXPECT_DOUBLE_EQ(rf.pressOffset, -40);
    EXPECT_DOUBLE_EQ(rf.tempOffset, 50);
    EXPECT_DOUBLE_EQ(rf.votFactor, 0.5);
    // Positions are kept as doubles here; they become two bytes only when the record is built.
    EXPECT_DOUBLE_EQ(rf.pressPos, 3.4);
    // BauRate is kept in 16 bits, so 70000 wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(rf.bitRate, 70000 - 65536);
    EXPECT_EQ(rf.syncHeader, (std::vector<uint8_t>{1, 2}));
}

TEST(LfKeyGroups, ALineSetsOneKeyOfEachGroup) {
    LfSettings lf;
    // FrameInterval and Power belong to different groups, so the one value 90 sets both.
    ASSERT_TRUE(ActivateManager::ApplyLfLine("FrameInterval Power = 90", lf));
    EXPECT_EQ(lf.frameInterval, 90u);
    EXPECT_EQ(lf.power, 90u);
    // Keys are tried in their order, not in the order they stand in the line.
    ASSERT_TRUE(ActivateManager::ApplyLfLine("MinUnit FrameInterval = 7", lf));
    EXPECT_EQ(lf.frameInterval, 7u);
    // MinUnit is in FrameInterval's group and comes after it in the key order, so it stays 0 even
    // though it stands first in the line.
    EXPECT_EQ(lf.minUnit, 0u);
    // LfMode and ActivatArray are in different groups, so both are set: lfMode -1 and a pattern of
    // one value.
    ASSERT_TRUE(ActivateManager::ApplyLfLine("LfMode = -1 ActivatArray = [4]", lf));
    EXPECT_EQ(lf.lfMode, -1);
    EXPECT_EQ(lf.patternLength, 1u);
}

TEST(KeyLines, ALineNamingAKeyIsKnownAndOneNamingNoneChangesNothing) {
    // Every LF key gets the same value text "[1]"; each line must be accepted and reported as
    // known.
    for (const char* key : {"FrameInterval", "MinUnit", "ActivatArray", "Power", "LfMode"}) {
        LfSettings lf;
        bool known = false;
        EXPECT_TRUE(ActivateManager::ApplyLfLine(std::string(key) + " = [1]\n", lf, &known)) << key;
        EXPECT_TRUE(known) << key;
    }
    for (const char* key :
         {"SPI_Array", "BauRate",     "CodeMode",    "Tolerance",      "SysHeadMode", "SyncHeader",
          "PreValue",  "PressOffset", "TempOffset",  "VotOffset",      "PressFactor", "TempFactor",
          "VotFactor", "CheckMode",   "DataSigMode", "IdByteDataMode", "PressPos",    "TempPos",
          "IDPos",     "CheckPos",    "DataLen",     "IDLen",          "PressLen",    "TempLen",
          "CheckLen",  "VotPos"}) {
        // A fresh RfSettings for each key, so one key's line cannot hide another's.
        RfSettings rf;
        bool known = false;
        EXPECT_TRUE(ActivateManager::ApplyRfLine(std::string(key) + " = 1\n", rf, &known)) << key;
        EXPECT_TRUE(known) << key;
    }

    LfSettings lf;
    bool known = true;
    // "Frame interval" with a space names no key, so neither the number nor the list after it is
    // taken, yet the call returns true.
    EXPECT_TRUE(ActivateManager::ApplyLfLine("Frame interval = 100 [1, 2]\n", lf, &known));
    EXPECT_FALSE(known);
    EXPECT_EQ(lf.frameInterval, 0u);
    EXPECT_EQ(lf.patternLength, 0u);
    RfSettings rf;
    known = true;
    // "uRate" is not a whole key name, so nothing is set, the bit rate and the first SPI byte stay
    // 0, and the call still returns true.
    EXPECT_TRUE(ActivateManager::ApplyRfLine("uRate = 9600 [0x01]\n", rf, &known));
    EXPECT_FALSE(known);
    EXPECT_EQ(rf.bitRate, 0);
    EXPECT_EQ(rf.spi[0], 0);

    // A list too long for its setting is a known key that does not fit.
    known = false;
    // Unlike an unknown line, an over-long list makes the call return false while known is set.
    EXPECT_FALSE(ActivateManager::ApplyLfLine("ActivatArray = " + Numbers(2049, "%u") + "\n", lf, &known));
    EXPECT_TRUE(known);
    known = false;
    EXPECT_FALSE(ActivateManager::ApplyRfLine("SyncHeader = " + Numbers(11, "0x%02X") + "\n", rf, &known));
    EXPECT_TRUE(known);
}

}  // namespace
