/*
 * Drives one client connection: bytes gather in received_, TakeNextRequest parses one request at a
 * time and passes it to the handler, and the handler answers through Reply or ReplyFile. Both
 * write the head with WriteHead and then let Pump send the body in pieces, re-entered by
 * bytesWritten and by the pace timer. busy_ holds back the next request until FinishRequest logs
 * the line and either disconnects or queues the next parse. The destructor, Close and
 * OnDisconnected log only while logged_ is still false, so a request that ended normally or was
 * cut is not logged again by them.
 */
#include "ServiceConnection.h"

#include <QMetaObject>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Bytes a peer may have sent ahead of the request being answered before the
// connection is dropped: one largest request and a little.
constexpr int kMaxReceivedBytes =
    static_cast<int>(httpparse::kMaxHeadBytes + httpparse::kMaxBodyBytes + httpparse::kMaxHeadBytes);

// Statuses not listed get the generic phrase, so the status line keeps its three parts.
const char* ReasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 204: return "No Content";
        case 206: return "Partial Content";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 416: return "Range Not Satisfiable";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return "Status";
    }
}

}  // namespace

ServiceConnection::ServiceConnection(QTcpSocket* socket, Handler handler, QObject* parent)
    : QObject(parent), socket_(socket), handler_(std::move(handler)), paceTimer_(new QTimer(this)) {
    // Reparenting makes the connection own the socket, which is deleted with it.
    socket_->setParent(this);
    paceTimer_->setSingleShot(true);
    connect(paceTimer_, &QTimer::timeout, this, &ServiceConnection::Pump);
    connect(socket_, &QTcpSocket::readyRead, this, &ServiceConnection::OnReadyRead);
    connect(socket_, &QTcpSocket::bytesWritten, this, &ServiceConnection::Pump);
    connect(socket_, &QTcpSocket::disconnected, this, &ServiceConnection::OnDisconnected);
    // Bytes that arrived before the connections were made.
    QMetaObject::invokeMethod(this, &ServiceConnection::OnReadyRead, Qt::QueuedConnection);
}

ServiceConnection::~ServiceConnection() {
    if (!logged_) Log(status_, bodySent_);
}

// With busy_ false, any later Pump call returns at once; abort drops whatever is still unsent.
void ServiceConnection::Close() {
    if (!logged_) Log(status_, bodySent_);
    busy_ = false;
    socket_->abort();
}

void ServiceConnection::OnReadyRead() {
    received_.append(socket_->readAll());
    // The limit is 16384 + 1048576 + 16384 = 1081344 bytes. Bytes keep gathering while a request
    // is being answered, because TakeNextRequest returns early when busy_ is set.
    if (received_.size() > kMaxReceivedBytes) {
        Close();
        deleteLater();
        return;
    }
    TakeNextRequest();
}

void ServiceConnection::OnDisconnected() {
    if (!logged_) Log(status_, bodySent_);
    busy_ = false;
    // Stopping the timer keeps a pending pace timeout from calling Pump; deleteLater is used
    // because this runs inside the socket's signal.
    paceTimer_->stop();
    deleteLater();
}

void ServiceConnection::TakeNextRequest() {
    // Only one request is answered at a time, and once closeAfter_ is set no further request is
    // read from this connection.
    if (busy_ || closeAfter_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    httpparse::Request request;
    std::size_t consumed = 0;
    int errorStatus = 0;
    const auto outcome = httpparse::ParseRequest(received_.constData(), static_cast<std::size_t>(received_.size()),
                                                 &request, &consumed, &errorStatus);
    if (outcome == httpparse::Outcome::NeedMore) return;

    busy_ = true;
    logged_ = false;
    status_ = 0;
    bodySent_ = 0;
    stalled_ = false;
    // After a failure the end of the bad request is unknown, so all received bytes are dropped and
    // the connection closes after the error answer.
    if (outcome == httpparse::Outcome::Failed) {
        logMethod_ = "-";
        logTarget_ = "-";
        logRange_ = "-";
        received_.clear();
        closeAfter_ = true;
        Reply(errorStatus, QByteArray());
        return;
    }
    // Only the parsed request is removed, so pipelined bytes that follow it stay for the next
    // parse.
    received_.remove(0, static_cast<int>(consumed));
    logMethod_ = request.method;
    logTarget_ = request.target;
    logRange_ = request.HasHeader("Range") ? request.Header("Range") : QByteArray("-");
    // Set before the handler runs, so the Connection header that WriteHead writes agrees with what
    // FinishRequest does.
    closeAfter_ = !request.KeepAlive();
    // The handler is expected to answer with Reply or ReplyFile; until then busy_ stays true and
    // nothing more is parsed.
    handler_(this, request);
}

void ServiceConnection::WriteHead(int status, qint64 contentLength, const HeaderList& headers) {
    // Kept for the log line.
    status_ = status;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n";
    // A 204 has no body, and says so by carrying no length.
    if (status != 204) head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    head += closeAfter_ ? "Connection: close\r\n" : "Connection: keep-alive\r\n";
    for (const auto& header : headers) head += header.first + ": " + header.second + "\r\n";
    head += "\r\n";
    socket_->write(head);
}

// For HEAD the Content-Length still gives the full body size, but memory_ is left empty, so no
// body bytes follow.
void ServiceConnection::Reply(int status, const QByteArray& body, const HeaderList& headers) {
    WriteHead(status, body.size(), headers);
    fromFile_ = false;
    memory_ = logMethod_ == "HEAD" ? QByteArray() : body;
    next_ = 0;
    end_ = memory_.size();
    Pump();
}

bool ServiceConnection::ReplyFile(const FileAnswer& answer) {
    file_.close();
    file_.setFileName(answer.path);
    if (!file_.open(QIODevice::ReadOnly) || !file_.seek(answer.first)) return false;
    fileAnswer_ = answer;
    fromFile_ = true;
    memory_.clear();
    next_ = answer.first;
    // For HEAD, end_ equals next_, so Pump finishes at once. The length is inclusive: first 100
    // and last 199 give 100 bytes, and a whole empty file (first 0, last -1) gives 0.
    end_ = answer.headOnly ? answer.first : answer.last + 1;
    WriteHead(answer.status, answer.last + 1 - answer.first, answer.headers);
    paceClock_.start();
    Pump();
    return true;
}

void ServiceConnection::Pump() {
    if (!busy_ || stalled_ || socket_->state() != QAbstractSocket::ConnectedState) return;
    // The socket buffer is kept below kPieceBytes, which bounds memory and lets a cut or stall
    // land at an exact offset.
    while (socket_->bytesToWrite() < kPieceBytes) {
        // All body bytes have been handed to the socket; some may still be buffered there.
        if (next_ >= end_) {
            FinishRequest();
            return;
        }
        qint64 limit = end_;
        if (fromFile_ && fileAnswer_.cutAt >= 0) limit = std::min(limit, fileAnswer_.cutAt);
        // The body stops at whichever comes first: its end, the cut offset or the stall offset.
        if (fromFile_ && fileAnswer_.stallAt >= 0) limit = std::min(limit, fileAnswer_.stallAt);
        if (next_ >= limit) {
            if (fromFile_ && fileAnswer_.cutAt >= 0 && next_ >= fileAnswer_.cutAt) {
                // The bytes written so far still go out before the close.
                Log(status_, bodySent_);
                busy_ = false;
                closeAfter_ = true;
                file_.close();
                socket_->disconnectFromHost();
            } else {
                // A stalled transfer sends nothing more, because every later Pump returns at the
                // top; only a disconnect or Close ends it.
                stalled_ = true;
            }
            return;
        }
        qint64 piece = std::min(kPieceBytes, limit - next_);
        if (fromFile_ && fileAnswer_.bytesPerSecond > 0) {
            const double rate = static_cast<double>(fileAnswer_.bytesPerSecond);
            // The piece size is bytesPerSecond / 20, clamped to 1..65536: 100000 B/s gives
            // 5000-byte pieces.
            const qint64 pacedPiece =
                std::max<qint64>(1, std::min<qint64>(kPieceBytes, fileAnswer_.bytesPerSecond / kPacedPiecesPerSecond));
            piece = std::min(piece, pacedPiece);
            // The first piece goes at once, then about `rate` bytes a second.
            const double sentAfter = static_cast<double>(next_ - fileAnswer_.first + piece - pacedPiece);
            // A piece is due when the bytes sent before it, divided by the rate, have elapsed: at
            // 100000 B/s the second 5000-byte piece is due at 50 ms.
            const double dueMs = sentAfter * 1000.0 / rate;
            const qint64 waitMs = static_cast<qint64>(dueMs) - paceClock_.elapsed();
            if (waitMs > 0) {
                // The wait is capped at 60 s to fit the timer's int, and the timeout re-enters
                // Pump, which works out the wait again.
                paceTimer_->start(static_cast<int>(std::min<qint64>(waitMs, 60000)));
                return;
            }
        }
        QByteArray bytes;
        if (fromFile_) {
            bytes = file_.read(piece);
            if (bytes.size() != piece) {
                // The file shrank under the transfer: the client must not take a short file for whole.
                std::fprintf(stderr, "qlm-update-service: %s became shorter while being sent\n",
                             qPrintable(fileAnswer_.path));
                Close();
                return;
            }
            const qint64 corrupt = fileAnswer_.corruptOffset;
            // For example, corruptOffset 500, next_ 0 and piece 65536 flip byte 500 of this piece.
            if (corrupt >= next_ && corrupt < next_ + piece) {
                bytes[static_cast<int>(corrupt - next_)] = static_cast<char>(bytes[static_cast<int>(corrupt - next_)] ^ 0xFF);
            }
        } else {
            bytes = memory_.mid(static_cast<int>(next_), static_cast<int>(piece));
        }
        socket_->write(bytes);
        next_ += piece;
        bodySent_ += piece;
    }
}

// Each request passes through here once its body is fully handed over.
void ServiceConnection::FinishRequest() {
    Log(status_, bodySent_);
    busy_ = false;
    file_.close();
    memory_.clear();
    if (closeAfter_) {
        socket_->disconnectFromHost();
        return;
    }
    // The next pipelined request, after this call has unwound.
    QMetaObject::invokeMethod(this, &ServiceConnection::TakeNextRequest, Qt::QueuedConnection);
}

void ServiceConnection::Log(int status, qint64 bytes) {
    logged_ = true;
    const QByteArray line = logMethod_ + ' ' + logTarget_ + " range=" + logRange_ + " -> " + QByteArray::number(status) +
                            ' ' + QByteArray::number(bytes) + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    // Flushed at once so that a process reading standard output sees each line as soon as it is
    // written.
    std::fflush(stdout);
}
