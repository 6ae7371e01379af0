// Device detection on Windows.
//
// Notifications: the application's native messages, seen through
// DeviceManager's native event filter; WM_DEVICECHANGE (0x0219) with the
// event DBT_DEVNODES_CHANGED (7) counts. Scan: SetupAPI's present device
// interfaces of the USB device class {A5DCBF10-6530-11D2-901F-00C04FB951ED},
// each interface path (read into a 1024-byte detail buffer) tested with
// IsQLM4800DevicePath.
#pragma once

#include "DeviceManagerBackend.h"

class DeviceManagerBackendWin : public DeviceManagerBackend {
    Q_OBJECT
public:
    explicit DeviceManagerBackendWin(QObject* parent = nullptr) : DeviceManagerBackend(parent) {}

    bool Start() override;
    void Stop() override;
    ScanResult Scan() override;
    bool IsDeviceChangeMessage(const QByteArray& eventType, void* message) const override;
};
