// qlm-data build-vehicles and synth: the product data builds into a tree that passes
// the lint, the same sources always give the same bytes, the build leaves the rest of
// the tree alone, and faulty sources are reported by file and place.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "TinyVehicles.h"

namespace {

namespace fs = std::filesystem;
using tooltest::Quote;
using tooltest::ReadBytes;
using tooltest::RunTool;
using tooltest::TempDir;
using tooltest::WriteBytes;

// The checked-in sources that build-vehicles reads.
const fs::path kData = fs::path(QLM_SOURCE_DIR) / "data";

// Every regular file under root, by relative path, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // Keyed by path relative to root, so trees built in different folders compare equal.
    // Directories themselves are not listed.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = ReadBytes(entry.path());
    }
    return files;
}

// Applies the key to the file's bytes; the tests read the result as plain JSON.
std::string Unpacked(const fs::path& cbf, const scramble::KeyTable& key) {
    return tooltest::Scrambled(ReadBytes(cbf), key);
}

TEST(BuildVehicles, TheBuiltProductDataPassesTheLint) {
    const fs::path vehicles = fs::path(QLM_APP_DIR) / "Vehicles";
    // The tool's output is printed when the exit code is not zero.
    const auto result = RunTool("lint " + Quote(vehicles));
    EXPECT_EQ(result.exitCode, 0) << result.output;

    // Both sales areas with both language pairs, and every language.
    for (const char* name : {"UENMenu.cbf", "UEOMenu.cbf", "UZNMenu.cbf", "UZOMenu.cbf", "EENMenu.cbf",
                             "EEOMenu.cbf", "EZNMenu.cbf", "EZOMenu.cbf"}) {
        EXPECT_TRUE(fs::is_regular_file(vehicles / "TPMS/Res/Menu" / name)) << name;
    }
    for (const char* locale : dataformat::kLocales) {
        EXPECT_TRUE(fs::is_regular_file(vehicles / "TPMS/Res/Text" / (std::string(locale) + ".cbf")))
            << locale;
    }
}

TEST(BuildVehicles, SameSourcesGiveTheSameBytes) {
    TempDir a;
    TempDir b;
    ASSERT_EQ(RunTool("build-vehicles " + Quote(kData) + " " + Quote(a.Path())).exitCode, 0);
    ASSERT_EQ(RunTool("build-vehicles " + Quote(kData) + " " + Quote(b.Path())).exitCode, 0);
    const auto first = Snapshot(a.Path());
    // Menus, VIN tables, texts, pictures, the version file, the library and its version.
    EXPECT_EQ(first.size(), 8u + 2u + 9u + std::size(dataformat::kPictures) + 1u + 2u);
    // Map equality compares every path and every byte.
    EXPECT_TRUE(first == Snapshot(b.Path()));
}

TEST(BuildVehicles, LeavesOtherFilesAloneAndDropsMenusOfAreasNoLongerSold) {
    TempDir dest;
    // Files the build does not produce must keep their bytes.
    WriteBytes(dest.Path() / "TPMS/QLMVehicle_Release.so", "library");
    WriteBytes(dest.Path() / "TpmsLib/notes.txt", "notes");
    WriteBytes(dest.Path() / "TPMS/Res/Picture/extra.png", "picture");
    // Area A has no sources, so its menu and VIN table must go while unrelated files stay.
    WriteBytes(dest.Path() / "TPMS/Res/Menu/AENMenu.cbf", "an area the data no longer has");
    WriteBytes(dest.Path() / "TPMS/Res/Menu/AVINTable.cbf", "a VIN table of that area");
    const auto result = RunTool("build-vehicles " + Quote(kData) + " " + Quote(dest.Path()));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(ReadBytes(dest.Path() / "TPMS/QLMVehicle_Release.so"), "library");
    EXPECT_EQ(ReadBytes(dest.Path() / "TpmsLib/notes.txt"), "notes");
    EXPECT_EQ(ReadBytes(dest.Path() / "TPMS/Res/Picture/extra.png"), "picture");
    EXPECT_FALSE(fs::exists(dest.Path() / "TPMS/Res/Menu/AENMenu.cbf"));
    EXPECT_FALSE(fs::exists(dest.Path() / "TPMS/Res/Menu/AVINTable.cbf"));
    EXPECT_EQ(ReadBytes(dest.Path() / "TPMS/version.txt"), ReadBytes(kData / "version.txt"));
    EXPECT_EQ(ReadBytes(dest.Path() / "TpmsLib/version.txt"), ReadBytes(kData / "tpmslib/version.txt"));
    // No temporary file is left behind.
    for (const auto& [path, bytes] : Snapshot(dest.Path()))
        EXPECT_EQ(path.find(".tmp"), std::string::npos) << path;
}

// The 32 bytes of an image's information block, as a hex dump line writes them.
std::string TinyInfo() {
    // 32 hex bytes separated by single blanks: the first six are 46, the rest 00.
    std::string hex;
    for (int i = 0; i < 32; ++i) hex += (i ? " " : "") + std::string(i < 6 ? "46" : "00");
    return hex;
}

// A tiny source tree: one make, one model sold in the US, two years, one OE part, and
// the library entries they name.
std::map<std::string, std::string> TinySources() {
    // A make with id 7 whose year 2020 overrides only IDLen (8 becomes 6). Only 2020 appears in
    // the OE file, and German lacks text 0178 and the learn text.
    return {
        {"vehicles/a.json",
         R"({"make":"Make A","makeZh":"甲","id":7,)"
         R"("record":{"LFSend":"LF_125K_A","RFRecv":"RF_ASK_9K6_A","Firmware":"FW_SENSOR_A","RFSend":"None",)"
         R"("Wheels":"4 wheel","IDLen":8,"IDByte":1,"Freq":"315MHz","Maker":"Aurion","OECode":"AR-315-1100",)"
         R"("PriCode":"None","LearnType":"A","SelfLearn":"0101","StaticLearn":"0201","OBDLearn":"None",)"
         R"("Torque":"4.0 N·m","ActiveFlag":"1"},)"
         R"("models":[{"model":"Model A","areas":{"US":{}},)"
         R"("years":["2019",{"year":"2020","record":{"IDLen":6}}]}]})"},
        {"oe.json", R"({"makes":[{"name":"Aurion","id":3,"parts":[{"part":"AR-315-1100","vehicles":[)"
                    R"({"make":"Make A","model":"Model A","years":["2020"]}]}]}]})"},
        {"texts/en_US.json",
         R"({"ui":{"0145":"Activate","0178":["Title","Body"]},"learn":{"0080":"Steps"}})"},
        {"texts/de_DE.json", R"({"ui":{"0145":"Aktivieren"}})"},
        {"vin.json", R"({"note":"invented","areas":{"US":{"checkDigit":true,"yearByPosition7":true,)"
                     R"("manufacturers":[{"wmi":"5AA","make":"Make A","descriptors":[)"
                     R"({"pattern":"MA","model":"Model A"}]}]}}})"},
        {"version.txt", "V9\n"},
        {"tpmslib/manifest.json", R"({"entries":[{"name":"LfSendCfg\\LF_125K_A.cfg","file":"lf.cfg"},)"
                                  R"({"name":"RfRecCfg\\RF_ASK_9K6_A","file":"rf.cfg"},)"
                                  R"({"name":"TpmsBin\\FXTH87\\FW_SENSOR_A","file":"fw.hex"}]})"},
        {"tpmslib/lf.cfg", "ActivatArray = [1, 0, 1]\nPower = 80\n"},
        {"tpmslib/rf.cfg", "BauRate = 9600\nCheckMode = XOR_CHECK\n"},
        {"tpmslib/fw.hex", "# three bytes\ninfo: " + TinyInfo() + "\n0000: 01 02 03\n"},
        {"tpmslib/version.txt", "L9\n"},
    };
}

// WriteBytes gets full paths such as root/"tpmslib/lf.cfg".
void WriteSources(const fs::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [name, text] : files) WriteBytes(root / name, text);
}

// Ids come from positions under the parent: make 7, its first model 701, its years 70101 and
// 70102. The OE tree works the same way: 3, 3001, 300101.
TEST(BuildVehicles, IdsFollowThePositionsAndNamesFollowTheLanguage) {
    TempDir src;
    TempDir dest;
    WriteSources(src.Path(), TinySources());
    const auto result = RunTool("build-vehicles " + Quote(src.Path()) + " " + Quote(dest.Path()));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const fs::path menu = dest.Path() / "TPMS/Res/Menu";

    // The make's record with IDLen 6 from the 2020 override. The names are not included because
    // the build adds them from make, model and year.
    const std::string record2020 =
        R"("LFSend":"LF_125K_A","RFRecv":"RF_ASK_9K6_A","Firmware":"FW_SENSOR_A","RFSend":"None",)"
        R"("Wheels":"4 wheel","IDLen":6,"IDByte":1,"Freq":"315MHz","Maker":"Aurion","OECode":"AR-315-1100",)"
        R"("PriCode":"None","LearnType":"A","SelfLearn":"0101","StaticLearn":"0201","OBDLearn":"None",)"
        R"("Torque":"4.0 N·m","ActiveFlag":"1"})";
    EXPECT_EQ(Unpacked(menu / "UEOMenu.cbf", scramble::kMenuKey),
              R"([{"id":3,"text":"Aurion","children":[{"id":3001,"text":"AR-315-1100","children":[)"
              R"({"id":300101,"text":"Make A Model A 2020","children":{"Brand":"Make A","Model":"Model A",)"
              R"("Year":"2020",)" +
                  record2020 + "}]}]}]");
    // The Z menus use makeZh for both the label and Brand.
    const std::string zh = Unpacked(menu / "UZNMenu.cbf", scramble::kMenuKey);
    // rfind(..., 0) == 0 is a starts-with check.
    EXPECT_EQ(
        zh.rfind(R"([{"id":7,"text":"甲","children":[{"id":701,"text":"Model A","children":[)"
                 R"({"id":70101,"text":"2019","children":{"Brand":"甲","Model":"Model A","Year":"2019",)",
                 0),
        0u)
        << zh;
    EXPECT_NE(zh.find(R"({"id":70102,"text":"2020")"), std::string::npos);

    // A text a language lacks comes from English; texts are sorted by id.
    EXPECT_EQ(Unpacked(dest.Path() / "TPMS/Res/Text/de_DE.cbf", scramble::kTextKey),
              R"([{"id":"000000000145","text":"Aktivieren"},{"id":"000000000178","text":"Title\nBody"},)"
              R"({"id":"030000000080","text":"Steps"}])");
    // A locale with no source still gets a text file.
    EXPECT_TRUE(fs::is_regular_file(dest.Path() / "TPMS/Res/Text/pl_PL.cbf"));

    // The VIN table names the make and the model by their ids.
    EXPECT_EQ(Unpacked(menu / "UVINTable.cbf", scramble::kMenuKey),
              R"({"checkDigit":true,"yearByPosition7":true,"manufacturers":[{"wmi":"5AA","make":7,)"
              R"("descriptors":[{"pattern":"MA","model":701}]}]})");
}

// One fault is made by replacing the first occurrence of find in file with replace. expected is a
// fragment the tool's output must contain.
struct SourceFault {
    const char* name;
    const char* file;
    const char* find;
    const char* replace;
    const char* expected;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const SourceFault& c, std::ostream* os) {
    *os << c.name;
}

// Each entry breaks exactly one rule of one file of TinySources.
const SourceFault kSourceFaults[] = {
    {"ByteAsString", "vehicles/a.json", R"("IDLen":8)", R"("IDLen":"8")",
     "vehicles/a.json: record.IDLen: expected an integer 0..255"},
    {"RecordIncomplete", "vehicles/a.json", R"("Torque":"4.0 N·m",)", "",
     "vehicles/a.json: models[0].years[0]: the US record of 2019 lacks Torque"},
    {"NameSetInSource", "vehicles/a.json", R"("RFSend":"None",)", R"("RFSend":"None","Brand":"X",)",
     "vehicles/a.json: record.Brand: set by the build from the make, model and year names"},
    {"UnknownArea", "vehicles/a.json", R"("areas":{"US":{}})", R"("areas":{"US":{},"XX":{}})",
     "vehicles/a.json: models[0].areas.XX: unknown sales area"},
    {"YearTwice", "vehicles/a.json", R"({"year":"2020")", R"({"year":"2019")",
     "vehicles/a.json: models[0].years[1]: year \"2019\" appears twice"},
    {"OeUnknownModel", "oe.json", R"("model":"Model A")", R"("model":"Model Z")",
     "oe.json: makes[0].parts[0].vehicles[0].model: no model \"Model Z\" of Make A"},
    {"OePartNotTheVehiclesPart", "oe.json", R"("part":"AR-315-1100")", R"("part":"AR-315-1200")",
     "oe.json: makes[0].parts[0].vehicles[0].years[0]: Make A Model A 2020 has this part as \"OECode\" in no "
     "area"},
    {"LowerCaseTextId", "texts/en_US.json", R"("0145")", R"("014d")",
     "texts/en_US.json: ui.014d: a UI text id is four upper-case hex digits"},
    {"BrokenJson", "texts/de_DE.json", "}}", "}", "texts/de_DE.json: invalid JSON at offset"},
    {"LibrarySourceMissing", "tpmslib/manifest.json", R"("file":"rf.cfg")", R"("file":"rf2.cfg")",
     "tpmslib/rf2.cfg: cannot open"},
    {"LibraryEntryWithoutName", "tpmslib/manifest.json", R"("name":"RfRecCfg\\RF_ASK_9K6_A",)", "",
     "tpmslib/manifest.json: entries[1]: expected {\"name\": non-empty string, \"file\": string}"},
    {"LibrarySourceOutsideItsFolder", "tpmslib/manifest.json", R"("file":"lf.cfg")",
     R"("file":"../version.txt")",
     "tpmslib/manifest.json: entries[0].file: expected a path inside the manifest's folder"},
    {"LibraryTextWithoutLastLineFeed", "tpmslib/lf.cfg", "Power = 80\n", "Power = 80",
     "tpmslib/lf.cfg: expected lines of text, each ending in a line feed"},
    {"LibraryImageAddressSkips", "tpmslib/fw.hex",
     "0000:", "0010:", "tpmslib/fw.hex: line 3: address 0010 does not follow the 0 bytes before it"},
    {"VinAreaNotSold", "vin.json", R"("US":{"checkDigit")", R"("EU":{"checkDigit")",
     "vin.json: areas.EU: no vehicle is sold in this area"},
    {"VinIdentifierWithO", "vin.json", "5AA", "5AO",
     "vin.json: areas.US.manufacturers[0].wmi: expected three VIN characters"},
    {"VinModelNotSold", "vin.json", R"("model":"Model A")", R"("model":"Model Z")",
     "vin.json: areas.US.manufacturers[0].descriptors[0].model: \"Model Z\" is no model of Make A sold in US"},
    {"VinRuleNotBoolean", "vin.json", R"("checkDigit":true)", R"("checkDigit":1)",
     "vin.json: areas.US.checkDigit: expected true or false"},
    {"LibraryImageWithoutInfo", "tpmslib/fw.hex", "info:", "# info:", "tpmslib/fw.hex: no info line"},
};

class BuildSourceFault : public testing::TestWithParam<SourceFault> {};

// The tool's exit code must be 1, and the destination must not exist afterwards.
TEST_P(BuildSourceFault, IsReportedAndNothingIsWritten) {
    const SourceFault& f = GetParam();
    auto files = TinySources();
    std::string& text = files[f.file];
    const std::size_t at = text.find(f.find);
    // Stops the case when the text to replace is missing from the tiny sources, so a fault is
    // never tested against unedited sources.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(f.find).size(), f.replace);
    TempDir src;
    TempDir dest;
    WriteSources(src.Path(), files);
    const auto result =
        RunTool("build-vehicles " + Quote(src.Path()) + " " + Quote(dest.Path() / "Vehicles"));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find(f.expected), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(dest.Path() / "Vehicles"));
}

// The case name becomes the test name, so each name must be unique and made of identifier
// characters.
INSTANTIATE_TEST_SUITE_P(Cases, BuildSourceFault, testing::ValuesIn(kSourceFaults),
                         [](const testing::TestParamInfo<SourceFault>& info) { return info.param.name; });

// Two runs must give identical trees that the lint accepts.
TEST(Synth, WritesTheAskedNumberOfVehiclesDeterministicallyAndPassesTheLint) {
    TempDir a;
    TempDir b;
    ASSERT_EQ(RunTool("synth --vehicles 450 " + Quote(a.Path())).exitCode, 0);
    ASSERT_EQ(RunTool("synth --vehicles 450 " + Quote(b.Path())).exitCode, 0);
    EXPECT_TRUE(Snapshot(a.Path()) == Snapshot(b.Path()));
    const auto lint = RunTool("lint " + Quote(a.Path()));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;

    rapidjson::Document makeTree;
    makeTree.Parse(Unpacked(a.Path() / "TPMS/Res/Menu/UENMenu.cbf", scramble::kMenuKey).c_str());
    ASSERT_TRUE(makeTree.IsArray());
    std::size_t leaves = 0;
    for (const auto& make : makeTree.GetArray()) {
        // Each year leaf under a model counts as one vehicle.
        for (const auto& model : make["children"].GetArray()) leaves += model["children"].Size();
    }
    EXPECT_EQ(leaves, 450u);
    // At 200 vehicles to a make, 450 needs 200 + 200 + 50, so three makes.
    EXPECT_EQ(makeTree.Size(), 3u);  // 200 vehicles to a make

    rapidjson::Document oeTree;
    oeTree.Parse(Unpacked(a.Path() / "TPMS/Res/Menu/UEOMenu.cbf", scramble::kMenuKey).c_str());
    ASSERT_TRUE(oeTree.IsArray());
    std::size_t oeVehicles = 0;
    for (const auto& oeMake : oeTree.GetArray()) {
        for (const auto& part : oeMake["children"].GetArray()) oeVehicles += part["children"].Size();
    }
    // Vehicles 0, 20, … 440 make 23, every 20th of 450.
    EXPECT_EQ(oeVehicles, 23u);  // every 20th vehicle
}

// A count of 0 is below the allowed range, so the tool exits with 1 and states the range.
TEST(Synth, RefusesACountOutOfRange) {
    TempDir dir;
    const auto result = RunTool("synth --vehicles 0 " + Quote(dir.Path()));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("vehicle count must be 1.."), std::string::npos) << result.output;
}

}  // namespace
