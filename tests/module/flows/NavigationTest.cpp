// The function tabs, "back", and the key of a vehicle's stored results.
#include "ModuleTestSupport.h"
#include "QLMDisplay.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <memory>

namespace {

class NavigationTest : public ModuleTest {
protected:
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
        qlm.reset();
        ModuleTest::TearDown();
    }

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

TEST_F(NavigationTest, TheProgrammingTabsStartInHandEntryWhileNothingWasRead) {
    const struct {
        int tab;
        int flowMode;
    } cases[] = {
        {element::kTabProgramming, flow::kProgramManual},
        {element::kTabOeProgramming, flow::kOeProgramManual},
    };
    for (const auto& c : cases) {
        qlm->HandleTabs(Tab(c.tab));
        EXPECT_EQ(qlm->Flow().flowMode, c.flowMode) << c.tab;
        EXPECT_EQ(qlm->Flow().selectedRow, 0);
    }
}

TEST_F(NavigationTest, OtherTopButtonsAreNoTabs) {
    for (int id : {-1, 0, element::kTabMakeTree, element::kButtonFavourite, 800010002}) {
        qlm->HandleTabs(Tab(id));
        EXPECT_EQ(qlm->Flow().flowMode, flow::kVehicleSelection) << id;
    }
    EXPECT_TRUE(display.screens.empty());
}

TEST_F(NavigationTest, BackFromAMakeTreeScreenReturnsToTheSelection) {
    qlm->HandleTabs(Tab(element::kTabProgramming));
    qlm->GoBack();
    EXPECT_EQ(qlm->Flow().flowMode, flow::kVehicleSelection);
    ASSERT_EQ(display.screens.size(), 2u);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[0]), "VisualId"), screen::kProgramming);
    EXPECT_EQ(MemberText(ParseMessage(display.screens[1]), "VisualId"), screen::kVehicleSelect);
}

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
