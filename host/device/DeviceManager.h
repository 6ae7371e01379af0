// Whether the QLM4800 is attached, reported when it is plugged in or pulled out.
//
// A plug-in or removal reaches the program as a burst of device-change
// notifications. The first one starts a 500 ms settle period; those arriving
// during it are dropped (the period is not extended). At its end the present
// devices are scanned once and SignalDeviceChanged tells whether the QLM4800
// is among them. The main window creates one, installs it as the
// application's native event filter, and calls Scan once for the first state.
//
// Where the notifications and the scan come from is the backend's business
// (DeviceManagerBackend.h): udev on Linux, WM_DEVICECHANGE and SetupAPI on
// Windows, the emulator's port path when QLM4800_PORT is set.
#pragma once

#include "DeviceManagerBackend.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <memory>

class QTimer;

class DeviceManager : public QWidget, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    static constexpr int kSettleTimeMs = 500;

    // With the backend for this system (CreateDeviceManagerBackend).
    explicit DeviceManager(QWidget* parent = nullptr);
    DeviceManager(std::unique_ptr<DeviceManagerBackend> backend, QWidget* parent = nullptr);
    ~DeviceManager() override;

    // Sees every native message; never consumes one.
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

    // Looks for the device now and reports it; an enumeration failure reports
    // nothing and leaves the last state in place.
    void Scan();

signals:
    void SignalDeviceChanged(bool present);

public slots:
    // One device-change notification: starts a settle period unless one runs.
    void OnDeviceNotification();
    // End of a settle period.
    void handleTimeout();

private:
    // A settle period is running (one for the whole program).
    static bool waiting;

    std::unique_ptr<DeviceManagerBackend> backend_;
    QTimer* settleTimer_ = nullptr;
};
