// Reading the sensors: the activation screens in their guide and results
// forms, the stored results, and the favourite question.
//
// The guide form walks the technician through the reading (unplug, trigger
// every wheel, plug in again); the results form shows the wheel table. The
// results normally arrive with the device being plugged in again
// (OnDeviceState); the read button asks for them at any time.
#include "QLMDisplay.h"

#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <string>

namespace {

// Wheel positions shown per layout; the spare (4) only with a monitored
// spare, the outer rear wheels (5, 6) only with dual rear wheels.
constexpr std::size_t kFourWheels[] = {0, 1, 2, 3};
constexpr std::size_t kFourAndSpare[] = {0, 1, 2, 3, 4};
constexpr std::size_t kSixWheels[] = {0, 1, 2, 3, 5, 6};

const char* TirePicture(WheelLayout layout) {
    switch (layout) {
        case WheelLayout::kFourAndSpare:
            return "tire_5wheels.png";
        case WheelLayout::kSix:
            return "tire_6wheels.png";
        default:
            return "tire_4wheels.png";
    }
}

ActivateWheelItem ResultRow(const WheelRecord& wheel) {
    ActivateWheelItem row;
    row.Id = wheel.nameTextId;
    row.WheelPos = wheel.position;
    row.SensorState = true;
    row.ActivateId = wheel.sensorId;
    row.SensorFreq = wheel.frequency;
    row.SensorPress = wheel.pressure;
    row.SensorTemprature = wheel.temperature;
    row.SensorBs = wheel.battery;
    row.PressureType = wheel.pressureType;
    row.BatteryType = wheel.batteryType;
    return row;
}

}  // namespace

std::vector<const WheelRecord*> QLMDisplay::LayoutWheels() const {
    std::vector<const WheelRecord*> wheels;
    if (!communication_) return wheels;
    const WheelTable& table = communication_->Wheels();
    auto take = [&](const auto& positions) {
        for (std::size_t position : positions) wheels.push_back(&table[position]);
    };
    switch (WheelLayoutOf(CurrentVehicle())) {
        case WheelLayout::kFourAndSpare:
            take(kFourAndSpare);
            break;
        case WheelLayout::kSix:
            take(kSixWheels);
            break;
        default:
            take(kFourWheels);
            break;
    }
    return wheels;
}

// Both activation screens in both forms. The make-tree screen draws the
// vehicle's own wheel layout; the OE screen shows no car (WheelType 4).
void QLMDisplay::SendActivation(bool oe, bool results) {
    ActiveSensorModel& model = oe ? oeActivation_ : activation_;
    const WheelLayout layout = WheelLayoutOf(CurrentVehicle());
    model.VisualId = oe ? screen::kOeActivation : screen::kActivation;
    model.Title = flow_.vehiclePath;
    model.WheelSelect = true;
    model.WheelType = oe ? 4 : static_cast<int>(layout);
    model.ColumnWidthRatio.clear();
    model.Items.clear();
    model.Message.clear();
    if (results) {
        model.ColumnWidthRatio = {30, 20, 20, 15, 15};
        for (const WheelRecord* wheel : LayoutWheels()) model.Items.push_back(ResultRow(*wheel));
    } else {
        const char* tires = oe ? "tire_5wheels.png" : TirePicture(layout);
        const struct {
            int id;
            const char* textId;
            const char* picture;
        } steps[] = {
            {1, "0184", "disconnect_usb.png"}, {2, "0185", tires},
            {2, "0191", "click_button.gif"},   {3, "0186", "activate.png"},
            {4, "0187", "connect_usb.png"},
        };
        for (const auto& step : steps) {
            model.Message.push_back(
                UIMessageItem{step.id, StyledText(step.textId), PicturePath(step.picture)});
        }
    }
    if (oe) {
        model.TopButtons = {UIButtonItem{element::kTabOeActivation, Text("0145"), true, true},
                            UIButtonItem{element::kTabOeProgramming, Text("016D"), false, true},
                            UIButtonItem{element::kTabSupportList, Text("016B"), false, true}};
        model.BottomButtons = {
            UIButtonItem{element::kButtonOeReadResults, Text("016F"), false, flow_.deviceConnected},
            UIButtonItem{element::kButtonOeActivationBack, Text("0173"), false, true}};
        flow_.flowMode = flow::kOeActivation;
    } else {
        model.TopButtons = {UIButtonItem{element::kTabActivation, Text("0145"), true, true},
                            UIButtonItem{element::kTabProgramming, Text("016D"), false, true},
                            UIButtonItem{element::kTabGuide, Text("016A"), false, true}};
        model.BottomButtons = {
            UIButtonItem{element::kButtonFavourite, Text("016E"), false, true},
            UIButtonItem{element::kButtonReadResults, Text("016F"), false, flow_.deviceConnected},
            UIButtonItem{element::kButtonActivationBack, Text("0173"), false, true}};
        flow_.flowMode = flow::kActivation;
    }
    Send(MakeActiveSensorJson(model));
}

void QLMDisplay::ShowActivationGuide() {
    SendActivation(false, false);
}

void QLMDisplay::ShowActivationResults() {
    SendActivation(false, true);
}

void QLMDisplay::ShowOeActivationGuide() {
    SendActivation(true, false);
}

void QLMDisplay::ShowOeActivationResults() {
    SendActivation(true, true);
}

void QLMDisplay::ShowActivationOfMode(bool results) {
    if (flow_.flowMode == flow::kActivation) {
        SendActivation(false, results);
    } else if (flow_.flowMode == flow::kOeActivation) {
        SendActivation(true, results);
    }
}

bool QLMDisplay::EngineReady() const {
    return activate_ && activate_->IsLoaded() && program_ && program_->IsLoaded() && communication_ &&
           communication_->IsConfigured() && !flow_.preparing;
}

// Results held from before (restored, or an earlier read) must not pass for
// a read that failed or found nothing, nor be saved again in its place.
void QLMDisplay::ReadSaveAndShow() {
    if (communication_->ReadSensors() != CommunicationManager::ReadOutcome::Read) {
        ShowMessageBox(screen::kBoxReadFailed);
        return;
    }
    SaveResults();
    ShowActivationOfMode(true);
}

void QLMDisplay::ReadAndShow() {
    if (!flow_.deviceConnected) {
        if (flow_.flowMode != flow::kVehicleSelection) ShowMessageBox(screen::kBoxNotConnected);
        return;
    }
    if (flow_.flowMode == flow::kVehicleSelection || !EngineReady()) return;
    ReadSaveAndShow();
}

void QLMDisplay::SaveResults() {
    if (!communication_ || display_ == nullptr) return;
    display_->SetVehicleData(VehicleKey(), communication_->WriteRecord());
}

void QLMDisplay::OnActivationReply(const UIACKData& reply) {
    if (reply.Action == kActionBack) {
        GoBack();
        return;
    }
    if (reply.Action != kActionPressed) return;
    if (HandleScreenTabs(reply, false)) return;
    if (reply.Buttons != -1) {
        // A wheel touched: read what the device holds now. Unplugged, the touch does nothing.
        if (!flow_.deviceConnected || flow_.flowMode == flow::kVehicleSelection || !EngineReady()) return;
        ReadSaveAndShow();
        return;
    }
    switch (reply.BottomButtons) {
        case element::kButtonFavourite:
            ShowFavouriteBox();
            break;
        case element::kButtonReadResults:
            ReadAndShow();
            break;
        case element::kButtonActivationBack:
            GoBack();
            break;
        default:
            break;
    }
}

void QLMDisplay::OnOeActivationReply(const UIACKData& reply) {
    if (reply.Action == kActionBack) {
        ReturnToVehicleSelect();
        return;
    }
    if (reply.Action != kActionPressed) return;
    if (HandleScreenTabs(reply, true)) return;
    switch (reply.BottomButtons) {
        case element::kButtonOeReadResults:
            ReadAndShow();
            break;
        case element::kButtonOeActivationBack:
            GoBack();
            break;
        default:
            break;
    }
}

void QLMDisplay::OnFavouriteReply(const UIACKData& reply) {
    const bool yes = reply.Action == kActionPressed && reply.BottomButtons == element::kBoxFavouriteYes;
    const bool no = (reply.Action == kActionPressed && reply.BottomButtons == element::kBoxFavouriteNo) ||
                    reply.Action == kActionBack;
    if (!yes && !no) return;
    if (yes) StoreVehicleInHost();
    ShowActivation();
}
