// Where the QLM4800's serial port is.
//
// Normally the port is found by the USB identifiers of the device. When the
// environment variable QLM4800_PORT names a path (the device emulator's link,
// or a port the technician names by hand), that path is the device's port
// instead, and no scan is made: the device counts as present exactly while
// the path exists.
#pragma once

#include <QString>
#include <QtGlobal>

namespace deviceport {

constexpr char kPortOverrideVariable[] = "QLM4800_PORT";

// The port named by QLM4800_PORT; empty when the variable is not set.
inline QString OverridePath() { return qEnvironmentVariable(kPortOverrideVariable); }

// The port name to open, or an empty string when the device is not there.
// Scanning takes the first port in the system's order that reports both
// identifiers and matches them.
QString Find(quint16 vendorId, quint16 productId);

}  // namespace deviceport
