/*
 * Builds request packets and unwraps reply payloads for the loader commands, leaving all port work
 * to a UARTAdapter that is either owned through ownAdapter_ or borrowed, with adapter_ pointing at
 * whichever is in use. BuildPacket stamps each packet with packetIndex_ and then advances it.
 * Transact, or SendPacket followed by Receive, hands the bytes to the adapter, which copies the
 * reply into replyBuffer_; the length or error code is kept in replyLength_. The static helpers
 * turn payloads into numbers, text and 32-bit fields.
 */
#include "PADCMD.h"

#include "ByteOrder.h"
#include "DevicePacket.h"
#include "Trace.h"
#include "VehicleInterfaces.h"

namespace dp = devicepacket;

namespace {

constexpr int kMaxPayload = 0xFFFF;  // what the 16-bit length field can state

}  // namespace

PADCMD::PADCMD()
    : packetIndex_(dp::kFirstPacketIndex),
      ownAdapter_(std::make_unique<UARTAdapter>()),
      adapter_(ownAdapter_.get()) {}

PADCMD::PADCMD(UARTAdapter* link) : packetIndex_(dp::kFirstPacketIndex), adapter_(link) {}

// A private adapter closes its port when it is deleted; a borrowed one is the lender's.
PADCMD::~PADCMD() = default;

QByteArray PADCMD::BuildPacket(uint8_t group, uint8_t command, const QByteArray& payload) {
    if (payload.size() > kMaxPayload) {
        QLM_TRACE("payload too long for one packet: ", payload.size());
        return QByteArray();
    }
    const int length = payload.size();
    // The packet is payload plus kOverhead bytes, zero-filled: the head first, the payload copied
    // at kPayloadOffset, and the checksum in the very last byte.
    QByteArray packet(length + static_cast<int>(dp::kOverhead), '\0');
    uint8_t* p = reinterpret_cast<uint8_t*>(packet.data());
    // packetIndex_ is a uint8_t, so the post-increment wraps from 255 back to 0.
    dp::WriteHead(p, dp::Direction::kRequest, packetIndex_++, command, group, static_cast<uint16_t>(length));
    std::copy(payload.constBegin(), payload.constEnd(), packet.begin() + dp::kPayloadOffset);
    // The checksum covers every byte before it, head and payload alike.
    p[packet.size() - 1] = dp::Checksum(p, static_cast<std::size_t>(packet.size() - 1));
    return packet;
}

QByteArray PADCMD::Transact(const QByteArray& packet, int timeoutMs) {
    if (packet.isEmpty()) {  // a packet BuildPacket refused
        replyLength_ = kDeviceBadArgument;
        return QByteArray();
    }
    if (adapter_ == nullptr) {
        replyLength_ = kDeviceNoPort;
        return QByteArray();
    }
    // The adapter returns either the frame length (> 0) or a code of zero or below; only a
    // positive length goes on to the payload.
    replyLength_ = adapter_->SendReceive(reinterpret_cast<const uint8_t*>(packet.constData()), packet.size(),
                                         replyBuffer_.data(), kReplyCapacity, timeoutMs);
    if (replyLength_ <= 0) return QByteArray();
    return PayloadOf(QByteArray(reinterpret_cast<const char*>(replyBuffer_.data()), replyLength_));
}

int PADCMD::SendPacket(const QByteArray& packet, int timeoutMs) {
    if (packet.isEmpty()) return kDeviceBadArgument;
    if (adapter_ == nullptr) return kDeviceNoPort;
    return adapter_->SendPacket(reinterpret_cast<const uint8_t*>(packet.constData()), packet.size(),
                                timeoutMs);
}

QByteArray PADCMD::Receive(int timeoutMs) {
    if (adapter_ == nullptr) {
        replyLength_ = kDeviceNoPort;
        return QByteArray();
    }
    // An exception from ReceivePacket becomes kDeviceWaitFailed, so the caller still just gets an
    // empty payload.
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
    // The length field sits inside the head, so anything shorter cannot even be read.
    if (reply.size() < static_cast<int>(dp::kHeadLength)) return QByteArray();
    const int length = dp::PayloadLength(reinterpret_cast<const uint8_t*>(reply.constData()));
    // The stated length must fit inside the reply, otherwise mid would return a short payload that
    // reads as valid.
    if (reply.size() < static_cast<int>(dp::kHeadLength) + length) return QByteArray();
    return reply.mid(static_cast<int>(dp::kPayloadOffset), length);
}

qint64 PADCMD::PayloadNumber(const QByteArray& payload) {
    bool ok = false;
    // A status byte 0x01 reads as "01" and so as 1, which is the value WriteImage retries until it
    // gets; a payload whose digits exceed the qint64 range also fails to parse and gives 0.
    const qint64 number = payload.toHex().toLongLong(&ok, 10);
    return ok ? number : 0;
}

PADCMD::Info PADCMD::ParseInfo(const QByteArray& payload) {
    Info info;
    if (payload.size() < 2) return info;
    // For a payload of "12V1.0", number is 12 and text is "V1.0"; if the first two bytes are not
    // digits, toInt fails and number is 0.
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
    // The largest value, 0xFFFFFFFF, still fits in qint64, so -1 can never be mistaken for a real
    // value.
    return byteorder::readU32LE(reinterpret_cast<const uint8_t*>(bytes.constData()));
}
