// A diagnosis driven through the module's IVehicle, as the host drives it.
#include "MenuManager.h"
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"
#include "Vehicle.h"

#include <cstdio>
#include <memory>

namespace {

// A host reply on a given screen. The bottom button defaults to -1, meaning no button.
UIACKData Reply(const char* uiType, const char* visualId, int action, int bottomButton = -1) {
    UIACKData reply;
    reply.UIType = uiType;
    reply.VisualId = visualId;
    reply.Action = action;
    reply.BottomButtons = bottomButton;
    return reply;
}

// Both the U and E areas are written, so the selection offers two areas. The Vehicle itself is
// made inside each test, so a test can report the device state before the start.
class VehicleTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        WriteArea(dir.path(), 'U');
        WriteArea(dir.path(), 'E');
        WriteTexts(dir.path(), "en_US", EnglishTexts());
    }

    // The new Vehicle is built before the assignment destroys the previous one, so a second Make
    // follows a Release of the first.
    Vehicle& Make(const std::string& locale = "en_US") {
        StartupInfo startup;
        startup.vehicleRoot = dir.path();
        startup.locale = locale;
        vehicle = std::make_unique<Vehicle>(startup, &device, &display);
        return *vehicle;
    }

    // A normal start sends exactly one screen: the vehicle selection.
    Vehicle& Started(const std::string& locale = "en_US") {
        Make(locale).StartDiagnosis("");
        EXPECT_EQ(display.screens.size(), 1u);
        return *vehicle;
    }

    std::string Picture(const std::string& name) const { return dir.path() + "/TPMS/Res/Picture/" + name; }

    // ReplyData takes a pointer, so the reply is kept in a local copy for the call.
    void Answer(UIACKData reply) { vehicle->ReplyData(&reply); }

    // Opens a list from the selection screen and chooses one of its entries.
    void Choose(int item, const char* list, int id, const char* name) {
        // Pressing a selection item with Buttons set opens its list. The BlockSelect reply then
        // picks an entry by id, with its name in BtnText.
        UIACKData open = Reply(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed);
        open.Buttons = item;
        Answer(open);
        UIACKData choose = Reply(uitype::kBlockSelect, list, kActionPressed);
        choose.Buttons = id;
        choose.BtnText = name;
        Answer(choose);
    }

    TempDir dir;
    AbsentDevice device;
    RecordingDisplay display;
    std::unique_ptr<Vehicle> vehicle;
};

// The first screen must equal the fixture's message byte for byte.
TEST_F(VehicleTest, StartShowsTheVehicleSelectionOfTheOfferedAreas) {
    Started();
    EXPECT_EQ(display.screens[0], FixtureFirstScreen());
    EXPECT_EQ(vehicle->Display()->Flow().flowMode, flow::kVehicleSelection);
}

// en_GB has no text support, yet the screen is still sent, with empty texts. It keeps its two tabs
// and both written areas.
TEST_F(VehicleTest, AnUnsupportedLanguageShowsTheScreenWithEmptyTexts) {
    Started("en_GB");
    const rapidjson::Document screen = ParseMessage(display.screens[0]);
    EXPECT_EQ(MemberText(screen, "CurrentSellArea"), "");
    const rapidjson::Value& tabs = screen["Data"]["TopButtons"];
    ASSERT_EQ(tabs.Size(), 2u);
    EXPECT_STREQ(tabs[0]["Label"].GetString(), "");
    EXPECT_EQ(screen["Data"]["SellArea"].Size(), 2u);
}

// With no language no menu path is set, but the areas with menu files are still listed, US first
// and then EU.
TEST_F(VehicleTest, WithoutALanguageTheSelectionStillOffersTheAreasWithMenuFiles) {
    Started("");
    const rapidjson::Document screen = ParseMessage(display.screens[0]);
    const rapidjson::Value& areas = screen["Data"]["SellArea"];
    ASSERT_EQ(areas.Size(), 2u);
    EXPECT_EQ(areas[0]["Id"].GetInt(), 104000000);
    EXPECT_EQ(areas[1]["Id"].GetInt(), 105000000);
    EXPECT_EQ(vehicle->Display()->MakeTreeMenuPath(), "");
}

// A root with texts but no menu files: the area list is empty, while the current area is still
// named from the English texts.
TEST_F(VehicleTest, WithoutMenuFilesTheSelectionStartsEmpty) {
    TempDir bare;
    WriteTexts(bare.path(), "en_US", EnglishTexts());
    StartupInfo startup;
    startup.vehicleRoot = bare.path();
    startup.locale = "en_US";
    Vehicle v(startup, &device, &display);
    v.StartDiagnosis("");
    ASSERT_EQ(display.screens.size(), 1u);
    const rapidjson::Document screen = ParseMessage(display.screens[0]);
    EXPECT_EQ(screen["Data"]["SellArea"].Size(), 0u);
    EXPECT_EQ(MemberText(screen, "CurrentSellArea"), "United States");
}

// Each case damages one file after a complete area was written. The start still returns true but
// makes no host call at all.
TEST_F(VehicleTest, UnreadableTextsOrMenusShowNothing) {
    const struct {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*damage)(const std::string& root);
    } cases[] = {
        {"no text file", [](const std::string& root) { std::remove(TextFile(root, "en_US").c_str()); }},
        {"text file not JSON",
         [](const std::string& root) { WriteScrambled(TextFile(root, "en_US"), "[{", scramble::kTextKey); }},
        {"make tree not JSON",
         [](const std::string& root) {
             WriteScrambled(MenuDir(root) + "UENMenu.cbf", "{", scramble::kMenuKey);
         }},
        {"OE tree empty", [](const std::string& root) { WriteRaw(MenuDir(root) + "UEOMenu.cbf", ""); }},
    };
    for (const auto& c : cases) {
        TempDir root;
        WriteArea(root.path(), 'U');
        WriteTexts(root.path(), "en_US", EnglishTexts());
        c.damage(root.path());
        StartupInfo startup;
        startup.vehicleRoot = root.path();
        startup.locale = "en_US";
        RecordingDisplay quiet;
        // A display of its own per case, so calls to the fixture's display cannot hide a call
        // here.
        Vehicle v(startup, &device, &quiet);
        EXPECT_TRUE(v.StartDiagnosis(""));
        EXPECT_TRUE(quiet.calls.empty()) << c.name;
        // Plugging the device in does not bring up a selection that never started.
        bool connected = true;
        v.ReplyDeviceState(connected);
        EXPECT_TRUE(quiet.calls.empty()) << c.name;
        // Ends the diagnosis before this case's root directory is removed, since the Vehicle owns
        // the module singletons.
        v.Release();
    }
}

// Disconnecting resends the start screen, so there are 2 messages, and connecting sends it once
// more, so there are 3. Each copy equals the first screen, because nothing chosen keeps confirm
// disabled.
TEST_F(VehicleTest, DeviceStateResendsTheSelectionWithConfirmDisabledWhileNothingIsChosen) {
    Started();
    for (bool connected : {false, true}) {
        vehicle->ReplyDeviceState(connected);
        EXPECT_EQ(vehicle->Display()->Flow().deviceConnected, connected);
        ASSERT_EQ(display.screens.size(), connected ? 3u : 2u);
        EXPECT_EQ(display.screens.back(), FixtureFirstScreen());
    }
}

// Replies that do not fit the shown box: a wrong VisualId, a wrong UIType, an empty reply, an
// unknown button, a selection change, and the back button of another box. Each returns true and
// sends nothing, as does a null reply.
TEST_F(VehicleTest, ARepliedScreenTheModuleDoesNotKnowSendsNothing) {
    Started();
    vehicle->Display()->ShowMessageBox(screen::kBoxNotConnected);
    const std::size_t before = display.screens.size();
    UIACKData replies[] = {
        Reply(uitype::kMessageBox, "0004000000000099", kActionPressed, element::kBoxNotConnectedBack),
        Reply(uitype::kProgress, screen::kBoxNotConnected, kActionPressed, element::kBoxNotConnectedBack),
        Reply("", "", kActionPressed, element::kBoxNotConnectedBack),
        Reply(uitype::kMessageBox, screen::kBoxNotConnected, kActionPressed, 400000099),
        Reply(uitype::kMessageBox, screen::kBoxNotConnected, kActionSelectionChanged),
        Reply(uitype::kMessageBox, screen::kBoxReadFailed, kActionPressed, element::kBoxReadFailedBack),
    };
    for (UIACKData& reply : replies) {
        EXPECT_TRUE(vehicle->ReplyData(&reply));
        EXPECT_EQ(display.screens.size(), before) << reply.VisualId << " " << reply.BottomButtons;
    }
    EXPECT_TRUE(vehicle->ReplyData(nullptr));
    EXPECT_EQ(display.screens.size(), before);
}

// In vehicle selection every error box leads back to the selection screen.
TEST_F(VehicleTest, ErrorBoxesInVehicleSelectionReturnToTheSelection) {
    const struct {
        const char* box;
        int action;
        int button;
    } cases[] = {
        {screen::kBoxPreparationFailed, kActionPressed, element::kBoxPreparationFailedBack},
        {screen::kBoxNotConnected, kActionPressed, element::kBoxNotConnectedBack},
        {screen::kBoxNotSupported, kActionPressed, element::kBoxNotSupportedBack},
        {screen::kBoxStoredNotFound, kActionPressed, element::kBoxStoredNotFoundBack},
        {screen::kBoxNotConnected, kActionBack, -1},
        {screen::kBoxReadFailed, kActionBack, -1},
        // The five boxes share one rule: a button is read the same on any of them.
        {screen::kBoxNotSupported, kActionPressed, element::kBoxPreparationFailedBack},
    };
    // One start serves all rows, so each box is left before the next row shows its own.
    Started();
    for (const auto& c : cases) {
        vehicle->Display()->ShowMessageBox(c.box);
        UIACKData reply = Reply(uitype::kMessageBox, c.box, c.action, c.button);
        vehicle->ReplyData(&reply);
        // The screen the box returns to must equal the first screen exactly; the failed attempt
        // leaves no trace on it.
        EXPECT_EQ(display.screens.back(), FixtureFirstScreen()) << c.box << " " << c.button;
        EXPECT_EQ(vehicle->Display()->Flow().flowMode, flow::kVehicleSelection);
    }
}

// After the first Release, Display() is null. Later calls all return true without sending
// anything, so only the start screen was ever sent.
TEST_F(VehicleTest, ReleaseTwiceEndsTheDiagnosisOnce) {
    Started();
    EXPECT_TRUE(vehicle->Release());
    EXPECT_EQ(vehicle->Display(), nullptr);
    EXPECT_TRUE(vehicle->Release());
    UIACKData reply = Reply(uitype::kMessageBox, screen::kBoxNotConnected, kActionBack);
    EXPECT_TRUE(vehicle->ReplyData(&reply));
    bool connected = false;
    EXPECT_TRUE(vehicle->ReplyDeviceState(connected));
    EXPECT_EQ(display.screens.size(), 1u);
}

// These calls come before any StartDiagnosis and still return true without calling the host.
TEST_F(VehicleTest, ReservedSlotsDoNothing) {
    Vehicle& v = Make();
    EXPECT_TRUE(v.StartReserved1("x"));
    EXPECT_TRUE(v.StartReserved3("x"));
    EXPECT_TRUE(v.Reserved5());
    EXPECT_TRUE(v.Reserved6());
    EXPECT_TRUE(v.Reserved7());
    EXPECT_TRUE(display.calls.empty());
}

// After Release, the text file is rewritten with a single id. The next start must show that new
// text on the first tab, which proves the earlier texts were not kept.
TEST_F(VehicleTest, ShutdownForgetsTheTextsSoTheNextDiagnosisReadsThemAgain) {
    Started();
    vehicle->Release();
    WriteTexts(dir.path(), "en_US", UiTextTable({{"0161", "Marke"}}));
    display.screens.clear();
    Started();
    const rapidjson::Document screen = ParseMessage(display.screens[0]);
    EXPECT_STREQ(screen["Data"]["TopButtons"][0]["Label"].GetString(), "Marke");
}

// ---- a sales area whose menus cannot be read -----------------------------------

std::string Describe(const SelectionState& s) {
    // The area and every id:name pair of the selection on one line, so the whole selection is
    // compared in one check.
    return std::to_string(s.currentSalesArea) + " " + std::to_string(s.makeId) + ":" + s.makeName + " " +
           std::to_string(s.modelId) + ":" + s.modelName + " " + std::to_string(s.yearId) + ":" + s.yearName +
           " " + std::to_string(s.oeMakeId) + ":" + s.oeMakeName + " " + std::to_string(s.oePartId) + ":" +
           s.oePartName;
}

// The damaged file of the new area: its make tree (read first), or its OE
// tree (read after the make tree was read well).
class FailedAreaChangeTest : public VehicleTest, public ::testing::WithParamInterface<const char*> {};

// A full make tree and OE vehicle is chosen in the US area. Then one EU file is damaged, and the
// area is changed to EU.
TEST_P(FailedAreaChangeTest, LeavesAreaChoicesMenusAndScreenAsTheyWere) {
    Started();
    Choose(element::kItemMake, screen::kMakeList, 1, "Audi");
    Choose(element::kItemModel, screen::kModelList, 10, "A4");
    Choose(element::kItemYear, screen::kYearList, 100, "2015");
    Choose(element::kItemOeMake, screen::kOeMakeList, 1, "Schrader");
    Choose(element::kItemOePart, screen::kOePartList, 500, "SCH-500");
    const std::string shown = display.screens.back();
    const std::size_t sent = display.screens.size();
    const std::string before = Describe(Selection());
    const std::string makeTreePath = vehicle->Display()->MakeTreeMenuPath();
    const std::string oeTreePath = vehicle->Display()->OeTreeMenuPath();

    // Overwrites the valid EU file with scrambled "{", which does not parse.
    WriteScrambled(MenuDir(dir.path()) + GetParam(), "{", scramble::kMenuKey);
    UIACKData change = Reply(uitype::kVehicleSelect, screen::kVehicleSelect, kActionSelectionChanged);
    // The area change carries the new area id in Items.
    change.Items = 105000000;
    Answer(change);

    // The screen comes again unchanged, so that the host's area selector
    // shows the area still in use.
    ASSERT_EQ(display.screens.size(), sent + 1);
    EXPECT_EQ(display.screens.back(), shown);
    EXPECT_EQ(Describe(Selection()), before);
    EXPECT_EQ(vehicle->Display()->MakeTreeMenuPath(), makeTreePath);
    EXPECT_EQ(vehicle->Display()->OeTreeMenuPath(), oeTreePath);
    // Two makes (Audi, BMW) and two OE makes (Schrader, Continental) from the US trees are still
    // loaded.
    EXPECT_EQ(MenuManager::Instance()->ListMakes().size(), 2u);
    EXPECT_EQ(MenuManager::Instance()->ListOeMakes().size(), 2u);

    // The confirm finds the chosen vehicle in the menus still loaded (the
    // preparation then fails: no sensor library is installed here).
    Answer(Reply(uitype::kVehicleSelect, screen::kVehicleSelect, kActionPressed,
                 element::kButtonMakeTreeConfirm));
    // The model A4 shows that the confirm resolved the vehicle from the US menus, not the EU ones.
    EXPECT_EQ(CurrentVehicle().Model, "A4");
    EXPECT_EQ(MemberText(ParseMessage(display.screens.back()), "VisualId"), screen::kBoxPreparationFailed);
}

// The first three letters of the damaged file name the case: EEN for the make tree, EEO for the OE
// tree.
INSTANTIATE_TEST_SUITE_P(DamagedFile, FailedAreaChangeTest, ::testing::Values("EENMenu.cbf", "EEOMenu.cbf"),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

// ---- start from a stored vehicle ---------------------------------------------

struct StoredStart {
    const char* name;
    // The text handed to StartHistoryDiagnosis.
    std::string history;
    const char* box;                     // the message box that ends the start
    std::vector<std::string> hostCalls;  // SetVehicleInfo calls, in order
};

// A stored record: the names, the area as decimal text, and the make, model and year ids joined by
// '/' in VisualId.
std::string Stored(const char* brand, const char* model, const char* year, const char* area,
                   const char* ids) {
    return std::string(R"({"Data":{"Brand":")") + brand + R"(","Model":")" + model + R"(","Year":")" + year +
           R"(","SellArea":")" + area + R"(","VisualId":")" + ids + R"("}})";
}

// "found" matches ids 1/10/100 to Audi A4 2015. "renumbered" carries Audi's ids under BMW X3 2020
// names, and ends with six SetVehicleInfo calls, the ids among them corrected to 2/11/110. Unknown
// names, an unknown id, the array-children leaf 1/10/101 and an area without files end in the
// stored-not-found box. Malformed ids or area, non-JSON text, and a missing or non-object Data end
// in the preparation-failed box with no host call.
std::vector<StoredStart> StoredStarts() {
    return {
        // Found by its ids; the sensor library is not installed, so the preparation cannot start.
        {"found", Stored("Audi", "A4", "2015", "104000000", "1/10/100"), screen::kBoxPreparationFailed, {}},
        {"renumbered",
         Stored("BMW", "X3", "2020", "104000000", "1/10/100"),
         screen::kBoxPreparationFailed,
         {"SetVehicleInfo 2=BMW", "SetVehicleInfo 3=X3", "SetVehicleInfo 4=2020",
          "SetVehicleInfo 7=104000000", "SetVehicleInfo 10=2/11/110", "SetVehicleInfo 11="}},
        {"names_unknown",
         Stored("Opel", "Astra", "2010", "104000000", "1/10/100"),
         screen::kBoxStoredNotFound,
         {}},
        {"id_unknown", Stored("Audi", "A4", "2015", "104000000", "1/10/999"), screen::kBoxStoredNotFound, {}},
        {"leaf_not_a_record",
         Stored("Audi", "A4", "2016", "104000000", "1/10/101"),
         screen::kBoxStoredNotFound,
         {}},
        {"area_without_files",
         Stored("Audi", "A4", "2015", "109000000", "1/10/100"),
         screen::kBoxStoredNotFound,
         {}},
        {"two_ids", Stored("Audi", "A4", "2015", "104000000", "1/10"), screen::kBoxPreparationFailed, {}},
        {"four_ids",
         Stored("Audi", "A4", "2015", "104000000", "1/10/100/4"),
         screen::kBoxPreparationFailed,
         {}},
        {"empty_id", Stored("Audi", "A4", "2015", "104000000", "1//100"), screen::kBoxPreparationFailed, {}},
        {"letters", Stored("Audi", "A4", "2015", "104000000", "a/b/c"), screen::kBoxPreparationFailed, {}},
        {"area_not_decimal",
         Stored("Audi", "A4", "2015", "US", "1/10/100"),
         screen::kBoxPreparationFailed,
         {}},
        {"not_json", "Audi A4 2015", screen::kBoxPreparationFailed, {}},
        {"empty", "", screen::kBoxPreparationFailed, {}},
        {"no_data", R"({"Brand":"Audi"})", screen::kBoxPreparationFailed, {}},
        {"data_not_object", R"({"Data":"Audi"})", screen::kBoxPreparationFailed, {}},
        // Missing members keep their old values: ids 0/0/0 find nothing.
        {"members_missing", R"({"Data":{}})", screen::kBoxStoredNotFound, {}},
    };
}

class StoredStartTest : public VehicleTest, public ::testing::WithParamInterface<StoredStart> {};

// Each record ends with exactly one screen, a message box. Only the SetVehicleInfo calls are kept
// from the call log and compared in order, and the flow is left in vehicle selection.
TEST_P(StoredStartTest, EndsWithTheBoxOfWhatWentWrong) {
    Make().StartHistoryDiagnosis(GetParam().history);
    ASSERT_EQ(display.screens.size(), 1u);
    const rapidjson::Document box = ParseMessage(display.screens[0]);
    EXPECT_EQ(MemberText(box, "UIType"), "MessageBox");
    EXPECT_EQ(MemberText(box, "VisualId"), GetParam().box);

    std::vector<std::string> hostCalls;
    for (const std::string& call : display.calls) {
        // rfind from position 0 is a prefix test: it matches only calls that begin with
        // "SetVehicleInfo".
        if (call.rfind("SetVehicleInfo", 0) == 0) hostCalls.push_back(call);
    }
    EXPECT_EQ(hostCalls, GetParam().hostCalls);
    EXPECT_EQ(vehicle->Display()->Flow().flowMode, flow::kVehicleSelection);
}

INSTANTIATE_TEST_SUITE_P(Records, StoredStartTest, ::testing::ValuesIn(StoredStarts()),
                         [](const auto& info) { return std::string(info.param.name); });

// An EU record switches the area to 105000000 and the menus to the EU files. The vehicle path
// joins the names with '>'.
TEST_F(VehicleTest, AStoredStartTakesTheVehicleAndAreaOfTheRecord) {
    Make().StartHistoryDiagnosis(Stored("BMW", "X3", "2020", "105000000", "2/11/110"));
    EXPECT_EQ(Selection().currentSalesArea, 105000000);
    EXPECT_EQ(vehicle->Display()->MakeTreeMenuPath(), MenuDir(dir.path()) + "EENMenu.cbf");
    EXPECT_EQ(vehicle->Display()->Flow().vehiclePath, "BMW>X3>2020");
    EXPECT_EQ(CurrentVehicle().Model, "X3");

    // Back from the failure box: the selection screen shows the record's area.
    UIACKData reply = Reply(uitype::kMessageBox, screen::kBoxPreparationFailed, kActionPressed,
                            element::kBoxPreparationFailedBack);
    // Back on the box sends the selection screen, whose current area is the record's area, Europe.
    vehicle->ReplyData(&reply);
    ASSERT_EQ(display.screens.size(), 2u);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[1]), "CurrentSellArea"), "Europe");
}

// The record's area has no menu files: the selection the box leads back to
// names that area, so it offers nothing from the menus read at the start.
TEST_F(VehicleTest, AStoredStartInAnAreaWithoutMenusLeavesNothingToChoose) {
    // No files were written for area 109000000. The area is taken anyway, and both menu lists come
    // out empty.
    Make().StartHistoryDiagnosis(Stored("Audi", "A4", "2015", "109000000", "1/10/100"));
    ASSERT_EQ(display.screens.size(), 1u);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[0]), "VisualId"), screen::kBoxStoredNotFound);
    EXPECT_EQ(Selection().currentSalesArea, 109000000);
    EXPECT_TRUE(MenuManager::Instance()->ListMakes().empty());
    EXPECT_TRUE(MenuManager::Instance()->ListOeMakes().empty());
}

TEST_F(VehicleTest, AStoredStartWithoutTheDeviceAsksForIt) {
    Vehicle& v = Make();
    bool connected = false;
    // The device is reported absent before the start, so the start ends in the not-connected box
    // rather than going through the preparation.
    v.ReplyDeviceState(connected);
    v.StartHistoryDiagnosis(Stored("Audi", "A4", "2015", "104000000", "1/10/100"));
    ASSERT_EQ(display.screens.size(), 1u);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[0]), "VisualId"), screen::kBoxNotConnected);
}

}  // namespace
