#include "DevicePort.h"

#include <QFileInfo>
#include <QSemaphore>
#include <QSerialPortInfo>

namespace deviceport {

QString Find(quint16 vendorId, quint16 productId) {
    const QString override = OverridePath();
    if (!override.isEmpty()) return QFileInfo::exists(override) ? override : QString();

    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : ports) {
        if (info.isNull() || !info.hasVendorIdentifier() || !info.hasProductIdentifier()) continue;
        if (info.vendorIdentifier() == vendorId && info.productIdentifier() == productId)
            return info.portName();
    }
    return QString();
}

namespace {

// A semaphore rather than a mutex: the lease may be handed back on another
// thread than the one that took it.
QSemaphore& PortSemaphore() {
    static QSemaphore semaphore(1);
    return semaphore;
}

}  // namespace

bool PortLease::Acquire(int waitMs) {
    if (!held_) held_ = PortSemaphore().tryAcquire(1, waitMs);
    return held_;
}

void PortLease::Release() {
    if (!held_) return;
    held_ = false;
    PortSemaphore().release();
}

}  // namespace deviceport
