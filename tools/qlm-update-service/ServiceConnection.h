// One client connection of the update service: reads requests one after the
// other (pipelined requests wait their turn), hands each to the service, and
// sends the answer the service chooses, in pieces of at most kPieceBytes so
// that a transfer can be cut, stalled or paced part way through a file.
//
// Log line, one per request, on standard output once the answer has been
// sent, was cut, or the connection closed under it:
//
//   METHOD TARGET range=RANGE -> STATUS BYTES
//
// TARGET as the client sent it; RANGE the Range header as sent or "-"; BYTES
// the body bytes handed to the connection. A request that could not be read
// logs "-" for METHOD and TARGET.
#pragma once

#include "HttpRequestParser.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>

class QTcpSocket;
class QTimer;

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// How a file (or a part of it) is to be sent.
struct FileAnswer {
    QString path;
    qint64 fileSize = 0;
    int status = 200;  // 200 whole, 206 partial
    qint64 first = 0;  // first and last byte sent, absolute offsets in the file
    qint64 last = -1;
    HeaderList headers;  // besides Content-Length and Connection
    bool headOnly = false;
    qint64 cutAt = -1;          // close once this offset is reached (-1: never)
    qint64 stallAt = -1;        // send nothing from this offset on (-1: never)
    qint64 corruptOffset = -1;  // the byte at this offset is sent XOR 0xFF (-1: none)
    qint64 bytesPerSecond = 0;  // 0: unpaced
};

class ServiceConnection : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kPieceBytes = 64 * 1024;
    // A paced transfer writes about this many pieces a second.
    static constexpr int kPacedPiecesPerSecond = 20;

    using Handler = std::function<void(ServiceConnection*, const httpparse::Request&)>;

    ServiceConnection(QTcpSocket* socket, Handler handler, QObject* parent);
    ~ServiceConnection() override;

    // Answers the request being handled with a body from memory.
    void Reply(int status, const QByteArray& body, const HeaderList& headers = {});
    // Answers it with a file; false (and nothing sent) when the file cannot be opened.
    bool ReplyFile(const FileAnswer& answer);

    // Ends the connection at once (service shutting down); logs an unfinished request.
    void Close();

private:
    void OnReadyRead();
    void OnDisconnected();
    void TakeNextRequest();
    void WriteHead(int status, qint64 contentLength, const HeaderList& headers);
    void Pump();
    void FinishRequest();
    void Log(int status, qint64 bytes);

    QTcpSocket* socket_;
    Handler handler_;
    QByteArray received_;
    bool busy_ = false;       // a request is being answered
    bool logged_ = true;      // the current request's line is out
    bool closeAfter_ = false;
    QByteArray logMethod_;
    QByteArray logTarget_;
    QByteArray logRange_;
    int status_ = 0;
    qint64 bodySent_ = 0;

    // The body being sent: memory_ from memory, or file_ with fileAnswer_.
    QByteArray memory_;
    bool fromFile_ = false;
    QFile file_;
    FileAnswer fileAnswer_;
    qint64 next_ = 0;  // next offset to send (into memory_ or the file)
    qint64 end_ = 0;   // one past the last offset to send
    bool stalled_ = false;
    QTimer* paceTimer_;
    QElapsedTimer paceClock_;
};
