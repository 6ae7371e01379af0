/*
 * Runs the update service as a child process for the tests and talks to it. The catalogue and the
 * package files live under Root(), and AddPackage and WriteFile change them there. Start passes
 * that root, a private key (generated with the openssl tool when none is set), a token prefix and
 * optional faults, then reads the process's first stdout line to learn its port. Later stdout is
 * collected by TakeOutput into log_ for LogLines and WaitForLogLine. SetFaults and CurrentFaults
 * go through Exchange, which sends a hand-built HTTP/1.1 request over a plain socket;
 * ParseResponse then splits the raw answer into status, headers and body.
 */
#include "UpdateServiceProcess.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QHostAddress>
#include <QFile>
#include <QJsonDocument>
#include <QTcpSocket>

#include <csignal>

namespace {

// Blocks until openssl ends; after kKeyTimeoutMs it kills the process, waits up to a second and
// reports failure, and the merged channels put any error text into readAll.
bool RunOpenssl(const QStringList& arguments) {
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(UpdateServiceProcess::kKeyTimeoutMs)) {
        openssl.kill();
        openssl.waitForFinished(1000);
        return false;
    }
    const bool ok = openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
    // Its progress dots are noise; its complaints are not.
    if (!ok) qWarning().noquote() << "openssl" << arguments.join(QLatin1Char(' ')) << ":" << openssl.readAll();
    return ok;
}

// Clamped to at least 1 ms because an expired deadline gives 0 and a forever deadline gives -1,
// which Qt's wait functions take as no limit; the clamp keeps every wait bounded.
int Remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(qMax<qint64>(1, deadline.remainingTime()));
}

}  // namespace

// An empty catalogue is written here so that Start works before any package is added; stderr goes
// straight to the test's stderr, while stdout stays readable for the ready line and the log.
UpdateServiceProcess::UpdateServiceProcess() {
    QDir().mkpath(Root() + QStringLiteral("/files"));
    WriteCatalogue(QJsonArray());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

UpdateServiceProcess::~UpdateServiceProcess() {
    Stop();
}

// genpkey writes PKCS#8; with traditional set it goes to a side file and is converted to
// traditional RSA form at private.pem. The public key is always derived from private.pem, and if
// any step fails the result is false.
bool UpdateServiceProcess::MakeKeyPair(const QString& folder, int bits, bool traditional) {
    const QString privatePath = folder + QStringLiteral("/private.pem");
    const QString publicPath = folder + QStringLiteral("/public.pem");
    const QString pkcs8Path = traditional ? folder + QStringLiteral("/private-pkcs8.pem") : privatePath;
    if (!RunOpenssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                     QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:%1").arg(bits),
                     QStringLiteral("-out"), pkcs8Path})) {
        return false;
    }
    if (traditional && !RunOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), pkcs8Path,
                                    QStringLiteral("-traditional"), QStringLiteral("-out"), privatePath})) {
        return false;
    }
    return RunOpenssl({QStringLiteral("pkey"), QStringLiteral("-in"), privatePath, QStringLiteral("-pubout"),
                       QStringLiteral("-out"), publicPath});
}

bool UpdateServiceProcess::GenerateKeyPair(int bits, bool traditional) {
    // Each kind of key gets its own folder, for example keys-1024-rsa or keys-1024, so the
    // different kinds never overwrite each other.
    const QString folder = dir_.filePath(QStringLiteral("keys-%1%2").arg(bits).arg(traditional ? "-rsa" : ""));
    QDir().mkpath(folder);
    if (!MakeKeyPair(folder, bits, traditional)) return false;
    UseKeyPair(folder + QStringLiteral("/private.pem"), folder + QStringLiteral("/public.pem"));
    return true;
}

// Only records the paths; they take effect at the next Start.
void UpdateServiceProcess::UseKeyPair(const QString& privateKeyPath, const QString& publicKeyPath) {
    privateKeyPath_ = privateKeyPath;
    publicKeyPath_ = publicKeyPath;
}

QString UpdateServiceProcess::Root() const {
    return dir_.filePath(QStringLiteral("root"));
}

QString UpdateServiceProcess::FilePath(const QString& name) const {
    return Root() + QStringLiteral("/files/") + name;
}

// Truncate replaces the whole old content, so a shorter rewrite leaves no tail behind.
void UpdateServiceProcess::WriteFile(const QString& name, const QByteArray& content) const {
    QFile file(FilePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(content);
}

// The file is written first, and then the whole catalogue is rewritten from a copy of packages_
// with the entry appended.
void UpdateServiceProcess::AddPackage(const QJsonObject& entry, const QByteArray& content) {
    WriteFile(entry.value(QStringLiteral("file")).toString(), content);
    QJsonArray packages = packages_;
    packages.append(entry);
    WriteCatalogue(packages);
}

void UpdateServiceProcess::AddPackage(int id, const QString& softId, const QString& softName, const QString& softType,
                                      const QString& version, const QString& file, const QByteArray& content) {
    AddPackage(QJsonObject{{QStringLiteral("id"), id},
                           {QStringLiteral("soft_id"), softId},
                           {QStringLiteral("soft_name"), softName},
                           {QStringLiteral("soft_type"), softType},
                           {QStringLiteral("version"), version},
                           {QStringLiteral("file"), file}},
               content);
}

// The catalogue has the form {"packages": [...]}, and packages_ mirrors what was last written.
void UpdateServiceProcess::WriteCatalogue(const QJsonArray& packages) {
    packages_ = packages;
    QFile file(Root() + QStringLiteral("/catalogue.json"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("packages"), packages}}).toJson());
    }
}

bool UpdateServiceProcess::Start(const QString& tokenPrefix, const QJsonObject& faults,
                                 const QStringList& extraArguments) {
    // A running process is never restarted here; a key pair is generated only when no private key
    // path has been set.
    if (IsRunning()) return false;
    if (privateKeyPath_.isEmpty() && !GenerateKeyPair()) return false;
    QStringList arguments{QStringLiteral("--root"),        Root(),
                          QStringLiteral("--private-key"), privateKeyPath_,
                          QStringLiteral("--token-prefix"), tokenPrefix};
    if (!faults.isEmpty()) {
        arguments << QStringLiteral("--faults")
                  << QString::fromUtf8(QJsonDocument(faults).toJson(QJsonDocument::Compact));
    }
    arguments << extraArguments;
    // Cleared so that lines, cursor and port from an earlier run do not carry over into this one.
    log_.clear();
    logCursor_ = 0;
    partialLine_.clear();
    port_ = 0;
    process_.start(QStringLiteral(QLM_BIN_DIR "/qlm-update-service"), arguments);
    if (!process_.waitForStarted(kStartTimeoutMs)) return false;

    // A fresh deadline for the ready line; the loop stops early if the process exits without
    // printing a whole line.
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!process_.canReadLine()) {
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
        process_.waitForReadyRead(Remaining(deadline));
    }
    // For example, "ready 40123" gives port 40123. Non-digits or values above 65535 make toUShort
    // fail. This line is read directly, so it never appears in log_.
    const QByteArray line = process_.readLine().trimmed();
    if (!line.startsWith("ready ")) return false;
    bool ok = false;
    port_ = line.mid(6).toUShort(&ok);
    return ok && port_ != 0;
}

QString UpdateServiceProcess::BaseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QUrl UpdateServiceProcess::QueryUrl() const {
    return QUrl(BaseUrl() + QStringLiteral("/api/v1/software/query"));
}

// toPercentEncoding also encodes '/', so the name stays a single path segment; "QLM4800 Setup
// V2.0.exe" becomes /files/QLM4800%20Setup%20V2.0.exe.
QUrl UpdateServiceProcess::FileUrl(const QString& name) const {
    return QUrl(BaseUrl() + QStringLiteral("/files/") + QString::fromLatin1(QUrl::toPercentEncoding(name)));
}

// Returns -1 when the process had to be killed or crashed, and its exit code otherwise; output is
// collected in both cases, so the log includes the final lines.
int UpdateServiceProcess::WaitForEnd() {
    if (!process_.waitForFinished(kStopTimeoutMs)) {
        process_.kill();
        process_.waitForFinished(kStopTimeoutMs);
        TakeOutput();
        return -1;
    }
    TakeOutput();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

int UpdateServiceProcess::Stop() {
    if (!IsRunning()) return -1;
    // Ending is requested only by closing the process's stdin; if the process is still running
    // after kStopTimeoutMs, WaitForEnd kills it.
    process_.closeWriteChannel();
    return WaitForEnd();
}

int UpdateServiceProcess::Terminate() {
    if (!IsRunning()) return -1;
    ::kill(static_cast<pid_t>(process_.processId()), SIGTERM);
    return WaitForEnd();
}

bool UpdateServiceProcess::SetFaults(const QJsonObject& faults) {
    // Only a 204 reply counts as success.
    return Exchange("PUT", "/control/faults", {{"Content-Type", "application/json"}},
                    QJsonDocument(faults).toJson(QJsonDocument::Compact))
               .status == 204;
}

QJsonObject UpdateServiceProcess::CurrentFaults() {
    // When there is no answer or the body is not a JSON object, the result is an empty object.
    return QJsonDocument::fromJson(Exchange("GET", "/control/faults").body).object();
}

// One deadline bounds the whole exchange. A failed connection gives an empty result; otherwise
// reading goes on until the peer closes, which Connection: close brings about, or until the
// deadline passes.
QByteArray UpdateServiceProcess::RawExchange(const QByteArray& bytes, int timeoutMs) const {
    QTcpSocket socket;
    QDeadlineTimer deadline(timeoutMs);
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port_);
    if (!socket.waitForConnected(Remaining(deadline))) return QByteArray();
    socket.write(bytes);
    QByteArray answer;
    while (!deadline.hasExpired()) {
        if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(Remaining(deadline));
        answer += socket.readAll();
        if (socket.state() != QAbstractSocket::ConnectedState) break;
        // A false result while the socket is still connected only means no data arrived yet, so
        // the loop goes back to the deadline check.
        if (!socket.waitForReadyRead(Remaining(deadline)) && socket.state() != QAbstractSocket::ConnectedState) {
            answer += socket.readAll();
            break;
        }
    }
    // Collects bytes that were still buffered when the loop broke off or timed out.
    answer += socket.readAll();
    return answer;
}

UpdateServiceProcess::Response UpdateServiceProcess::Exchange(const QByteArray& method, const QByteArray& target,
                                                              const QList<QPair<QByteArray, QByteArray>>& headers,
                                                              const QByteArray& body, int timeoutMs) const {
    QByteArray request = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_) +
                         "\r\nConnection: close\r\n";
    for (const auto& header : headers) request += header.first + ": " + header.second + "\r\n";
    // Content-Length is added only when there is a body, so a GET goes out with no length header
    // at all.
    if (!body.isEmpty()) request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    request += "\r\n" + body;
    // HEAD is flagged so that ParseResponse does not expect a body for it.
    return ParseResponse(RawExchange(request, timeoutMs), method == "HEAD");
}

// Without a blank line ending the head, or with a status line that is not HTTP/1.x, the default
// Response is returned. Header names are lowercased, and lines are split on '\n' and trimmed, so
// CRLF endings work. HEAD, 204 and 304 are complete only with an empty body; anything else needs
// exactly the announced Content-Length, so 40 bytes under an announced 88 is incomplete, and so is
// a body with no length header.
UpdateServiceProcess::Response UpdateServiceProcess::ParseResponse(const QByteArray& bytes, bool headRequest) {
    Response response;
    const int headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) return response;
    const QList<QByteArray> lines = bytes.left(headEnd).split('\n');
    const QList<QByteArray> statusLine = lines.value(0).trimmed().split(' ');
    if (statusLine.size() < 2 || !statusLine.at(0).startsWith("HTTP/1.")) return response;
    response.status = statusLine.at(1).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon <= 0) continue;
        response.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    response.body = bytes.mid(headEnd + 4);
    bool hasLength = false;
    const qint64 length = response.headers.value("content-length").toLongLong(&hasLength);
    if (headRequest || response.status == 204 || response.status == 304) {
        response.complete = response.body.isEmpty();
    } else {
        response.complete = hasLength && response.body.size() == length;
    }
    return response;
}

// An unfinished last line waits in partialLine_ until its newline arrives: "a\nb" logs "a" and
// keeps "b".
void UpdateServiceProcess::TakeOutput() {
    partialLine_ += process_.readAllStandardOutput();
    int newline = 0;
    while ((newline = partialLine_.indexOf('\n')) >= 0) {
        log_.append(QString::fromUtf8(partialLine_.left(newline)));
        partialLine_.remove(0, newline + 1);
    }
}

QStringList UpdateServiceProcess::LogLines() {
    TakeOutput();
    return log_;
}

// The search starts at logCursor_, so each matching line is returned only once and repeated calls
// find later lines; on timeout or process exit the result is an empty string.
QString UpdateServiceProcess::WaitForLogLine(const QRegularExpression& pattern, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        TakeOutput();
        for (int i = logCursor_; i < log_.size(); ++i) {
            if (pattern.match(log_.at(i)).hasMatch()) {
                logCursor_ = i + 1;
                return log_.at(i);
            }
        }
        if (deadline.hasExpired() || !IsRunning()) return QString();
        process_.waitForReadyRead(Remaining(deadline));
    }
}
