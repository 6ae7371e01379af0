// Styled texts, the message boxes and their replies, the function tabs,
// "back", and the engine reset that every return to vehicle selection runs.
#include "QLMDisplay.h"

#include "DisplayScale.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "StyledHtml.h"
#include "UIRecords.h"

#include <string>

namespace {

// The boxes that show one styled text, an optional picture and at most one button.
struct PlainBox {
    // Compared by string equality with the id ShowMessageBox receives; the first matching row
    // wins.
    const char* visualId;
    // A catalog text id that goes through StyledText, so it gets styles only where the startup
    // locale defines them.
    const char* textId;
    // Must never be null, because ShowMessageBox reads its first character before calling
    // PicturePath.
    const char* picture;  // empty for none
    // When present, the button is always labelled with text "0173".
    int button;           // -1 for none
};

// ShowMessageBox scans this table in order. An id that is not listed here and is not handled
// before the scan sends nothing. The waiting box is the only row without a button.
constexpr PlainBox kPlainBoxes[] = {
    {screen::kBoxWaiting, "017A", "", -1},
    {screen::kBoxNoSensorId, "0180", "", element::kBoxNoSensorIdBack},
    {screen::kBoxProgrammingFailed, "0182", "sensor.png", element::kBoxProgrammingFailedBack},
    {screen::kBoxPreparationFailed, "0174", "plc_red.png", element::kBoxPreparationFailedBack},
    {screen::kBoxNotConnected, "0175", "plc_red.png", element::kBoxNotConnectedBack},
    {screen::kBoxNotSupported, "0176", "plc_red.png", element::kBoxNotSupportedBack},
    {screen::kBoxStoredNotFound, "0177", "plc_red.png", element::kBoxStoredNotFoundBack},
    {screen::kBoxReadFailed, "0190", "plc_red.png", element::kBoxReadFailedBack},
    // The VIN refusals have no picture: the device pictures would suggest a connection fault.
    {screen::kBoxVinLength, "0195", "", element::kBoxVinLengthBack},
    {screen::kBoxVinCharacter, "0196", "", element::kBoxVinCharacterBack},
    {screen::kBoxVinCheckDigit, "0197", "", element::kBoxVinCheckDigitBack},
    {screen::kBoxVinUnknownMaker, "0198", "", element::kBoxVinUnknownMakerBack},
};

// The label of every box button is its text; boxes never focus or disable one.
UIButtonItem BoxButton(int id, const std::string& label) {
    return UIButtonItem{id, label, false, true};
}

// Up to this many sensors can be programmed with created IDs in one run.
constexpr int kMaxCreatedIds = 16;

}  // namespace

// Each engine part is reset only if it exists. Afterwards the flow mode is vehicle selection, so
// later box replies are routed as coming from that screen.
void QLMDisplay::ResetEngine() {
    if (activate_) activate_->Reset();
    if (program_) program_->Reset();
    if (communication_) communication_->Reset();
    flow_.flowMode = flow::kVehicleSelection;
    flow_.preparing = false;
}

// Passing displayScale_ makes the pixel sizes in the styles follow the display scale.
std::string QLMDisplay::StyledHtml(const std::string& text, const textcatalog::StyleList& styles) const {
    return RenderStyledHtml(text, styles, displayScale_);
}

// Without a style list for this id and locale, the plain catalog text is returned unchanged.
std::string QLMDisplay::StyledText(const std::string& textId) const {
    const textcatalog::StyleList* styles = textcatalog::StylesFor(textId, startup_.locale);
    if (styles == nullptr) return Text(textId);
    return StyledHtml(Text(textId), *styles);
}

// The favourite box is checked first because it is built from the current vehicle. The
// stored-results box is built inline with two buttons. Every other id goes through the table.
void QLMDisplay::ShowMessageBox(const std::string& visualId) {
    if (visualId == screen::kBoxFavourite) {
        ShowFavouriteBox();
        return;
    }
    MessageBoxModel box;
    box.VisualId = visualId;
    if (visualId == screen::kBoxStoredResults) {
        // The 35 px font size is scaled like every other size in these boxes.
        box.Message =
            "<html><body>\t\t<div style=\"text-align:left;font-family:Microsoft YaHei;color:white\">"
            "\t\t<p style=\"font-size:" +
            std::to_string(ScaledPixels(35, displayScale_)) + "px;line-height:100%\">" + Text("00C6") +
            "</p>\t\t</div></body></html>";
        box.BottomButtons = {BoxButton(element::kBoxStoredResultsClear, Text("0034")),
                             BoxButton(element::kBoxStoredResultsKeep, Text("0035"))};
        Send(MakeMessageBoxJson(box));
        return;
    }
    for (const PlainBox& plain : kPlainBoxes) {
        if (visualId != plain.visualId) continue;
        box.Message = StyledText(plain.textId);
        if (plain.picture[0] != '\0') box.FilePath = PicturePath(plain.picture);
        if (plain.button != -1) box.BottomButtons.push_back(BoxButton(plain.button, Text("0173")));
        Send(MakeMessageBoxJson(box));
        return;
    }
    // The found-sensors and ID confirmation boxes need their data: ShowFoundSensors, ConfirmId.
}

// Trace of the branches: count <= 0 shows "017B". flag 0 with a count of 1 to 16 shows the count
// with a program button. A nonzero flag with count 1 shows an empty message. Anything else, such
// as (0, 20) or (1, 10), shows "017E". StartCreated passes (0, device count). The programming
// replies pass (1, 10) and (1, 0).
void QLMDisplay::ShowFoundSensors(int flag, int count) {
    MessageBoxModel box;
    box.VisualId = screen::kBoxFoundSensors;
    // With no communication part, the single-sensor picture is used.
    const bool several = communication_ && communication_->GetIdCount() > 1;
    box.FilePath = PicturePath(several ? "program_mult.png" : "program.png");
    // All texts of this box share the line styles of "017B".
    const textcatalog::StyleList* styles = textcatalog::StylesFor("017B", startup_.locale);
    // Falls back to the unstyled text when "017B" has no styles in this locale.
    auto styled = [&](const std::string& text) { return styles ? StyledHtml(text, *styles) : text; };
    if (count <= 0) {
        box.Message = styled(Text("017B"));
    } else if (flag == 0 && count <= kMaxCreatedIds) {
        box.Message = styled(Text("017D") + std::to_string(count) + Text("017C"));
        box.BottomButtons.push_back(BoxButton(element::kBoxFoundProgram, Text("0171")));
    } else if (flag != 0 && count == 1) {
        box.Message.clear();
    } else {
        box.Message = styled(Text("017E"));
    }
    // The back button is always appended last, so the program button, when present, comes first.
    box.BottomButtons.push_back(BoxButton(element::kBoxFoundBack, Text("0173")));
    Send(MakeMessageBoxJson(box));
}

// Text "0181" must split into exactly two lines. Otherwise the message stays empty, but the box is
// still sent with both buttons.
void QLMDisplay::ConfirmId(const std::string& id, const std::string& formatName) {
    MessageBoxModel box;
    box.VisualId = screen::kBoxConfirmId;
    box.FilePath = PicturePath("sensor.png");
    const std::vector<std::string> lines = SplitLines(Text("0181"));
    if (lines.size() == 2) {
        // Computed once and reused for the first and last paragraphs. The ID itself is shown
        // larger, at 50 px, in orange.
        const std::string px20 = std::to_string(ScaledPixels(20, displayScale_));
        box.Message =
            "<html><body>\t\t<div style=\"text-align:left\">\t\t<p style=\"font-family:Microsoft YaHei;"
            "font-size:" +
            px20 + "px;color:white;line-height:25%\">" + lines[0] + "(" + formatName + ")" +
            "<br/></p>\t\t<p style=\"font-family:Microsoft YaHei;font-size:" +
            std::to_string(ScaledPixels(50, displayScale_)) + "px;color:#FF6600;line-height:35%\"><b>" + id +
            "<br/></b></p>\t\t<p style=\"font-family:Microsoft YaHei;font-size:" + px20 +
            "px;color:white\">" + lines[1] + "</p>\t\t</div></body></html>";
    }
    box.BottomButtons = {BoxButton(element::kBoxConfirmIdYes, Text("0171")),
                         BoxButton(element::kBoxConfirmIdNo, Text("0172"))};
    Send(MakeMessageBoxJson(box));
}

void QLMDisplay::ShowFavouriteBox() {
    // The box shows the brand, model and year of the current vehicle.
    const VehicleRecord& vehicle = CurrentVehicle();
    MessageBoxModel box;
    box.VisualId = screen::kBoxFavourite;
    box.Message =
        "<html><body>\t\t<div style=\"text-align:left;font-family:Microsoft YaHei;color:white\">"
        "\t\t<p style=\"font-size:" +
        std::to_string(ScaledPixels(35, displayScale_)) + "px;line-height:120%\"><b>" + Text("0183") +
        "</b></p>\t\t<p style=\"font-size:" + std::to_string(ScaledPixels(15, displayScale_)) + "px;\">" +
        Text("0164") + ": " + vehicle.Brand + "<br/>" + Text("0165") + ": " + vehicle.Model + "<br/>" +
        Text("0166") + ": " + vehicle.Year + "<br/></p>\t\t</div></body></html>";
    box.BottomButtons = {BoxButton(element::kBoxFavouriteYes, Text("0171")),
                         BoxButton(element::kBoxFavouriteNo, Text("0172"))};
    Send(MakeMessageBoxJson(box));
}

// One rule answers all five error boxes: the button says what failed, the
// flow mode says where the technician came from.
void QLMDisplay::OnErrorBoxReply(const UIACKData& reply) {
    // The mode is read once, before any handler runs, because handlers such as ResetEngine change
    // flowMode.
    const int mode = flow_.flowMode;
    if (reply.Action == kActionPressed) {
        switch (reply.BottomButtons) {
            // In vehicle selection the technician returns there. In any programming mode the
            // programming screen is shown. Otherwise the activation screen of the mode is shown.
            case element::kBoxNotConnectedBack:
                if (mode == flow::kVehicleSelection) {
                    ReturnToVehicleSelect();
                } else if (flow::IsMakeTreeProgramming(mode) || flow::IsOeProgramming(mode)) {
                    BackToProgramming();
                } else {
                    ShowActivationOfMode(false);
                }
                break;
            case element::kBoxReadFailedBack:
                ShowActivationOfMode(false);
                break;
            // These three always return to vehicle selection, whatever the mode.
            case element::kBoxPreparationFailedBack:
            case element::kBoxNotSupportedBack:
            case element::kBoxStoredNotFoundBack:
                ReturnToVehicleSelect();
                break;
            // Buttons of other boxes, such as the VIN refusals, are ignored here.
            default:
                break;
        }
    } else if (reply.Action == kActionBack) {
        // Reset and show selection directly. Modes not listed below leave the hardware back
        // without effect.
        if (mode == flow::kVehicleSelection) {
            ResetEngine();
            ShowVehicleSelect();
        } else if (mode == flow::kActivation) {
            ShowActivation();
        } else if (mode == flow::kOeActivation) {
            ShowOeActivation();
        } else if (flow::IsMakeTreeProgramming(mode) || flow::IsOeProgramming(mode)) {
            BackToProgramming();
        }
    }
}

// Every tab resets selectedRow to 0 before its screen is shown. False means the reply named no
// tab, so the caller goes on handling it.
bool QLMDisplay::HandleTabs(const UIACKData& reply) {
    switch (reply.TopButtons) {
        case element::kTabActivation:
            flow_.selectedRow = 0;
            ShowActivation();
            return true;
        case element::kTabProgramming:
            flow_.selectedRow = 0;
            // The mode has to be set before ShowProgramming, which sends nothing unless flowMode
            // is a programming mode. Held results select copy, and otherwise hand entry is
            // selected.
            flow_.flowMode = HoldsResults() ? flow::kProgramCopy : flow::kProgramManual;
            ShowProgramming();
            return true;
        case element::kTabGuide:
            flow_.selectedRow = 0;
            ShowGuide();
            return true;
        case element::kTabOeActivation:
            flow_.selectedRow = 0;
            ShowOeActivation();
            return true;
        case element::kTabOeProgramming:
            flow_.selectedRow = 0;
            flow_.flowMode = HoldsResults() ? flow::kOeProgramCopy : flow::kOeProgramManual;
            ShowProgramming();
            return true;
        case element::kTabSupportList:
            flow_.selectedRow = 0;
            ShowSupportList();
            return true;
        default:
            return false;
    }
}

// A tab of the other family is not on the screen the reply answers.
bool QLMDisplay::HandleScreenTabs(const UIACKData& reply, bool oe) {
    // Example: with oe true, kTabActivation is neither an OE tab nor handled, so the result is
    // false.
    const int tab = reply.TopButtons;
    const bool makeTreeTab =
        tab == element::kTabActivation || tab == element::kTabProgramming || tab == element::kTabGuide;
    const bool oeTab = tab == element::kTabOeActivation || tab == element::kTabOeProgramming ||
                       tab == element::kTabSupportList;
    if (oe ? !oeTab : !makeTreeTab) return false;
    return HandleTabs(reply);
}

void QLMDisplay::GoBack() {
    // The flag is cleared first so that the next back from the list leads to vehicle selection.
    if (flow_.fromSupportList) {
        flow_.fromSupportList = false;
        ShowSupportList();
        return;
    }
    ReturnToVehicleSelect();
}

void QLMDisplay::ShowActivation() {
    // Held results choose the results screen; without them the guide is shown.
    if (HoldsResults()) {
        ShowActivationResults();
    } else {
        ShowActivationGuide();
    }
}

void QLMDisplay::ShowOeActivation() {
    if (HoldsResults()) {
        ShowOeActivationResults();
    } else {
        ShowOeActivationGuide();
    }
}

// Outside the programming modes nothing is shown, so callers may use this from any box reply.
void QLMDisplay::BackToProgramming() {
    if (flow::IsMakeTreeProgramming(flow_.flowMode) || flow::IsOeProgramming(flow_.flowMode))
        ShowProgramming();
}
