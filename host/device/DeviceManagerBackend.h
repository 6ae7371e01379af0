// What DeviceManager needs from the system: device-change notifications and a
// look through the present USB devices for the QLM4800.
//
// Backends:
//   DeviceManagerBackendUdev      Linux: a udev monitor on the "usb" subsystem
//                                 notifies; the scan walks the present USB
//                                 devices and their vendor/product ids.
//   DeviceManagerBackendWin       Windows: WM_DEVICECHANGE/DBT_DEVNODES_CHANGED
//                                 through the native event filter notifies; the
//                                 scan walks SetupAPI's USB device interfaces.
//   DeviceManagerBackendEmulator  QLM4800_PORT names the device emulator's port:
//                                 the device is present while that path exists,
//                                 checked every 500 ms.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

// Whether a device interface path names the QLM4800: it holds the vendor id
// 28e9 and the product id 18a (hexadecimal, no leading zeros) anywhere, in
// either case, as in "\\?\usb#vid_28e9&pid_018a#..." or "VID_28E9&PID_018A".
bool IsQLM4800DevicePath(const QString& path);

class DeviceManagerBackend : public QObject {
    Q_OBJECT
public:
    enum class ScanResult {
        Failed,  // the system could not list its devices
        Absent,
        Present,
    };

    explicit DeviceManagerBackend(QObject* parent = nullptr) : QObject(parent) {}
    ~DeviceManagerBackend() override = default;

    // Begins watching for device changes; false when no notifications can be
    // had (scans still work).
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    // Looks for the QLM4800 among the present devices, logging each device seen.
    virtual ScanResult Scan() = 0;
    // Whether a native message of the application is a device-change
    // notification (only the Windows backend says yes).
    virtual bool IsDeviceChangeMessage(const QByteArray& eventType, void* message) const;

signals:
    // Something was attached or removed; a plug-in gives a burst of these.
    void SignalNotification();
};

// The backend for this system: the emulator's port when the environment
// variable QLM4800_PORT is set, else udev (Linux) or SetupAPI (Windows).
std::unique_ptr<DeviceManagerBackend> CreateDeviceManagerBackend();
