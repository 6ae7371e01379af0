/*
 * Watches one path by polling: Start records whether it exists and starts the timer, each tick
 * compares the path with that record, and Scan looks at the path directly whenever DeviceManager
 * asks.
 */
#include "DeviceManagerBackendEmulator.h"

#include "Trace.h"

#include <QFileInfo>

DeviceManagerBackendEmulator::DeviceManagerBackendEmulator(const QString& portPath, QObject* parent)
    : DeviceManagerBackend(parent), portPath_(portPath) {
    pollTimer_.setInterval(kPollIntervalMs);
    connect(&pollTimer_, &QTimer::timeout, this, &DeviceManagerBackendEmulator::OnPoll);
}

bool DeviceManagerBackendEmulator::Start() {
    // Recording the state first keeps the first tick from reporting a device that was already
    // there.
    present_ = PortExists();
    pollTimer_.start();
    return true;
}

void DeviceManagerBackendEmulator::Stop() {
    pollTimer_.stop();
}

DeviceManagerBackend::ScanResult DeviceManagerBackendEmulator::Scan() {
    const bool exists = PortExists();
    QLM_TRACE(portPath_, exists ? " present" : " absent");
    return exists ? ScanResult::Present : ScanResult::Absent;
}

void DeviceManagerBackendEmulator::OnPoll() {
    const bool exists = PortExists();
    if (exists == present_) return;
    present_ = exists;
    emit SignalNotification();
}

bool DeviceManagerBackendEmulator::PortExists() const {
    return QFileInfo::exists(portPath_);
}
