/*
 * Detects the device on Windows without any setup: the native messages the event filter passes in
 * are tested for a device-node change, and Scan visits the present USB interfaces one path at a
 * time.
 */
#include "DeviceManagerBackendWin.h"

#include "Trace.h"
#include "UsbInterfaces.h"

#include <windows.h>

#include <dbt.h>

// The native event filter delivers the messages; nothing to set up.
bool DeviceManagerBackendWin::Start() {
    return true;
}

void DeviceManagerBackendWin::Stop() {}

bool DeviceManagerBackendWin::IsDeviceChangeMessage(const QByteArray& eventType, void* message) const {
    // Only Qt's Windows message types carry a MSG, so any other event type is rejected before the
    // cast.
    if (message == nullptr || (eventType != "windows_generic_MSG" && eventType != "windows_dispatcher_MSG")) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    return msg->message == WM_DEVICECHANGE && msg->wParam == DBT_DEVNODES_CHANGED;
}

DeviceManagerBackend::ScanResult DeviceManagerBackendWin::Scan() {
    bool found = false;
    const bool listed = VisitPresentUsbInterfaces([&found](const std::wstring& devicePath) {
        const QString path = QString::fromStdWString(devicePath);
        QLM_TRACE(path);
        found = IsQLM4800DevicePath(path);
        return !found;
    });
    if (!listed) return ScanResult::Failed;
    return found ? ScanResult::Present : ScanResult::Absent;
}
