// Test programs on an X server run without a session bus.
//
// There the first checked button asks the session bus whether accessibility
// is on. Without a bus address libdbus forks to start a bus; under the
// sanitizers a child forked while another thread holds the allocator's lock
// never reaches exec, and the window waits for it for ever. A test has no
// bus to talk to, so it is told so before the application object exists;
// the programs it starts inherit that.
#pragma once

#include <QByteArray>
#include <QtGlobal>

inline void RunWithoutSessionBus() {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
    }
}
