// The host's own command builder and reply reader for the device, used by the
// firmware update and the version query when the device connects. Speaks
// group 0x15 (the loader and device information; commands and time-outs in
// contract/DevicePacket.h) through a UARTAdapter: a private one, or one that
// already serves the port on the calling thread (borrowed, never closed here).
//
// Every failure reads as an empty payload, and an empty payload as the number 0.
#pragma once

#include "UARTAdapter.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <memory>

class PADCMD {
public:
    static constexpr int kReplyCapacity = 512;

    // The version text and the model name of queryInfo.
    struct Info {
        int number = 0;
        QByteArray text;
    };

    // With a private adapter, created here and closed and deleted with the PADCMD.
    PADCMD();
    // With the caller's adapter, which must outlive the PADCMD; its port is
    // left as it is (open or closed) when the PADCMD goes. Without one (null)
    // every request fails as "port not usable".
    explicit PADCMD(UARTAdapter* link);
    ~PADCMD();
    PADCMD(const PADCMD&) = delete;
    PADCMD& operator=(const PADCMD&) = delete;

    // One request packet with the next packet index; empty (and no index
    // used) for a payload longer than the length field can state, 65535 bytes.
    QByteArray BuildPacket(uint8_t group, uint8_t command, const QByteArray& payload);
    // Sends the packet, waits for its reply and returns the reply's payload.
    // An empty packet (one BuildPacket refused) is not sent: ReplyLength() is then -1.
    QByteArray Transact(const QByteArray& packet, int timeoutMs);
    // The two halves of Transact, for a reply that comes from a restarted device;
    // SendPacket returns the adapter's result (-1 for an empty packet).
    int SendPacket(const QByteArray& packet, int timeoutMs);
    QByteArray Receive(int timeoutMs);

    // Result of the last transaction: the reply length or a code of IDeviceResult.
    int ReplyLength() const { return replyLength_; }
    UARTAdapter* Adapter() { return adapter_; }

    // The payload of a reply packet; empty for a packet too short for its length field.
    static QByteArray PayloadOf(const QByteArray& reply);
    // Each byte as two lower-case hexadecimal digits, the text read as a decimal number:
    // 0x01 gives 1, 0x12 0x34 gives 1234, anything with a digit above 9 gives 0.
    static qint64 PayloadNumber(const QByteArray& payload);
    // Two ASCII decimal digits, then text.
    static Info ParseInfo(const QByteArray& payload);
    static QByteArray ToBigEndian32(quint32 value);
    // The first four bytes, least significant first; -1 for fewer than four.
    static qint64 FromLittleEndian32(const QByteArray& bytes);

private:
    uint8_t packetIndex_;
    std::array<uint8_t, kReplyCapacity> replyBuffer_{};
    int replyLength_ = 0;
    std::unique_ptr<UARTAdapter> ownAdapter_;  // null when the adapter is borrowed
    UARTAdapter* adapter_;
};
