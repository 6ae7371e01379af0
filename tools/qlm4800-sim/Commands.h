// The device's answers to the two command groups.
//
// A handler looks at one request and the device state, changes the state and
// says what the device sends back: the reply, and for a running sensor
// operation the status replies that follow it later. The emulator stamps
// every reply with the index of the latest request and applies the
// scenario's faults on the way out.
#pragma once

#include "DeviceState.h"
#include "PacketFraming.h"
#include "Scenario.h"

#include <optional>
#include <vector>

namespace sim {

struct Reply {
    uint8_t command = 0;
    uint8_t group = 0;
    Bytes payload;
};

struct FollowUp {
    int afterMs = 0;  // counted from the previous reply
    Reply reply;
    std::optional<Operation::Phase> phaseAfter;  // the operation's phase once this reply is out
};

struct Outcome {
    bool answer = true;  // false: the device stays silent
    Reply reply;
    bool replaceFollowUps = false;  // drop status replies still due, then send followUps
    std::vector<FollowUp> followUps;
    bool restart = false;  // the device restarts into its boot loader (a new port appears)
};

// Group 0x10, TPMS work.
Outcome HandleDiagnosisCommand(const Request& request, DeviceState* state, const Scenario& scenario);
// Group 0x15, the firmware loader and device information.
Outcome HandleLoaderCommand(const Request& request, DeviceState* state, const Scenario& scenario);

}  // namespace sim
