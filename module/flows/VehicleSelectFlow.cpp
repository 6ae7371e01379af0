// The vehicle-selection screen and the start from a stored vehicle.
#include "QLMDisplay.h"

#include "MenuManager.h"
#include "SalesArea.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <rapidjson/document.h>

#include <climits>
#include <iterator>
#include <list>

namespace {

// The element at index of a model list, or null when the list is shorter.
template <typename T>
T* At(std::list<T>& list, std::size_t index) {
    if (index >= list.size()) return nullptr;
    return &*std::next(list.begin(), static_cast<std::ptrdiff_t>(index));
}

// The positions of the items and buttons in the two selection tabs.
constexpr std::size_t kYearItem = 2;
constexpr std::size_t kPartItem = 1;
constexpr std::size_t kConfirmButton = 1;

// A non-empty run of decimal digits that fits an int.
bool ParseDecimal(const std::string& text, int& value) {
    if (text.empty()) return false;
    long long result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        result = result * 10 + (c - '0');
        if (result > INT_MAX) return false;
    }
    value = static_cast<int>(result);
    return true;
}

// "12/3/45": exactly three decimal ids.
bool ParseVisualId(const std::string& text, int ids[3]) {
    std::size_t start = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t slash = text.find('/', start);
        const bool last = part == 2;
        if (last != (slash == std::string::npos)) return false;
        const std::size_t end = last ? text.size() : slash;
        if (!ParseDecimal(text.substr(start, end - start), ids[part])) return false;
        start = end + 1;
    }
    return true;
}

// The stored-vehicle record the host passes for a start from history or favourites:
//   {"Data": {"Brand": s, "Model": s, "Year": s, "SellArea": decimal s, "VisualId": "make/model/year"}}
// A missing (or mistyped) member keeps the old value.
struct StoredVehicle {
    bool hasBrand = false, hasModel = false, hasYear = false, hasArea = false, hasIds = false;
    std::string brand, model, year;
    int area = 0;
    int ids[3] = {0, 0, 0};
};

bool ParseStoredVehicle(const std::string& text, StoredVehicle& stored) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return false;
    const auto data = document.FindMember("Data");
    if (data == document.MemberEnd() || !data->value.IsObject()) return false;
    const rapidjson::Value& fields = data->value;
    auto take = [&fields](const char* key, std::string& value) {
        const auto member = fields.FindMember(key);
        if (member == fields.MemberEnd() || !member->value.IsString()) return false;
        value.assign(member->value.GetString(), member->value.GetStringLength());
        return true;
    };
    stored.hasBrand = take("Brand", stored.brand);
    stored.hasModel = take("Model", stored.model);
    stored.hasYear = take("Year", stored.year);
    std::string area;
    if (take("SellArea", area)) {
        if (!ParseDecimal(area, stored.area)) return false;
        stored.hasArea = true;
    }
    std::string visualId;
    if (take("VisualId", visualId)) {
        if (!ParseVisualId(visualId, stored.ids)) return false;
        stored.hasIds = true;
    }
    return true;
}

}  // namespace

void QLMDisplay::BuildVehicleSelect(bool show) {
    VehicleSelectModel model;
    model.VisualId = screen::kVehicleSelect;
    model.TopButtons = {UIButtonItem{element::kTabMakeTree, Text("0161"), true, true},
                        UIButtonItem{element::kTabOe, Text("0163"), false, true}};
    for (const SalesArea& area : kSalesAreas) {
        if (RegionFilesExist(startup_.vehicleRoot, area.region)) {
            model.SellArea.push_back(UITextItem{area.code, Text(area.nameTextId)});
        }
    }
    model.CurrentSellArea = Text(SalesAreaOf(Selection().currentSalesArea).nameTextId);

    model.ManualSelect.Id = element::kTabMakeTree;
    model.ManualSelect.Items = {UISelectItem{element::kItemMake, Text("0164"), "", true},
                                UISelectItem{element::kItemModel, Text("0165"), "", false},
                                UISelectItem{element::kItemYear, Text("0166"), "", false}};
    model.ManualSelect.BottomButtons = {
        UIButtonItem{element::kButtonMakeTreeClear, Text("0168"), false, true},
        UIButtonItem{element::kButtonMakeTreeConfirm, Text("0169"), false, false}};

    model.OESelect.Id = element::kTabOe;
    model.OESelect.Items = {UISelectItem{element::kItemOeMake, Text("0164"), "", true},
                            UISelectItem{element::kItemOePart, Text("0167"), "", true}};
    model.OESelect.BottomButtons = {UIButtonItem{element::kButtonOeClear, Text("0168"), false, true},
                                    UIButtonItem{element::kButtonOeConfirm, Text("0169"), false, false}};

    vehicleSelect_ = std::move(model);
    flow_.flowMode = flow::kVehicleSelection;
    if (show) ShowVehicleSelect();
}

void QLMDisplay::ShowVehicleSelect() {
    Send(MakeVehicleSelectJson(vehicleSelect_));
}

void QLMDisplay::ReturnToVehicleSelect() {
    ResetEngine();
    RefreshConfirmButtons();
    flow_.flowMode = flow::kVehicleSelection;
    ShowVehicleSelect();
}

// A confirm button is enabled only while the device is connected and the last
// field of its tab (year, part number) has a value.
void QLMDisplay::RefreshConfirmButtons() {
    UIButtonItem* confirm = At(vehicleSelect_.ManualSelect.BottomButtons, kConfirmButton);
    UIButtonItem* oeConfirm = At(vehicleSelect_.OESelect.BottomButtons, kConfirmButton);
    if (flow_.deviceConnected) {
        const UISelectItem* year = At(vehicleSelect_.ManualSelect.Items, kYearItem);
        const UISelectItem* part = At(vehicleSelect_.OESelect.Items, kPartItem);
        if (confirm && year && !year->Label.empty()) SetButton(*confirm, false, true, "");
        if (oeConfirm && part && !part->Label.empty()) SetButton(*oeConfirm, false, true, "");
    } else {
        if (confirm) SetButton(*confirm, false, false, "");
        if (oeConfirm) SetButton(*oeConfirm, false, false, "");
    }
}

void QLMDisplay::OnDeviceState(bool connected) {
    flow_.deviceConnected = connected;
    if (flow_.flowMode == flow::kVehicleSelection) {
        // Before the texts and menus were read there is no selection screen to update.
        if (vehicleSelect_.VisualId.empty()) return;
        RefreshConfirmButtons();
        ShowVehicleSelect();
        return;
    }
    // Plugged in again after the sensors were triggered: read what the device collected.
    if (!connected || !communication_) return;
    communication_->ReadSensors();
    SaveResults();
    if (!communication_->AnyValid()) return;
    if (flow::IsOeMode(flow_.flowMode)) {
        ShowOeActivationResults();
    } else {
        ShowActivationResults();
    }
}

void QLMDisplay::StartFromStoredVehicle(const std::string& storedVehicle) {
    if (!flow_.deviceConnected) {
        ResetEngine();
        ShowMessageBox(screen::kBoxNotConnected);
        return;
    }
    StoredVehicle stored;
    if (!ParseStoredVehicle(storedVehicle, stored)) {
        ResetEngine();
        ShowMessageBox(screen::kBoxPreparationFailed);
        return;
    }
    SelectionState& selection = Selection();
    if (stored.hasBrand) selection.makeName = stored.brand;
    if (stored.hasModel) selection.modelName = stored.model;
    if (stored.hasYear) selection.yearName = stored.year;
    if (stored.hasArea) selection.currentSalesArea = stored.area;
    if (stored.hasIds) {
        selection.makeId = stored.ids[0];
        selection.modelId = stored.ids[1];
        selection.yearId = stored.ids[2];
    }

    BuildVehicleSelect(false);

    const MenuPaths paths = MenuPathsFor(startup_.vehicleRoot, selection.currentSalesArea, startup_.locale);
    makeTreeMenuPath_ = paths.makeTree;
    oeTreeMenuPath_ = paths.oeTree;
    if (menus_ == nullptr || !menus_->LoadMenus(makeTreeMenuPath_, oeTreeMenuPath_)) {
        ResetEngine();
        ShowMessageBox(screen::kBoxStoredNotFound);
        return;
    }

    flow_.flowMode = flow::kActivation;
    flow_.selectedRow = 0;
    flow_.vehiclePath = selection.makeName + ">" + selection.modelName + ">" + selection.yearName;

    if (!menus_->FindVehicle(selection.yearId, true)) {
        ResetEngine();
        ShowMessageBox(screen::kBoxStoredNotFound);
        return;
    }
    if (selection.makeName != selection.treeMakeName || selection.modelName != selection.treeModelName ||
        selection.yearName != selection.treeYearName) {
        // The ids belong to another edition of the menu file: find the vehicle
        // by its names and give the host's stored record the new ids.
        if (!menus_->FindIdsByNames(selection.makeName, selection.modelName, selection.yearName)) {
            ResetEngine();
            ShowMessageBox(screen::kBoxStoredNotFound);
            return;
        }
        if (display_ != nullptr) {
            display_->SetVehicleInfo(VEHICLE_TYPE_BRAND, selection.makeName);
            display_->SetVehicleInfo(VEHICLE_TYPE_MODEL, selection.modelName);
            display_->SetVehicleInfo(VEHICLE_TYPE_YEAR, selection.yearName);
            display_->SetVehicleInfo(VEHICLE_TYPE_SELL_AREA, std::to_string(selection.currentSalesArea));
            display_->SetVehicleInfo(VEHICLE_TYPE_VISUAL_ID, std::to_string(selection.makeId) + "/" +
                                                                 std::to_string(selection.modelId) + "/" +
                                                                 std::to_string(selection.yearId));
            display_->SetVehicleInfo(VEHICLE_TYPE_STORE, "");
        }
        if (!menus_->FindVehicle(selection.yearId, false)) {
            ResetEngine();
            ShowMessageBox(screen::kBoxStoredNotFound);
            return;
        }
    }

    if (!PrepareEngine()) {
        ResetEngine();
        ShowMessageBox(screen::kBoxPreparationFailed);
        return;
    }
    communication_->BeginUpload();
    ShowPreparation(0);
}

bool QLMDisplay::PrepareEngine() {
    if (!activate_ || !program_ || !communication_) return false;
    const VehicleRecord& vehicle = CurrentVehicle();
    const bool configLoaded = activate_->LoadConfig(libraryPath_, vehicle.LFSend, vehicle.RFRecv, vehicle);
    const bool imageLoaded = program_->LoadImage(libraryPath_, vehicle);
    const bool configured = communication_->Configure(
        activate_->LfTriggerRecord(), activate_->RfReceptionRecord(), program_->GetProgramRecord(), vehicle);
    return configLoaded && imageLoaded && configured;
}

void QLMDisplay::StartPreparation() {
    if (!PrepareEngine()) return;
    communication_->BeginUpload();
    ShowPreparation(0);
}

void QLMDisplay::ShowPreparation(int progress) {
    ProgressModel& model = preparationProgress_;
    model.VisualId = screen::kPreparationProgress;
    model.Title.clear();
    model.FilePath = PicturePath("plc_orange.png");
    model.Message = StyledText("0178");
    model.Progress = progress;
    model.MaxValue = 100;
    model.BottomButtons = {UIButtonItem{element::kButtonProgressCancel, Text("0172"), false, true}};
    Send(MakeProgressJson(model));
}

void QLMDisplay::OnPreparationReply(const UIACKData& reply) {
    if (reply.Action == kActionProgressShown) {
        if (!communication_) return;
        const int result = communication_->UploadNext();
        if (result == CommunicationManager::kContinue) {
            ShowPreparation(communication_->GetProgress());
            return;
        }
        if (result != CommunicationManager::kDone) {
            ResetEngine();
            ShowMessageBox(screen::kBoxPreparationFailed);
            return;
        }
        // The device holds the job: offer the results stored for this vehicle, or start afresh.
        RestoreResults();
        const int mode = flow_.flowMode;
        if (mode != flow::kActivation && mode != flow::kOeActivation) return;
        if (HoldsResults()) {
            ShowMessageBox(screen::kBoxStoredResults);
            return;
        }
        communication_->StoreSensorIds();
        if (mode == flow::kActivation) {
            ShowActivationGuide();
        } else {
            ShowOeActivationGuide();
        }
        return;
    }
    const bool cancel =
        reply.Action == kActionPressed && reply.BottomButtons == element::kButtonProgressCancel;
    if (cancel || reply.Action == kActionBack) {
        ResetEngine();
        ShowVehicleSelect();
    }
}

void QLMDisplay::OnStoredResultsReply(const UIACKData& reply) {
    if (!communication_) return;
    const bool makeTree = flow_.flowMode == flow::kActivation;
    if (reply.Action == kActionPressed) {
        if (reply.BottomButtons == element::kBoxStoredResultsClear) {
            if (display_ != nullptr) display_->DeleteVehicleData(VehicleKey());
            communication_->InitWheels();
            if (makeTree) {
                ShowActivationGuide();
            } else {
                ShowOeActivationGuide();
            }
        } else if (reply.BottomButtons == element::kBoxStoredResultsKeep) {
            if (makeTree) {
                ShowActivationResults();
            } else {
                ShowOeActivationResults();
            }
        }
        // The device gets the IDs the table now holds (none after clearing).
        communication_->StoreSensorIds();
    } else if (reply.Action == kActionBack) {
        if (makeTree) {
            ShowActivationResults();
        } else {
            ShowOeActivationResults();
        }
    }
}

void QLMDisplay::RestoreResults() {
    if (!communication_ || display_ == nullptr) return;
    communication_->ReadRecord(display_->GetVehicleData(VehicleKey()));
}

std::string QLMDisplay::VehicleKey() const {
    const SelectionState& selection = Selection();
    return flow::IsOeMode(flow_.flowMode) ? OeVehicleKey(selection) : MakeTreeVehicleKey(selection);
}
