/*
 * Manages the serial link to the device: Open finds the port by vendor and product id and sets
 * 115200 baud, 8N1, with no flow control. SendReceive writes through WriteRequest, which records
 * expectedIndex_ and clears decoder_ and the port buffers, then reads through ReceiveReply and
 * ReadFrame. ReadFrame keeps feeding decoder_ through ReadAvailable and returns the first frame
 * that matches the index and command. ReceivePacket reuses the expectedIndex_ left by the last
 * WriteRequest, so a write must come before it. state_ is set by Open and Close and checked before
 * every write.
 */
#include "UARTAdapter.h"

#include "DevicePacket.h"
#include "DevicePort.h"
#include "Trace.h"
#include "VehicleInterfaces.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTime>

#include <algorithm>
#include <cstring>

namespace dp = devicepacket;

namespace {

QString Now() {
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

uint8_t ByteAt(const QByteArray& bytes, int i) {
    return static_cast<uint8_t>(bytes.at(i));
}

}  // namespace

UARTAdapter::UARTAdapter(QObject* parent)
    : QObject(parent), port_(new QSerialPort(this)), readBuffer_(kReadBufferSize) {
    connect(port_, &QSerialPort::errorOccurred, this, &UARTAdapter::OnSerialError);
}

UARTAdapter::~UARTAdapter() {
    Close();
}

int UARTAdapter::Open() {
    // An open port counts as opened again without searching for the device a second time.
    if (port_->isOpen()) {
        state_ = kStateOpen;
        return kOpened;
    }
    QLM_TRACE("UARTAdapter::Open begin time: ", Now());
    const QString name = deviceport::Find(vendorId_, productId_);
    if (name.isEmpty()) {
        QLM_TRACE("UARTAdapter::Open end time: ", Now());
        // kStateNoPort makes the next write return kDeviceNoPort.
        state_ = kStateNoPort;
        return kNoDevicePort;
    }
    QLM_TRACE("portName: ", name);
    port_->setPortName(name);
    port_->setBaudRate(kBaudRate, QSerialPort::AllDirections);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!port_->open(QIODevice::ReadWrite)) {
        QLM_TRACE("UARTAdapter::Open Failed time: ", Now());
        state_ = kStateClosed;
        return kOpenFailed;
    }
    // A pseudo-terminal refuses the modem lines; the port works all the same.
    port_->setRequestToSend(true);
    port_->setDataTerminalReady(true);
    // Resets any error the modem-line calls may have set on a pseudo-terminal.
    port_->clearError();
    QLM_TRACE("UARTAdapter::Open OK time: ", Now());
    state_ = kStateOpen;
    return kOpened;
}

void UARTAdapter::Close() {
    if (!port_->isOpen()) return;
    // Pending input and output are discarded before closing.
    port_->clear(QSerialPort::AllDirections);
    port_->close();
    state_ = kStateClosed;
}

void UARTAdapter::SetKeepReceiving(uint8_t keep) {
    keepReceiving_ = keep;
}

void UARTAdapter::OnSerialClosed() {
    try {
        if (port_->isOpen()) Close();
    } catch (...) {
        QLM_TRACE("port not closed");
    }
}

// Only a vanished device closes the port; a pseudo-terminal's refusal of the
// modem lines, for one, leaves it open and usable.
void UARTAdapter::OnSerialError(QSerialPort::SerialPortError error) {
    try {
        if (error == QSerialPort::DeviceNotFoundError && port_->isOpen()) Close();
    } catch (...) {
        QLM_TRACE("port not closed");
    }
}

// Returns the number of bytes that left, -3 without a usable port, -1 for a refused request.
int UARTAdapter::WriteRequest(const uint8_t* request, int length, int timeoutMs) {
    // Opens on demand; state_ then shows whether that worked.
    if (!port_->isOpen()) Open();
    if (state_ != kStateOpen) return kDeviceNoPort;
    if (request == nullptr || length <= 0 || timeoutMs < 0) return kDeviceBadArgument;

    // The reply must echo this index byte.
    expectedIndex_ = length >= static_cast<int>(dp::kOverhead) ? request[dp::kIndexOffset] : kNoIndex;
    // Done before the write so stale bytes are dropped; clearing afterwards could throw away the
    // start of the answer.
    decoder_.Clear();
    port_->clear(QSerialPort::AllDirections);
    const qint64 accepted = port_->write(reinterpret_cast<const char*>(request), length);
    // A failed write counts as 0 bytes, which SendReceive sees as a short write and reports as
    // kDeviceWriteFailed.
    if (accepted < 0) return 0;
    port_->flush();
    QElapsedTimer drain;
    drain.start();
    // The drain is capped at kWriteDrainMs no matter what timeoutMs is; each wait gets only the
    // time that is left.
    while (port_->bytesToWrite() > 0 && drain.elapsed() < kWriteDrainMs) {
        if (!port_->waitForBytesWritten(static_cast<int>(kWriteDrainMs - drain.elapsed()))) break;
    }
    // Counts only the bytes that left: 20 accepted with 4 still queued gives 16, which SendReceive
    // reports as a short write.
    return static_cast<int>(accepted - port_->bytesToWrite());
}

int UARTAdapter::SendPacket(const uint8_t* packet, int length, int timeoutMs) {
    try {
        return WriteRequest(packet, length, timeoutMs);
    } catch (...) {
        QLM_TRACE("send hvci data to VCI failed!");
        return kDeviceWriteFailed;
    }
}

int UARTAdapter::SendReceive(const uint8_t* request, int requestLength, uint8_t* reply, int replyCapacity,
                             int timeoutMs) {
    if (!port_->isOpen()) Open();
    if (state_ != kStateOpen) return kDeviceNoPort;
    // Refused before anything is written: a length of -1 must not pass as
    // "all -1 bytes written", and a reply with nowhere to go is not waited for.
    if (request == nullptr || requestLength <= 0 || reply == nullptr || timeoutMs < 0) {
        QLM_TRACE("Send ", int{kDeviceBadArgument});
        return kDeviceBadArgument;
    }
    try {
        const int written = WriteRequest(request, requestLength, timeoutMs);
        if (written == kDeviceNoPort) return kDeviceNoPort;
        if (written != requestLength) {
            QLM_TRACE("Send ", written);
            return kDeviceWriteFailed;
        }
    } catch (...) {
        QLM_TRACE("send hvci data to VCI failed!");
        return kDeviceWriteFailed;
    }
    int result = kDeviceNoReply;
    try {
        // A request shorter than a head carries no command byte, so a reply with any command is
        // accepted.
        const int command = requestLength >= static_cast<int>(dp::kHeadLength) ? request[dp::kCommandOffset]
                                                                              : kAnyCommand;
        result = ReceiveReply(reply, replyCapacity, timeoutMs, command);
    } catch (...) {
        QLM_TRACE("send hvci data to VCI failed!");
        return kDeviceWaitFailed;
    }
    if (result <= 0) QLM_TRACE("Recv ", result);
    return result;
}

int UARTAdapter::ReceivePacket(uint8_t* reply, int replyCapacity, int timeoutMs) {
    return ReceiveReply(reply, replyCapacity, timeoutMs, kAnyCommand);
}

int UARTAdapter::ReceiveReply(uint8_t* reply, int replyCapacity, int timeoutMs, int expectedCommand) {
    if (reply == nullptr || timeoutMs < 0) return kDeviceBadArgument;
    // The request's index (or nothing) and, for a reply to it, its command.
    const QByteArray frame = ReadFrame(expectedIndex_, expectedCommand, timeoutMs);
    // The empty frame ReadFrame returns on time-out ends up here as kDeviceNoReply.
    if (frame.size() < static_cast<int>(dp::kHeadLength)) return kDeviceNoReply;
    const uint8_t sum = dp::Checksum(reinterpret_cast<const uint8_t*>(frame.constData()),
                                     static_cast<std::size_t>(frame.size() - 1));
    if (sum != ByteAt(frame, frame.size() - 1)) return kDeviceNoReply;
    if (frame.size() > replyCapacity) {
        QLM_TRACE("reply longer than the buffer: ", frame.size(), " > ", replyCapacity);
        return kDeviceNoReply;
    }
    std::memcpy(reply, frame.constData(), static_cast<std::size_t>(frame.size()));
    return frame.size();
}

// Reads what the port has; when it has nothing, waits up to waitMs for bytes.
void UARTAdapter::ReadAvailable(int waitMs) {
    QElapsedTimer waited;
    waited.start();
    // Reads first without waiting, so bytes that have already arrived are taken at once.
    qint64 n = port_->isOpen() ? port_->read(readBuffer_.data(), kReadBufferSize) : 0;
    if (n <= 0 && port_->isOpen()) {
        // The result of the wait is ignored; the second read decides.
        port_->waitForReadyRead(waitMs);
        n = port_->read(readBuffer_.data(), kReadBufferSize);
    }
    if (n > 0) {
        decoder_.Feed(reinterpret_cast<const uint8_t*>(readBuffer_.data()), static_cast<std::size_t>(n));
        return;
    }
    // A closed or hung-up port returns at once; sleep out the wait instead of spinning.
    const qint64 left = waitMs - waited.elapsed();
    if (left > 0) QThread::msleep(static_cast<unsigned long>(left));
}

void UARTAdapter::WaitForReplyOrHangUp(int waitMs) {
    if (!port_->isOpen()) return;
    // Clears any old error first, so it does not end the wait before it starts.
    port_->clearError();
    QElapsedTimer clock;
    clock.start();
    while (port_->isOpen() && port_->bytesAvailable() == 0 && port_->error() == QSerialPort::NoError) {
        const qint64 left = waitMs - clock.elapsed();
        if (left <= 0) break;
        port_->waitForReadyRead(static_cast<int>(left));
    }
}

QByteArray UARTAdapter::ReadFrame(uint8_t expectedIndex, int expectedCommand, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    std::vector<uint8_t> frame;
    for (;;) {
        const qint64 elapsed = clock.elapsed();
        // Time-out check; each wait is min(kDataWaitMs, remaining + 1), so with timeoutMs 250 at
        // 200 ms elapsed the wait is 51 ms and the next check finds the time has run out.
        if (elapsed > timeoutMs) {
            QLM_TRACE("HVCITransceiver read data timeout");
            return QByteArray();
        }
        ReadAvailable(static_cast<int>(std::min<qint64>(kDataWaitMs, timeoutMs - elapsed + 1)));

        // Every whole reply that is there; a stale one may sit in front of ours.
        while (decoder_.Next(&frame)) {
            if (frame[dp::kIndexOffset] != expectedIndex) {
                QLM_TRACE("package index failed ", "recv idx:", int{frame[dp::kIndexOffset]},
                          " send idx:", int{expectedIndex});
            } else if (expectedCommand != kAnyCommand && frame[dp::kCommandOffset] != expectedCommand) {
                QLM_TRACE("package command failed ", "recv cmd:", int{frame[dp::kCommandOffset]},
                          " send cmd:", expectedCommand);
            } else {
                return QByteArray(reinterpret_cast<const char*>(frame.data()),
                                  static_cast<int>(frame.size()));
            }
        }
        // With keepReceiving_ at 0, one read pass that finds no match ends the wait early; the
        // default of 1 keeps reading until the time-out.
        if (keepReceiving_ == 0) return QByteArray();
    }
}
