// A stock nginx (/usr/sbin/nginx) as a child process of a test, serving a
// folder on 127.0.0.1 only. Its configuration, pid file, logs and temporary
// folders all live in a temporary folder of its own; nothing of the system's
// nginx set-up is read or written.
//
// The access log has one line per request, in the same form as the update
// service's request log:
//   <METHOD> <path> range=<Range header or -> -> <status> <body bytes sent>
//
// Every wait is bounded.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

class NginxProcess {
public:
    static constexpr char kProgram[] = "/usr/sbin/nginx";
    static constexpr int kStartTimeoutMs = 10000;
    static constexpr int kStopTimeoutMs = 10000;

    // A plain HTTP server, or HTTPS with this certificate and key (PEM files).
    struct Options {
        QString serverLines;  // extra directives inside the server block
        QString certificate;
        QString key;
    };

    NginxProcess();
    ~NginxProcess();

    static bool Available();

    // Serves root on a free port (or on port, when not 0; a restart uses the
    // port of the previous start) and waits until it accepts connections.
    bool Start(const QString& root, const Options& options = {}, int port = 0);
    // Ends nginx (its open transfers are cut) and waits for it.
    bool Stop();
    bool Running() const;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" or "https://..." without a trailing slash.
    QString BaseUrl() const;

    QStringList AccessLog() const;
    // Waits until the access log has at least count lines; false after the time-out.
    bool WaitForAccessLines(int count, int timeoutMs);
    QString ErrorLog() const;

private:
    bool WaitUntilListening(int timeoutMs);

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    bool https_ = false;
};
