// qlm-data lint against a tiny Vehicles tree: clean, it passes; with one fault, the
// tool names the file, the place in the document and what is wrong, and exits 1.
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "TinyVehicles.h"

namespace {

using tooltest::RunTool;
using tooltest::TempDir;
using tooltest::TinyVehicles;

// Splits the tool's output at each line feed and returns true as soon as one line begins with
// start. A line shorter than start cannot match. Output with no text holds no lines, so it gives
// false even for an empty start.
bool HasLineStartingWith(const std::string& output, const std::string& start) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, start.size(), start) == 0) return true;
    }
    return false;
}

// The unspoiled tree is the baseline that every fault case below changes in one place. It must
// give exit code 0 and no output at all, so any report, even a harmless one, fails here.
TEST(DataLint, TinyTreePasses) {
    TempDir dir;
    TinyVehicles().Write(dir.Path());
    const auto result = RunTool("lint " + tooltest::Quote(dir.Path()));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

// One row of the fault table. The name becomes the gtest test name, so it must be unique and use
// only letters, digits and underscores. spoil edits a fresh tree before it is written. expected is
// matched only against the start of a line of output.
struct LintCase {
    const char* name;
    std::function<void(TinyVehicles&)> spoil;
    const char* expected;  // start of the line that reports the fault
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const LintCase& c, std::ostream* os) {
    *os << c.name;
}

const std::string kYear0 = "UENMenu.cbf: [0].children[0].children[0]";

// Each spoil changes one value, key, file or library entry of the tiny tree. A report begins with
// the file and, for JSON, the path inside it; the year records sit under the "children" key of the
// leaf nodes at [0].children[0].children[0] and [1]. Where the rest of a message can vary, as with
// the offset for bad UTF-8, only its stable start is listed.
const LintCase kLintCases[] = {
    {"ByteFieldAsString", [](TinyVehicles& t) { t.YearRecord(0)["IDLen"].SetString("8"); },
     "UENMenu.cbf: [0].children[0].children[0].children.IDLen: expected integer, found string"},
    {"ByteFieldOutOfRange", [](TinyVehicles& t) { t.YearRecord(1)["IDByte"].SetInt(300); },
     "UENMenu.cbf: [0].children[0].children[1].children.IDByte: expected 0..255 (one byte), found 300"},
    {"UnknownRecordKey",
     [](TinyVehicles& t) { t.YearRecord(0).AddMember("Colour", "red", t.makeTree.GetAllocator()); },
     "UENMenu.cbf: [0].children[0].children[0].children.Colour: unknown key"},
    {"MissingRecordKey", [](TinyVehicles& t) { t.YearRecord(1).RemoveMember("Torque"); },
     "UENMenu.cbf: [0].children[0].children[1].children.Torque: missing"},
    {"UnknownWheelLayout", [](TinyVehicles& t) { t.YearRecord(0)["Wheels"].SetString("3 wheel"); },
     "UENMenu.cbf: [0].children[0].children[0].children.Wheels: unknown wheel layout \"3 wheel\""},
    {"NodeIdNotInteger", [](TinyVehicles& t) { t.makeTree[0]["id"].SetString("1"); },
     "UENMenu.cbf: [0].id: expected integer, found string"},
    {"SiblingIdsRepeat",
     [](TinyVehicles& t) { t.makeTree[0]["children"][0]["children"][1]["id"].SetInt(10101); },
     "UENMenu.cbf: [0].children[0].children[1].id: id 10101 repeats sibling [0]"},
    {"NodeTextNotString", [](TinyVehicles& t) { t.makeTree[0]["children"][0]["text"].SetInt(7); },
     "UENMenu.cbf: [0].children[0].text: expected string, found integer"},
    {"UnknownNodeKey",
     [](TinyVehicles& t) { t.makeTree[0].AddMember("icon", "a.png", t.makeTree.GetAllocator()); },
     "UENMenu.cbf: [0].icon: unknown key"},
    {"LeafWithoutRecord", [](TinyVehicles& t) { t.YearRecord(1).SetArray(); },
     "UENMenu.cbf: [0].children[0].children[1].children: expected a vehicle record object, found array"},
    {"RecordNameDiffersFromNode", [](TinyVehicles& t) { t.YearRecord(0)["Model"].SetString("Model B"); },
     "UENMenu.cbf: [0].children[0].children[0].children.Model: \"Model B\" differs from the node text "
     "\"Model A\""},
    {"OeVehicleNotInMakeTree", [](TinyVehicles& t) { t.OeRecord()["Year"].SetString("2018"); },
     "UEOMenu.cbf: [0].children[0].children[0].children: vehicle \"Make A / Model A / 2018\" is not in "
     "UENMenu.cbf"},
    {"OeRecordDiffersFromMakeTree", [](TinyVehicles& t) { t.OeRecord()["Freq"].SetString("433MHz"); },
     "UEOMenu.cbf: [0].children[0].children[0].children: record differs from UENMenu.cbf"},
    {"InvalidJson", [](TinyVehicles& t) { t.rawMenus["UZNMenu.cbf"] = "[{\"id\":1,"; },
     "UZNMenu.cbf: invalid JSON at offset 9"},
    // Documents the module reads, and the packer packs as they are, but that leave the
    // module without menus or texts.
    {"MenuRootNotAnArray", [](TinyVehicles& t) { t.rawMenus["UZNMenu.cbf"] = R"({"id":1,"children":[]})"; },
     "UZNMenu.cbf: expected an array of nodes at the root, found object"},
    {"TextEntryWithoutText", [](TinyVehicles& t) { t.texts["en_US"][0].RemoveMember("text"); },
     "en_US.cbf: [0].text: missing"},
    {"TextNotUtf8", [](TinyVehicles& t) { t.Text("ru_RU", "000000000145").SetString("\xC3\x28", 2); },
     "ru_RU.cbf: invalid JSON at offset "},
    {"AreaFileMissing", [](TinyVehicles& t) { t.menuFiles.erase("UZOMenu.cbf"); },
     "TPMS/Res/Menu/UZOMenu.cbf: missing; area US is not offered without it"},
    {"StyledTextLinesForRussian",
     [](TinyVehicles& t) { t.Text("ru_RU", "000000000182").SetString("Programming failed"); },
     "ru_RU.cbf: 0182: needs 2 lines for ru_RU, found 1"},
    {"StyledTextLinesForChinese", [](TinyVehicles& t) { t.Text("zh_CN", "000000000174").SetString("A\nB"); },
     "zh_CN.cbf: 0174: needs 1 line for zh_CN, found 2"},
    {"EmptyLinesDoNotCount",
     [](TinyVehicles& t) { t.Text("en_US", "000000000178").SetString("\nTitle\n\n"); },
     "en_US.cbf: 0178: needs 2 lines for en_US, found 1"},
    {"TwoLineTextWithThree", [](TinyVehicles& t) { t.Text("en_US", "000000000181").SetString("a\nb\nc"); },
     "en_US.cbf: 0181: needs 2 lines for en_US, found 3"},
    {"FoundSensorsMessageLines",
     [](TinyVehicles& t) { t.Text("ru_RU", "00000000017C").SetString(" sensors\nPress OK"); },
     "ru_RU.cbf: 017D+017C: needs 3 lines for ru_RU, found 2"},
    {"CatalogueTextMissing", [](TinyVehicles& t) { t.RemoveText("zh_CN", "000000000145"); },
     "zh_CN.cbf: 0145: missing"},
    {"GeneralLearnTextMissing", [](TinyVehicles& t) { t.RemoveText("en_US", "030000000080"); },
     "en_US.cbf: learn 0080: missing"},
    {"NamedLearnTextMissing", [](TinyVehicles& t) { t.RemoveText("ru_RU", "030000000101"); },
     "ru_RU.cbf: learn 0101: missing or empty (named by UENMenu.cbf: "
     "[0].children[0].children[0].children.SelfLearn)"},
    {"LowerCaseTextId", [](TinyVehicles& t) { t.texts["en_US"][0]["id"].SetString("00000000017a"); },
     "en_US.cbf: [0].id: \"00000000017a\": a UI text id is four upper-case hex digits"},
    {"PictureMissing", [](TinyVehicles& t) { t.pictures.erase("click_button.gif"); },
     "TPMS/Res/Picture/click_button.gif: missing"},
    {"VersionMissing", [](TinyVehicles& t) { t.writeVersion = false; }, "TPMS/version.txt: missing"},
    // The TPMS library.
    {"LibraryMissing", [](TinyVehicles& t) { t.writeLibrary = false; }, "TpmsLib/TpmsLib.kst: missing"},
    {"LibraryVersionMissing", [](TinyVehicles& t) { t.writeLibraryVersion = false; },
     "TpmsLib/version.txt: missing"},
    {"LibraryEntryMissing", [](TinyVehicles& t) { t.library.erase(t.library.begin() + 1); },
     "TpmsLib.kst: no entry \"RfRecCfg\\RF_ASK_9K6_A\" for RFRecv \"RF_ASK_9K6_A\" of UENMenu.cbf: "
     "[0].children[0].children[0].children.RFRecv"},
    {"RecordNamesAnotherImage", [](TinyVehicles& t) { t.YearRecord(1)["Firmware"].SetString("FW_SENSOR_Z"); },
     "TpmsLib.kst: no entry \"TpmsBin\\FXTH87\\FW_SENSOR_Z\" for Firmware \"FW_SENSOR_Z\" of UENMenu.cbf: "
     "[0].children[0].children[1].children.Firmware"},
    {"EntryNameCaseDiffers",
     [](TinyVehicles& t) { t.LibraryEntry("LfSendCfg").name = "LfSendCfg\\lf_125k_a.cfg"; },
     "TpmsLib.kst: no entry \"LfSendCfg\\LF_125K_A\""},
    {"LineWithoutKey",
     [](TinyVehicles& t) {
         t.LibraryEntry("LfSendCfg").data.insert(0, std::string("Frame interval = 100\n\0", 22));
     },
     "TpmsLib.kst: \"LfSendCfg\\LF_125K_A.cfg\": line 1: no known key in \"Frame interval = 100\""},
    {"FillerBytesMissing",
     [](TinyVehicles& t) {
         auto& entry = t.LibraryEntry("RfRecCfg");
         entry.data = syntheticlibrary::RfText(0);
     },
     "TpmsLib.kst: \"RfRecCfg\\RF_ASK_9K6_A\": line 2: no known key in \"uRate = 9600\""},
    {"PatternTooLong",
     [](TinyVehicles& t) {
         // A pattern of 2049 bytes is more than the device record holds, and AddFillers still
         // gives the text its filler bytes. The line-3 report is therefore about the length and
         // not about the layout.
         t.LibraryEntry("LfSendCfg").data = KstArchive::AddFillers(syntheticlibrary::LfText(0, 2049), 1);
     },
     "TpmsLib.kst: \"LfSendCfg\\LF_125K_A.cfg\": line 3: lists more bytes than the device record holds"},
    {"SettingsTheModuleCannotLoad",
     [](TinyVehicles& t) {
         // This is the same spoiled entry as PatternTooLong. One fault yields two report lines,
         // and because matching is by line start, each case checks a different one of them.
         t.LibraryEntry("LfSendCfg").data = KstArchive::AddFillers(syntheticlibrary::LfText(0, 2049), 1);
     },
     "TpmsLib.kst: LFSend \"LF_125K_A\" with RFRecv \"RF_ASK_9K6_A\" of UENMenu.cbf: "
     "[0].children[0].children[0].children: the module cannot load these settings"},
    {"ImageLengthZero",
     [](TinyVehicles& t) {
         // Zeros the two bytes at kImageLengthOffset, so the stored image length reads as 0. That
         // falls outside the 1..5600 range named in the message.
         auto& data = t.LibraryEntry("TpmsBin").data;
         data[KstArchive::kImageLengthOffset] = data[KstArchive::kImageLengthOffset + 1] = 0;
     },
     "TpmsLib.kst: \"TpmsBin\\FXTH87\\FW_SENSOR_A.bin\": image length 0 is not 1..5600"},
    {"ImageTheModuleCannotLoad", [](TinyVehicles& t) { t.LibraryEntry("TpmsBin").data.resize(5633); },
     "TpmsLib.kst: Firmware \"FW_SENSOR_A\" of UENMenu.cbf: [0].children[0].children[0].children.Firmware: "
     "the module cannot load this image"},
    {"TwoEntriesUnderOneName",
     [](TinyVehicles& t) {
         // Adds a copy of library[1]'s data under its name plus ".old". As this case and
         // EntryNameCaseDiffers show, a suffix after a dot does not count in the name the module
         // looks up, while case does. The lint therefore reports two entries under one name.
         t.library.push_back({"RfRecCfg\\RF_ASK_9K6_A.old", t.library[1].data});
     },
     "TpmsLib.kst: \"RfRecCfg\\RF_ASK_9K6_A.old\": found under the same name as \"RfRecCfg\\RF_ASK_9K6_A\""},
    {"LibraryCutShort",
     [](TinyVehicles& t) {
         // Serialises the entries into rawLibrary, so this file is written from these bytes and
         // not from library. Cutting the last byte shortens the data of the last entry, which the
         // report names.
         t.rawLibrary = KstArchive::Write(t.library);
         t.rawLibrary.resize(t.rawLibrary.size() - 1);
     },
     "TpmsLib.kst: entry 2 \"TpmsBin\\FXTH87\\FW_SENSOR_A.bin\": the data runs past the end of the file"},
    {"NotALibrary", [](TinyVehicles& t) { t.rawLibrary = "a text file, not a library"; },
     "TpmsLib.kst: not a TPMS library (wrong magic)"},
};

// An empty fixture; TEST_P needs it to receive each LintCase.
class DataLintFault : public testing::TestWithParam<LintCase> {};

// Each case builds its own tree, spoils it, writes it to a new folder and lints that folder. The
// exit code must be 1, and some line must start with the expected text. Other lines, such as
// reports that follow from the same fault, do not fail the test.
TEST_P(DataLintFault, IsReportedWithItsPlace) {
    TinyVehicles tree;
    // The spoil has to run before Write, because Write puts the tree to disk as it is at that
    // moment.
    GetParam().spoil(tree);
    TempDir dir;
    tree.Write(dir.Path());
    const auto result = RunTool("lint " + tooltest::Quote(dir.Path()));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(HasLineStartingWith(result.output, GetParam().expected)) << result.output;
}

// Uses the case name for the test name, so a failure names the case and not its index.
INSTANTIATE_TEST_SUITE_P(Cases, DataLintFault, testing::ValuesIn(kLintCases),
                         [](const testing::TestParamInfo<LintCase>& info) { return info.param.name; });

// Adds a second model beside the first one, with the same year ids. The siblings stay distinct, so
// the sibling check does not fire. Only the check across the whole tree can report year id 10101.
TEST(DataLint, ModelYearIdsAreUniqueAcrossTheMakeTree) {
    // The module restores a stored vehicle by its year id anywhere in the tree.
    TinyVehicles tree;
    // The copy and the PushBack below must take memory from the allocator of the document that
    // will own the new node.
    auto& a = tree.makeTree.GetAllocator();
    // Copying a rapidjson Value with an allocator copies the whole subtree, years and records
    // included. Editing the copy leaves the first model as it was.
    rapidjson::Value model(tree.makeTree[0]["children"][0], a);
    model["id"].SetInt(102);
    model["text"].SetString("Model B");
    // Keeps each year record's Model equal to the new node text, so RecordNameDiffersFromNode
    // cannot fire. The repeated year id stays the only fault.
    for (auto& year : model["children"].GetArray()) year["children"]["Model"].SetString("Model B");
    // PushBack moves the value into the array and leaves model null, so model must not be used
    // after this line.
    tree.makeTree[0]["children"].PushBack(model, a);
    TempDir dir;
    tree.Write(dir.Path());
    const auto result = RunTool("lint " + tooltest::Quote(dir.Path()));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(HasLineStartingWith(result.output,
                                    "UENMenu.cbf: [0].children[1].children[0].id: id 10101 also at "
                                    "[0].children[0].children[0]"))
        << result.output;
}

// Valid menu JSON followed by a zero byte and junk must be reported as a zero byte. The test
// checks only the start of the message, since the offset depends on the length of the JSON.
TEST(DataLint, ZeroByteHidesTheRestOfAFile) {
    TinyVehicles tree;
    // Setting rawMenus makes this text the file's content, as in InvalidJson. The zero byte is
    // added as std::string(1, '\0') because a literal containing "\0junk" would end at the zero.
    tree.rawMenus["UENMenu.cbf"] = tooltest::ToJson(tree.makeTree) + std::string(1, '\0') + "junk";
    TempDir dir;
    tree.Write(dir.Path());
    const auto result = RunTool("lint " + tooltest::Quote(dir.Path()));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(HasLineStartingWith(result.output, "UENMenu.cbf: zero byte at offset")) << result.output;
}

// Only the exit code is checked. A binary file under TPMS must not turn a clean tree into a
// failure.
TEST(DataLint, FilesThatAreNotDataAreLeftAlone) {
    // The module library and its map file live in the same tree.
    TempDir dir;
    TinyVehicles().Write(dir.Path());
    // The literal is split because a hex escape takes every hex digit after it. "\x7fELF" would
    // read E and F as part of the escape.
    tooltest::WriteBytes(dir.Path() / "TPMS/QLMVehicle_Release.so",
                         "\x7f"
                         "ELF");
    const auto result = RunTool("lint " + tooltest::Quote(dir.Path()));
    EXPECT_EQ(result.exitCode, 0) << result.output;
}


// A VIN table beside the tiny tree: clean, it passes; each fault is named by its place.
TEST(DataLint, VinTablesAreCheckedAgainstTheirAreasMakeTree) {
    // One manufacturer, "5AA", mapped to make 1, and one descriptor pattern, "M*", mapped to model
    // 101. The clean case shows that both exist in the tiny tree's make tree for that area.
    const std::string good =
        R"({"checkDigit":true,"yearByPosition7":true,"manufacturers":[)"
        R"({"wmi":"5AA","make":1,"descriptors":[{"pattern":"M*","model":101}]}]})";
    // Each case edits the good table by replacing the first match of find with replace. An empty
    // find keeps the table as it is, and an empty expected marks the one case that must pass.
    const struct {
        const char* name;
        const char* file;
        const char* find;
        const char* replace;
        const char* expected;  // start of the reported line; empty for a clean tree
    } cases[] = {
        {"clean", "UVINTable.cbf", "", "", ""},
        {"letter O in the identifier", "UVINTable.cbf", "5AA", "5AO",
         "UVINTable.cbf: manufacturers[0].wmi: expected three VIN characters"},
        {"identifier twice", "UVINTable.cbf", R"(]}]})", R"(]},{"wmi":"5AA","make":1}]})",
         "UVINTable.cbf: manufacturers[1].wmi: \"5AA\" is listed twice"},
        {"make not in the tree", "UVINTable.cbf", R"("make":1)", R"("make":9)",
         "UVINTable.cbf: manufacturers[0].make: 9 is no make of the area's make tree"},
        {"model of no make", "UVINTable.cbf", R"("model":101)", R"("model":999)",
         "UVINTable.cbf: manufacturers[0].descriptors[0].model: 999 is no model of make 1"},
        {"pattern too long", "UVINTable.cbf", R"("M*")", R"("M*****")",
         "UVINTable.cbf: manufacturers[0].descriptors[0].pattern: expected 1 to 5 VIN characters"},
        {"rule missing", "UVINTable.cbf", R"("yearByPosition7":true,)", "",
         "UVINTable.cbf: yearByPosition7: expected true or false"},
        {"area without menus", "EVINTable.cbf", "", "",
         "EVINTable.cbf: the area has no readable make tree for the table to name"},
    };
    // Each case gets a new folder and a fresh tree, so one case's table never remains for the
    // next.
    for (const auto& c : cases) {
        // Adds the case name to any failure reported inside this loop pass.
        SCOPED_TRACE(c.name);
        TempDir dir;
        TinyVehicles().Write(dir.Path());
        std::string table = good;
        // find must occur in good. Otherwise table.find returns npos, and std::string::replace
        // throws std::out_of_range for that position.
        if (c.find[0] != '\0') table.replace(table.find(c.find), std::string(c.find).size(), c.replace);
        // The table goes to disk scrambled with scramble::kMenuKey. The reports give JSON paths
        // inside it, so the lint reads it through that scrambling.
        tooltest::WriteBytes(dir.Path() / "TPMS/Res/Menu" / c.file, tooltest::Scrambled(table, scramble::kMenuKey));
        const auto result = RunTool("lint " + tooltest::Quote(dir.Path()));
        // The clean case demands exit code 0 and no output at all, like TinyTreePasses.
        if (c.expected[0] == '\0') {
            EXPECT_EQ(result.exitCode, 0) << result.output;
            EXPECT_EQ(result.output, "");
        } else {
            EXPECT_EQ(result.exitCode, 1);
            EXPECT_TRUE(HasLineStartingWith(result.output, c.expected)) << result.output;
        }
    }
}

}  // namespace
