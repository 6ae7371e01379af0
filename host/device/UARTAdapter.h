// The serial link to the QLM4800: finds the device's port, writes one request
// packet at a time and picks the device's reply out of the byte stream.
//
// The framing half (log name "HVCITransceiver") hands every byte it reads to
// a FrameDecoder, which finds whole replies with good checksums and skips
// noise and false heads (FrameDecoder.h). The adapter pairs a reply with its
// request by the index at offset 4 and, for the reply to a request, the
// command it echoes at offset 5: replies to earlier requests are skipped with
// a "package index failed" or "package command failed" line (the vehicle
// module numbers every request alike, so a late reply to the command before
// differs only in its command), and a reply longer than the caller's buffer
// is refused, never cut short. ReceivePacket takes any command: the status
// replies of an operation echo the operation, not the request that started it.
//
// Results of the request calls: the reply length (> 0), or one of the codes
// of IDeviceResult: 0 no valid reply in time, -1 bad argument (nothing is
// written), -3 port not usable, -5 request not written whole, -6 the wait
// failed.
//
// All calls block the calling thread (the vehicle module's worker, or the
// firmware update's) and process no events; the adapter serves one thread.
#pragma once

#include "FrameDecoder.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include <cstdint>
#include <vector>

class UARTAdapter : public QObject {
    Q_OBJECT

public:
    enum OpenResult { kOpened = 0, kOpenFailed = 1, kNoDevicePort = 2 };
    enum State { kStateInitial = -1, kStateNoPort = 0, kStateOpen = 2, kStateClosed = 3 };

    static constexpr quint16 kVendorId = 0x28E9;
    static constexpr quint16 kProductId = 0x018A;
    static constexpr qint32 kBaudRate = 115200;
    static constexpr int kReadBufferSize = 5120;
    static constexpr int kDataWaitMs = 100;     // longest single wait for bytes
    static constexpr int kWriteDrainMs = 1000;  // longest wait for a request to leave
    static constexpr uint8_t kNoIndex = 0xFF;   // expected after a request shorter than a head
    static constexpr int kAnyCommand = -1;

    explicit UARTAdapter(QObject* parent = nullptr);
    ~UARTAdapter() override;

    int Open();
    void Close();
    int SendPacket(const uint8_t* packet, int length, int timeoutMs);
    int SendReceive(const uint8_t* request, int requestLength, uint8_t* reply, int replyCapacity,
                    int timeoutMs);
    int ReceivePacket(uint8_t* reply, int replyCapacity, int timeoutMs);
    void SetKeepReceiving(uint8_t keep);
    // Waits up to waitMs for the first sign that the device took the last
    // request: bytes of an answer (left unread) or a port error such as the
    // device going away. Returns at once without an open port.
    void WaitForReplyOrHangUp(int waitMs);

    int GetState() const { return state_; }
    uint8_t ExpectedIndex() const { return expectedIndex_; }

public slots:
    void OnSerialClosed();
    void OnSerialError(QSerialPort::SerialPortError error);

private:
    int WriteRequest(const uint8_t* request, int length, int timeoutMs);
    int ReceiveReply(uint8_t* reply, int replyCapacity, int timeoutMs, int expectedCommand);
    QByteArray ReadFrame(uint8_t expectedIndex, int expectedCommand, int timeoutMs);
    void ReadAvailable(int waitMs);

    QSerialPort* port_;
    std::vector<char> readBuffer_;
    uint8_t expectedIndex_ = kNoIndex;
    FrameDecoder decoder_;  // bytes received and not yet taken as a reply
    int state_ = kStateInitial;
    quint16 vendorId_ = kVendorId;
    quint16 productId_ = kProductId;
    uint8_t keepReceiving_ = 1;
};
