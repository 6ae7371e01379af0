// The programming image: read from its fixed frame in the library and laid
// out as the program record.
#include "EngineTestSupport.h"
#include "ModuleTestSupport.h"
#include "ProgramManager.h"

namespace {

using enginetest::ImageEntry;
using enginetest::Pattern;
using enginetest::PlainLibrary;
using enginetest::Scrambled;

// The 32-byte information block that follows the image in every entry of these tests.
const std::string kInfo = Pattern(32, 9);

class ProgramManagerTest : public ::testing::Test {
protected:
    // The library also holds "RfRecCfg\\0012" with non-image data under the same number. So the
    // image must be picked by its full `TpmsBin\\FXTH87` path, not by the number alone.
    std::string Library(const std::string& entryData, const std::string& name = "TpmsBin\\FXTH87\\0012.bin") {
        const std::string path = dir.path() + "/TpmsLib.kst";
        WriteRaw(path, Scrambled(PlainLibrary({{"RfRecCfg\\0012", "not an image"}, {name, entryData}})));
        return path;
    }
    // A vehicle record with only `Firmware` set. Its default "0012" matches the image entry's
    // name.
    static VehicleRecord Vehicle(const std::string& firmware = "0012") {
        VehicleRecord vehicle;
        vehicle.Firmware = firmware;
        return vehicle;
    }

    TempDir dir;
    ProgramManager program;
};

class ImageSize : public ProgramManagerTest, public ::testing::WithParamInterface<std::size_t> {};

// For n = 1000 the record holds 1032 bytes, the image followed by the information block, and
// `totalLength` is 1032. The name 0012 gives firmware number 0x0012. The library is released once
// the record is built.
TEST_P(ImageSize, TheRecordHoldsTheImageThenItsInformationBlock) {
    const std::size_t n = GetParam();
    const std::string image = Pattern(n, 1);
    ASSERT_TRUE(program.LoadImage(Library(ImageEntry(image, kInfo, static_cast<uint16_t>(n))), Vehicle()));
    ASSERT_TRUE(program.IsLoaded());
    const ProgramRecord* record = program.GetProgramRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(enginetest::ToHex({record->head.begin(), record->head.end()}), "4B 53 01 04 F6 0B 10 00 00");
    EXPECT_EQ(record->totalLength, n + 32);
    EXPECT_EQ(record->firmwareNumber, 0x0012);
    EXPECT_EQ(std::string(record->data.begin(), record->data.begin() + static_cast<std::ptrdiff_t>(n + 32)),
              image + kInfo);
    EXPECT_EQ(std::string(program.Image().begin(), program.Image().end()), image);
    EXPECT_EQ(std::string(program.ImageInfo().begin(), program.ImageInfo().end()), kInfo);
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
}

// These sizes cover a one-byte image, the default preparation image, 2048 bytes and the
// five-packet image of the preparation flow.
INSTANTIATE_TEST_SUITE_P(Sizes, ImageSize, ::testing::Values(1, 1000, 2048, 5600));

struct RefusedCase {
    const char* name;
    std::string entry;
    const char* firmware;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

// Refused cases: a length field of zero, beyond the image's frame, or all ones; an entry shorter
// than the frame it declares; an empty entry; and firmware names that have no entry ("0013",
// "None" and the empty name).
const RefusedCase kRefused[] = {
    {"LengthZero", ImageEntry(Pattern(100, 2), kInfo, 0), "0012"},
    {"LengthBeyondTheFrame", ImageEntry(Pattern(5600, 2), kInfo, 5601), "0012"},
    {"LengthAllOnes", ImageEntry(Pattern(5600, 2), kInfo, 0xFFFF), "0012"},
    {"EntryShorterThanItsFrame", ImageEntry(Pattern(100, 2), kInfo, 100, 5633), "0012"},
    {"EmptyEntry", "", "0012"},
    {"NoEntryForTheFirmware", ImageEntry(Pattern(100, 2), kInfo, 100), "0013"},
    {"FirmwareNone", ImageEntry(Pattern(100, 2), kInfo, 100), "None"},
    {"FirmwareEmpty", ImageEntry(Pattern(100, 2), kInfo, 100), ""},
};

class ImageRefused : public ProgramManagerTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ImageRefused, NothingIsLoaded) {
    // A good image is loaded first, so each case also proves that a refusal drops a record that
    // was already loaded.
    const std::string good = Library(ImageEntry(Pattern(10, 3), kInfo, 10));
    ASSERT_TRUE(program.LoadImage(good, Vehicle()));
    const RefusedCase& c = GetParam();
    EXPECT_FALSE(program.LoadImage(Library(c.entry), Vehicle(c.firmware)));
    EXPECT_FALSE(program.IsLoaded());
    EXPECT_EQ(program.GetProgramRecord(), nullptr);
    EXPECT_TRUE(program.Image().empty());
    EXPECT_FALSE(ReadTpmsFile::IsFileLoaded());
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageRefused, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(ProgramManagerTest, AnImageStoredUnderANameWithoutExtensionIsFound) {
    ASSERT_TRUE(program.LoadImage(Library(ImageEntry("abc", kInfo, 3), "TpmsBin\\FXTH87\\FW_SENSOR_L"),
                                  Vehicle("FW_SENSOR_L")));
    // Only the leading hexadecimal digit of the name counts as the firmware number.
    EXPECT_EQ(program.GetProgramRecord()->firmwareNumber, 0xF);
    // The 3-byte image plus the 32-byte block gives 35.
    EXPECT_EQ(program.GetProgramRecord()->totalLength, 35);
}

TEST_F(ProgramManagerTest, AMissingLibraryLoadsNothing) {
    EXPECT_FALSE(program.LoadImage(dir.path() + "/absent.kst", Vehicle()));
    EXPECT_FALSE(program.IsLoaded());
}

// Loading through a reader the caller has already loaded gives the same record as loading from a
// path. It leaves the library loaded, because releasing it is the caller's job.
TEST_F(ProgramManagerTest, ALoadedLibraryGivesTheSameRecordAndStaysLoaded) {
    const std::string library = Library(ImageEntry(Pattern(700, 5), kInfo, 700));
    ASSERT_TRUE(program.LoadImage(library, Vehicle()));
    const ProgramRecord expected = *program.GetProgramRecord();

    ReadTpmsFile reader;
    ASSERT_TRUE(reader.LoadFile(library));
    ProgramManager fromLoaded;
    ASSERT_TRUE(fromLoaded.LoadImage(reader, Vehicle()));
    const ProgramRecord* record = fromLoaded.GetProgramRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->head, expected.head);
    EXPECT_EQ(record->totalLength, expected.totalLength);
    EXPECT_EQ(record->firmwareNumber, expected.firmwareNumber);
    EXPECT_EQ(record->data, expected.data);
    EXPECT_TRUE(ReadTpmsFile::IsFileLoaded());

    // A refused image drops the record and still leaves the library to its loader.
    for (const char* firmware : {"0013", "", "None"}) {
        EXPECT_FALSE(fromLoaded.LoadImage(reader, Vehicle(firmware))) << '"' << firmware << '"';
        EXPECT_EQ(fromLoaded.GetProgramRecord(), nullptr);
        EXPECT_TRUE(ReadTpmsFile::IsFileLoaded());
    }

    reader.ReleaseFile();
    // Once the reader has released the file, nothing can be found, so the load fails.
    EXPECT_FALSE(fromLoaded.LoadImage(reader, Vehicle()));
    EXPECT_FALSE(fromLoaded.IsLoaded());
}

// `Reset` clears the record, the loaded state and the information block.
TEST_F(ProgramManagerTest, ResetForgetsTheImage) {
    ASSERT_TRUE(program.LoadImage(Library(ImageEntry("abc", kInfo, 3)), Vehicle()));
    program.Reset();
    EXPECT_FALSE(program.IsLoaded());
    EXPECT_EQ(program.GetProgramRecord(), nullptr);
    EXPECT_TRUE(program.ImageInfo().empty());
}

}  // namespace
