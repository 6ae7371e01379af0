// The vehicle-selection screen and the start from a stored vehicle.
#include "QLMDisplay.h"

#include "JsonCodec.h"
#include "LearnManager.h"
#include "MenuManager.h"
#include "SalesArea.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"

#include <algorithm>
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

// The positions of the items and buttons in the two selection tabs, and how
// many each tab has when its model is as built.
constexpr std::size_t kMakeItem = 0;
constexpr std::size_t kModelItem = 1;
constexpr std::size_t kYearItem = 2;
constexpr std::size_t kOeMakeItem = 0;
constexpr std::size_t kPartItem = 1;
constexpr std::size_t kClearButton = 0;
constexpr std::size_t kConfirmButton = 1;
constexpr std::size_t kMakeTreeItems = 3;
constexpr std::size_t kOeItems = 2;
constexpr std::size_t kTabButtons = 2;

// The five list screens: which list, and the letter, digit and year bars.
struct ListScreen {
    const char* visualId;
    bool abcBar;
    bool numberBar;
    bool year;
};

constexpr ListScreen kListScreens[] = {
    {screen::kMakeList, true, false, false},  {screen::kModelList, true, true, false},
    {screen::kYearList, true, false, true},   {screen::kOeMakeList, false, false, false},
    {screen::kOePartList, true, true, false},
};

bool HasItems(const UISelectInfo& select, std::size_t count) {
    return select.Items.size() == count;
}

bool HasButtons(const UISelectInfo& select) {
    return select.BottomButtons.size() == kTabButtons;
}

template <typename Item>
bool Offers(const std::list<Item>& items, int id) {
    for (const Item& item : items) {
        if (item.Id == id) return true;
    }
    return false;
}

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
    JsonDocument document;
    if (!jsoncodec::parse(text, document)) return false;
    const jsoncodec::Value* fields = jsoncodec::findMember(document.document, "Data");
    if (fields == nullptr || !fields->IsObject()) return false;
    auto take = [fields](const char* key, std::string& value) {
        const jsoncodec::Value* member = jsoncodec::findMember(*fields, key);
        if (member == nullptr || !member->IsString()) return false;
        value = jsoncodec::toString(*member);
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
    for (const int code : offeredAreas_) {
        model.SellArea.push_back(UITextItem{code, Text(SalesAreaOf(code).nameTextId)});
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
    ApplyVinTab();
    flow_.flowMode = flow::kVehicleSelection;
    if (show) ShowVehicleSelect();
}

void QLMDisplay::ShowVehicleSelect() {
    Send(MakeVehicleSelectJson(vehicleSelect_));
}

void QLMDisplay::ShowList(const std::string& visualId) {
    const auto list = std::find_if(std::begin(kListScreens), std::end(kListScreens),
                                   [&visualId](const ListScreen& l) { return visualId == l.visualId; });
    if (list == std::end(kListScreens) || menus_ == nullptr) return;
    const SelectionState& selection = Selection();
    BlockSelectModel* model = &oePartList_;
    MenuList entries;
    if (visualId == screen::kMakeList) {
        model = &makeList_;
        entries = menus_->ListMakes();
    } else if (visualId == screen::kModelList) {
        model = &modelList_;
        entries = menus_->ListModels(selection.makeId);
    } else if (visualId == screen::kYearList) {
        model = &yearList_;
        entries = menus_->ListYears(selection.modelId);
    } else if (visualId == screen::kOeMakeList) {
        model = &oeMakeList_;
        entries = menus_->ListOeMakes();
    } else if (selection.oeMakeId != 0) {
        entries = menus_->ListOeParts(selection.oeMakeId);
    } else {
        // Before an OE make is chosen the list holds the parts of every OE make.
        entries = menus_->ListAllOeParts();
    }
    model->VisualId = list->visualId;
    model->Title.clear();
    model->IsABCBar = list->abcBar;
    model->IsNumberBar = list->numberBar;
    model->IsYear = list->year;
    model->Items.clear();
    for (const MenuEntry& entry : entries) model->Items.push_back(UITextItem{entry.id, entry.text});
    model->BottomButtons.clear();
    flow_.flowMode = flow::kVehicleSelection;
    Send(MakeBlockSelectJson(*model));
}

void QLMDisplay::OnVehicleSelectReply(const UIACKData& reply) {
    SelectionState& selection = Selection();
    VehicleSelectModel& model = vehicleSelect_;
    if (reply.Action == kActionPressed) {
        if (reply.TopButtons == element::kTabMakeTree || reply.TopButtons == element::kTabOe ||
            reply.TopButtons == element::kTabVin) {
            // Only a tab the screen offers; the VIN tab only where the area has a table.
            if (!Offers(model.TopButtons, reply.TopButtons)) return;
            for (UIButtonItem& tab : model.TopButtons) SetButton(tab, tab.Id == reply.TopButtons, true, "");
            ShowVehicleSelect();
            return;
        }
        switch (reply.Buttons) {
            case element::kItemMake:
                ShowList(screen::kMakeList);
                return;
            case element::kItemModel:
                ShowList(screen::kModelList);
                return;
            case element::kItemYear:
                ShowList(screen::kYearList);
                return;
            case element::kItemOeMake:
                ShowList(screen::kOeMakeList);
                return;
            case element::kItemOePart:
                ShowList(screen::kOePartList);
                return;
            default:
                break;
        }
        switch (reply.BottomButtons) {
            case element::kButtonMakeTreeClear:
                ClearMakeTreeChoice();
                flow_.flowMode = flow::kVehicleSelection;
                ShowVehicleSelect();
                return;
            case element::kButtonOeClear:
                ClearOeChoice();
                flow_.flowMode = flow::kVehicleSelection;
                ShowVehicleSelect();
                return;
            case element::kButtonMakeTreeConfirm:
                ConfirmMakeTree();
                return;
            case element::kButtonOeConfirm:
                ConfirmOe();
                return;
            case element::kButtonVinLookUp:
                LookUpVin(reply.Inputs);
                return;
            default:
                return;
        }
    }
    if (reply.Action == kActionSelectionChanged) {
        if (menus_ == nullptr) return;
        // The new area's menus are read before anything changes. When they
        // cannot be read, the area, the choices and the menus in use stay, and
        // the selection goes out again so that the host's area selector, which
        // already shows the new area, shows the one in use.
        const MenuPaths paths = MenuPathsFor(startup_.vehicleRoot, reply.Items, startup_.locale);
        if (!menus_->LoadMenus(paths.makeTree, paths.oeTree)) {
            if (flow_.flowMode == flow::kVehicleSelection) ShowVehicleSelect();
            return;
        }
        ClearMakeTreeChoice();
        ClearOeChoice();
        selection.currentSalesArea = reply.Items;
        model.CurrentSellArea = Text(SalesAreaOf(selection.currentSalesArea).nameTextId);
        makeTreeMenuPath_ = paths.makeTree;
        oeTreeMenuPath_ = paths.oeTree;
        LoadVinTable();
        model.VINSelect.DefaultValue.clear();
        ApplyVinTab();
        flow_.flowMode = flow::kVehicleSelection;
        ShowVehicleSelect();
    }
}

void QLMDisplay::ClearMakeTreeChoice() {
    UISelectInfo& manual = vehicleSelect_.ManualSelect;
    if (HasItems(manual, kMakeTreeItems)) {
        SetItem(*At(manual.Items, kMakeItem), "", true);
        SetItem(*At(manual.Items, kModelItem), "", false);
        SetItem(*At(manual.Items, kYearItem), "", false);
        SelectionState& selection = Selection();
        selection.makeId = selection.modelId = selection.yearId = 0;
        selection.makeName.clear();
        selection.modelName.clear();
        selection.yearName.clear();
    }
    if (HasButtons(manual)) SetButton(*At(manual.BottomButtons, kConfirmButton), false, false, "");
}

void QLMDisplay::ClearOeChoice() {
    UISelectInfo& oe = vehicleSelect_.OESelect;
    if (HasItems(oe, kOeItems)) {
        SetItem(*At(oe.Items, kOeMakeItem), "", true);
        SetItem(*At(oe.Items, kPartItem), "", true);
        SelectionState& selection = Selection();
        selection.oeMakeId = selection.oePartId = 0;
        selection.oeMakeName.clear();
        selection.oePartName.clear();
    }
    if (HasButtons(oe)) SetButton(*At(oe.BottomButtons, kConfirmButton), false, false, "");
}

// Every answer to a list returns to the selection. A choice the list did not
// offer is no answer at all: nothing changes and the list stays.
void QLMDisplay::OnListReply(const UIACKData& reply) {
    if (reply.Action == kActionPressed && !ApplyListChoice(reply)) return;
    flow_.flowMode = flow::kVehicleSelection;
    ShowVehicleSelect();
}

void QLMDisplay::FillMakeTreeTab(bool yearEnabled, bool confirmEnabled) {
    UISelectInfo& manual = vehicleSelect_.ManualSelect;
    if (!HasItems(manual, kMakeTreeItems) || !HasButtons(manual)) return;
    const SelectionState& selection = Selection();
    SetItem(*At(manual.Items, kMakeItem), selection.makeName, true);
    SetItem(*At(manual.Items, kModelItem), selection.modelName, true);
    SetItem(*At(manual.Items, kYearItem), selection.yearName, yearEnabled);
    SetButton(*At(manual.BottomButtons, kClearButton), false, true, "");
    SetButton(*At(manual.BottomButtons, kConfirmButton), false, confirmEnabled, "");
}

bool QLMDisplay::ApplyListChoice(const UIACKData& reply) {
    SelectionState& selection = Selection();
    UISelectInfo& oe = vehicleSelect_.OESelect;
    const bool oeUsual = HasItems(oe, kOeItems) && HasButtons(oe);
    const int id = reply.Buttons;
    const std::string& name = reply.BtnText;
    auto setOe = [&](const std::string& oeMakeLabel, bool confirmEnabled) {
        if (!oeUsual) return;
        SetItem(*At(oe.Items, kOeMakeItem), oeMakeLabel, true);
        SetItem(*At(oe.Items, kPartItem), selection.oePartName, true);
        SetButton(*At(oe.BottomButtons, kClearButton), false, true, "");
        SetButton(*At(oe.BottomButtons, kConfirmButton), false, confirmEnabled, "");
    };

    if (reply.VisualId == screen::kMakeList) {
        if (!Offers(makeList_.Items, id)) return false;
        selection.makeId = id;
        selection.makeName = name;
        selection.modelId = selection.yearId = 0;
        selection.modelName.clear();
        selection.yearName.clear();
        FillMakeTreeTab(false, false);
    } else if (reply.VisualId == screen::kModelList) {
        if (!Offers(modelList_.Items, id)) return false;
        selection.modelId = id;
        selection.modelName = name;
        selection.yearId = 0;
        selection.yearName.clear();
        FillMakeTreeTab(true, false);
    } else if (reply.VisualId == screen::kYearList) {
        if (!Offers(yearList_.Items, id)) return false;
        selection.yearId = id;
        selection.yearName = name;
        FillMakeTreeTab(true, flow_.deviceConnected);
    } else if (reply.VisualId == screen::kOeMakeList) {
        if (!Offers(oeMakeList_.Items, id)) return false;
        selection.oeMakeId = id;
        selection.oeMakeName = name;
        selection.oePartId = 0;
        selection.oePartName.clear();
        setOe(selection.oeMakeName, false);
    } else if (reply.VisualId == screen::kOePartList) {
        if (!Offers(oePartList_.Items, id)) return false;
        selection.oePartId = id;
        selection.oePartName = name;
        // A part chosen from the list of every OE make belongs to no chosen make yet.
        const UISelectItem* oeMake = At(oe.Items, kOeMakeItem);
        if (oeMake != nullptr && oeMake->Label.empty()) {
            selection.oeMakeId = 0;
            selection.oeMakeName.clear();
        }
        setOe(oeMake != nullptr ? oeMake->Label : std::string(), flow_.deviceConnected);
    } else {
        return false;
    }
    return true;
}

void QLMDisplay::ConfirmMakeTree() {
    if (!flow_.deviceConnected) {
        ResetEngine();
        ShowMessageBox(screen::kBoxNotConnected);
        return;
    }
    SelectionState& selection = Selection();
    if (menus_ == nullptr || !menus_->FindVehicle(selection.yearId, false)) return;
    const VehicleRecord& vehicle = CurrentVehicle();
    if (vehicle.Maker == "NA" && vehicle.OECode == "None" && vehicle.PriCode == "None") {
        // No sensors in the wheels: the technician gets the vehicle's relearn text.
        flow_.flowMode = flow::kVehicleSelection;
        const std::string& learnId = vehicle.LearnType == "S" ? vehicle.StaticLearn : vehicle.SelfLearn;
        ShowLearnHelp(learn_ != nullptr ? learn_->GetLearnText(learnId) : std::string());
        return;
    }
    if (vehicle.LFSend == "None" || vehicle.RFRecv == "None" || vehicle.Firmware == "None") {
        ShowMessageBox(screen::kBoxNotSupported);
        return;
    }
    flow_.selectedRow = 0;
    flow_.vehiclePath = selection.makeName + ">" + selection.modelName + ">" + selection.yearName;
    flow_.flowMode = flow::kActivation;
    StartPreparation();
}

void QLMDisplay::ConfirmOe() {
    if (!flow_.deviceConnected) {
        ResetEngine();
        ShowMessageBox(screen::kBoxNotConnected);
        return;
    }
    if (menus_ == nullptr) return;
    SelectionState& selection = Selection();
    flow_.flowMode = flow::kOeActivation;
    flow_.selectedRow = 0;
    // A part chosen before any OE make names its make itself.
    const std::string oeMakeName =
        !selection.oeMakeName.empty() ? selection.oeMakeName : menus_->FindOeMakeOfPart(selection.oePartId);
    flow_.vehiclePath = oeMakeName + ">" + selection.oePartName;

    const UISelectInfo& oe = vehicleSelect_.OESelect;
    if (HasItems(oe, kOeItems)) {
        const bool anywhere = At(vehicleSelect_.OESelect.Items, kOeMakeItem)->Label.empty();
        partVehicles_ = menus_->ListPartVehicles(selection.oePartId, anywhere);
        if (partVehicles_.empty() || !menus_->FindOeVehicle(partVehicles_.front().id, anywhere)) {
            // Nothing to prepare: the technician stays on the selection.
            flow_.flowMode = flow::kVehicleSelection;
            return;
        }
    }
    StartPreparation();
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
    // Plugged in again after the sensors were triggered: read what the device
    // collected. Not while the job is being uploaded, where a read would come
    // between its packets; and only a read that brought results replaces the
    // stored ones. A device that holds no reading leaves the screen as it is
    // (the technician may not have triggered anything yet); one that did not
    // answer is a failed read.
    if (!connected || !EngineReady()) return;
    switch (communication_->ReadSensors()) {
        case CommunicationManager::ReadOutcome::Failed:
            ShowMessageBox(screen::kBoxReadFailed);
            return;
        case CommunicationManager::ReadOutcome::NothingRead:
            return;
        case CommunicationManager::ReadOutcome::Read:
            break;
    }
    SaveResults();
    SendActivation(flow::IsOeMode(flow_.flowMode), true);
}

void QLMDisplay::StartFromStoredVehicle(const std::string& storedVehicle) {
    // The boxes of a refused start lead to the selection, which must exist by then.
    auto refuse = [this](const char* box) {
        ResetEngine();
        if (vehicleSelect_.VisualId.empty()) BuildVehicleSelect(false);
        ShowMessageBox(box);
    };
    if (!flow_.deviceConnected) {
        refuse(screen::kBoxNotConnected);
        return;
    }
    StoredVehicle stored;
    if (!ParseStoredVehicle(storedVehicle, stored)) {
        refuse(screen::kBoxPreparationFailed);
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
        // The selection now names the stored vehicle's area: the menus of the
        // start area must not be offered under that name.
        if (menus_ != nullptr) menus_->Unload();
        vinTable_.Clear();
        ApplyVinTab();
        ResetEngine();
        ShowMessageBox(screen::kBoxStoredNotFound);
        return;
    }

    LoadVinTable();
    ApplyVinTab();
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
        StoreVehicleInHost();
        if (!menus_->FindVehicle(selection.yearId, false)) {
            ResetEngine();
            ShowMessageBox(screen::kBoxStoredNotFound);
            return;
        }
    }

    StartPreparation();
}

// The record the favourites and history keep: names, area, the three ids as
// "make/model/year", then the store request.
void QLMDisplay::StoreVehicleInHost() {
    if (display_ == nullptr) return;
    const SelectionState& selection = Selection();
    display_->SetVehicleInfo(VEHICLE_TYPE_BRAND, selection.makeName);
    display_->SetVehicleInfo(VEHICLE_TYPE_MODEL, selection.modelName);
    display_->SetVehicleInfo(VEHICLE_TYPE_YEAR, selection.yearName);
    display_->SetVehicleInfo(VEHICLE_TYPE_SELL_AREA, std::to_string(selection.currentSalesArea));
    display_->SetVehicleInfo(VEHICLE_TYPE_VISUAL_ID, std::to_string(selection.makeId) + "/" +
                                                         std::to_string(selection.modelId) + "/" +
                                                         std::to_string(selection.yearId));
    display_->SetVehicleInfo(VEHICLE_TYPE_STORE, "");
}

bool QLMDisplay::PrepareEngine() {
    if (!activate_ || !program_ || !communication_) return false;
    const VehicleRecord& vehicle = CurrentVehicle();
    // One read of the library serves the settings and the image; without the
    // settings the job cannot run and the image is not looked for.
    ReadTpmsFile library;
    library.LoadFile(libraryPath_);
    const bool configLoaded = activate_->LoadConfig(library, vehicle.LFSend, vehicle.RFRecv, vehicle);
    const bool imageLoaded = configLoaded && program_->LoadImage(library, vehicle);
    library.ReleaseFile();
    const bool configured = communication_->Configure(
        activate_->LfTriggerRecord(), activate_->RfReceptionRecord(), program_->GetProgramRecord(), vehicle);
    return configLoaded && imageLoaded && configured;
}

void QLMDisplay::StartPreparation() {
    if (!PrepareEngine()) {
        ResetEngine();
        ShowMessageBox(screen::kBoxPreparationFailed);
        return;
    }
    communication_->BeginUpload();
    flow_.preparing = true;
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
        flow_.preparing = false;
        RestoreResults();
        const int mode = flow_.flowMode;
        if (mode != flow::kActivation && mode != flow::kOeActivation) return;
        if (HoldsResults()) {
            ShowMessageBox(screen::kBoxStoredResults);
            return;
        }
        communication_->StoreSensorIds();
        ShowActivationOfMode(false);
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
    // Any mode but the make-tree activation answers with the OE screen.
    const bool oe = flow_.flowMode != flow::kActivation;
    if (reply.Action == kActionPressed) {
        if (reply.BottomButtons == element::kBoxStoredResultsClear) {
            if (display_ != nullptr) display_->DeleteVehicleData(VehicleKey());
            communication_->InitWheels();
            SendActivation(oe, false);
        } else if (reply.BottomButtons == element::kBoxStoredResultsKeep) {
            SendActivation(oe, true);
        }
        // The device gets the IDs the table now holds (none after clearing).
        communication_->StoreSensorIds();
    } else if (reply.Action == kActionBack) {
        SendActivation(oe, true);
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
