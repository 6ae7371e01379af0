// Pieces of transcripts (format at the top of host/cli/Transcript.h) shared by
// the module's, the runner's and the window's tests and by the run benchmark:
// the sample data's usual vehicle (Arden, Ridgeline 1500, 2012, USA, four
// wheels, data/vehicles/arden.json) chosen, and the device prepared for it.
#pragma once

#include <string>

namespace arden {

// From the first selection screen to the selection with make, model and year chosen.
inline constexpr char kChoose[] = R"(
screen VehicleSelect 0001000000000000
press item "Make"
screen BlockSelect 0002000100010000
choose "Arden"
screen VehicleSelect 0001000000000000
press item "Model"
screen BlockSelect 0002000100020000
choose "Ridgeline 1500"
screen VehicleSelect 0001000000000000
press item "Year"
screen BlockSelect 0002000100030000
choose "2012"
screen VehicleSelect 0001000000000000
)";

// The preparation's four upload steps, each progress screen answered.
inline constexpr char kPrepare[] = R"(
screen Progress 0006000100000000
progress
screen Progress 0006000100000000
progress
screen Progress 0006000100000000
progress
screen Progress 0006000100000000
progress
)";

// The chosen vehicle confirmed on the selection, and the preparation; goes
// after kChoose.
inline std::string ConfirmAndPrepare() {
    return std::string("press bottom \"Confirm\"") + kPrepare;
}

// The stored-vehicle record (favourites and history) of the Arden.
inline constexpr char kNames[] = R"("Brand":"Arden","Model":"Ridgeline 1500","Year":"2012")";
inline constexpr char kIds[] = "10/1001/100101";
// The key its results are stored under.
inline constexpr char kKey[] = "N101001100101";

// A stored-vehicle record of the USA sales area.
inline std::string StoredVehicle(const std::string& names, const std::string& ids) {
    return R"({"Data":{)" + names + R"(,"SellArea":"104000000","VisualId":")" + ids + R"("}})";
}

inline std::string Stored() {
    return StoredVehicle(kNames, kIds);
}

}  // namespace arden
