// Device detection through libudev (Linux).
//
// Notifications: a udev monitor on the "usb" subsystem; every event it
// delivers (the device and each of its interfaces on a plug-in) is one
// notification. Scan: every present device of the "usb" subsystem that has
// vendor and product ids is written as "<syspath> VID_xxxx&PID_xxxx"; the ids
// part is tested with IsQLM4800DevicePath.
#pragma once

#include "DeviceManagerBackend.h"

struct udev;
struct udev_monitor;
class QSocketNotifier;

class DeviceManagerBackendUdev : public DeviceManagerBackend {
    Q_OBJECT
public:
    explicit DeviceManagerBackendUdev(QObject* parent = nullptr);
    ~DeviceManagerBackendUdev() override;

    bool Start() override;
    void Stop() override;
    ScanResult Scan() override;

    bool IsMonitoring() const { return monitor_ != nullptr; }

private slots:
    void OnMonitorReadable();

private:
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
};
