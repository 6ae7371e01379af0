#include "PADCMD.h"

#include "ByteOrder.h"
#include "DevicePacket.h"
#include "Trace.h"
#include "VehicleInterfaces.h"

namespace dp = devicepacket;

PADCMD::PADCMD() : packetIndex_(dp::kFirstPacketIndex), adapter_(std::make_unique<UARTAdapter>()) {}

PADCMD::~PADCMD() = default;

QByteArray PADCMD::BuildPacket(uint8_t group, uint8_t command, const QByteArray& payload) {
    const int length = qMin(payload.size(), 0xFFFF);
    QByteArray packet(length + static_cast<int>(dp::kOverhead), '\0');
    uint8_t* p = reinterpret_cast<uint8_t*>(packet.data());
    dp::WriteHead(p, dp::Direction::kRequest, packetIndex_++, command, group, static_cast<uint16_t>(length));
    std::copy(payload.constBegin(), payload.constBegin() + length, packet.begin() + dp::kPayloadOffset);
    p[packet.size() - 1] = dp::Checksum(p, static_cast<std::size_t>(packet.size() - 1));
    return packet;
}

QByteArray PADCMD::Transact(const QByteArray& packet, int timeoutMs) {
    replyLength_ = adapter_->SendReceive(reinterpret_cast<const uint8_t*>(packet.constData()), packet.size(),
                                         replyBuffer_.data(), kReplyCapacity, timeoutMs);
    if (replyLength_ <= 0) return QByteArray();
    return PayloadOf(QByteArray(reinterpret_cast<const char*>(replyBuffer_.data()), replyLength_));
}

int PADCMD::SendPacket(const QByteArray& packet, int timeoutMs) {
    return adapter_->SendPacket(reinterpret_cast<const uint8_t*>(packet.constData()), packet.size(),
                                timeoutMs);
}

QByteArray PADCMD::Receive(int timeoutMs) {
    try {
        replyLength_ = adapter_->ReceivePacket(replyBuffer_.data(), kReplyCapacity, timeoutMs);
    } catch (...) {
        QLM_TRACE("send hvci data to VCI failed!");
        replyLength_ = kDeviceWaitFailed;
    }
    if (replyLength_ <= 0) return QByteArray();
    return PayloadOf(QByteArray(reinterpret_cast<const char*>(replyBuffer_.data()), replyLength_));
}

QByteArray PADCMD::PayloadOf(const QByteArray& reply) {
    if (reply.size() < static_cast<int>(dp::kHeadLength)) return QByteArray();
    const int length = dp::PayloadLength(reinterpret_cast<const uint8_t*>(reply.constData()));
    if (reply.size() < static_cast<int>(dp::kHeadLength) + length) return QByteArray();
    return reply.mid(static_cast<int>(dp::kPayloadOffset), length);
}

qint64 PADCMD::PayloadNumber(const QByteArray& payload) {
    bool ok = false;
    const qint64 number = payload.toHex().toLongLong(&ok, 10);
    return ok ? number : 0;
}

PADCMD::Info PADCMD::ParseInfo(const QByteArray& payload) {
    Info info;
    if (payload.size() < 2) return info;
    info.number = payload.left(2).toInt();
    info.text = payload.mid(2);
    return info;
}

QByteArray PADCMD::ToBigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    byteorder::writeU32BE(reinterpret_cast<uint8_t*>(bytes.data()), value);
    return bytes;
}

qint64 PADCMD::FromLittleEndian32(const QByteArray& bytes) {
    if (bytes.size() < 4) return -1;
    return byteorder::readU32LE(reinterpret_cast<const uint8_t*>(bytes.constData()));
}
