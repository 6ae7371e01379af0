#include "DevicePort.h"

#include <QFileInfo>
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

}  // namespace deviceport
