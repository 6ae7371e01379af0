/*
 * Serves the update service on the loopback address. Each accepted socket becomes a child
 * ServiceConnection whose handler routes by path to the query, file or fault-control answer. The
 * query answer checks the product name and the token and then lists the catalogue; the file answer
 * sends files under root/files, whole or in a range; the control path reads or replaces the
 * Faults, which change both kinds of answer. fileGetsSeen_ and fileTransfersSeen_ count across all
 * connections since the last InstallFaults.
 */
#include "UpdateService.h"

#include "Catalogue.h"
#include "ServiceConnection.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

constexpr char kQueryPath[] = "/api/v1/software/query";
constexpr char kFilesPrefix[] = "/files/";
constexpr char kFaultsPath[] = "/control/faults";

// These codes travel in the JSON body while the HTTP status stays 200.
enum class QueryCode { Accepted = 1, BadRequest = 2, TokenRefused = 3 };

const HeaderList kJson{{"Content-Type", "application/json"}};

QByteArray QueryAnswer(int code, const QString& message, const QJsonArray& data = {}) {
    QJsonObject answer;
    answer.insert(QStringLiteral("code"), code);
    answer.insert(QStringLiteral("message"), message);
    answer.insert(QStringLiteral("data"), data);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

QByteArray MessageAnswer(const QString& message) {
    QJsonObject answer;
    answer.insert(QStringLiteral("message"), message);
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

}  // namespace

UpdateService::UpdateService(const QString& root, std::unique_ptr<TokenCheck> tokenCheck, const Faults& faults,
                             QObject* parent)
    : QObject(parent), root_(root), tokenCheck_(std::move(tokenCheck)), server_(new QTcpServer(this)) {
    // Also starts the fault counters at zero.
    InstallFaults(faults);
    connect(server_, &QTcpServer::newConnection, this, &UpdateService::OnNewConnection);
}

bool UpdateService::Listen(quint16 port, QString* error) {
    // Listening on the loopback address only; a port of 0 lets the system choose one, which Port
    // reports.
    if (!server_->listen(QHostAddress(QHostAddress::LocalHost), port)) {
        *error = server_->errorString();
        return false;
    }
    return true;
}

quint16 UpdateService::Port() const {
    return server_->serverPort();
}

void UpdateService::CloseAll() {
    server_->close();
    // Connections are created with this service as their parent, so direct children are all of
    // them.
    for (ServiceConnection* connection : findChildren<ServiceConnection*>(QString(), Qt::FindDirectChildrenOnly)) {
        connection->Close();
    }
}

void UpdateService::InstallFaults(const Faults& faults) {
    faults_ = faults;
    // Resetting the counters makes fileStatusCount and the cutAt list apply again from their
    // start.
    fileGetsSeen_ = 0;
    fileTransfersSeen_ = 0;
}

void UpdateService::OnNewConnection() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        new ServiceConnection(
            socket, [this](ServiceConnection* connection, const httpparse::Request& request) { Handle(connection, request); },
            this);
    }
}

void UpdateService::Handle(ServiceConnection* connection, const httpparse::Request& request) {
    // Routing uses the path without its query string, and for the query and control paths it must
    // match exactly.
    if (request.path == kQueryPath) {
        AnswerQuery(connection, request);
    } else if (request.path.startsWith(kFilesPrefix)) {
        AnswerFile(connection, request);
    } else if (request.path == kFaultsPath) {
        AnswerControl(connection, request);
    } else {
        connection->Reply(404, QByteArray());
    }
}

void UpdateService::AnswerQuery(ServiceConnection* connection, const httpparse::Request& request) {
    if (request.method != "POST") {
        connection->Reply(405, QByteArray(), {{"Allow", "POST"}});
        return;
    }
    // A fault status comes before a fault code and before the body is read at all.
    if (faults_.queryStatus != 0) {
        const QString message =
            faults_.queryMessage.isEmpty() ? QStringLiteral("Service unavailable") : faults_.queryMessage;
        QByteArray body = MessageAnswer(message);
        connection->Reply(faults_.queryStatus, body, kJson);
        return;
    }
    if (faults_.hasQueryCode) {
        const QString message = faults_.queryMessage.isEmpty() ? QStringLiteral("Refused") : faults_.queryMessage;
        connection->Reply(200, QueryAnswer(faults_.queryCode, message), kJson);
        return;
    }

    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    if (!document.isObject()) {
        connection->Reply(200, QueryAnswer(int(QueryCode::BadRequest), QStringLiteral("Bad request: not a JSON object")),
                          kJson);
        return;
    }
    const QJsonObject query = document.object();
    if (query.value(QStringLiteral("product_name")).toString() != QLatin1String(kProductName)) {
        connection->Reply(200, QueryAnswer(int(QueryCode::BadRequest), QStringLiteral("Bad request: unknown product")),
                          kJson);
        return;
    }
    // Check records the time only when it accepts the token, so a refused query never spends the
    // token.
    const auto verdict = tokenCheck_->Check(query.value(QStringLiteral("token")).toString().toLatin1(),
                                            QDateTime::currentMSecsSinceEpoch());
    if (verdict != TokenCheck::Verdict::Accepted) {
        connection->Reply(200,
                          QueryAnswer(int(QueryCode::TokenRefused),
                                      QStringLiteral("Token refused: ") + TokenCheck::Describe(verdict)),
                          kJson);
        return;
    }

    QList<CatalogueEntry> entries;
    QString error;
    // The catalogue is read again for every query.
    if (!ReadCatalogue(root_, &entries, &error)) {
        connection->Reply(500, MessageAnswer(error), kJson);
        return;
    }
    const QString baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(Port());
    connection->Reply(200, QueryAnswer(int(QueryCode::Accepted), QStringLiteral("OK"), PackageList(root_, entries, baseUrl)),
                      kJson);
}

void UpdateService::AnswerFile(ServiceConnection* connection, const httpparse::Request& request) {
    const bool head = request.method == "HEAD";
    if (!head && request.method != "GET") {
        connection->Reply(405, QByteArray(), {{"Allow", "GET, HEAD"}});
        return;
    }
    // The subtraction removes the terminating null, leaving the 7 bytes of "/files/";
    // "/files/a%20b.zip" yields "a b.zip" after decoding.
    const QByteArray encodedName = request.path.mid(static_cast<int>(sizeof kFilesPrefix) - 1);
    const QByteArray rawName = QByteArray::fromPercentEncoding(encodedName);
    const QString name = QString::fromUtf8(rawName);
    const QString path = root_ + QStringLiteral("/files/") + name;
    const QFileInfo info(path);
    // A name that does not come back to the same bytes through UTF-8 is not one of ours.
    if (!IsPlainFileName(name) || name.toUtf8() != rawName || !info.isFile()) {
        connection->Reply(404, QByteArray());
        return;
    }

    // HEAD requests are neither counted nor affected by the fault status.
    if (!head) {
        ++fileGetsSeen_;
        // A negative count applies the status to every GET; a count of 2 applies it to the first
        // two GETs and lets the third through.
        if (faults_.fileStatus != 0 &&
            (faults_.fileStatusCount < 0 || fileGetsSeen_ <= faults_.fileStatusCount)) {
            connection->Reply(faults_.fileStatus, QByteArray());
            return;
        }
    }

    const qint64 size = info.size();
    // An absent header reads as empty, which gives Whole.
    const httpparse::ByteRange range = httpparse::ParseByteRange(request.Header("Range"), size);
    if (range.kind == httpparse::RangeKind::Unsatisfiable) {
        connection->Reply(416, QByteArray(), {{"Content-Range", "bytes */" + QByteArray::number(size)}});
        return;
    }
    FileAnswer answer;
    answer.path = path;
    answer.fileSize = size;
    answer.headOnly = head;
    answer.headers = {{"Content-Type", "application/octet-stream"}, {"Accept-Ranges", "bytes"}};
    if (range.kind == httpparse::RangeKind::Partial) {
        answer.status = 206;
        answer.first = range.first;
        answer.last = range.last;
        // For a 1000-byte file and "bytes=100-" this gives "bytes 100-999/1000".
        answer.headers.append({"Content-Range", "bytes " + QByteArray::number(range.first) + '-' +
                                                    QByteArray::number(range.last) + '/' + QByteArray::number(size)});
    } else {
        answer.status = 200;
        answer.first = 0;
        // An empty file gives last -1, which makes Content-Length 0.
        answer.last = size - 1;
    }
    if (!head) {
        // Each GET that gets this far takes the next cutAt entry: with [500, 2000] the first
        // transfer is cut at 500, the second at 2000, and later ones are not cut.
        const int transfer = fileTransfersSeen_++;
        // A cut at or before the first byte asked for is skipped, so a resumed range that starts
        // past the cut point arrives whole.
        if (transfer < faults_.cutAt.size() && faults_.cutAt.at(transfer) > answer.first) {
            answer.cutAt = faults_.cutAt.at(transfer);
        }
        answer.stallAt = faults_.stallAt;
        // The middle byte is flipped, and only when the range sent includes it.
        if (faults_.corrupt && size > 0) answer.corruptOffset = size / 2;
        answer.bytesPerSecond = faults_.bytesPerSecond;
    }
    // ReplyFile writes nothing when it fails, so answering 404 afterwards still gives one clean
    // answer.
    if (!connection->ReplyFile(answer)) connection->Reply(404, QByteArray());
}

void UpdateService::AnswerControl(ServiceConnection* connection, const httpparse::Request& request) {
    if (request.method == "GET") {
        // GET returns the faults as they were given, from faults_.source.
        connection->Reply(200, QJsonDocument(faults_.source).toJson(QJsonDocument::Compact), kJson);
    } else if (request.method == "PUT") {
        Faults faults;
        QString error;
        // A body that does not parse leaves the installed faults and counters unchanged.
        if (!ParseFaults(request.body, &faults, &error)) {
            connection->Reply(400, MessageAnswer(error), kJson);
            return;
        }
        InstallFaults(faults);
        connection->Reply(204, QByteArray());
    } else {
        connection->Reply(405, QByteArray(), {{"Allow", "GET, PUT"}});
    }
}
