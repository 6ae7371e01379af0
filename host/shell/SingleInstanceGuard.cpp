/*
 * Lets one copy per id run as the primary, which holds a lock file in the temporary folder and
 * listens on a local socket of the same name. A later copy fails the lock. It can pass one text to
 * the primary through sendMessage, which arrives as messageReceived once the sender disconnects.
 */
#include "SingleInstanceGuard.h"

#include "Trace.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>

namespace {

QString UserName() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
    return user;
}

}  // namespace

QString SingleInstanceGuard::DefaultId() {
    const QString program = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationFilePath()
                                                                     : QString();
    // The program path and user name both go into the hash, so each user of each program gets a
    // separate id; only the first 16 hex digits are kept.
    const QByteArray digest = QCryptographicHash::hash((program + QLatin1Char('\n') + UserName()).toUtf8(),
                                                       QCryptographicHash::Sha1);
    return QStringLiteral("qlm4800-") + QString::fromLatin1(digest.toHex().left(16));
}

SingleInstanceGuard::SingleInstanceGuard(const QString& id, QObject* parent) : QObject(parent), id_(id) {
    lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(id_ + QStringLiteral(".lock")));
    // No age limit: a lock is stale only when the process that took it is gone.
    lock_->setStaleLockTime(0);
    // Zero means no waiting, so a second copy learns at once that it is not the primary.
    primary_ = lock_->tryLock(0);
    if (!primary_) return;
    // A socket file left by a copy that died would make listen() fail.
    QLocalServer::removeServer(id_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(id_)) QLM_TRACE("listen failed: ", server_.errorString());
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstanceGuard::OnNewConnection);
}

SingleInstanceGuard::~SingleInstanceGuard() {
    server_.close();
    if (primary_) lock_->unlock();
}

// Connecting, writing and waiting for the disconnect share one deadline: with 1000 ms and a
// connection that takes 300, the write has 700 left.
bool SingleInstanceGuard::sendMessage(const QString& message, int timeoutMs) {
    if (primary_) return false;
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(id_);
    if (!socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) return false;
    socket.write(message.toUtf8());
    if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.waitForDisconnected(static_cast<int>(deadline.remainingTime()));
    }
    return true;
}

void SingleInstanceGuard::OnNewConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            // Read at the disconnect, when the sender has written all of its text.
            const QString message = QString::fromUtf8(socket->readAll());
            socket->deleteLater();
            emit messageReceived(message);
        });
    }
}
