/*
 * Renders one UI message as plain text for a terminal. DescribeScreen parses the message as a base
 * record for its type, id and title, then parses it again as the record of its UIType and writes
 * that screen's lists, message texts, progress and button rows. PlainTextOfHtml turns the
 * markup-bearing texts into plain lines. The small helpers write the pieces several screens share:
 * button rows with their flags, indented text blocks and select pages. An unknown type still gets
 * the header and title, followed by a note.
 */
#include "ScreenText.h"

#include "UIRecords.h"

#include <memory>
#include <sstream>

namespace {

// Lowercases ASCII letters only and leaves every other byte as it is, independent of the locale.
std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

// Tags that end a line of text when rendered.
bool BreaksLine(const std::string& tag) {
    // The caller has already cut attributes off, so only the tag name is compared, without regard
    // to case. "br/" covers "<br/>" written without a space. Opening "<p>" or "<div>" adds no
    // break; only their closing tags do.
    const std::string name = Lower(tag);
    return name == "br" || name == "br/" || name == "/p" || name == "/div" || name == "/li" || name == "/tr";
}

// Decodes the named entities listed here and the numeric "#39". Any other entity is written back
// verbatim, so "copy" yields "&copy;".
void AppendEntity(const std::string& entity, std::string& out) {
    if (entity == "amp") out += '&';
    else if (entity == "lt") out += '<';
    else if (entity == "gt") out += '>';
    else if (entity == "quot") out += '"';
    else if (entity == "apos" || entity == "#39") out += '\'';
    else if (entity == "nbsp") out += ' ';
    else out += "&" + entity + ";";
}

// Writes each line of text with the prefix in front. Empty text writes nothing, and a final line
// feed does not produce an extra empty line.
void Indent(std::ostringstream& out, const std::string& text, const char* prefix) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) out << prefix << line << '\n';
}

// The focus mark comes before the disabled note; for example a focused, disabled button gets " *
// (disabled)".
std::string Flags(bool enable, bool focus) {
    std::string flags;
    if (focus) flags += " *";
    if (!enable) flags += " (disabled)";
    return flags;
}

// An empty list writes nothing, not even its heading. A non-empty list writes all of its buttons
// on a single line.
void Buttons(std::ostringstream& out, const char* heading, const UIButtonList& buttons) {
    if (buttons.empty()) return;
    out << heading << ":";
    for (const UIButtonItem& b : buttons) out << "  [" << b.Id << "] " << b.Label << Flags(b.Enable, b.Focus);
    out << '\n';
}

// Entries show "-" for an empty label. Focus is never shown for select items.
void SelectInfo(std::ostringstream& out, const char* heading, const UISelectInfo& info) {
    out << heading << " [" << info.Id << "]\n";
    for (const UISelectItem& item : info.Items) {
        out << "  [" << item.Id << "] " << item.Title << ": "
            << (item.Label.empty() ? "-" : item.Label) << Flags(item.Enable, false) << '\n';
    }
    Buttons(out, "  buttons", info.BottomButtons);
}

// The VIN page, where the area offers one (its id is -1 where it does not).
void VinInfo(std::ostringstream& out, const UIInputInfo& info) {
    if (info.Id == -1) return;
    // Shows the VIN already filled in, or "-" when there is none.
    out << "By VIN [" << info.Id << "] " << info.Label << "\n  VIN: "
        << (info.DefaultValue.empty() ? "-" : info.DefaultValue) << "  (type \"input VIN\", then the button)\n";
    Buttons(out, "  buttons", info.BottomButtons);
}

// Writes only the tab row shared by the sensor, guide and vehicle-list screens; each caller writes
// the rest itself.
void SensorBase(std::ostringstream& out, const SensorBaseInfo& screen) {
    Buttons(out, "Tabs", screen.TopButtons);
}

// The parse result is not checked; DescribeScreen has already checked that the text parses as a
// base record.
template <typename Record>
std::unique_ptr<Record> Read(const std::string& message) {
    auto record = std::make_unique<Record>();
    record->FromJson(message);
    return record;
}

}  // namespace

// Makes a single pass over the text. Tags are dropped, and a tag that BreaksLine accepts becomes a
// line feed. Entities are decoded, tabs removed and other bytes copied. The result is then folded
// line by line.
std::string PlainTextOfHtml(const std::string& html) {
    std::string text;
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const std::size_t end = html.find('>', i);
            // A '<' with no closing '>' ends the scan, so everything from it onward is dropped.
            if (end == std::string::npos) break;
            std::string tag = html.substr(i + 1, end - i - 1);
            while (!tag.empty() && tag.front() == ' ') tag.erase(0, 1);
            // Leading spaces are stripped first, so "< br >" still yields the name "br". The name
            // ends at the first space, which drops attributes such as class="x".
            const std::size_t space = tag.find(' ');
            if (BreaksLine(tag.substr(0, space))) text += '\n';
            i = end + 1;
        } else if (c == '&') {
            const std::size_t end = html.find(';', i);
            // An entity name may be at most seven characters long; "&nbsp;" spans five. A '&'
            // whose ';' is further away, or missing, is copied as an ordinary character.
            if (end == std::string::npos || end - i > 8) {
                text += c;
                ++i;
                continue;
            }
            AppendEntity(html.substr(i + 1, end - i - 1), text);
            i = end + 1;
        } else if (c == '\t') {
            // Tabs are removed outright rather than turned into spaces.
            ++i;
        } else {
            text += c;
            ++i;
        }
    }
    // Fold blank lines and trim the ends.
    std::string folded;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // Lines made only of spaces are skipped, and the rest are joined with single line feeds.
        // For example "a\n\n  \nb" becomes "a\nb". Spaces inside kept lines stay.
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (!folded.empty()) folded += '\n';
        folded += line;
    }
    return folded;
}

std::string DescribeScreen(const std::string& message) {
    UIBaseData base;
    // Only a base parse failure gets this line; valid JSON of any other shape still gets the
    // header below.
    if (!base.FromJson(message)) return "(not a UI message: the text is not JSON)\n";

    std::ostringstream out;
    // An empty UIType prints as "?"; for example "== MessageBox 12 ==".
    out << "== " << (base.UIType.empty() ? "?" : base.UIType) << " " << base.VisualId << " ==\n";
    if (!base.Title.empty()) out << "Title: " << PlainTextOfHtml(base.Title) << '\n';

    const std::string& type = base.UIType;
    if (type == "VehicleSelect") {
        auto s = Read<VehicleSelectInfo>(message);
        Buttons(out, "Tabs", s->TopButtons);
        // The sales-area line is written even when the list is empty.
        out << "Sales areas:";
        for (const UITextItem& area : s->SellArea) out << "  [" << area.Id << "] " << area.Label;
        out << "\nCurrent sales area: " << s->CurrentSellArea << '\n';
        SelectInfo(out, "By make", s->ManualSelect);
        VinInfo(out, s->VINSelect);
        SelectInfo(out, "By OE part", s->OESelect);
    } else if (type == "BlockSelect") {
        auto s = Read<BlockSelectInfo>(message);
        int n = 0;
        // List entries are numbered from 1. ChoicesOf lists BlockSelect items first, so these
        // numbers match the first choice numbers of DescribeChoices.
        for (const UITextItem& item : s->Items) out << "  " << ++n << ". [" << item.Id << "] " << item.Label << '\n';
        if (n == 0) out << "  (no choices)\n";
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "MessageBox") {
        auto s = Read<MessageBoxInfo>(message);
        Indent(out, PlainTextOfHtml(s->Message), "  ");
        if (!s->FilePath.empty()) out << "Picture: " << s->FilePath << '\n';
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "HelpMessage") {
        auto s = Read<HelpMessageInfo>(message);
        Indent(out, PlainTextOfHtml(s->Message), "  ");
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "InputBox") {
        auto s = Read<InputBoxInfo>(message);
        Indent(out, PlainTextOfHtml(s->Message), "  ");
        // The allowed range is printed as given, followed by the Hex and Dec fields of the record.
        out << "Input [" << s->Inputs.Id << "] up to " << s->Inputs.InputLength << " characters, "
            << s->Inputs.MinValue << " .. " << s->Inputs.MaxValue << " (" << s->Hex << " / " << s->Dec << ")\n";
        Buttons(out, "Buttons", s->Inputs.BottomButtons);
    } else if (type == "Progress") {
        auto s = Read<ProgressInfo>(message);
        Indent(out, PlainTextOfHtml(s->Message), "  ");
        out << "Progress: " << s->Progress << " / " << s->MaxValue << '\n';
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "ActiveSensor") {
        auto s = Read<ActiveSensorInfo>(message);
        SensorBase(out, *s);
        for (const UIMessageItem& step : s->Message) {
            out << "  Step " << step.Id << ": ";
            std::string text = PlainTextOfHtml(step.Label);
            // Each step's text is flattened to one line so it stays beside its step number.
            for (char& c : text) if (c == '\n') c = ' ';
            out << text << (step.FilePath.empty() ? "" : " [" + step.FilePath + "]") << '\n';
        }
        for (const ActivateWheelItem& w : s->Items) {
            // "-" stands for a wheel that has no read sensor id yet.
            out << "  [" << w.Id << "] wheel " << w.WheelPos << ": " << (w.ActivateId.empty() ? "-" : w.ActivateId)
                << "  " << w.SensorFreq << "  " << w.SensorPress << "  " << w.SensorTemprature << "  "
                << w.SensorBs << '\n';
        }
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "ProgramSensor") {
        auto s = Read<ProgramSensorInfo>(message);
        SensorBase(out, *s);
        Buttons(out, "Modes", s->SubButtons);
        for (const ProgramWheelItem& w : s->Items) {
            out << "  [" << w.Id << "] wheel " << w.WheelPos << ": new " << (w.ProgramId.empty() ? "-" : w.ProgramId)
                << ", read " << (w.ActivateId.empty() ? "-" : w.ActivateId) << '\n';
        }
        // The created-ID line appears only when the list has entries.
        if (!s->AutomaticId.empty()) {
            out << "Created IDs:";
            for (const std::string& id : s->AutomaticId) out << ' ' << id;
            out << '\n';
        }
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "StudyGuide") {
        auto s = Read<StudyGuideInfo>(message);
        SensorBase(out, *s);
        Indent(out, PlainTextOfHtml(s->ComponentInfo), "  ");
        // SubTitle is printed as it stands, without markup removal.
        if (!s->SubTitle.empty()) out << s->SubTitle << '\n';
        for (const UIGuideItem& item : s->Items) out << "  [" << item.Id << "] " << item.Label << '\n';
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "SupportVehicle") {
        auto s = Read<SupportVehicleInfo>(message);
        SensorBase(out, *s);
        int n = 0;
        for (const UIVehicleItem& v : s->Items) {
            out << "  " << ++n << ". [" << v.Id << "] " << v.Brand << " " << v.Model << " " << v.Year << '\n';
        }
        Buttons(out, "Buttons", s->BottomButtons);
    } else if (type == "Picture") {
        auto s = Read<PictureInfo>(message);
        for (const UIPictureItem& p : s->Items) out << "  " << p.FilePath << " [" << p.Message << "]\n";
        Buttons(out, "Buttons", s->BottomButtons);
    } else {
        // Unknown types still keep the header and title written above.
        out << "(unknown screen type)\n";
    }
    return out.str();
}
