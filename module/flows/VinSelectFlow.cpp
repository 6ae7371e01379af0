// The VIN tab of the vehicle selection: the tab itself where the sales area
// has a VIN table (VinTable.h), the lookup of a typed or scanned VIN, and its
// refusals.
//
// A VIN fills the make-tree tab as far as it determines the vehicle: the make
// by its manufacturer identifier; the model when a descriptor pattern names
// it, when the make has one model, or when one model has a year node of the
// VIN's model year; the year when exactly one year node of that model covers
// the model year. The technician then sees the make-tree tab and picks the
// rest from the lists as usual; everything after its confirm button is the
// make tree's.
#include "QLMDisplay.h"

#include "MenuManager.h"
#include "ScreenIds.h"
#include "SelectionState.h"
#include "UIRecords.h"
#include "VinText.h"

#include <algorithm>
#include <iterator>

namespace {

bool Covers(const MenuEntry& year, int modelYear) {
    int first = 0;
    int last = 0;
    return vin::YearSpan(year.text, first, last) && modelYear >= first && modelYear <= last;
}

// The year nodes of a model that cover the model year.
MenuList YearsCovering(const MenuManager& menus, int makeId, int modelId, int modelYear) {
    MenuList found;
    for (const MenuEntry& year : menus.ListYearsOf(makeId, modelId)) {
        if (Covers(year, modelYear)) found.push_back(year);
    }
    return found;
}

bool AnyModelCovers(const MenuManager& menus, int makeId, const MenuList& models, int modelYear) {
    return std::any_of(models.begin(), models.end(), [&](const MenuEntry& model) {
        return !YearsCovering(menus, makeId, model.id, modelYear).empty();
    });
}

// The box of each refusal.
const char* BoxOf(vin::Fault fault) {
    switch (fault) {
        case vin::Fault::Length:
            return screen::kBoxVinLength;
        case vin::Fault::Character:
            return screen::kBoxVinCharacter;
        case vin::Fault::CheckDigit:
            return screen::kBoxVinCheckDigit;
        case vin::Fault::None:
            break;
    }
    return nullptr;
}

}  // namespace

void QLMDisplay::LoadVinTable() {
    vinTable_.Load(VinTablePath(startup_.vehicleRoot, Selection().currentSalesArea));
}

void QLMDisplay::ApplyVinTab() {
    VehicleSelectModel& model = vehicleSelect_;
    auto vinTab = std::find_if(model.TopButtons.begin(), model.TopButtons.end(),
                               [](const UIButtonItem& tab) { return tab.Id == element::kTabVin; });
    if (!vinTable_.Loaded()) {
        // The screen of an area without a table is exactly the two-tab screen.
        if (vinTab != model.TopButtons.end()) {
            const bool focused = vinTab->Focus;
            model.TopButtons.erase(vinTab);
            if (focused && !model.TopButtons.empty()) model.TopButtons.front().Focus = true;
        }
        model.VINSelect = UIInputInfo{};
        return;
    }
    if (vinTab == model.TopButtons.end()) {
        const auto at =
            model.TopButtons.empty() ? model.TopButtons.end() : std::next(model.TopButtons.begin());
        model.TopButtons.insert(at, UIButtonItem{element::kTabVin, Text("0192"), false, true});
    }
    UIInputInfo& entry = model.VINSelect;
    entry.Id = element::kTabVin;
    entry.Label = Text("0193");
    entry.InputLength = static_cast<int>(vin::kLength);
    entry.Mask = vin::kAlphabet;
    entry.MinValue.clear();
    entry.MaxValue.clear();
    entry.BottomButtons = {UIButtonItem{element::kButtonVinLookUp, Text("0194"), false, true}};
}

void QLMDisplay::LookUpVin(const std::string& typed) {
    if (!vinTable_.Loaded() || menus_ == nullptr) return;
    const std::string vin = vin::Normalise(typed);
    // Shown again in the entry, so that a refused VIN can be corrected.
    vehicleSelect_.VINSelect.DefaultValue = vin;
    flow_.flowMode = flow::kVehicleSelection;
    if (const char* box = BoxOf(vin::Check(vin, vinTable_.UsesCheckDigit()))) {
        ShowMessageBox(box);
        return;
    }
    const VinManufacturer* manufacturer = vinTable_.FindManufacturer(vin);
    const MenuList makes = menus_->ListMakes();
    const auto make = std::find_if(makes.begin(), makes.end(), [manufacturer](const MenuEntry& entry) {
        return manufacturer != nullptr && entry.id == manufacturer->make;
    });
    if (make == makes.end()) {
        ShowMessageBox(screen::kBoxVinUnknownMaker);
        return;
    }

    // The models in question: the one a descriptor names, or all of the make.
    const MenuList models = menus_->ListModels(make->id);
    MenuList considered = models;
    const int named = VinTable::DescribedModel(*manufacturer, vin);
    const auto namedModel = std::find_if(models.begin(), models.end(),
                                         [named](const MenuEntry& entry) { return entry.id == named; });
    if (named != 0 && namedModel != models.end()) considered = {*namedModel};

    int modelYear = 0;
    int earlier = 0;
    int later = 0;
    if (vin::YearsOfCode(vin[vin::kYearPosition], earlier, later)) {
        if (vinTable_.YearByPosition7()) {
            const char cycle = vin[vin::kCyclePosition];
            modelYear = cycle >= '0' && cycle <= '9' ? earlier : later;
        } else {
            // The cycle whose year the make tree has; none when it has both or neither.
            const bool inEarlier = AnyModelCovers(*menus_, make->id, considered, earlier);
            const bool inLater = AnyModelCovers(*menus_, make->id, considered, later);
            if (inEarlier != inLater) modelYear = inEarlier ? earlier : later;
        }
    }

    MenuEntry model;
    if (considered.size() == 1) {
        model = considered.front();
    } else if (modelYear != 0) {
        MenuList fitting;
        for (const MenuEntry& entry : considered) {
            if (!YearsCovering(*menus_, make->id, entry.id, modelYear).empty()) fitting.push_back(entry);
        }
        if (fitting.size() == 1) model = fitting.front();
    }
    MenuEntry year;
    if (model.id != 0 && modelYear != 0) {
        const MenuList years = YearsCovering(*menus_, make->id, model.id, modelYear);
        if (years.size() == 1) year = years.front();
    }
    ApplyVinChoice(*make, model, year);
}

void QLMDisplay::ApplyVinChoice(const MenuEntry& make, const MenuEntry& model, const MenuEntry& year) {
    SelectionState& selection = Selection();
    selection.makeId = make.id;
    selection.makeName = make.text;
    selection.modelId = model.id;
    selection.modelName = model.id != 0 ? model.text : std::string();
    selection.yearId = year.id;
    selection.yearName = year.id != 0 ? year.text : std::string();

    FillMakeTreeTab(model.id != 0, year.id != 0 && flow_.deviceConnected);
    for (UIButtonItem& tab : vehicleSelect_.TopButtons) tab.Focus = tab.Id == element::kTabMakeTree;
    flow_.flowMode = flow::kVehicleSelection;
    ShowVehicleSelect();
}

// The box's button, or back, leads back to the VIN tab with the VIN still in its entry.
void QLMDisplay::OnVinBoxReply(const UIACKData& reply) {
    static constexpr struct {
        const char* box;
        int button;
    } kButtons[] = {
        {screen::kBoxVinLength, element::kBoxVinLengthBack},
        {screen::kBoxVinCharacter, element::kBoxVinCharacterBack},
        {screen::kBoxVinCheckDigit, element::kBoxVinCheckDigitBack},
        {screen::kBoxVinUnknownMaker, element::kBoxVinUnknownMakerBack},
    };
    bool back = reply.Action == kActionBack;
    for (const auto& entry : kButtons) {
        if (reply.VisualId == entry.box && reply.Action == kActionPressed &&
            reply.BottomButtons == entry.button) {
            back = true;
        }
    }
    if (back) ReturnToVehicleSelect();
}
