// What the technician has chosen, kept while the module is loaded.
//
// The selection and the current vehicle record are module-wide: the menu
// lookups write them, the flows and the sensor engine read them. They live
// as long as the loaded library, so a new diagnosis (which reloads the
// library) starts from scratch.
#pragma once

#include "VehicleRecord.h"

#include <string>

struct SelectionState {
    int currentSalesArea = 0;
    int makeId = 0;
    std::string makeName;
    int modelId = 0;
    std::string modelName;
    int yearId = 0;
    std::string yearName;
    int oeMakeId = 0;
    std::string oeMakeName;
    int oePartId = 0;
    std::string oePartName;
    int supportIndex = 0;
    // Names on the path to the vehicle last found by id anywhere in the make tree.
    std::string treeMakeName;
    std::string treeModelName;
    std::string treeYearName;
};

SelectionState& Selection();

// The vehicle every successful lookup copies its record into.
VehicleRecord& CurrentVehicle();

// Key of the per-vehicle results in the host's store: "N" + make, model and
// year ids for a make-tree vehicle, "O" + OE make, part and supportIndex for
// an OE vehicle (decimal, no separators).
std::string MakeTreeVehicleKey(const SelectionState& selection);
std::string OeVehicleKey(const SelectionState& selection);
