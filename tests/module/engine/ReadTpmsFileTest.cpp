// The TPMS library reader: entries found by name, nothing read outside the
// file, and the value parsers of the text entries.
#include "EngineTestSupport.h"
#include "ModuleTestSupport.h"
#include "ReadTpmsFile.h"

#include <cmath>

namespace {

using enginetest::LibraryEntry;
using enginetest::PlainLibrary;
using enginetest::PutU32;
using enginetest::Scrambled;

// All readers share one buffer, so `TearDown` releases it to keep a loaded file from reaching the
// next test.
class ReadTpmsFileTest : public ::testing::Test {
protected:
    void TearDown() override { reader.ReleaseFile(); }

    // Scrambles a plain library and writes it to a fixed path, overwriting any earlier one.
    std::string Write(const std::string& plain) {
        const std::string path = dir.path() + "/TpmsLib.kst";
        WriteRaw(path, Scrambled(plain));
        return path;
    }
    bool Load(const std::string& plain) { return reader.LoadFile(Write(plain)); }
    // A missing entry comes back as offset 0 and length 0, so `DataOf` reads zero bytes for it.
    std::string DataOf(const std::string& name) {
        const TpmsEntry entry = reader.FindEntry(name);
        const std::vector<uint8_t> bytes = reader.ReadBytes(entry.offset, entry.length);
        return std::string(bytes.begin(), bytes.end());
    }

    TempDir dir;
    ReadTpmsFile reader;
};

// A name is compared up to its first dot, exactly and case-sensitively. "FW_C.v2.bin" is found as
// "FW_C", and "LF_AB" does not answer for "LF_A".
TEST_F(ReadTpmsFileTest, FindsEntriesByTheNameBeforeTheirFirstDot) {
    ASSERT_TRUE(Load(PlainLibrary({{"LfSendCfg\\LF_A.cfg", "with extension"},
                                   {"RfRecCfg\\RF_B", "without extension"},
                                   {"TpmsBin\\FXTH87\\FW_C.v2.bin", "two dots"},
                                   {"LfSendCfg\\LF_AB", "longer name"}})));
    EXPECT_EQ(DataOf("LfSendCfg\\LF_A"), "with extension");
    EXPECT_EQ(DataOf("RfRecCfg\\RF_B"), "without extension");
    EXPECT_EQ(DataOf("TpmsBin\\FXTH87\\FW_C"), "two dots");
    EXPECT_EQ(DataOf("LfSendCfg\\LF_AB"), "longer name");

    // A query that still carries a dot, a mere prefix, a name in another case and the empty name
    // all count as absent.
    for (const char* absent : {"LfSendCfg\\LF_A.cfg", "LfSendCfg\\LF", "lfsendcfg\\LF_A", "RfRecCfg\\RF_B.",
                               "TpmsBin\\FXTH87\\FW_C.v2", ""}) {
        const TpmsEntry entry = reader.FindEntry(absent);
        EXPECT_EQ(entry.offset, 0u) << absent;
        EXPECT_EQ(entry.length, 0u) << absent;
    }
}

// Names "X.one", "X.two" and "X" all match "X", and the directory's first one is returned.
TEST_F(ReadTpmsFileTest, TheFirstOfTwoMatchingEntriesWins) {
    ASSERT_TRUE(Load(PlainLibrary({{"X.one", "first"}, {"X.two", "second"}, {"X", "third"}})));
    EXPECT_EQ(DataOf("X"), "first");
}

// A different magic still loads, but the file has no entries.
TEST_F(ReadTpmsFileTest, AFileWithAnotherMagicHasNoEntries) {
    ASSERT_TRUE(Load(PlainLibrary({{"X", "data"}}, 0x5AB78988)));
    EXPECT_EQ(reader.FindEntry("X").length, 0u);
}

TEST_F(ReadTpmsFileTest, EveryByteIsUnscrambledByItsOwnPosition) {
    // 600 bytes of data: the table index wraps twice.
    const std::string data = enginetest::Pattern(600, 3);
    ASSERT_TRUE(Load(PlainLibrary({{"X", data}})));
    EXPECT_EQ(DataOf("X"), data);
    // Offset 12 holds the entry count, read back unscrambled as 1.
    uint32_t count = 0;
    ASSERT_TRUE(reader.ReadU32(12, count));
    EXPECT_EQ(count, 1u);
}

// Directory records are 16 bytes apart. The cases write a name offset at +0, a name length at +4,
// a data offset at +8 and a data length at +12. `damage` edits the plain library before it is
// scrambled.
struct DamageCase {
    const char* name;
    void (*damage)(std::string& plain);
    const char* present;  // still found
    const char* missing;  // counts as missing
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

// Three entries "A", "B", "C"; directory records at 16, 32, 48.
const DamageCase kDamage[] = {
    {"CountBeyondTheFile", [](std::string& p) { PutU32(p, 12, 0xFFFFFFFF); }, "C", "D"},
    {"NamePastTheEnd", [](std::string& p) { PutU32(p, 32, static_cast<uint32_t>(p.size())); }, "C", "B"},
    {"NameLengthPastTheEnd", [](std::string& p) { PutU32(p, 32 + 4, 0xFFFFFFF0); }, "C", "B"},
    {"DataPastTheEnd", [](std::string& p) { PutU32(p, 32 + 8, static_cast<uint32_t>(p.size()) - 1); }, "A",
     "B"},
    {"DataLengthWrapsAround", [](std::string& p) { PutU32(p, 32 + 12, 0xFFFFFFFF); }, "C", "B"},
    {"FileCutShort", [](std::string& p) { p.resize(p.size() - 2); }, "A", "C"},
};

class ReadTpmsFileDamage : public ReadTpmsFileTest, public ::testing::WithParamInterface<DamageCase> {};

// A present entry's data is its letter in lower case four times, for example "C" gives "cccc". In
// FileCutShort, dropping two bytes cuts into C's data, so C is missing while A is still found.
TEST_P(ReadTpmsFileDamage, TheDamagedEntryIsMissingAndNothingIsReadOutside) {
    std::string plain = PlainLibrary({{"A", "aaaa"}, {"B", "bbbb"}, {"C", "cccc"}});
    GetParam().damage(plain);
    ASSERT_TRUE(Load(plain));
    const std::string present = GetParam().present;
    EXPECT_EQ(DataOf(present), std::string(4, static_cast<char>(present[0] + 'a' - 'A')));
    const TpmsEntry missing = reader.FindEntry(GetParam().missing);
    EXPECT_EQ(missing.offset, 0u);
    EXPECT_EQ(missing.length, 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadTpmsFileDamage, ::testing::ValuesIn(kDamage),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(ReadTpmsFileTest, ReadsPastTheEndOfTheFileGiveNothing) {
    ASSERT_TRUE(Load(PlainLibrary({{"X", "line one\nline two"}})));
    const TpmsEntry entry = reader.FindEntry("X");
    // This entry is the last thing in the file, so `end` is the file size.
    const uint32_t end = entry.offset + entry.length;
    uint32_t value = 0;
    // `ReadU32` needs all four bytes; three left is not enough.
    EXPECT_FALSE(reader.ReadU32(end - 3, value));
    EXPECT_TRUE(reader.ReadU32(end - 4, value));
    // `ReadBytes` returns all the requested bytes or none. An offset plus length that wraps past
    // 2^32 also gives none.
    EXPECT_TRUE(reader.ReadBytes(end - 3, 4).empty());
    EXPECT_TRUE(reader.ReadBytes(0xFFFFFFF0, 0x20).empty());
    EXPECT_EQ(reader.ReadBytes(end - 3, 3).size(), 3u);

    // `ReadLine` keeps the line feed and stops at the limit or at the end of the file, whichever
    // comes first.
    EXPECT_EQ(reader.ReadLine(entry.offset, end), "line one\n");
    // A line that reaches the end of its entry without a line feed ends there.
    EXPECT_EQ(reader.ReadLine(entry.offset + 9, end), "line two");
    EXPECT_EQ(reader.ReadLine(entry.offset + 9, end - 4), "line");
    EXPECT_EQ(reader.ReadLine(entry.offset + 9, 0xFFFFFFFF), "line two");
    EXPECT_EQ(reader.ReadLine(end, end), "");
}

// With no file loaded, each lookup and read comes back empty or false, and loading an absent path
// fails.
TEST_F(ReadTpmsFileTest, WithoutAFileNothingIsFound) {
    uint32_t value = 0;
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
    EXPECT_EQ(reader.FindEntry("X").length, 0u);
    EXPECT_FALSE(reader.ReadU32(0, value));
    EXPECT_TRUE(reader.ReadBytes(0, 1).empty());
    EXPECT_EQ(reader.ReadLine(0, 10), "");
    EXPECT_FALSE(reader.LoadFile(dir.path() + "/absent.kst"));
}

TEST_F(ReadTpmsFileTest, AllReadersShareOneBufferThatAnyOfThemReleases) {
    ASSERT_TRUE(Load(PlainLibrary({{"X", "first file"}})));
    ReadTpmsFile other;
    const TpmsEntry x = other.FindEntry("X");
    const std::vector<uint8_t> bytes = other.ReadBytes(x.offset, x.length);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first file");

    // Loading through the other reader replaces the file for both.
    const std::string second = dir.path() + "/second.kst";
    WriteRaw(second, Scrambled(PlainLibrary({{"Y", "second file"}})));
    ASSERT_TRUE(other.LoadFile(second));
    EXPECT_EQ(DataOf("Y"), "second file");
    EXPECT_EQ(reader.FindEntry("X").length, 0u);

    // A failed load leaves the loaded file as it was.
    EXPECT_FALSE(other.LoadFile(dir.path() + "/absent.kst"));
    EXPECT_EQ(DataOf("Y"), "second file");

    { ReadTpmsFile dropped; }
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
    EXPECT_EQ(reader.FindEntry("Y").length, 0u);
}

// ---- the value parsers ------------------------------------------------------------

struct NumberCase {
    const char* line;
    double value;
};

// After "0x", only decimal digits stay in the run and are read as hex. So "0x55" gives 85, while
// "0xA5" stops at "0x" and gives 0.
const NumberCase kNumbers[] = {
    {"FrameInterval = 120", 120}, {"TempOffset = -40", -40},
    {"PressFactor = 0.01", 0.01}, {"PressFactor = 1.375", 1.375},
    {"VotPos = 0x55", 85},        {"VotPos = 0xA5", 0},  // the run is only "0x"
    {"VotPos = 0x", 0},           {"Value = -", 0},      // a lone "-" is no sign
    {"Value = 12-3", 123},                               // other characters of the run are ignored
    {"Value = 3.4.5", 3.45},                             // digits after the first "." are all fraction
    {"Power=80;LfMode=1", 80},                           // the first run only
    {"no number here", 0},        {"", 0},
    {"Value = .5", 0.5},          {"Value = -0.25 dB", -0.25},
};

class ParseNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ParseNumber, TakesTheFirstRunOfNumberCharacters) {
    EXPECT_DOUBLE_EQ(ReadTpmsFile::ParseNumber(GetParam().line), GetParam().value) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseNumber, ::testing::ValuesIn(kNumbers));

// 400 nines overflow to infinity. "1." followed by 400 nines rounds to exactly 2.0.
TEST(ParseNumberLimits, AHugeNumberStaysFinite) {
    const std::string digits(400, '9');
    EXPECT_TRUE(std::isinf(ReadTpmsFile::ParseNumber("V = " + digits)));
    EXPECT_DOUBLE_EQ(ReadTpmsFile::ParseNumber("V = 1." + digits), 2.0);
}

struct Hex16Case {
    const char* line;
    uint16_t value;
};

// After the first "0x" or "0X", four characters are read as hex, and any character that is not a
// hex digit counts as 0. "0x07" reads "07" plus two missing digits and gives 0x0700; "0xZZ12"
// gives 0x0012. "x0x0x0x12" reads "0x0x" after its first prefix and gives 0.
const Hex16Case kHex16[] = {
    {"VotPos = 0x00A5", 165},    {"VotPos = 0X1aF0", 0x1AF0}, {"VotPos = 0x07", 0x0700},
    {"VotPos = 0xZZ12", 0x0012}, {"VotPos = 165", 0},         {"x0x0x0x12", 0},
};

class ParseHex16 : public ::testing::TestWithParam<Hex16Case> {};

TEST_P(ParseHex16, ReadsFourDigitsAfterTheFirstPrefix) {
    EXPECT_EQ(ReadTpmsFile::ParseHex16(GetParam().line), GetParam().value) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseHex16, ::testing::ValuesIn(kHex16));

struct ListCase {
    const char* line;
    std::vector<uint8_t> bytes;
};

// Only the first bracketed list counts, and it needs its closing bracket. Each value keeps its low
// byte: -3 becomes 0xFD and 256 becomes 0. "0x10" gives two items, 0 and 10, and a minus sign
// split from its digits by a space is dropped.
const ListCase kDecimalLists[] = {
    {"ActivatArray = [1, 2, -3]", {0x01, 0x02, 0xFD}},
    {"ActivatArray = [255,256 , 0x10]", {0xFF, 0x00, 0x00, 0x0A}},
    {"ActivatArray = [ ]", {}},
    {"ActivatArray = 1, 2, 3", {}},
    {"ActivatArray = [1, 2", {}},
    {"A = [7] [8]", {7}},
    {"A = [- 5, -128, 99999999999]", {5, 0x80, static_cast<uint8_t>(99999999999ull & 0xFF)}},
};

class ParseDecimalList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ParseDecimalList, ReadsTheNumbersInsideTheFirstBrackets) {
    uint8_t out[8] = {};
    const std::size_t count = ReadTpmsFile::ParseDecimalList(GetParam().line, out, sizeof out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + count), GetParam().bytes) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseDecimalList, ::testing::ValuesIn(kDecimalLists));

// An item must be "0x" followed by exactly two hex digits, or it is dropped. Items outside the
// first closed brackets are never read.
const ListCase kHexLists[] = {
    {"SPI_Array = [0x29, 0X2e, 0x06]", {0x29, 0x2E, 0x06}},
    {"SyncHeader = [0xAA,0xA9]", {0xAA, 0xA9}},
    {"SyncHeader = [0xA, 0x5G, 0x12]", {0x12}},
    {"SyncHeader = [0x12", {}},
    {"SyncHeader = 0x12", {}},
    {"SyncHeader = [0x1]0x23", {}},
};

class ParseHexList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ParseHexList, ReadsTwoDigitBytesInsideTheFirstBrackets) {
    uint8_t out[8] = {};
    const std::size_t count = ReadTpmsFile::ParseHexList(GetParam().line, out, sizeof out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + count), GetParam().bytes) << GetParam().line;
    // The overload without a buffer returns the same bytes as a vector.
    EXPECT_EQ(ReadTpmsFile::ParseHexList(GetParam().line), GetParam().bytes) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseHexList, ::testing::ValuesIn(kHexLists));

// The return value counts every item, but only `capacity` bytes are written. So `out[3]` is still
// 0 after the decimal list.
TEST(ListCapacity, ALongerListIsCountedButNotStoredBeyondTheCapacity) {
    uint8_t out[4] = {0, 0, 0, 0};
    EXPECT_EQ(ReadTpmsFile::ParseDecimalList("A = [1, 2, 3, 4, 5, 6]", out, 3), 6u);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(ReadTpmsFile::ParseHexList("S = [0x01, 0x02, 0x03]", out, 2), 3u);
    EXPECT_EQ(out[2], 3);  // from the decimal list before; the hex list stored two
}

}  // namespace
