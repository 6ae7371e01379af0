#include "DeviceVersionQuery.h"

#include "DevicePacket.h"
#include "DevicePort.h"
#include "PADCMD.h"
#include "Trace.h"

#include <QThread>

#include <memory>

namespace deviceversions {

namespace {

QString QueryOnce(UARTAdapter* link) {
    namespace dp = devicepacket;
    deviceport::PortLease lease;
    if (link == nullptr && !lease.Acquire()) {
        QLM_TRACE("the device port is in use elsewhere");
        return QString();
    }
    // A private command builder opens the port itself and closes it with its
    // adapter; a borrowed link stays open for its owner.
    auto commands = link != nullptr ? std::make_unique<PADCMD>(link) : std::make_unique<PADCMD>();
    const QByteArray packet = commands->BuildPacket(dp::kGroupLoader, dp::kQueryInfo,
                                                    QByteArray(1, static_cast<char>(dp::kInfoVersions)));
    const PADCMD::Info info = PADCMD::ParseInfo(commands->Transact(packet, dp::kQueryInfoTimeoutMs));
    commands.reset();
    return QString::fromLatin1(info.text);
}

}  // namespace

QString Query(int attempts, UARTAdapter* link) {
    for (int i = 0; i < attempts; ++i) {
        if (i > 0) QThread::msleep(kRetryPauseMs);
        const QString text = QueryOnce(link);
        if (!text.isEmpty()) return text;
    }
    return QString();
}

}  // namespace deviceversions
