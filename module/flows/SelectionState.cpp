/*
 * Holds the one module-wide selection and current vehicle, and builds store keys from a
 * selection's ids.
 */
#include "SelectionState.h"

namespace {

SelectionState g_selection;
VehicleRecord g_currentVehicle;

}  // namespace

SelectionState& Selection() {
    return g_selection;
}

VehicleRecord& CurrentVehicle() {
    return g_currentVehicle;
}

std::string MakeTreeVehicleKey(const SelectionState& s) {
    // The ids are joined as plain decimals, so make 12, model 3 and year 4 give "N1234".
    return "N" + std::to_string(s.makeId) + std::to_string(s.modelId) + std::to_string(s.yearId);
}

std::string OeVehicleKey(const SelectionState& s) {
    return "O" + std::to_string(s.oeMakeId) + std::to_string(s.oePartId) + std::to_string(s.supportIndex);
}
