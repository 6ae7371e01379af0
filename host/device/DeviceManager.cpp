/*
 * Debounces device-change notifications into one scan: notifications from the backend's signal or
 * the native event filter go through OnDeviceNotification, which starts the settle timer unless
 * the shared flag shows a running period, and the timeout ends the period and calls Scan.
 */
#include "DeviceManager.h"

#include "Trace.h"

#include <QTimer>

bool DeviceManager::waiting = false;

DeviceManager::DeviceManager(QWidget* parent) : DeviceManager(CreateDeviceManagerBackend(), parent) {}

DeviceManager::DeviceManager(std::unique_ptr<DeviceManagerBackend> backend, QWidget* parent)
    : QWidget(parent), backend_(std::move(backend)) {
    connect(backend_.get(), &DeviceManagerBackend::SignalNotification, this,
            &DeviceManager::OnDeviceNotification);
    if (!backend_->Start()) QLM_TRACE("no device notifications; the state is known from scans only");
}

DeviceManager::~DeviceManager() {
    backend_->Stop();
    // A period cut short by destruction must not block the next manager.
    if (settleTimer_ != nullptr && settleTimer_->isActive()) waiting = false;
}

bool DeviceManager::nativeEventFilter(const QByteArray& eventType, void* message, long*) {
    if (backend_->IsDeviceChangeMessage(eventType, message)) OnDeviceNotification();
    return false;
}

void DeviceManager::OnDeviceNotification() {
    // Example: notifications at 0, 120 and 300 ms; the first starts the period, the other two
    // return here, and one scan runs at 500 ms.
    if (waiting) {
        QLM_TRACE("time out return");
        return;
    }
    waiting = true;
    if (settleTimer_ == nullptr) {
        settleTimer_ = new QTimer(this);
        connect(settleTimer_, &QTimer::timeout, this, &DeviceManager::handleTimeout);
    }
    settleTimer_->start(kSettleTimeMs);
    QLM_TRACE("time out start");
}

void DeviceManager::handleTimeout() {
    // A timeout that arrives after the timer was stopped does nothing, so one period gives at most
    // one scan.
    if (settleTimer_ == nullptr || !settleTimer_->isActive()) return;
    settleTimer_->stop();
    waiting = false;
    QLM_TRACE("time out fin");
    Scan();
}

void DeviceManager::Scan() {
    const DeviceManagerBackend::ScanResult result = backend_->Scan();
    if (result == DeviceManagerBackend::ScanResult::Failed) return;
    emit SignalDeviceChanged(result == DeviceManagerBackend::ScanResult::Present);
}
