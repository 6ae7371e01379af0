// Where the QLM4800's serial port is.
//
// Normally the port is found by the USB identifiers of the device. When the
// environment variable QLM4800_PORT names a path (the device emulator's link,
// or a port the technician names by hand), that path is the device's port
// instead, and no scan is made: the device counts as present exactly while
// the path exists.
//
// Within this program the port has one user at a time: a QSerialPort opens it
// for exclusive use, so a second open from another thread fails and that
// user's request is lost. Whoever opens the port holds its PortLease until the
// port is closed again; the other users wait for it, for a bounded time.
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

// The right to open the device's port, one holder in the program at a time.
// Any thread may take, hand back or destroy it.
class PortLease {
public:
    // The longest a user waits for the port: longer than one query of a
    // silent device (1500 ms) and the opening around it.
    static constexpr int kWaitMs = 3000;

    PortLease() = default;
    ~PortLease() { Release(); }
    PortLease(const PortLease&) = delete;
    PortLease& operator=(const PortLease&) = delete;

    // Takes the lease, waiting at most waitMs for its holder; true when held
    // (also when it already was).
    bool Acquire(int waitMs = kWaitMs);
    void Release();
    bool Held() const { return held_; }

private:
    bool held_ = false;
};

}  // namespace deviceport
