// Turning screen models into messages, and the model helpers.
#include "ModuleTestSupport.h"
#include "UIManager.h"

#include <functional>

namespace {

// One builder call, with the UIType, VisualId and Title its message must carry.
struct BuilderCase {
    const char* uiType;
    std::function<std::string()> build;  // from a model with VisualId "0099" and Title "T"
    const char* visualId;                // what the message carries
    const char* title;
};

// Sets both VisualId and Title, so the test shows which builders pass them through and which write
// their own.
template <typename Model>
Model Named() {
    Model model;
    model.VisualId = "0099";
    model.Title = "T";
    return model;
}

// VehicleSelect writes a fixed VisualId of its own. BlockSelect, InputBox, MessageBox and
// HelpMessage write an empty Title. The last five builders keep the model's "T".
std::vector<BuilderCase> BuilderCases() {
    return {
        {"VehicleSelect", [] { return UIManager::MakeVehicleSelectJson(Named<VehicleSelectModel>()); },
         "0001000000000000", ""},
        {"BlockSelect", [] { return UIManager::MakeBlockSelectJson(Named<BlockSelectModel>()); }, "0099", ""},
        {"InputBox", [] { return UIManager::MakeInputBoxJson(Named<InputBoxModel>()); }, "0099", ""},
        {"MessageBox", [] { return UIManager::MakeMessageBoxJson(Named<MessageBoxModel>()); }, "0099", ""},
        {"HelpMessage", [] { return UIManager::MakeHelpMessageJson(Named<HelpMessageModel>()); }, "0099", ""},
        {"Progress", [] { return UIManager::MakeProgressJson(Named<ProgressModel>()); }, "0099", "T"},
        {"ActiveSensor", [] { return UIManager::MakeActiveSensorJson(Named<ActiveSensorModel>()); }, "0099",
         "T"},
        {"ProgramSensor", [] { return UIManager::MakeProgramSensorJson(Named<ProgramSensorModel>()); },
         "0099", "T"},
        {"StudyGuide", [] { return UIManager::MakeStudyGuideJson(Named<StudyGuideModel>()); }, "0099", "T"},
        {"SupportVehicle", [] { return UIManager::MakeSupportVehicleJson(Named<SupportVehicleModel>()); },
         "0099", "T"},
    };
}

TEST(UIManager, EachBuilderWritesItsTypeAndFixesWhatTheModelDoesNotDecide) {
    for (const BuilderCase& c : BuilderCases()) {
        const rapidjson::Document message = ParseMessage(c.build());
        EXPECT_EQ(MemberText(message, "UIType"), c.uiType);
        EXPECT_EQ(MemberText(message, "VisualId"), c.visualId) << c.uiType;
        EXPECT_EQ(MemberText(message, "Title"), c.title) << c.uiType;
    }
}

// Round trip: the message is read back with ActiveSensorInfo::FromJson, and the list, flags,
// button focus and message file path must survive.
TEST(UIManager, SensorScreensCarryTheirModelFields) {
    ActiveSensorModel model = Named<ActiveSensorModel>();
    model.ColumnWidthRatio = {30, 20, 20, 15, 15};
    model.WheelSelect = true;
    model.WheelType = 4;
    // The fields are id, label, focus and enable, so this button is focused and enabled.
    model.TopButtons = {UIButtonItem{700020001, "Activate", true, true}};
    model.Message = {UIMessageItem{1, "Step", "/p/disconnect_usb.png"}};
    ActiveSensorInfo read;
    ASSERT_TRUE(read.FromJson(UIManager::MakeActiveSensorJson(model)));
    EXPECT_EQ(read.ColumnWidthRatio, (std::list<int>{30, 20, 20, 15, 15}));
    EXPECT_TRUE(read.WheelSelect);
    EXPECT_EQ(read.WheelType, 4);
    ASSERT_EQ(read.TopButtons.size(), 1u);
    EXPECT_TRUE(read.TopButtons.front().Focus);
    ASSERT_EQ(read.Message.size(), 1u);
    EXPECT_EQ(read.Message.front().FilePath, "/p/disconnect_usb.png");
}

// SetButton sets focus and enable but replaces the label only with a non-empty text. A button with
// id -1 is left entirely unchanged, and the call returns false.
TEST(UIManager, SetButtonChangesOnlyButtonsWithAnId) {
    UIButtonItem button{5, "Old", false, true};
    EXPECT_TRUE(UIManager::SetButton(button, true, false, ""));
    EXPECT_EQ(button.Label, "Old");
    EXPECT_TRUE(button.Focus);
    EXPECT_FALSE(button.Enable);
    EXPECT_TRUE(UIManager::SetButton(button, false, true, "New"));
    EXPECT_EQ(button.Label, "New");

    UIButtonItem none{-1, "Old", false, true};
    EXPECT_FALSE(UIManager::SetButton(none, true, false, "New"));
    EXPECT_EQ(none.Label, "Old");
    EXPECT_FALSE(none.Focus);
    EXPECT_TRUE(none.Enable);
}

// Unlike SetButton, SetItem sets the label even to an empty text. The Title is left untouched, and
// id -1 again leaves the item as it was and returns false.
TEST(UIManager, SetItemSetsTheLabelEvenWhenEmpty) {
    UISelectItem item{7, "Make", "Audi", true};
    EXPECT_TRUE(UIManager::SetItem(item, "", false));
    EXPECT_EQ(item.Label, "");
    EXPECT_FALSE(item.Enable);
    EXPECT_EQ(item.Title, "Make");

    UISelectItem none{-1, "Make", "Audi", true};
    EXPECT_FALSE(UIManager::SetItem(none, "BMW", false));
    EXPECT_EQ(none.Label, "Audi");
    EXPECT_TRUE(none.Enable);
}

}  // namespace
