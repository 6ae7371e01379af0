// The wheel table and the activation record, the JSON text the flows store per
// vehicle in the host.
//
// Activation record (one compact JSON object, members in this order):
//   "Activated"       boolean  true when the table holds results read from the device
//   "ActivateResult"  array of 7 objects, one per wheel in position order:
//     "Id"                 integer  text number of the wheel's name
//     "ProgramId_Manual"   string   ID programmed by hand entry
//     "ProgramId_Clone"    string   ID programmed by copying
//     "ActivateId"         string   ID read from the sensor (upper-case hex)
//     "ActivateRes"        integer  0 nothing, 1 read, 2 and 3 set by the flows
//     "SensorPress"        string   pressure as decimal text, or "NA"
//     "SensorTemperature"  string   temperature as decimal text, or "NA"
//     "Battery"            string   "OK", "Low" or "NA"
//     "SensorFreq"         string   the vehicle's "Freq" value
//     "Pos"                integer  wheel position 0 to 6
//     "PressureType"       integer  1 when the pressure is outside 160 to 400
//     "BatteryType"        integer  1 when the battery is low
//
// Reading is tolerant: the text must be an object with "Activated" and an
// array "ActivateResult"; each element with an integer "Pos" of 0 to 6
// updates that wheel with every member present with the right type (an
// "ActivateRes" other than 1, 2 or 3 reads as 0). Anything else is skipped.
//
// Wheel positions: 0 left front, 1 right front, 2 right rear, 3 left rear,
// 4 spare, 5 right rear outer, 6 left rear outer.
#pragma once

#include <array>
#include <cstddef>
#include <string>

struct WheelRecord {
    int nameTextId = 0;
    std::string manualId;
    std::string cloneId;
    std::string sensorId;
    int state = 0;
    std::string pressure;
    std::string temperature;
    std::string battery;
    std::string frequency;
    int position = 0;
    int pressureType = 0;
    int batteryType = 0;
};

constexpr std::size_t kWheelPositions = 7;
using WheelTable = std::array<WheelRecord, kWheelPositions>;

// Wheel states ("ActivateRes").
enum WheelState : int { kWheelNone = 0, kWheelRead = 1 };

// Position i with the text number of its name, state 0, both types 0 and empty texts.
WheelTable InitialWheelTable();

// The position whose name has this text number, which is also the id of the
// wheel's row on the screens; -1 for any other number.
int WheelOfNameTextId(int textId);

std::string WriteActivationRecord(const WheelTable& wheels, bool activated);

// Refills wheels from a stored record; false (wheels untouched) for any other
// text. activated is set when the record's "Activated" is true and left as it
// was otherwise.
bool ReadActivationRecord(const std::string& text, WheelTable& wheels, bool& activated);
