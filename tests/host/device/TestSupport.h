// Small helpers shared by the device link tests: packets written out byte by
// byte, the CRC-32 as the emulator reports it, and the trace lines a test
// provokes.
#pragma once

#include "ByteOrder.h"
#include "Crc32.h"
#include "DevicePacket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

// A request (toDevice) or reply packet with its checksum.
inline Bytes Packet(bool toDevice, uint8_t index, uint8_t command, uint8_t group, const Bytes& payload) {
    Bytes p{toDevice ? devicepacket::kRequestMagic0 : devicepacket::kReplyMagic0,
            toDevice ? devicepacket::kRequestMagic1 : devicepacket::kReplyMagic1,
            0x01,
            0x04,
            index,
            command,
            group,
            0,
            0};
    byteorder::writeU16LE(&p[7], static_cast<uint16_t>(payload.size()));
    p.insert(p.end(), payload.begin(), payload.end());
    p.push_back(devicepacket::Checksum(p.data(), p.size()));
    return p;
}
inline Bytes Request(uint8_t index, uint8_t command, uint8_t group, const Bytes& payload) {
    return Packet(true, index, command, group, payload);
}
inline Bytes Reply(uint8_t index, uint8_t command, uint8_t group, const Bytes& payload) {
    return Packet(false, index, command, group, payload);
}
inline Bytes Text(const char* text) {
    return Bytes(text, text + std::char_traits<char>::length(text));
}
inline QString Hex(const Bytes& bytes) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())).toHex(' '));
}

// The model-name query and the emulator's default answer to it.
inline Bytes ModelQuery(uint8_t index) {
    return Request(index, devicepacket::kQueryInfo, devicepacket::kGroupLoader,
                   {devicepacket::kInfoModelName});
}
inline Bytes ModelReply(uint8_t index) {
    return Reply(index, devicepacket::kQueryInfo, devicepacket::kGroupLoader, Text("03QLM4800"));
}

// The common CRC-32 of the bytes as the emulator's status reports it: eight
// upper-case hexadecimal digits.
inline QString CrcText(const QByteArray& bytes) {
    const uint32_t crc =
        crc::Crc32(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
    return QStringLiteral("%1").arg(crc, 8, 16, QLatin1Char('0')).toUpper();
}

// Collects the message field (after line number and function) of every trace line.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    QStringList Messages() const;
    // Messages that start with the text.
    int Count(const QString& start) const;

private:
    QtMessageHandler previous_;
};

}  // namespace testsupport
