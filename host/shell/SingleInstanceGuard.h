// Keeps one copy of the program running per executable and user.
//
// The first copy takes a lock file in the temporary folder and listens on a
// local socket of the same name. A later copy finds the lock taken, sends its
// message ("Wake up!") to the first through the socket and ends. A lock left by
// a copy that died is recognised (its process is gone) and taken over.
//
//   SingleInstanceGuard guard;
//   if (guard.isRunning()) return guard.sendMessage("Wake up!", 5000) ? 0 : 0;
#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

#include <memory>

class SingleInstanceGuard : public QObject {
    Q_OBJECT
public:
    // id: the identity of the program; the default is made from the
    // executable's path and the logged-on user.
    explicit SingleInstanceGuard(const QString& id = DefaultId(), QObject* parent = nullptr);
    ~SingleInstanceGuard() override;

    // True when another copy holds the lock (this one is the second).
    bool isRunning() const { return !primary_; }
    // Second copy: delivers the message to the first within the time-out.
    bool sendMessage(const QString& message, int timeoutMs);

    QString Id() const { return id_; }
    static QString DefaultId();

signals:
    // First copy: a message from a later copy.
    void messageReceived(const QString& message);

private slots:
    void OnNewConnection();

private:
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
    bool primary_ = false;
};
