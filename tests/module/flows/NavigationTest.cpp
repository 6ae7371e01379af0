// The function tabs, "back", and the key of a vehicle's stored results.
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <memory>

namespace {

// Fixture with the US area and English texts already written, and a started QLMDisplay. The
// screens list is cleared after the start, so every screen a test inspects comes from that test's
// own steps.
class NavigationTest : public ModuleTest {
protected:
    // The data files must exist before QLMDisplay is constructed, because the constructor chooses
    // the menu and text paths. StartDiagnosis then sends the start screen, which the last step
    // discards.
    void SetUp() override {
        ModuleTest::SetUp();
        WriteArea(dir.path(), 'U');
        WriteTexts(dir.path(), "en_US", EnglishTexts());
        StartupInfo startup;
        startup.vehicleRoot = dir.path();
        startup.locale = "en_US";
        qlm = std::make_unique<QLMDisplay>(startup, &device, &display);
        qlm->StartDiagnosis();
        display.screens.clear();
    }
    void TearDown() override {
        // Destroys the display first, while the device and display it points to still exist and
        // before the base teardown returns the module to its unloaded state.
        qlm.reset();
        ModuleTest::TearDown();
    }

    // A press reply that carries only a top button id. All other fields keep their UIACKData
    // defaults, which is what HandleTabs sees as "no other input".
    UIACKData Tab(int id) {
        UIACKData reply;
        reply.Action = kActionPressed;
        reply.TopButtons = id;
        return reply;
    }

    TempDir dir;
    AbsentDevice device;
    RecordingDisplay display;
    std::unique_ptr<QLMDisplay> qlm;
};

// No vehicle has been read yet, so each programming tab opens in its hand-entry mode, with the
// first row selected.
TEST_F(NavigationTest, TheProgrammingTabsStartInHandEntryWhileNothingWasRead) {
    const struct {
        int tab;
        int flowMode;
    } cases[] = {
        {element::kTabProgramming, flow::kProgramManual},
        {element::kTabOeProgramming, flow::kOeProgramManual},
    };
    // Both cases run on the same QLMDisplay. The OE tab is pressed while the plain programming tab
    // is still active, so switching between the tabs is covered too.
    for (const auto& c : cases) {
        qlm->HandleTabs(Tab(c.tab));
        EXPECT_EQ(qlm->Flow().flowMode, c.flowMode) << c.tab;
        EXPECT_EQ(qlm->Flow().selectedRow, 0);
    }
}

// Ids that are not programming tabs: negative, zero, the make tree tab, the favourite button and
// an unknown id. None of them changes the flow or sends a screen.
TEST_F(NavigationTest, OtherTopButtonsAreNoTabs) {
    for (int id : {-1, 0, element::kTabMakeTree, element::kButtonFavourite, 800010002}) {
        qlm->HandleTabs(Tab(id));
        EXPECT_EQ(qlm->Flow().flowMode, flow::kVehicleSelection) << id;
    }
    EXPECT_TRUE(display.screens.empty());
}

// The tab sends the programming screen and back sends the selection screen, so exactly two
// messages are expected, in that order.
TEST_F(NavigationTest, BackFromAMakeTreeScreenReturnsToTheSelection) {
    qlm->HandleTabs(Tab(element::kTabProgramming));
    qlm->GoBack();
    EXPECT_EQ(qlm->Flow().flowMode, flow::kVehicleSelection);
    ASSERT_EQ(display.screens.size(), 2u);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[0]), "VisualId"), screen::kProgramming);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[1]), "VisualId"), screen::kVehicleSelect);
}

// Back on the programming-failed box leads to the activation screen of the
// vehicle's own kind, in every programming mode; an OE vehicle keeps its OE
// key for the results saved later.
TEST_F(NavigationTest, BackFromAFailedProgrammingStaysWithTheKindOfVehicle) {
    // Each row gives the tab, its screen and a sub button, and the mode that button selects. It
    // then gives the activation screen and mode that back must reach, and the first letter of the
    // vehicle key: 'N' for the make tree, 'O' for OE.
    const struct {
        int tab;
        const char* programming;
        int subButton;
        int programmingMode;
        const char* activation;
        int activationMode;
        char key;
    } cases[] = {
        {element::kTabProgramming, screen::kProgramming, element::kSubManualId, flow::kProgramManual,
         screen::kActivation, flow::kActivation, 'N'},
        {element::kTabProgramming, screen::kProgramming, element::kSubCopyId, flow::kProgramCopy,
         screen::kActivation, flow::kActivation, 'N'},
        {element::kTabProgramming, screen::kProgramming, element::kSubCreatedIds, flow::kProgramCreated,
         screen::kActivation, flow::kActivation, 'N'},
        {element::kTabOeProgramming, screen::kOeProgramming, element::kSubOeManualId, flow::kOeProgramManual,
         screen::kOeActivation, flow::kOeActivation, 'O'},
        {element::kTabOeProgramming, screen::kOeProgramming, element::kSubOeCopyId, flow::kOeProgramCopy,
         screen::kOeActivation, flow::kOeActivation, 'O'},
        {element::kTabOeProgramming, screen::kOeProgramming, element::kSubOeCreatedIds,
         flow::kOeProgramCreated, screen::kOeActivation, flow::kOeActivation, 'O'},
    };
    // The cases run in sequence on one QLMDisplay. Each row starts by pressing its own tab, so it
    // does not depend on where the previous row left the flow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subButton);
        qlm->HandleTabs(Tab(c.tab));
        UIACKData mode;
        // The sub button, pressed on the programming screen, selects the programming mode. The
        // ASSERT below stops the row if that failed, since the back check would then be
        // meaningless.
        mode.UIType = uitype::kProgramSensor;
        mode.VisualId = c.programming;
        mode.Action = kActionPressed;
        mode.SubButtons = c.subButton;
        qlm->ReplyData(mode);
        ASSERT_EQ(qlm->Flow().flowMode, c.programmingMode);

        // The failure box is shown directly, and then a back action is replied on it, just as the
        // host would send it.
        qlm->ShowMessageBox(screen::kBoxProgrammingFailed);
        UIACKData back;
        back.UIType = uitype::kMessageBox;
        back.VisualId = screen::kBoxProgrammingFailed;
        back.Action = kActionBack;
        qlm->ReplyData(back);
        EXPECT_EQ(MemberText(ParseMessage(display.screens.back()), "VisualId"), c.activation);
        EXPECT_EQ(qlm->Flow().flowMode, c.activationMode);
        // Only the first character is compared; it tells which kind of key the vehicle will be
        // saved under.
        EXPECT_EQ(qlm->VehicleKey().substr(0, 1), std::string(1, c.key));
    }
}

// Each key is a prefix letter followed by the decimal ids, joined with nothing in between. For
// example, 'N' + 12 + 3 + 45 gives "N12345", and 'O' + 2 + 501 + 7200 gives "O25017200". An
// all-default selection gives "N000".
TEST(VehicleKey, NamesTheVehicleByItsIdsWithoutSeparators) {
    SelectionState selection;
    selection.makeId = 12;
    selection.modelId = 3;
    selection.yearId = 45;
    selection.oeMakeId = 2;
    selection.oePartId = 501;
    selection.supportIndex = 7200;
    EXPECT_EQ(MakeTreeVehicleKey(selection), "N12345");
    EXPECT_EQ(OeVehicleKey(selection), "O25017200");
    EXPECT_EQ(MakeTreeVehicleKey(SelectionState{}), "N000");
}

}  // namespace
