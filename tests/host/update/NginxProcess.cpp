/*
 * Runs nginx as a child process whose whole configuration comes from a file generated in the
 * object's own temporary folder. Start picks a port, creates the temporary folders nginx needs,
 * writes nginx.conf with the listen address, document root, optional TLS lines and extra server
 * directives, removes any stale pid file, launches the program, then polls for the pid file before
 * returning. Stop is shared by the destructor and by Start's failure path, so a failed start
 * leaves no child behind. The log readers reread the files in that folder on each call, so they
 * see whatever nginx has written so far.
 */
#include "NginxProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QThread>

namespace {

// Polling interval for the pid-file and access-log waits; each wait also checks its deadline, so
// this only sets how soon a change is noticed.
constexpr int kPollMs = 20;

// A port that was free a moment ago; nginx binds it right after.
int FreePort() {
    // Port 0 asks the system for any free port; the probe closes when it leaves scope, which frees
    // the port for nginx, and a failed listen yields 0, which Start treats as failure.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// An unopenable file reads as an empty string, so a missing log or pid file looks the same as an
// empty one to every caller.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

NginxProcess::NginxProcess() = default;

// Stop returns at once when nothing was started, so destroying an unused object is cheap.
NginxProcess::~NginxProcess() {
    Stop();
}

bool NginxProcess::Available() {
    return QFileInfo(QString::fromLatin1(kProgram)).isExecutable();
}

bool NginxProcess::Start(const QString& root, const Options& options, int port) {
    // An invalid temporary folder or a server that is still running refuses the start; a stopped
    // instance may start again in the same folder.
    if (!dir_.isValid() || Running()) return false;
    // Example: Start(root, {}, 8080) listens on 8080, while Start(root) asks FreePort and fails
    // when that returns 0.
    port_ = port != 0 ? port : FreePort();
    if (port_ == 0) return false;
    // HTTPS is chosen by the certificate path alone; the key path is passed to the configuration
    // as given.
    https_ = !options.certificate.isEmpty();

    const QString prefix = dir_.path();
    // Each temporary path named in the http block below points into the prefix, and these folders
    // are created before nginx starts.
    for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"}) {
        QDir(prefix).mkpath(QString::fromLatin1(temp));
    }
    const QString listen =
        QStringLiteral("127.0.0.1:%1%2").arg(port_).arg(https_ ? QLatin1String(" ssl") : QLatin1String(""));
    QString tls;
    if (https_) {
        tls = QStringLiteral("    ssl_certificate %1;\n    ssl_certificate_key %2;\n")
                  .arg(options.certificate, options.key);
    }
    // With daemon off and master_process off, nginx runs as a single process that is itself the
    // QProcess child, so terminate and waitForFinished act on the server; %4 and %5 are empty
    // unless TLS or extra directives are given.
    const QString config =
        QStringLiteral(
            "daemon off;\n"
            "master_process off;\n"
            "worker_processes 1;\n"
            "pid %1/nginx.pid;\n"
            "error_log %1/error.log info;\n"
            "events { worker_connections 64; }\n"
            "http {\n"
            "  client_body_temp_path %1/client_body;\n"
            "  proxy_temp_path %1/proxy;\n"
            "  fastcgi_temp_path %1/fastcgi;\n"
            "  uwsgi_temp_path %1/uwsgi;\n"
            "  scgi_temp_path %1/scgi;\n"
            "  log_format qlm '$request_method $uri range=$http_range -> $status $body_bytes_sent';\n"
            "  access_log %1/access.log qlm;\n"
            "  default_type application/octet-stream;\n"
            "  server {\n"
            "    listen %2;\n"
            "    root %3;\n"
            "%4"
            "%5"
            "  }\n"
            "}\n")
            .arg(prefix, listen, root, tls, options.serverLines);
    QFile file(prefix + QStringLiteral("/nginx.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.write(config.toUtf8());
    file.close();
    // A pid file left over from an earlier start would let WaitUntilListening succeed at once, so
    // it is removed before the launch.
    QFile::remove(prefix + QStringLiteral("/nginx.pid"));

    process_ = std::make_unique<QProcess>();
    // ForwardedChannels passes nginx's stdout and stderr straight through to the test's own output
    // instead of buffering them.
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    // -e: the error log before the configuration is read stays inside the prefix too.
    process_->start(
        QString::fromLatin1(kProgram),
        {QStringLiteral("-p"), prefix, QStringLiteral("-e"), prefix + QStringLiteral("/error.log"),
         QStringLiteral("-c"), prefix + QStringLiteral("/nginx.conf")});
    // Either failure tears the process down through Stop, so Running is false after a failed
    // start.
    if (!process_->waitForStarted(kStartTimeoutMs) || !WaitUntilListening(kStartTimeoutMs)) {
        Stop();
        return false;
    }
    return true;
}

// nginx writes its pid file once its listening socket is open.
bool NginxProcess::WaitUntilListening(int timeoutMs) {
    // The pid file is polled only while the process lives; if nginx exits, for example on a bad
    // configuration, the wait ends at once with false.
    const QString pidFile = dir_.filePath(QStringLiteral("nginx.pid"));
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (process_->state() != QProcess::Running) return false;
        if (!ReadText(pidFile).trimmed().isEmpty()) return true;
        // waitForFinished doubles as the sleep between checks and returns early if nginx exits,
        // which the state check then sees.
        process_->waitForFinished(kPollMs);
    }
    return false;
}

bool NginxProcess::Stop() {
    // Nothing started, or already stopped, counts as a clean stop.
    if (!process_) return true;
    bool ended = true;
    if (process_->state() != QProcess::NotRunning) {
        // SIGTERM: nginx's fast shutdown, open connections are closed at once.
        process_->terminate();
        // If terminate is not obeyed within the time-out, kill forces the end and the result is
        // false, so callers can tell a forced stop from a graceful one.
        if (!process_->waitForFinished(kStopTimeoutMs)) {
            process_->kill();
            process_->waitForFinished(kStopTimeoutMs);
            ended = false;
        }
    }
    process_.reset();
    return ended;
}

bool NginxProcess::Running() const {
    return process_ && process_->state() == QProcess::Running;
}

QString NginxProcess::BaseUrl() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(https_ ? QLatin1String("https") : QLatin1String("http"))
        .arg(port_);
}

QStringList NginxProcess::AccessLog() const {
    // SkipEmptyParts drops the empty piece after the final newline, so the list size equals the
    // number of requests logged so far.
    return ReadText(dir_.filePath(QStringLiteral("access.log"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool NginxProcess::WaitForAccessLines(int count, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // The count is checked before the deadline, so a log that already has enough lines succeeds
    // even with a zero time-out.
    while (AccessLog().size() < count) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

QString NginxProcess::ErrorLog() const {
    return ReadText(dir_.filePath(QStringLiteral("error.log")));
}
