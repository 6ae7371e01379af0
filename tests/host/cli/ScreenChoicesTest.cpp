// What the console runner offers on each kind of screen and the reply each
// choice sends: the same fields the window's views fill.
#include "ScreenChoices.h"

#include "UIRecords.h"

#include <gtest/gtest.h>

namespace {

using Field = ScreenChoice::Field;

// Two tabs, two sales regions, two content items and one bottom button. The last field of each
// button or item is its enabled flag, so Model and Confirm are disabled.
std::string SelectionScreen() {
    VehicleSelectInfo s;
    s.VisualId = "0001000000000000";
    s.TopButtons = {{101000000, "By vehicle", true, true}, {103000000, "By OE part", false, true}};
    s.SellArea = {{104000000, "USA"}, {105000000, "Europe"}};
    s.ManualSelect.Items = {{100000101, "Make", "", true}, {100000102, "Model", "", false}};
    s.ManualSelect.BottomButtons = {{100000105, "Confirm", false, false}};
    return s.ToJson();
}

// The single wheel item has id 0 and a last field of 2, which the choice turns into the label
// "wheel 2". The bottom button's label is wrapped in bold markup.
std::string ProgrammingScreen() {
    ProgramSensorInfo s;
    s.VisualId = "0008000000000000";
    s.TopButtons = {{700010001, "Activate", false, true}};
    s.SubButtons = {{800010002, "Copy", true, true}};
    s.Items = {ProgramWheelItem{0, false, "", "", 2}};
    s.BottomButtons = {{800010010, "<b>Program</b>", false, true}};
    return s.ToJson();
}

}  // namespace

TEST(ScreenChoices, ListsEveryChoiceInDisplayOrderWithItsReplyField) {
    const struct {
        const char* name;
        std::string message;
        const char* fields;  // C content (Buttons), T tab, B bottom, S sub-button, I sales region
    } cases[] = {
        {"selection", SelectionScreen(),
         "T101000000 T103000000 I104000000 I105000000 C100000101 C100000102- B100000105- "},
        {"programming", ProgrammingScreen(), "T700010001 S800010002 C0 B800010010 "},
        {"not a message", "{oops", ""},
    };
    // Each choice is encoded as its field letter, its id, a '-' when disabled, and a space. The
    // letter is indexed by the Field value, so this relies on Field's values running from 0 to 4
    // in the array's order. For the selection screen, the expected string shows tabs first, then
    // regions, content items and the bottom button.
    for (const auto& c : cases) {
        std::string fields;
        for (const ScreenChoice& choice : ChoicesOf(c.message)) {
            static const char letters[] = {'C', 'T', 'B', 'S', 'I'};
            fields += letters[static_cast<int>(choice.field)];
            fields += std::to_string(choice.id) + (choice.enabled ? "" : "-") + " ";
        }
        EXPECT_EQ(fields, c.fields) << c.name;
    }
    const auto programming = ChoicesOf(ProgrammingScreen());
    // The sub-button comes second in the programming order above, so the wheel item is at index 2.
    EXPECT_EQ(programming.back().label, "Program");  // markup dropped
    EXPECT_EQ(programming[2].label, "wheel 2");
}

// Labels match without regard to case or surrounding spaces, and an id given as text matches too.
// The disabled Confirm and Model choices, empty text and an unknown label all give no choice.
TEST(ScreenChoices, FindsAChoiceByLabelOrIdButNeverADisabledOne) {
    const auto choices = ChoicesOf(SelectionScreen());
    const struct {
        const char* typed;
        int id;  // -1: none
    } cases[] = {{"europe", 105000000}, {"  USA ", 104000000}, {"103000000", 103000000},
                 {"Confirm", -1},       {"100000102", -1},     {"", -1},
                 {"Asia", -1}};
    for (const auto& c : cases) {
        const ScreenChoice* found = FindChoice(choices, c.typed);
        EXPECT_EQ(found == nullptr ? -1 : found->id, c.id) << c.typed;
    }
}

TEST(ScreenChoices, RepliesCarryTheScreenAndTheChoiceInTheViewsFields) {
    const std::string screen = SelectionScreen();
    const auto choices = ChoicesOf(screen);
    // Every reply echoes the screen's type and VisualId and ends with the same empty Inputs and
    // BtnText, so only the middle differs between cases.
    const std::string head = R"({"Data":{"UIType":"VehicleSelect","VisualId":"0001000000000000",)";
    const std::string tail = R"("Inputs":"","SensorIdFormat":"Hex","BtnText":""}})";
    // The first choice is a tab. It sends Action 4 with its id in TopButtons, and every other
    // field stays -1.
    EXPECT_EQ(ChoiceReply(screen, choices[0]),
              head + R"("Action":4,"Buttons":-1,"TopButtons":101000000,"BottomButtons":-1,"SubButtons":-1,)"
                     R"("Items":-1,)" + tail);
    // Index 3 is the Europe sales region, after two tabs and USA. It sends Action 2 with its id in
    // Items.
    EXPECT_EQ(ChoiceReply(screen, choices[3]),
              head + R"("Action":2,"Buttons":-1,"TopButtons":-1,"BottomButtons":-1,"SubButtons":-1,)"
                     R"("Items":105000000,)" + tail);
    EXPECT_EQ(BackReply(screen),
              head + R"("Action":5,"Buttons":-1,"TopButtons":-1,"BottomButtons":-1,"SubButtons":-1,)"
                     R"("Items":-1,)" + tail);

    // A list item's id goes to Buttons and its label to BtnText. The '&' survives the trip through
    // JSON.
    BlockSelectInfo list;
    list.VisualId = "0002000100010000";
    list.Items = {{10, "Arden & Sons"}};
    const std::string listScreen = list.ToJson();
    UIACKData reply;
    ASSERT_TRUE(reply.FromJson(ChoiceReply(listScreen, ChoicesOf(listScreen).at(0))));
    EXPECT_EQ(reply.Buttons, 10);
    EXPECT_EQ(reply.BtnText, "Arden & Sons");

    ProgressInfo progress;
    progress.VisualId = "0006000100000000";
    // The progress acknowledgement echoes the VisualId and leaves the button fields at -1.
    ASSERT_TRUE(reply.FromJson(ProgressShownReply(progress.ToJson())));
    EXPECT_EQ(reply.Action, kActionProgressShown);
    EXPECT_EQ(reply.VisualId, "0006000100000000");
    EXPECT_EQ(reply.BottomButtons, -1);

    UIACKData input;
    InputBoxInfo box;
    box.Inputs.BottomButtons = {{300020001, "OK", false, true}};
    const std::string boxScreen = box.ToJson();
    // The third argument of ChoiceReply becomes the reply's Inputs text.
    ASSERT_TRUE(input.FromJson(ChoiceReply(boxScreen, ChoicesOf(boxScreen).at(0), "1A2B3C4D")));
    EXPECT_EQ(input.BottomButtons, 300020001);
    EXPECT_EQ(input.Inputs, "1A2B3C4D");

    // The VIN tab's lookup is a bottom button of the selection, found by its label.
    VehicleSelectInfo vin;
    // The VIN lookup reuses the selection screen and adds a VINSelect tab whose bottom button is
    // found by its lowercase label.
    vin.FromJson(SelectionScreen());
    vin.VINSelect.Id = 102000000;
    vin.VINSelect.BottomButtons = {{100000201, "Look up", false, true}};
    const std::string vinScreen = vin.ToJson();
    const std::vector<ScreenChoice> vinChoices = ChoicesOf(vinScreen);
    const ScreenChoice* lookUp = FindChoice(vinChoices, "look up");
    ASSERT_NE(lookUp, nullptr);
    ASSERT_TRUE(input.FromJson(ChoiceReply(vinScreen, *lookUp, "5ADR15AB3CP000123")));
    EXPECT_EQ(input.Action, kActionPressed);
    EXPECT_EQ(input.BottomButtons, 100000201);
    EXPECT_EQ(input.Inputs, "5ADR15AB3CP000123");
}
