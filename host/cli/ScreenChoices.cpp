/*
 * Turns one UI message into a flat list of answers a technician can give, prints that list
 * numbered, matches typed text to an entry, and builds the JSON reply for a chosen entry, for
 * back, or for a shown progress update. ChoicesOf reads the message once as a base record to learn
 * its UIType, then again as that screen's own record, and appends entries in display order. Each
 * entry keeps the reply field that will carry its id. Every reply echoes the UIType and VisualId
 * of the message passed in, so callers hand the same message text to ChoicesOf and to the reply
 * builders.
 */
#include "ScreenChoices.h"

#include "ScreenText.h"
#include "UIRecords.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

using Field = ScreenChoice::Field;

// Labels may carry markup, and PlainTextOfHtml can leave line feeds in them. Those are turned into
// spaces so each choice fits on one line of DescribeChoices; for example "Front<br>Left" becomes
// "Front Left".
void Add(std::vector<ScreenChoice>& out, Field field, int id, const std::string& label, bool enabled = true) {
    std::string text = PlainTextOfHtml(label);
    std::replace(text.begin(), text.end(), '\n', ' ');
    out.push_back(ScreenChoice{field, id, text, enabled});
}

// Each button keeps its own Enable flag as the choice's enabled state; focus is not carried over.
void AddButtons(std::vector<ScreenChoice>& out, Field field, const UIButtonList& buttons) {
    for (const UIButtonItem& b : buttons) Add(out, field, b.Id, b.Label, b.Enable);
}

// The result of FromJson is not checked here; ChoicesOf has already checked that the message
// parses as a base record.
template <typename Record>
Record Read(const std::string& message) {
    Record record;
    record.FromJson(message);
    return record;
}

// Compares two texts without regard to case, byte by byte. Each byte goes through unsigned char
// because std::tolower is undefined for negative char values. Texts of different lengths are never
// equal.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Parses the message only to copy its UIType and VisualId, so the reply names the screen it
// answers.
UIACKData ReplyTo(const std::string& message) {
    UIBaseData screen;
    screen.FromJson(message);
    UIACKData reply;
    reply.UIType = screen.UIType;
    reply.VisualId = screen.VisualId;
    return reply;
}

// Gives the word DescribeChoices prints for each reply field. The empty string after the switch is
// reached only for a value outside the enum.
const char* FieldName(Field field) {
    switch (field) {
    case Field::Buttons: return "item";
    case Field::TopButtons: return "tab";
    case Field::BottomButtons: return "button";
    case Field::SubButtons: return "mode";
    case Field::Items: return "area";
    }
    return "";
}

}  // namespace

// Strips spaces, tabs, carriage returns and line feeds from both ends; for example "  Yes\r\n"
// gives "Yes". Empty or all-blank text gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<ScreenChoice> ChoicesOf(const std::string& message) {
    std::vector<ScreenChoice> out;
    UIBaseData base;
    // Text that does not parse as a base UI record yields no choices.
    if (!base.FromJson(message)) return out;
    const std::string& type = base.UIType;
    if (type == "VehicleSelect") {
        const auto s = Read<VehicleSelectInfo>(message);
        AddButtons(out, Field::TopButtons, s.TopButtons);
        for (const UITextItem& area : s.SellArea) Add(out, Field::Items, area.Id, area.Label);
        // Items of both the make page and the OE page become Buttons choices labelled "Title:
        // Label", with "-" for an empty label; for example Title "Make" with no label shows "Make:
        // -".
        for (const UISelectInfo* page : {&s.ManualSelect, &s.OESelect}) {
            for (const UISelectItem& item : page->Items) {
                Add(out, Field::Buttons, item.Id, item.Title + ": " + (item.Label.empty() ? "-" : item.Label),
                    item.Enable);
            }
        }
        // The bottom buttons of all three pages come after all content, in the order make, VIN,
        // OE.
        AddButtons(out, Field::BottomButtons, s.ManualSelect.BottomButtons);
        // The VIN lookup: the text of a preceding "input" line goes with it.
        AddButtons(out, Field::BottomButtons, s.VINSelect.BottomButtons);
        AddButtons(out, Field::BottomButtons, s.OESelect.BottomButtons);
    } else if (type == "BlockSelect") {
        const auto s = Read<BlockSelectInfo>(message);
        for (const UITextItem& item : s.Items) Add(out, Field::Buttons, item.Id, item.Label);
        AddButtons(out, Field::BottomButtons, s.BottomButtons);
    } else if (type == "MessageBox") {
        AddButtons(out, Field::BottomButtons, Read<MessageBoxInfo>(message).BottomButtons);
    } else if (type == "HelpMessage") {
        AddButtons(out, Field::BottomButtons, Read<HelpMessageInfo>(message).BottomButtons);
    } else if (type == "InputBox") {
        // An input box keeps its buttons inside its Inputs record, not at the top level.
        AddButtons(out, Field::BottomButtons, Read<InputBoxInfo>(message).Inputs.BottomButtons);
    } else if (type == "Progress") {
        AddButtons(out, Field::BottomButtons, Read<ProgressInfo>(message).BottomButtons);
    } else if (type == "ActiveSensor") {
        const auto s = Read<ActiveSensorInfo>(message);
        AddButtons(out, Field::TopButtons, s.TopButtons);
        for (const ActivateWheelItem& w : s.Items) {
            // Active-sensor wheels use WheelPos itself as the id. Program-sensor wheels below use
            // their own Id but are still labelled by WheelPos.
            Add(out, Field::Buttons, w.WheelPos, "wheel " + std::to_string(w.WheelPos));
        }
        AddButtons(out, Field::BottomButtons, s.BottomButtons);
    } else if (type == "ProgramSensor") {
        const auto s = Read<ProgramSensorInfo>(message);
        AddButtons(out, Field::TopButtons, s.TopButtons);
        AddButtons(out, Field::SubButtons, s.SubButtons);
        for (const ProgramWheelItem& w : s.Items) {
            Add(out, Field::Buttons, w.Id, "wheel " + std::to_string(w.WheelPos));
        }
        AddButtons(out, Field::BottomButtons, s.BottomButtons);
    } else if (type == "StudyGuide") {
        const auto s = Read<StudyGuideInfo>(message);
        AddButtons(out, Field::TopButtons, s.TopButtons);
        for (const UIGuideItem& item : s.Items) Add(out, Field::Buttons, item.Id, item.Label);
        AddButtons(out, Field::BottomButtons, s.BottomButtons);
    } else if (type == "SupportVehicle") {
        const auto s = Read<SupportVehicleInfo>(message);
        AddButtons(out, Field::TopButtons, s.TopButtons);
        for (const UIVehicleItem& v : s.Items) {
            Add(out, Field::Buttons, v.Id, v.Brand + " " + v.Model + " " + v.Year);
        }
        AddButtons(out, Field::BottomButtons, s.BottomButtons);
    } else if (type == "Picture") {
        AddButtons(out, Field::BottomButtons, Read<PictureInfo>(message).BottomButtons);
    }
    // An unknown UIType falls through every branch and yields an empty list.
    return out;
}

std::string DescribeChoices(const std::vector<ScreenChoice>& choices) {
    std::ostringstream out;
    // An empty list still yields a line, so the console always shows the choices section.
    if (choices.empty()) return "Choices: none\n";
    out << "Choices:\n";
    int number = 0;
    for (const ScreenChoice& c : choices) {
        // Numbering starts at 1 through the pre-increment; for example the second choice, a
        // disabled bottom button with id 7, prints "  2) button [7] OK (disabled)".
        out << "  " << ++number << ") " << FieldName(c.field) << " [" << c.id << "] " << c.label
            << (c.enabled ? "" : " (disabled)") << '\n';
    }
    return out.str();
}

// Runs two passes: all labels first, then all ids. So for the text "12", a choice labelled "12"
// wins over a choice whose id is 12. Disabled choices never match. The pointer returned points
// into the vector and stays usable only while that vector is unchanged.
const ScreenChoice* FindChoice(const std::vector<ScreenChoice>& choices, const std::string& text) {
    const std::string wanted = Trimmed(text);
    if (wanted.empty()) return nullptr;
    for (const ScreenChoice& c : choices) {
        if (c.enabled && SameText(Trimmed(c.label), wanted)) return &c;
    }
    for (const ScreenChoice& c : choices) {
        if (c.enabled && std::to_string(c.id) == wanted) return &c;
    }
    return nullptr;
}

std::string ChoiceReply(const std::string& message, const ScreenChoice& choice, const std::string& inputs) {
    UIACKData reply = ReplyTo(message);
    // Sales-region choices (Items) send the selection-changed action; every other field sends a
    // press.
    reply.Action = choice.field == Field::Items ? kActionSelectionChanged : kActionPressed;
    switch (choice.field) {
    case Field::Buttons:
        reply.Buttons = choice.id;
        // Only list screens send the pressed entry's text along with its id.
        if (reply.UIType == "BlockSelect") reply.BtnText = choice.label;
        break;
    case Field::TopButtons: reply.TopButtons = choice.id; break;
    case Field::BottomButtons: reply.BottomButtons = choice.id; break;
    case Field::SubButtons: reply.SubButtons = choice.id; break;
    case Field::Items: reply.Items = choice.id; break;
    }
    // inputs is copied on every reply; it is empty by default.
    reply.Inputs = inputs;
    return reply.ToJson();
}

// Back and progress-shown replies carry only the echoed screen identity and their action; no id
// field is set.
std::string BackReply(const std::string& message) {
    UIACKData reply = ReplyTo(message);
    reply.Action = kActionBack;
    return reply.ToJson();
}

std::string ProgressShownReply(const std::string& message) {
    UIACKData reply = ReplyTo(message);
    reply.Action = kActionProgressShown;
    return reply.ToJson();
}
