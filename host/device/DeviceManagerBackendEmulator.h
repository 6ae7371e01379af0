// Device detection against the device emulator (QLM4800_PORT=/path/to/link).
//
// The emulator makes its pseudo-terminal reachable through a link and removes
// the link while "unplugged". The device counts as present while the path
// exists (a dangling link does not count). The path is checked every 500 ms;
// each change is one notification, so it goes through the same settle period
// as a real plug-in.
#pragma once

#include "DeviceManagerBackend.h"

#include <QTimer>

class DeviceManagerBackendEmulator : public DeviceManagerBackend {
    Q_OBJECT
public:
    static constexpr int kPollIntervalMs = 500;

    explicit DeviceManagerBackendEmulator(const QString& portPath, QObject* parent = nullptr);

    bool Start() override;
    void Stop() override;
    ScanResult Scan() override;

private slots:
    void OnPoll();

private:
    bool PortExists() const;

    QString portPath_;
    QTimer pollTimer_;
    bool present_ = false;
};
