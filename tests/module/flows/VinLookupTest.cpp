// The VIN tab of the vehicle selection against tiny scrambled fixtures: a
// table of typed VINs and what the technician sees after the lookup, the tab
// coming and going with the area's VIN table, and the refusals' way back.
//
// Fixture make tree (the same in both areas):
//   Solo (1)  > One (101)   > 1980 (10101), 2001 (10102), 2018-2021 (10103), 2031 (10104)
//   Multi (2) > Alpha (201) > 2010 (20101), 2015 (20102)
//             > Beta (202)  > 2015 (20201), 2016 (20202)
// VIN tables: US checks the check digit and takes the year cycle from
// position 7; EU does neither, so the tree's years decide the cycle.
// Manufacturers 9SL Solo, 9MU Multi (pattern "B*X" names Beta), 9ZZ a make
// the tree does not have.
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <memory>

namespace {

// Year leaves hold an empty object as "children", the place where a built menu keeps the vehicle's
// record, so the lookup can only land on labels and ids here.
const char kVinMakeTree[] = R"([
  {"id": 1, "text": "Solo", "children": [
    {"id": 101, "text": "One", "children": [
      {"id": 10101, "text": "1980", "children": {}},
      {"id": 10102, "text": "2001", "children": {}},
      {"id": 10103, "text": "2018-2021", "children": {}},
      {"id": 10104, "text": "2031", "children": {}}]}]},
  {"id": 2, "text": "Multi", "children": [
    {"id": 201, "text": "Alpha", "children": [
      {"id": 20101, "text": "2010", "children": {}},
      {"id": 20102, "text": "2015", "children": {}}]},
    {"id": 202, "text": "Beta", "children": [
      {"id": 20201, "text": "2015", "children": {}},
      {"id": 20202, "text": "2016", "children": {}}]}]}
])";

// Both rules are switched together: true gives the US table, false the EU one. 9ZZ points to make
// 77, which kVinMakeTree lacks, so that identifier is known to the table but not to the tree.
std::string VinTableJson(bool rules) {
    const std::string flag = rules ? "true" : "false";
    return R"({"checkDigit": )" + flag + R"(, "yearByPosition7": )" + flag + R"(, "manufacturers": [
        {"wmi": "9SL", "make": 1},
        {"wmi": "9MU", "make": 2, "descriptors": [{"pattern": "B*X", "model": 202}]},
        {"wmi": "9ZZ", "make": 77}]})";
}

// Extends the English text table with four more entries by dropping its last character and closing
// the array again, so EnglishTexts() must end in ']' with nothing after it.
std::string VinTexts() {
    std::string texts = EnglishTexts();
    texts.pop_back();  // the closing bracket of the table
    return texts + R"(,{"id":"000000000192","text":"VIN"},{"id":"000000000193","text":"Type the VIN"},)"
                   R"({"id":"000000000194","text":"Look up"},{"id":"000000000195","text":"Length\nseventeen"}])";
}

// What the technician sees after a lookup: a refusal box, or the make-tree
// tab with these labels and the confirm button's state.
struct VinCase {
    // Case name shown by SCOPED_TRACE when a check fails.
    const char* what;
    // 'U' or 'E': the sales area the case runs in.
    char area;
    const char* typed;
    // Expected message box id; when it is set, the labels and confirm are not checked.
    const char* box;  // null: the selection is shown
    // Empty label strings mean that level stays unchosen; a non-empty year also means a non-zero
    // yearId in the selection.
    const char* make;
    const char* model;
    const char* year;
    // Whether the confirm button, the last bottom button of the make tree, is enabled.
    bool confirm;
};

// Each case runs on a fresh start. The non-ASCII case is twelve characters, then a two-byte
// letter, then four more: 18 bytes but 17 characters, so it meets the character box, not the
// length box.
const VinCase kVinCases[] = {
    // Checks, in their order.
    {"valid with its check digit", 'U', "9SLAAA1A0AP000123", nullptr, "Solo", "One", "1980", true},
    {"check digit wrong", 'U', "9SLAAA1A7AP000123", screen::kBoxVinCheckDigit, "", "", "", false},
    {"no check digit used here", 'E', "9SLAAA1A7AP000123", nullptr, "Solo", "One", "1980", true},
    {"sixteen characters", 'U', "9SLAAA1A0AP00012", screen::kBoxVinLength, "", "", "", false},
    {"eighteen characters", 'U', "9SLAAA1A0AP0001234", screen::kBoxVinLength, "", "", "", false},
    {"empty", 'U', "", screen::kBoxVinLength, "", "", "", false},
    {"letter O", 'U', "9SLAAA1A0AP0O0123", screen::kBoxVinCharacter, "", "", "", false},
    {"letter I", 'E', "9SLAAA1A0AP0I0123", screen::kBoxVinCharacter, "", "", "", false},
    {"letter Q", 'E', "9SLAAA1A0AP0Q0123", screen::kBoxVinCharacter, "", "", "", false},
    {"a non-ASCII letter counts as one character", 'E', "9SLAAA1A0AP0\xC3\x84" "0123",
     screen::kBoxVinCharacter, "", "", "", false},
    {"unknown identifier", 'U', "9ZYAAAAA2AP000123", screen::kBoxVinUnknownMaker, "", "", "", false},
    {"identifier of a make the tree lacks", 'U', "9ZZAAAAA8AP000123", screen::kBoxVinUnknownMaker, "", "", "",
     false},
    // What is typed or scanned.
    {"lower case and dashes", 'U', "9sl-aaa1a-0ap-000123", nullptr, "Solo", "One", "1980", true},
    {"blanks and a scanner's line end", 'U', " 9SL AAA1A 0A P000123\r\n", nullptr, "Solo", "One", "1980", true},
    // Year code at both ends of its cycle: by position 7 ...
    {"A with a digit at 7 is 1980", 'U', "9SLAAA1A0AP000123", nullptr, "Solo", "One", "1980", true},
    {"A with a letter at 7 is 2010, not in the tree", 'U', "9SLAAAAA0AP000123", nullptr, "Solo", "One", "",
     false},
    {"1 with a digit at 7 is 2001", 'U', "9SLAAA1A01P000123", nullptr, "Solo", "One", "2001", true},
    {"1 with a letter at 7 is 2031", 'U', "9SLAAAAA01P000123", nullptr, "Solo", "One", "2031", true},
    // ... and by the years of the tree.
    {"A is 1980 where the tree has no 2010", 'E', "9SLAAAAA0AP000123", nullptr, "Solo", "One", "1980", true},
    {"1 is both 2001 and 2031 in the tree", 'E', "9SLAAAAA01P000123", nullptr, "Solo", "One", "", false},
    {"Y (2000 or 2030) is in neither", 'E', "9SLAAAAA8YP000123", nullptr, "Solo", "One", "", false},
    // A year inside a range.
    {"2019 is inside 2018-2021", 'U', "9SLAAAAA9KP000123", nullptr, "Solo", "One", "2018-2021", true},
    // A make with several models.
    {"2015: two models have it", 'U', "9MUAAAAAXFP000123", nullptr, "Multi", "", "", false},
    {"2016: only Beta has it", 'U', "9MUAAAAA8GP000123", nullptr, "Multi", "Beta", "2016", true},
    {"the pattern names Beta", 'U', "9MUBCXAA8FP000123", nullptr, "Multi", "Beta", "2015", true},
};

class VinLookupTest : public ModuleTest {
protected:
    // Both areas get the same trees, and no VIN table is written, so each test decides which area
    // has one.
    void SetUp() override {
        ModuleTest::SetUp();
        WriteArea(dir.path(), 'U', kVinMakeTree, kOeTreeJson, kVinMakeTree, kOeTreeJson);
        WriteArea(dir.path(), 'E', kVinMakeTree, kOeTreeJson, kVinMakeTree, kOeTreeJson);
        WriteTexts(dir.path(), "en_US", VinTexts());
    }
    // Ends the diagnosis before the base teardown runs, so the singletons it owns are gone by
    // then.
    void TearDown() override {
        qlm.reset();
        ModuleTest::TearDown();
    }

    // For 'U' this writes "UVINTable.cbf" in the menu folder, the same name the build tool
    // produces. It has to happen before Start, which is when the tables are read.
    void WriteVinTable(char area, const std::string& json) {
        WriteScrambled(MenuDir(dir.path()) + area + "VINTable.cbf", json, scramble::kMenuKey);
    }

    // StartDiagnosis records the first selection screen in display.
    void Start() {
        qlm.reset();  // one diagnosis at a time: the singletons belong to it
        StartupInfo startup;
        startup.vehicleRoot = dir.path();
        startup.locale = "en_US";
        qlm = std::make_unique<QLMDisplay>(startup, &device, &display);
        qlm->StartDiagnosis();
    }

    // A -1 marks a button or item field the reply does not use; inputs carries the text typed into
    // an entry.
    void Answer(const char* uiType, const std::string& visualId, int action, int bottom = -1,
                const std::string& inputs = std::string(), int top = -1, int items = -1) {
        UIACKData reply;
        reply.UIType = uiType;
        reply.VisualId = visualId;
        reply.Action = action;
        reply.BottomButtons = bottom;
        reply.TopButtons = top;
        reply.Items = items;
        reply.Inputs = inputs;
        qlm->ReplyData(reply);
    }

    // The typed text reaches the module unchanged; any normalising is the module's own work.
    void LookUp(const std::string& typed) {
        Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed, element::kButtonVinLookUp, typed);
    }

    // Reads the latest recorded screen. With none recorded, the failure is logged and a default
    // info is returned, so later checks fail instead of reading past the end.
    VehicleSelectInfo Shown() {
        VehicleSelectInfo info;
        EXPECT_FALSE(display.screens.empty());
        if (!display.screens.empty()) {
            EXPECT_TRUE(info.FromJson(display.screens.back()));
        }
        return info;
    }

    TempDir dir;
    AbsentDevice device;
    RecordingDisplay display;
    std::unique_ptr<QLMDisplay> qlm;
};

// Tab ids in the order the screen lists them.
std::vector<int> TabIds(const VehicleSelectInfo& info) {
    std::vector<int> ids;
    for (const UIButtonItem& tab : info.TopButtons) ids.push_back(tab.Id);
    return ids;
}

// -1 when no tab has focus.
int FocusedTab(const VehicleSelectInfo& info) {
    for (const UIButtonItem& tab : info.TopButtons) {
        if (tab.Focus) return tab.Id;
    }
    return -1;
}

// US checks the check digit and reads position 7, EU does neither, so the same typed VIN can end
// differently by area.
TEST_F(VinLookupTest, EachVinFillsTheSelectionAsFarAsItDeterminesIt) {
    WriteVinTable('U', VinTableJson(true));
    WriteVinTable('E', VinTableJson(false));
    for (const VinCase& c : kVinCases) {
        SCOPED_TRACE(c.what);
        Start();
        // Item 105000000 switches the selection to Europe, as the tab test below also does.
        if (c.area == 'E') Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionSelectionChanged, -1, "", -1,
                                  105000000);
        Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed, -1, "", element::kTabVin);
        ASSERT_EQ(FocusedTab(Shown()), element::kTabVin);
        // Cleared so the lookup must produce exactly one screen.
        display.screens.clear();
        LookUp(c.typed);
        ASSERT_EQ(display.screens.size(), 1u);
        UIBaseData base;
        ASSERT_TRUE(base.FromJson(display.screens.back()));
        if (c.box != nullptr) {
            EXPECT_EQ(base.UIType, "MessageBox");
            EXPECT_EQ(base.VisualId, c.box);
            continue;
        }
        ASSERT_EQ(base.UIType, "VehicleSelect");
        const VehicleSelectInfo info = Shown();
        EXPECT_EQ(FocusedTab(info), element::kTabMakeTree);
        // Three items in the order make, model, year.
        ASSERT_EQ(info.ManualSelect.Items.size(), 3u);
        auto item = info.ManualSelect.Items.begin();
        EXPECT_EQ(item->Label, c.make);
        EXPECT_EQ((++item)->Label, c.model);
        // The model item stays enabled even when the VIN leaves it unchosen, e.g. Multi in 2015,
        // where Alpha and Beta both fit.
        EXPECT_TRUE(item->Enable);
        EXPECT_EQ((++item)->Label, c.year);
        // The year item is enabled only once a model is chosen.
        EXPECT_EQ(item->Enable, c.model[0] != '\0');
        EXPECT_EQ(info.ManualSelect.BottomButtons.back().Enable, c.confirm);
        const SelectionState& selection = Selection();
        EXPECT_EQ(selection.makeName, c.make);
        EXPECT_EQ(selection.modelName, c.model);
        EXPECT_EQ(selection.yearName, c.year);
        // Each case gives 17 characters once normalised: "9sl-aaa1a-0ap-000123" loses its three
        // dashes and becomes "9SLAAA1A0AP000123".
        EXPECT_EQ(selection.yearId != 0, c.year[0] != '\0');
        // The VIN stays in the entry, normalised.
        EXPECT_EQ(info.VINSelect.DefaultValue.size(), 17u);
    }
}

// Start lands in the US, the area that has the table.
TEST_F(VinLookupTest, TheTabSitsBetweenTheOthersOnlyWhereTheAreaHasATable) {
    WriteVinTable('U', VinTableJson(true));
    Start();
    VehicleSelectInfo info = Shown();
    EXPECT_EQ(TabIds(info), (std::vector<int>{element::kTabMakeTree, element::kTabVin, element::kTabOe}));
    EXPECT_EQ(info.VINSelect.Id, element::kTabVin);
    EXPECT_EQ(info.VINSelect.InputLength, 17);
    // 33 symbols: ten digits and the 23 letters left after I, O and Q, which the character box
    // refuses.
    EXPECT_EQ(info.VINSelect.Mask, "0123456789ABCDEFGHJKLMNPRSTUVWXYZ");
    ASSERT_EQ(info.VINSelect.BottomButtons.size(), 1u);
    EXPECT_EQ(info.VINSelect.BottomButtons.front().Id, element::kButtonVinLookUp);

    // Europe has no table: with the VIN tab focused, the change leaves the
    // two-tab screen with the make tree focused and VINSelect empty again.
    Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed, -1, "", element::kTabVin);
    // The VIN tab is focused first so the check below shows focus moving back to the make tree.
    Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionSelectionChanged, -1, "", -1, 105000000);
    info = Shown();
    EXPECT_EQ(TabIds(info), (std::vector<int>{element::kTabMakeTree, element::kTabOe}));
    EXPECT_EQ(FocusedTab(info), element::kTabMakeTree);
    EXPECT_EQ(info.VINSelect.Id, -1);
    EXPECT_EQ(info.VINSelect.InputLength, 0);
    EXPECT_TRUE(info.VINSelect.BottomButtons.empty());

    // The lookup is no answer where no tab offers it.
    display.screens.clear();
    // Neither the lookup press nor a press on the missing tab may draw a screen.
    LookUp("9SLAAA1A0AP000123");
    Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed, -1, "", element::kTabVin);
    EXPECT_TRUE(display.screens.empty());

    // Back in the US the tab is there again.
    Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionSelectionChanged, -1, "", -1, 104000000);
    EXPECT_EQ(TabIds(Shown()), (std::vector<int>{element::kTabMakeTree, element::kTabVin, element::kTabOe}));
}

// Default trees and plain English texts replace SetUp's, because the first screen is compared with
// FixtureFirstScreen.
TEST_F(VinLookupTest, AMissingOrDamagedTableLeavesTheFirstScreenAsItWas) {
    WriteArea(dir.path(), 'U');
    WriteArea(dir.path(), 'E');
    WriteTexts(dir.path(), "en_US", EnglishTexts());
    // The empty entry must come first: it writes no file, and later entries overwrite the table,
    // never delete it.
    for (const char* table : {"", "not json", "[1, 2]"}) {
        SCOPED_TRACE(table);
        if (table[0] != '\0') WriteVinTable('U', table);
        display.screens.clear();
        Start();
        ASSERT_FALSE(display.screens.empty());
        EXPECT_EQ(display.screens.front(), FixtureFirstScreen());
        // Start would reset qlm too; this also ends the last iteration's diagnosis before
        // TearDown.
        qlm.reset();
    }
}

// Each way starts on the VIN tab, where the previous way also returns.
TEST_F(VinLookupTest, ARefusalLeadsBackToTheVinTabWithTheVinInTheEntry) {
    WriteVinTable('U', VinTableJson(true));
    Start();
    Answer(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed, -1, "", element::kTabVin);
    const struct {
        const char* box;
        int button;
        int action;
    } ways[] = {
        {screen::kBoxVinLength, element::kBoxVinLengthBack, kActionPressed},
        {screen::kBoxVinLength, -1, kActionBack},
    };
    for (const auto& way : ways) {
        // Dashes dropped and letters raised leave "9SLAA1AA", eight characters, hence the length
        // box.
        LookUp("9sl-aa1aa");
        // Only the VisualId is read, which the box's JSON also carries.
        ASSERT_EQ(Shown().VisualId, screen::kBoxVinLength);
        display.screens.clear();
        Answer(uitype::kMessageBox, way.box, way.action, way.button);
        ASSERT_EQ(display.screens.size(), 1u);
        const VehicleSelectInfo info = Shown();
        EXPECT_EQ(FocusedTab(info), element::kTabVin);
        EXPECT_EQ(info.VINSelect.DefaultValue, "9SLAA1AA");
    }
    // Another box's button is no answer to this one.
    LookUp("9sl");
    display.screens.clear();
    Answer(uitype::kMessageBox, screen::kBoxVinLength, kActionPressed, element::kBoxVinCharacterBack);
    EXPECT_TRUE(display.screens.empty());
}

// The device reports not ready before the lookup, so a full selection alone does not enable
// confirm.
TEST_F(VinLookupTest, TheConfirmButtonWaitsForTheDevice) {
    WriteVinTable('U', VinTableJson(true));
    Start();
    qlm->ReplyDeviceState(false);
    LookUp("9SLAAA1A0AP000123");
    EXPECT_FALSE(Shown().ManualSelect.BottomButtons.back().Enable);
    // A change of device state draws the selection again, which is why the last screen shows the
    // new state.
    qlm->ReplyDeviceState(true);
    EXPECT_TRUE(Shown().ManualSelect.BottomButtons.back().Enable);
}

}  // namespace
