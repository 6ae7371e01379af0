// The device's version text (boot loader and firmware versions, see
// UpgradeManager.h), asked for when the device connects.
//
// Blocks for the device's replies: call it on the thread that owns the link
// (the diagnosis worker) or on a pool thread, never on the GUI thread.
#pragma once

#include <QString>

class UARTAdapter;

namespace deviceversions {

constexpr int kAttempts = 3;
constexpr int kRetryPauseMs = 200;  // between a failed attempt and the next

// Asks up to `attempts` times; the first answer that is not empty ends the
// attempts and is returned. link: an adapter whose port this thread already
// uses (the diagnosis's); null to open the port privately, under its lease.
// An empty text: the device never answered.
QString Query(int attempts, UARTAdapter* link = nullptr);

}  // namespace deviceversions
