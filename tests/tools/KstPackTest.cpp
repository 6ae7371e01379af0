// qlm-data pack-kst / unpack-kst: the library the module reads, built from readable
// sources, and back to sources that pack to the same bytes.
#include <gtest/gtest.h>

#include "ActivateManager.h"
#include "KstArchive.h"
#include "ProgramManager.h"
#include "ReadTpmsFile.h"
#include "ToolRunner.h"

namespace {

namespace fs = std::filesystem;
using tooltest::Quote;
using tooltest::ReadBytes;
using tooltest::RunTool;
using tooltest::TempDir;
using tooltest::WriteBytes;

// QLM_SOURCE_DIR has to be defined by the build for this path to reach the sample library's
// manifest in the source tree.
const fs::path kSampleManifest = fs::path(QLM_SOURCE_DIR) / "data/tpmslib/manifest.json";

// The data of an entry as the module finds it.
std::string ModuleEntry(const fs::path& library, const std::string& name) {
    // Reads the library the way the module does, through ReadTpmsFile, so each expectation tests
    // what the module finds and not the packer's own view. "<no file>" turns a failed load into a
    // value that fails the comparison with a readable message.
    ReadTpmsFile reader;
    if (!reader.LoadFile(library.string())) return "<no file>";
    const TpmsEntry entry = reader.FindEntry(name);
    const std::vector<uint8_t> bytes = reader.ReadBytes(entry.offset, entry.length);
    return std::string(bytes.begin(), bytes.end());
}

// Packs the sample, unpacks it, checks that the readable sources come back unchanged, and packs
// them again. The second library must match the first byte for byte.
TEST(PackKst, TheSampleLibraryRoundTripsByteForByte) {
    TempDir dir;
    const fs::path first = dir.Path() / "first.kst";
    auto packed = RunTool("pack-kst " + Quote(kSampleManifest) + " " + Quote(first));
    ASSERT_EQ(packed.exitCode, 0) << packed.output;

    auto unpacked = RunTool("unpack-kst " + Quote(first) + " " + Quote(dir.Path() / "sources"));
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    // Text entries come back as the readable text, images as hex dumps.
    EXPECT_EQ(ReadBytes(dir.Path() / "sources/LfSendCfg/LF_125K_A.cfg"),
              ReadBytes(kSampleManifest.parent_path() / "lf/LF_125K_A.cfg"));
    // The unpacked file takes its name from the entry, which here has no extension, and not from
    // the source file name in the sample manifest.
    EXPECT_EQ(ReadBytes(dir.Path() / "sources/RfRecCfg/RF_FSK_19K2_A"),
              ReadBytes(kSampleManifest.parent_path() / "rf/RF_FSK_19K2_A.cfg"));
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "sources/TpmsBin/FXTH87/FW_SENSOR_L.v2.bin.hex"));

    const fs::path second = dir.Path() / "second.kst";
    auto repacked = RunTool("pack-kst " + Quote(dir.Path() / "sources/manifest.json") + " " + Quote(second));
    ASSERT_EQ(repacked.exitCode, 0) << repacked.output;
    EXPECT_EQ(ReadBytes(second), ReadBytes(first));
}

// Packs one entry of each kind: LF text, RF text, a firmware image, an entry under no known
// folder, and an LF text marked raw. Each is then read back through the module's readers.
TEST(PackKst, WritesFillerBytesAndImageFramesTheModuleReads) {
    TempDir dir;
    WriteBytes(dir.Path() / "lf.cfg", "Power = 80\nLfMode = 1\n");
    WriteBytes(dir.Path() / "rf.cfg", "BauRate = 9600\n");
    // Builds an info line of 32 two-digit values, " 10" to " 19" in turn. Packed, they become the
    // 32 information bytes checked below, the first being 0x10.
    std::string info = "info:";
    for (int i = 0; i < 32; ++i) info += " 1" + std::to_string(i % 10);
    // Two dump lines give 17 image bytes: 16 at 0000 and one, 0x11, at 0010.
    WriteBytes(dir.Path() / "fw.hex",
               info + "\n0000: 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10\n0010: 11\n");
    WriteBytes(dir.Path() / "notes.bin", std::string("\x00\x01\x02", 3));
    // Filler bytes the tool would not write: the module skips them all the same.
    WriteBytes(dir.Path() / "raw.cfg", "Power = 90\n#");
    WriteBytes(dir.Path() / "manifest.json", R"({"entries":[{"name":"LfSendCfg\\LF_X.cfg","file":"lf.cfg"},)"
                                             R"({"name":"RfRecCfg\\RF_X","file":"rf.cfg"},)"
                                             R"({"name":"TpmsBin\\FXTH87\\0012.bin","file":"fw.hex"},)"
                                             R"({"name":"Notes","file":"notes.bin"},)"
                                             R"({"name":"LfSendCfg\\LF_RAW","file":"raw.cfg","raw":true}]})");
    const fs::path library = dir.Path() / "TpmsLib.kst";
    auto packed = RunTool("pack-kst " + Quote(dir.Path() / "manifest.json") + " " + Quote(library));
    ASSERT_EQ(packed.exitCode, 0) << packed.output;

    // Each LF line gets a zero byte after its line feed: 11 + 1 + 11 + 1 gives 24 bytes. The
    // explicit length keeps the zero bytes in the expected string.
    EXPECT_EQ(ModuleEntry(library, "LfSendCfg\\LF_X"), std::string("Power = 80\n\0LfMode = 1\n\0", 24));
    // The single RF line of 15 characters is followed by two zero bytes, giving 17.
    EXPECT_EQ(ModuleEntry(library, "RfRecCfg\\RF_X"), std::string("BauRate = 9600\n\0\0", 17));
    EXPECT_EQ(ModuleEntry(library, "Notes"), std::string("\x00\x01\x02", 3));
    EXPECT_EQ(ModuleEntry(library, "LfSendCfg\\LF_RAW"), "Power = 90\n#");

    // The module's own readers take the entries.
    VehicleRecord vehicle;
    // "0012" finds the entry "TpmsBin\FXTH87\0012.bin", so the ".bin" suffix is not part of the
    // name the module looks up.
    vehicle.Firmware = "0012";
    ProgramManager program;
    ASSERT_TRUE(program.LoadImage(library.string(), vehicle));
    // The 17 image bytes plus the 32 information bytes from the info line.
    EXPECT_EQ(program.GetProgramRecord()->totalLength, 17 + 32);
    EXPECT_EQ(program.GetProgramRecord()->data[16], 0x11);
    EXPECT_EQ(program.GetProgramRecord()->data[17], 0x10);  // the information block follows the image
    ActivateManager activate;
    // The LF and RF settings are looked up by entry names without their folder, "LF_X" and "RF_X".
    ASSERT_TRUE(activate.LoadConfig(library.string(), "LF_X", "RF_X", vehicle));
    EXPECT_EQ(activate.Lf().power, 80u);
    EXPECT_EQ(activate.Lf().lfMode, 1);
    EXPECT_EQ(activate.Rf().bitRate, 9600);

    // An entry that is not in its readable form comes back raw and packs the same.
    auto unpacked = RunTool("unpack-kst " + Quote(library) + " " + Quote(dir.Path() / "back"));
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    const std::string manifest = ReadBytes(dir.Path() / "back/manifest.json");
    EXPECT_NE(manifest.find(R"("file": "LfSendCfg/LF_RAW",)"
                            "\n"
                            R"(      "raw": true)"),
              std::string::npos)
        << manifest;
    auto repacked = RunTool("pack-kst " + Quote(dir.Path() / "back/manifest.json") + " " +
                            Quote(dir.Path() / "again.kst"));
    ASSERT_EQ(repacked.exitCode, 0) << repacked.output;
    // Packing the unpacked sources again must give the same bytes as the first library.
    EXPECT_EQ(ReadBytes(dir.Path() / "again.kst"), ReadBytes(library));
}

// One pack failure. manifest and source are the exact contents of manifest.json and a.cfg, and
// expected must be the start of the output.
struct PackFault {
    const char* name;
    const char* manifest;
    const char* source;  // written as "a.cfg"
    const char* expected;
};

void PrintTo(const PackFault& c, std::ostream* os) {
    *os << c.name;
}

// Messages name the manifest, a source file or out.kst. Checks on the packed entries report
// against out.kst, even though the file is never written.
const PackFault kPackFaults[] = {
    {"ManifestNotJson", "{", "", "manifest.json: invalid JSON"},
    {"NoEntriesArray", R"({"entries":{}})", "",
     "manifest.json: expected an object with an array \"entries\""},
    {"SourceMissing", R"({"entries":[{"name":"X","file":"b.cfg"}]})", "", "b.cfg: cannot open"},
    {"RawNotABoolean", R"({"entries":[{"name":"X","file":"a.cfg","raw":1}]})", "x",
     "manifest.json: entries[0].raw: expected true or false"},
    {"TextWithoutLastLineFeed", R"({"entries":[{"name":"LfSendCfg\\A","file":"a.cfg"}]})", "Power = 80",
     "a.cfg: expected lines of text, each ending in a line feed"},
    {"LineWithoutKey", R"({"entries":[{"name":"RfRecCfg\\A","file":"a.cfg"}]})", "Baud rate = 9600\n",
     "out.kst: \"RfRecCfg\\A\": line 1: no known key in \"Baud rate = 9600\""},
    {"SyncHeaderTooLong", R"({"entries":[{"name":"RfRecCfg\\A","file":"a.cfg"}]})",
     "SyncHeader = [0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B]\n",
     "out.kst: \"RfRecCfg\\A\": line 1: lists more bytes than the device record holds"},
    {"ImageWithoutInfo", R"({"entries":[{"name":"TpmsBin\\FXTH87\\A","file":"a.cfg"}]})", "0000: 01\n",
     "a.cfg: no info line"},
    {"ImageBytesNotHex", R"({"entries":[{"name":"TpmsBin\\FXTH87\\A","file":"a.cfg"}]})", "0000: 0G\n",
     "a.cfg: line 1: expected hex bytes separated by spaces"},
    {"SameNameTwice", R"({"entries":[{"name":"X.a","file":"a.cfg"},{"name":"X.b","file":"a.cfg"}]})", "x",
     "out.kst: \"X.b\": found under the same name as \"X.a\"; the module finds only the first"},
};

class PackKstFault : public testing::TestWithParam<PackFault> {};

// Every fault must give exit code 1 and output that starts with the expected text. out.kst must
// not exist afterwards, so all checks have to finish before anything is written.
TEST_P(PackKstFault, SaysWhyAndWritesNothing) {
    const PackFault& c = GetParam();
    TempDir dir;
    WriteBytes(dir.Path() / "manifest.json", c.manifest);
    // a.cfg is written even when source is empty. In SourceMissing the manifest names b.cfg, so
    // a.cfg existing does not matter.
    WriteBytes(dir.Path() / "a.cfg", c.source);
    auto result =
        RunTool("pack-kst " + Quote(dir.Path() / "manifest.json") + " " + Quote(dir.Path() / "out.kst"));
    EXPECT_EQ(result.exitCode, 1);
    // rfind with position 0 can only match at the start, so this is a starts-with test.
    EXPECT_EQ(result.output.rfind(c.expected, 0), 0u) << result.output;
    EXPECT_FALSE(fs::exists(dir.Path() / "out.kst"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PackKstFault, testing::ValuesIn(kPackFaults),
                         [](const testing::TestParamInfo<PackFault>& info) { return info.param.name; });

// A JSON menu under a .kst name fails on the magic. No manifest may appear in the output folder.
TEST(UnpackKst, RefusesWhatIsNotALibrary) {
    TempDir dir;
    WriteBytes(dir.Path() / "menu.kst", "[{\"id\":1,\"text\":\"A\"}]");
    auto result = RunTool("unpack-kst " + Quote(dir.Path() / "menu.kst") + " " + Quote(dir.Path() / "out"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output.rfind("menu.kst: not a TPMS library (wrong magic)", 0), 0u) << result.output;
    EXPECT_FALSE(fs::exists(dir.Path() / "out/manifest.json"));
}

// Entry names are split into folders at backslashes. The expectations show how each odd part is
// written: "." and ".." get a leading "_", an empty part between two backslashes becomes "_", and
// a second entry with the same path gets "~2". Nothing lands outside out.
TEST(UnpackKst, EntryNamesNeverLeaveTheFolder) {
    TempDir dir;
    // In C++ source, "a\\\\b" is a, two backslashes, b, which leaves an empty part between them.
    const std::string library =
        KstArchive::Write({{"..\\..\\escape", "x"}, {"a\\\\b", "y"}, {"a\\\\b", "z"}, {".", "w"}});
    WriteBytes(dir.Path() / "odd.kst", library);
    auto result = RunTool("unpack-kst " + Quote(dir.Path() / "odd.kst") + " " + Quote(dir.Path() / "out"));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(ReadBytes(dir.Path() / "out/_../_../escape"), "x");
    EXPECT_EQ(ReadBytes(dir.Path() / "out/a/_/b"), "y");
    EXPECT_EQ(ReadBytes(dir.Path() / "out/a/_/b~2"), "z");
    EXPECT_EQ(ReadBytes(dir.Path() / "out/_."), "w");
    EXPECT_FALSE(fs::exists(dir.Path() / "escape"));
    auto repacked =
        RunTool("pack-kst " + Quote(dir.Path() / "out/manifest.json") + " " + Quote(dir.Path() / "re.kst"));
    EXPECT_EQ(repacked.exitCode, 1);  // the two "a\\b" entries share a name, which the check reports
    EXPECT_NE(repacked.output.find("found under the same name"), std::string::npos) << repacked.output;
}

}  // namespace
