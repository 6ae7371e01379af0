// The relearn guide of a make-tree vehicle, its learn texts, and the list of
// vehicles an OE part fits, from which a vehicle opens as a make-tree vehicle.
//
// Relearn procedures are not in the menus: a vehicle record names them by
// learn text id ("SelfLearn", "StaticLearn"), and one general procedure is
// shown for every vehicle.
#include "QLMDisplay.h"

#include "DisplayScale.h"
#include "LearnManager.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <string>

namespace {

bool Names(const std::string& learnId) {
    return learnId != "None" && learnId != "NONE";
}

}  // namespace

void QLMDisplay::ShowGuide() {
    const VehicleRecord& vehicle = CurrentVehicle();
    auto px = [this](int size) { return std::to_string(ScaledPixels(size, displayScale_)); };
    auto learnText = [this](const std::string& id) {
        return learn_ != nullptr ? learn_->GetLearnText(id) : std::string();
    };

    StudyGuideModel& model = guide_;
    model.VisualId = screen::kGuide;
    model.Title = flow_.vehiclePath;
    model.WheelSelect = true;
    model.WheelType = static_cast<int>(WheelLayoutOf(vehicle));
    model.ColumnWidthRatio.clear();
    model.TopButtons = {UIButtonItem{element::kTabActivation, Text("0145"), false, true},
                        UIButtonItem{element::kTabProgramming, Text("016D"), false, true},
                        UIButtonItem{element::kTabGuide, Text("016A"), true, true}};
    model.BottomButtons = {UIButtonItem{element::kButtonGuideBack, Text("0173"), false, true}};
    model.SubTitle = Text("016A");
    // The sensor card: what the technician needs at the wheel.
    model.ComponentInfo =
        "<p style=\"font-family:Microsoft Yahei;color:white;font-size:" + px(25) + "px;margin-left:" + px(1) +
        "px;margin-top:" + px(50) + "px\">\t\t\t<b>" + Text("0188") +
        "\t\t</p>\t\t<p style=\"font-family:Microsoft Yahei;color:white;font-size:" + px(15) +
        "px;margin-left:" + px(1) + "px\">\t\t\t" + Text("0189") + vehicle.Maker + "<br>\t\t\t" +
        Text("018A") + vehicle.Freq + "<br>\t\t\t" + Text("018B") + vehicle.OECode + "<br>\t\t\t" +
        Text("018C") + vehicle.PriCode + "<br>\t\t\t" + Text("018D") + vehicle.Torque + "\t\t</p>";
    model.Items = {
        UIGuideItem{element::kGuideGeneral, Text("00E8"), learnText(textcatalog::kGeneralLearnText)}};
    if (Names(vehicle.SelfLearn)) {
        model.Items.push_back(
            UIGuideItem{element::kGuideSelfLearn, Text("00E6"), learnText(vehicle.SelfLearn)});
    }
    if (Names(vehicle.StaticLearn)) {
        model.Items.push_back(
            UIGuideItem{element::kGuideStaticLearn, Text("00E7"), learnText(vehicle.StaticLearn)});
    }
    flow_.flowMode = flow::kGuide;
    Send(MakeStudyGuideJson(model));
}

void QLMDisplay::ShowLearnHelp(const std::string& learnText) {
    HelpMessageModel model;
    model.VisualId = screen::kLearnHelp;
    model.Message = learnText;
    Send(MakeHelpMessageJson(model));
}

void QLMDisplay::ShowSupportList() {
    SupportVehicleModel& model = supportList_;
    model.VisualId = screen::kSupportList;
    model.Title = flow_.vehiclePath;
    model.WheelSelect = true;
    model.WheelType = 4;
    model.ColumnWidthRatio = {25, 25, 50};
    model.TopButtons = {UIButtonItem{element::kTabOeActivation, Text("0145"), false, true},
                        UIButtonItem{element::kTabOeProgramming, Text("016D"), false, true},
                        UIButtonItem{element::kTabSupportList, Text("016B"), true, true}};
    model.BottomButtons = {UIButtonItem{element::kButtonSupportOpen, Text("016C"), false, true},
                           UIButtonItem{element::kButtonSupportBack, Text("0173"), false, true}};
    model.Items.clear();
    // Each row's record is looked up in a scratch record; the current vehicle stays.
    VehicleRecord& current = CurrentVehicle();
    const VehicleRecord kept = current;
    for (const MenuEntry& entry : partVehicles_) {
        current = VehicleRecord{};
        if (menus_ != nullptr) menus_->FindOeVehicle(entry.id, true);
        model.Items.push_back(UIVehicleItem{entry.id, current.Brand, current.Model, current.Year});
    }
    current = kept;
    if (!partVehicles_.empty()) Selection().supportIndex = partVehicles_.front().id;
    flow_.flowMode = flow::kSupportList;
    Send(MakeSupportVehicleJson(model));
}

void QLMDisplay::OnGuideReply(const UIACKData& reply) {
    if (reply.Action == kActionBack) {
        GoBack();
        return;
    }
    if (reply.Action != kActionPressed) return;
    if (HandleScreenTabs(reply, false)) return;
    if (reply.Buttons != -1) {
        // Only the procedures the guide listed can be opened.
        for (const UIGuideItem& topic : guide_.Items) {
            if (topic.Id == reply.Buttons) {
                ShowLearnHelp(topic.Value);
                return;
            }
        }
        return;
    }
    if (reply.BottomButtons == element::kButtonGuideBack) GoBack();
}

void QLMDisplay::OnLearnHelpReply(const UIACKData& reply) {
    if (reply.Action != kActionBack) return;
    // Without a vehicle on screen the help answered a confirm of a vehicle without sensors.
    if (flow_.flowMode != flow::kVehicleSelection) {
        ShowGuide();
    } else {
        ShowVehicleSelect();
    }
}

void QLMDisplay::OnSupportListReply(const UIACKData& reply) {
    if (reply.Action == kActionBack) {
        ResetEngine();
        ShowVehicleSelect();
        return;
    }
    if (reply.Action != kActionPressed) return;
    if (HandleScreenTabs(reply, true)) return;
    if (reply.Buttons != -1) {
        for (const UIVehicleItem& row : supportList_.Items) {
            if (row.Id == reply.Buttons) Selection().supportIndex = row.Id;
        }
    }
    if (reply.BottomButtons == element::kButtonSupportBack) {
        ReturnToVehicleSelect();
        return;
    }
    if (reply.BottomButtons != element::kButtonSupportOpen || menus_ == nullptr) return;

    SelectionState& selection = Selection();
    // The engine keeps the protocol of the part's first vehicle; only the
    // vehicle, its names, ids and title change.
    if (!menus_->FindOeVehicle(selection.supportIndex, true)) return;
    flow_.fromSupportList = true;
    const VehicleRecord& vehicle = CurrentVehicle();
    selection.makeName = vehicle.Brand;
    selection.modelName = vehicle.Model;
    selection.yearName = vehicle.Year;
    // The make-tree ids name the vehicle's stored results; names not in the tree keep the old ids.
    menus_->FindIdsByNames(selection.makeName, selection.modelName, selection.yearName);
    flow_.flowMode = flow::kActivation;
    flow_.selectedRow = 0;
    flow_.vehiclePath = vehicle.Brand + ">" + vehicle.Model + ">" + vehicle.Year;
    ShowActivation();
}
