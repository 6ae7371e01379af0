// Programming replacement sensors through the device, in three modes: an ID
// typed by hand, the ID read at the chosen wheel, or IDs the device creates.
//
// A run: the ID is confirmed (or the found sensors are counted), the waiting
// box covers the first exchange, then each Action 1 of the progress screen
// polls the device once until the operation ends. flowMode keeps the mode
// (2-4 make tree, 7-9 OE) through all boxes of the run, and selectedRow the
// wheel whose row receives the programmed ID.
#include "QLMDisplay.h"

#include "ScreenIds.h"
#include "SelectionState.h"
#include "SensorIdText.h"
#include "UIRecords.h"

#include <string>

namespace {

// The ids of one programming screen: make tree or OE.
struct ProgrammingIds {
    const char* visualId;
    int tabs[3];
    const char* tabTexts[3];
    int subButtons[3];  // hand entry, copy, created IDs
    int actionButtons[3];
    int back;
    int firstMode;  // flowMode of hand entry; copy and created IDs follow
};

constexpr ProgrammingIds kMakeTreeProgramming{
    screen::kProgramming,
    {element::kTabActivation, element::kTabProgramming, element::kTabGuide},
    {"0145", "016D", "016A"},
    {element::kSubManualId, element::kSubCopyId, element::kSubCreatedIds},
    {element::kButtonProgramManual, element::kButtonProgramCopy, element::kButtonProgramCreated},
    element::kButtonProgrammingBack,
    flow::kProgramManual};

constexpr ProgrammingIds kOeProgramming{
    screen::kOeProgramming,
    {element::kTabOeActivation, element::kTabOeProgramming, element::kTabSupportList},
    {"0145", "016D", "016B"},
    {element::kSubOeManualId, element::kSubOeCopyId, element::kSubOeCreatedIds},
    {element::kButtonOeProgramManual, element::kButtonOeProgramCopy, element::kButtonOeProgramCreated},
    element::kButtonOeProgrammingBack,
    flow::kOeProgramManual};

constexpr const char* kSubButtonTexts[3] = {"00AE", "00B0", "00AF"};

bool IsHex(const std::string& format) {
    return format == "Hex";
}

// The largest ID the entry box accepts for an ID length.
const char* MaxIdValue(int idLength) {
    if (idLength == 6) return "0xFFFFFF";
    if (idLength == 7) return "0xFFFFFFF";
    return "0xFFFFFFFF";
}

}  // namespace

void QLMDisplay::ShowProgramming(const std::list<std::string>& createdIds) {
    const int mode = flow_.flowMode;
    const bool oe = flow::IsOeProgramming(mode);
    if (!oe && !flow::IsMakeTreeProgramming(mode)) return;
    const ProgrammingIds& ids = oe ? kOeProgramming : kMakeTreeProgramming;
    const int modeIndex = mode - ids.firstMode;  // 0 hand entry, 1 copy, 2 created IDs
    const bool copy = modeIndex == 1;

    ProgramSensorModel& model = oe ? oeProgramming_ : programming_;
    model.VisualId = ids.visualId;
    model.Title = flow_.vehiclePath;
    model.WheelSelect = true;
    model.WheelType = oe ? 4 : static_cast<int>(WheelLayoutOf(CurrentVehicle()));
    model.ColumnWidthRatio = copy ? std::list<int>{20, 40, 40} : std::list<int>{30, 70};
    model.Items.clear();
    for (const WheelRecord* wheel : LayoutWheels()) {
        ProgramWheelItem row;
        row.Id = wheel->nameTextId;
        row.WheelPos = wheel->position;
        row.SensorState = true;
        row.ProgramId = modeIndex == 0 ? wheel->manualId : wheel->cloneId;
        row.ActivateId = wheel->sensorId;
        model.Items.push_back(row);
    }
    model.TopButtons.clear();
    model.SubButtons.clear();
    for (int k = 0; k < 3; ++k) {
        model.TopButtons.push_back(UIButtonItem{ids.tabs[k], Text(ids.tabTexts[k]), k == 1, true});
        model.SubButtons.push_back(
            UIButtonItem{ids.subButtons[k], Text(kSubButtonTexts[k]), k == modeIndex, true});
    }
    model.BottomButtons = {UIButtonItem{ids.actionButtons[modeIndex], Text("0171"), false, true},
                           UIButtonItem{ids.back, Text("0173"), false, true}};
    model.AutomaticId = modeIndex == 2 ? createdIds : std::list<std::string>{};
    Send(MakeProgramSensorJson(model));
}

void QLMDisplay::AskForId() {
    const int idLength = CurrentVehicle().IDLen;
    InputBoxModel box;
    box.VisualId = screen::kSensorIdEntry;
    box.Message = Text("00B3") + std::to_string(idLength) + Text("00EA");
    box.Hex = Text("018E");
    box.Dec = Text("018F");
    box.Inputs.Id = element::kInputSensorId;
    box.Inputs.InputLength = idLength;
    box.Inputs.MinValue = "0x0";
    box.Inputs.MaxValue = MaxIdValue(idLength);
    box.Inputs.BottomButtons = {UIButtonItem{element::kButtonInputConfirm, Text("0171"), true, true}};
    Send(MakeInputBoxJson(box));
}

void QLMDisplay::StartCreated() {
    if (!communication_) return;
    ShowMessageBox(screen::kBoxWaiting);
    communication_->SetMode(CommunicationManager::kModeCreate);
    communication_->BeginOperation();
    // The first step asks the device for the sensors in range; its count tells the outcome.
    communication_->RunOperation();
    std::list<std::string> ids;
    const int count = communication_->GetIds(false, ids);
    ShowFoundSensors(0, count);
}

void QLMDisplay::ShowProgrammingProgress(int progress) {
    ProgressModel& model = programmingProgress_;
    const bool several = communication_ && communication_->GetIdCount() > 1;
    model.VisualId = screen::kProgrammingProgress;
    model.Title.clear();
    model.FilePath = PicturePath(several ? "programming_mult.gif" : "programming.gif");
    model.Message = StyledText("0179");
    model.Progress = progress;
    model.MaxValue = 100;
    model.BottomButtons = {UIButtonItem{element::kButtonProgressCancel, Text("0172"), false, true}};
    Send(MakeProgressJson(model));
}

void QLMDisplay::CancelOnDevice() {
    // Whether the device acknowledges or not, the technician goes back.
    if (communication_) communication_->Cancel();
    BackToProgramming();
}

void QLMDisplay::OnProgrammingReply(const UIACKData& reply) {
    OnAnyProgrammingReply(reply, false);
}

void QLMDisplay::OnOeProgrammingReply(const UIACKData& reply) {
    OnAnyProgrammingReply(reply, true);
}

void QLMDisplay::OnAnyProgrammingReply(const UIACKData& reply, bool oe) {
    const ProgrammingIds& ids = oe ? kOeProgramming : kMakeTreeProgramming;
    // The OE screen's back leads straight to the selection, never to a list.
    auto back = [this, oe] {
        if (oe) {
            ReturnToVehicleSelect();
        } else {
            GoBack();
        }
    };
    if (reply.Action == kActionBack) {
        back();
        return;
    }
    if (reply.Action != kActionPressed) return;
    if (HandleScreenTabs(reply, oe)) return;

    for (int k = 0; k < 3; ++k) {
        if (reply.SubButtons != ids.subButtons[k]) continue;
        std::list<std::string> createdIds;
        // The created-IDs mode lists what the last run created.
        if (k == 2 && communication_) communication_->GetIds(false, createdIds);
        flow_.flowMode = ids.firstMode + k;
        ShowProgramming(createdIds);
        return;
    }

    // The row ids are the wheel name numbers.
    const int wheel = WheelOfNameTextId(reply.Buttons);
    if (wheel != -1) flow_.selectedRow = wheel;

    if (reply.BottomButtons == ids.back) {
        back();
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (reply.BottomButtons != ids.actionButtons[k]) continue;
        if (!flow_.deviceConnected) {
            ShowMessageBox(screen::kBoxNotConnected);
        } else if (k == 0) {
            AskForId();
        } else if (k == 1) {
            CopyReadId(reply, oe);
        } else {
            StartCreated();
        }
        return;
    }
}

void QLMDisplay::CopyReadId(const UIACKData& reply, bool oe) {
    if (!communication_ || flow_.selectedRow < 0 || flow_.selectedRow >= static_cast<int>(kWheelPositions)) {
        return;
    }
    const WheelRecord& wheel = communication_->Wheels()[static_cast<std::size_t>(flow_.selectedRow)];
    // An OE vehicle's wheel counts as read only with its read state.
    const bool read = oe ? wheel.state == kWheelRead : !wheel.sensorId.empty();
    if (!HoldsResults() || !read) {
        ShowMessageBox(screen::kBoxNoSensorId);
        return;
    }
    const std::string shown = IsHex(reply.SensorIdFormat) ? wheel.sensorId : DecimalOfHex(wheel.sensorId);
    ConfirmId(shown, reply.SensorIdFormat);
    communication_->SetTargetId(ReadId(wheel.sensorId, 16));
}

void QLMDisplay::OnIdEntryReply(const UIACKData& reply) {
    if (reply.Action == kActionBack) {
        BackToProgramming();
        return;
    }
    if (reply.Action != kActionPressed || reply.BottomButtons != element::kButtonInputConfirm) return;
    const bool hex = IsHex(reply.SensorIdFormat);
    // A decimal ID needs more digits than its hexadecimal length.
    const std::size_t width = CurrentVehicle().IDLen + (hex ? 0u : 2u);
    ConfirmId(PadId(reply.Inputs, width), reply.SensorIdFormat);
    if (communication_) communication_->SetTargetId(ReadId(reply.Inputs, hex ? 16 : 10));
}

void QLMDisplay::OnConfirmIdReply(const UIACKData& reply) {
    if (reply.Action == kActionBack) {
        BackToProgramming();
        return;
    }
    if (reply.Action != kActionPressed) return;
    if (reply.BottomButtons == element::kBoxConfirmIdNo) {
        CancelOnDevice();
        return;
    }
    if (reply.BottomButtons != element::kBoxConfirmIdYes || !communication_) return;
    ShowMessageBox(screen::kBoxWaiting);
    communication_->SetMode(CommunicationManager::kModeGivenId);
    communication_->BeginOperation();
    switch (communication_->RunOperation()) {
        case CommunicationManager::kTooManySensors:
            ShowFoundSensors(1, 10);
            break;
        case CommunicationManager::kFailed:
            ShowFoundSensors(1, 0);
            break;
        default:
            ShowProgrammingProgress(0);
            break;
    }
}

void QLMDisplay::OnFoundSensorsReply(const UIACKData& reply) {
    if (reply.Action != kActionPressed) return;
    if (reply.BottomButtons == element::kBoxFoundProgram) {
        ShowProgrammingProgress(0);
    } else if (reply.BottomButtons == element::kBoxFoundBack) {
        CancelOnDevice();
    }
}

void QLMDisplay::OnProgrammingProgressReply(const UIACKData& reply) {
    const bool cancel =
        reply.Action == kActionPressed && reply.BottomButtons == element::kButtonProgressCancel;
    if (cancel || reply.Action == kActionBack) {
        CancelOnDevice();
        return;
    }
    if (reply.Action != kActionProgressShown || !communication_) return;
    switch (communication_->RunOperation()) {
        case CommunicationManager::kContinue:
            ShowProgrammingProgress(communication_->GetProgress());
            break;
        case CommunicationManager::kDone: {
            std::list<std::string> ids;
            if (communication_->GetMode() != CommunicationManager::kModeCreate) {
                // The one programmed ID goes into the row of the wheel chosen before the run.
                const int count = communication_->GetIds(true, ids);
                const int row = flow_.selectedRow;
                if (count == 1 && row >= 0 && row < static_cast<int>(kWheelPositions)) {
                    WheelRecord& wheel = communication_->Wheels()[static_cast<std::size_t>(row)];
                    const bool byHand =
                        flow_.flowMode == flow::kProgramManual || flow_.flowMode == flow::kOeProgramManual;
                    (byHand ? wheel.manualId : wheel.cloneId) = ids.front();
                }
                BackToProgramming();
            } else {
                communication_->GetIds(false, ids);
                if (flow_.flowMode == flow::kProgramCreated || flow_.flowMode == flow::kOeProgramCreated) {
                    ShowProgramming(ids);
                }
            }
            break;
        }
        case CommunicationManager::kTooManySensors:
        case CommunicationManager::kAborted:
            // As for the first step of a run: the sensors in range do not fit the job.
            ShowFoundSensors(1, 10);
            break;
        default:
            ShowMessageBox(screen::kBoxProgrammingFailed);
            break;
    }
}

void QLMDisplay::OnNoSensorIdReply(const UIACKData& reply) {
    if (reply.Action == kActionPressed && reply.BottomButtons == element::kBoxNoSensorIdBack) {
        CancelOnDevice();
    } else if (reply.Action == kActionBack) {
        BackToProgramming();
    }
}

void QLMDisplay::OnProgrammingFailedReply(const UIACKData& reply) {
    if (reply.Action == kActionPressed && reply.BottomButtons == element::kBoxProgrammingFailedBack) {
        CancelOnDevice();
    } else if (reply.Action == kActionBack) {
        // The activation screen of the vehicle's own kind: its flow mode
        // decides the key later results are saved under.
        if (flow::IsOeMode(flow_.flowMode)) {
            ShowOeActivation();
        } else {
            ShowActivation();
        }
    }
}
