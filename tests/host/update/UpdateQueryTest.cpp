// The host's package query end to end: the token, Serveline's ProductAction on
// a pool thread and the Code it leaves, against the real update service on
// 127.0.0.1 and, for answers the service never gives, small servers of the
// test's own on 127.0.0.1.
#include "Code.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProductAction.h"
#include "TempAppDir.h"
#include "TraceLines.h"
#include "UpdateServiceProcess.h"
#include "UpdateToken.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDateTime>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <random>

namespace {

// Checks the host's package query from a pool thread, as the upgrade page runs it, and checks both
// the list that QueryProducts returns and the status and message it leaves in the Code singleton.
// The UpdateQuery fixture starts the service process with four catalogued packages and points the
// preferences at its URL, token prefix and public key, so QueryProducts reaches it with no further
// setup. CannedServer stands in for answers the service cannot give by replying with fixed bytes,
// plain or over TLS. RunOnPoolThread keeps this thread's event loop turning while the work runs,
// because those servers and the download replies are serviced on this thread.
constexpr int kPoolWaitMs = 60000;
// Kept far below kPoolWaitMs, so a silent server makes the query end on its own timeout long
// before the pool wait gives up.
constexpr int kShortQueryTimeoutMs = 300;

// The same count and seed give the same bytes on every run, so sizes and digests stay
// reproducible; only the low 8 bits of each draw are kept, and a count of 0 gives an empty array.
QByteArray Bytes(int count, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Runs work on a thread of the global pool, as the upgrade page does, while
// this thread keeps serving its own events (the test's servers live here).
bool RunOnPoolThread(const std::function<void()>& work, int timeoutMs = kPoolWaitMs) {
    // Atomic because the pool thread sets it while this thread polls it inside qWaitFor.
    std::atomic<bool> done{false};
    QThreadPool::globalInstance()->start([&] {
        work();
        done = true;
    });
    // qWaitFor processes this thread's events while it polls, which lets the test's servers answer
    // the work it is waiting for; it gives false once timeoutMs has passed.
    const bool inTime = QTest::qWaitFor([&] { return done.load(); }, timeoutMs);
    // The task still holds references to done and work, so this frame must outlive it; waitForDone
    // waits for every task in the global pool, with no time limit.
    if (!inTime) QThreadPool::globalInstance()->waitForDone();  // work refers to this frame
    return inTime;
}

// Status starts at -1, so a run that never reaches the assignment differs from every status the
// tests expect, which are 0 and above.
struct QueryOutcome {
    int status = -1;
    QuerySoftwareResponse response;
};

// The ProductAction is built inside the pool task, so it is created, used and destroyed on that
// thread; when the run times out, EXPECT_TRUE records the failure and the outcome keeps status -1.
QueryOutcome RunProductAction(const QString& serviceUrl, const QueryNoSNSoftwareParam& param,
                              int timeoutMs = UpdateToken::kQueryTimeoutMs) {
    QueryOutcome outcome;
    EXPECT_TRUE(RunOnPoolThread([&] {
        ProductAction action(timeoutMs);
        action.setServiceUrl(serviceUrl);
        outcome.status = action.queryNoSerialNumberSoftware(outcome.response, param);
    }));
    return outcome;
}

// An empty result means either that QueryProducts returned no list or that the run timed out, and
// in the second case EXPECT_TRUE has already failed.
std::optional<QList<SoftwareData>> RunQueryProducts(int timeoutMs = UpdateToken::kQueryTimeoutMs) {
    std::optional<QList<SoftwareData>> packages;
    EXPECT_TRUE(RunOnPoolThread([&] { packages = QueryProducts(timeoutMs); }));
    return packages;
}

// Built from the current time in milliseconds, so each call gets parameters made at that moment.
QueryNoSNSoftwareParam FreshParams() {
    return UpdateToken::QueryParams(QDateTime::currentMSecsSinceEpoch());
}

// A server on 127.0.0.1 that reads one request per connection and answers it
// with fixed bytes (none: never answers), over TLS when given a certificate.
class CannedServer : public QTcpServer {
public:
    // Port 0 lets the system choose a free port, which Url reads back through serverPort; an empty
    // answer makes a server that reads requests but never replies.
    explicit CannedServer(QByteArray answer) : answer_(std::move(answer)) {
        listen(QHostAddress(QHostAddress::LocalHost), 0);
    }
    // Must be called before a client connects: incomingConnection reads certificate_ for each new
    // connection, and Url switches to https as soon as it is set.
    void UseTls(const QSslCertificate& certificate, const QSslKey& key) {
        certificate_ = certificate;
        key_ = key;
    }
    QString Url() const {
        return QStringLiteral("%1://127.0.0.1:%2").arg(certificate_.isNull() ? "http" : "https").arg(serverPort());
    }
    // These counters change only on this thread, in socket signal handlers, so the tests read them
    // after the pool work has ended or inside qWaitFor.
    int Requests() const { return requests_; }
    int Connections() const { return connections_; }
    int Closed() const { return closed_; }

protected:
    // Each socket has the server as its parent, so the server deletes all of its sockets when it
    // is destroyed.
    void incomingConnection(qintptr descriptor) override {
        QTcpSocket* socket = nullptr;
        if (certificate_.isNull()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(certificate_);
            tls->setPrivateKey(key_);
            // The handshake failing is what the HTTPS test expects; nothing to do about it here.
            connect(tls, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), tls, [] {});
            // readyRead only delivers decrypted data, so when the handshake fails no request is
            // counted; the HTTPS test relies on that.
            tls->startServerEncryption();
            socket = tls;
        }
        // Counted before any byte arrives, so handshakes that fail are counted too.
        ++connections_;
        // Each connection gets its own buffer, kept alive by the lambda that captures it.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int headEnd = buffer->indexOf("\r\n\r\n");
            if (headEnd < 0) return;
            const QRegularExpression lengthPattern(QStringLiteral("(?i)content-length:\\s*(\\d+)"));
            const auto match = lengthPattern.match(QString::fromLatin1(buffer->left(headEnd)));
            // A head with no Content-Length is treated as a request with no body. For example, a
            // head ending at index 100 that announces 20 bytes needs 100 + 4 + 20 = 124 buffered
            // bytes before the request counts.
            const int length = match.hasMatch() ? match.captured(1).toInt() : 0;
            if (buffer->size() < headEnd + 4 + length) return;
            // Cleared so that a further request on the same connection is parsed from its own
            // start.
            buffer->clear();
            ++requests_;
            // The silent mode still counts the request, then leaves the client waiting.
            if (answer_.isEmpty()) return;
            socket->write(answer_);
            // Sent after the write so the close follows the answer, which announces Connection:
            // close.
            socket->disconnectFromHost();
        });
        // Counts closes from either side; the silent-server test compares this with connections_.
        connect(socket, &QTcpSocket::disconnected, this, [this] { ++closed_; });
    }

private:
    QByteArray answer_;
    QSslCertificate certificate_;
    QSslKey key_;
    int requests_ = 0;
    int connections_ = 0;
    int closed_ = 0;
};

// announcedLength lets Content-Length claim more than the body sends. body_cut_short sends 40
// bytes of kAcceptedBody but announces its full size; -1 announces the real size.
QByteArray HttpAnswer(const QByteArray& statusLine, const QByteArray& body, qint64 announcedLength = -1) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(announcedLength >= 0 ? announcedLength : body.size()) + "\r\nConnection: close\r\n\r\n" +
           body;
}

// app_ is constructed before service_ and destroyed after it, and the service's destructor stops
// its process.
class UpdateQuery : public ::testing::Test {
protected:
    // The packages have ids 11 to 14 and cover a large file, a one-byte file, an empty file and a
    // mid-sized file; all are added before Start, so the catalogue is complete when the service
    // starts.
    void SetUp() override {
        service_.AddPackage(11, QStringLiteral("APP"), QStringLiteral("QLM4800"), QStringLiteral("APP"),
                            QStringLiteral("V2.0"), QStringLiteral("QLM4800 Setup V2.0.exe"), Bytes(70000, 1));
        service_.AddPackage(12, QStringLiteral("SERVICE"), QStringLiteral("Vehicles"), QStringLiteral("SERVICE"),
                            QStringLiteral("V1.20"), QStringLiteral("Vehicles_V1.20.zip"), Bytes(1, 2));
        service_.AddPackage(13, QStringLiteral("TPMSLIB"), QStringLiteral("TPMSLIB"), QStringLiteral("LIB"),
                            QStringLiteral("V1.10"), QStringLiteral("TpmsLib_V1.10.zip"), QByteArray());
        service_.AddPackage(14, QStringLiteral("FIRMWARE"), QStringLiteral("FIRMWARE"), QStringLiteral("FIRMWARE"),
                            QStringLiteral("V3.1.7"), QStringLiteral("QLM4800_V3.1.7.bin"), Bytes(3000, 4));
        // A fatal failure in SetUp skips the test body; the preferences point at the service's
        // chosen port, its default token prefix and its public key.
        ASSERT_TRUE(service_.Start());
        SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateServiceUrl), service_.BaseUrl());
        SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateTokenPrefix),
                      QString::fromLatin1(UpdateServiceProcess::kDefaultTokenPrefix));
        SetPreference(QString::fromLatin1(PreferenceKeys::kUpdatePublicKey), service_.PublicKeyPath());
    }

    // Compares by index, so the packages must come in catalogue order; size and SHA-256 are taken
    // from the file as it is on disk at the time of the call, and the expected URL is
    // percent-encoded, so the spaces in "QLM4800 Setup V2.0.exe" become %20.
    void ExpectPackagesAsCatalogued(const QList<SoftwareData>& packages) {
        const QJsonArray catalogue = service_.Packages();
        ASSERT_EQ(packages.size(), catalogue.size());
        for (int i = 0; i < packages.size(); ++i) {
            const QJsonObject entry = catalogue.at(i).toObject();
            const SoftwareData& package = packages.at(i);
            const QString file = entry.value(QStringLiteral("file")).toString();
            QFile content(service_.FilePath(file));
            ASSERT_TRUE(content.open(QIODevice::ReadOnly));
            const QByteArray bytes = content.readAll();
            EXPECT_EQ(package.getId(), entry.value(QStringLiteral("id")).toInt());
            EXPECT_EQ(package.getSoft_id(), entry.value(QStringLiteral("soft_id")).toString());
            EXPECT_EQ(package.getSoft_name(), entry.value(QStringLiteral("soft_name")).toString());
            EXPECT_EQ(package.getSoft_type(), entry.value(QStringLiteral("soft_type")).toString());
            EXPECT_EQ(package.getVersion(), entry.value(QStringLiteral("version")).toString());
            EXPECT_EQ(package.getSoftUrl(), service_.BaseUrl() + QStringLiteral("/files/") +
                                                QString::fromLatin1(QUrl::toPercentEncoding(file)));
            EXPECT_EQ(package.getSoft_size(), bytes.size());
            EXPECT_EQ(package.getSha256(),
                      QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        }
    }

    TempAppDir app_;
    UpdateServiceProcess service_;
};

TEST_F(UpdateQuery, GivesEveryPackageAsCataloguedWithTheSizeAndDigestOfItsFile) {
    const auto packages = RunQueryProducts();
    ASSERT_TRUE(packages.has_value());
    ExpectPackagesAsCatalogued(*packages);
    EXPECT_EQ(Code::Instance()->FetchCode(), 200);
    EXPECT_EQ(Code::Instance()->FetchMessage(), QStringLiteral("OK"));

    // Each announced URL gives the file it announces.
    QNetworkAccessManager manager;
    // The replies are served through this thread's events, which qWaitFor keeps running;
    // unique_ptr deletes each reply.
    for (const SoftwareData& package : *packages) {
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(package.getSoftUrl()))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, kPoolWaitMs));
        const QByteArray body = reply->readAll();
        EXPECT_EQ(reply->error(), QNetworkReply::NoError) << package.getSoftUrl().toStdString();
        EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex()),
                  package.getSha256());
    }

    // A file that changed is announced as it is now.
    service_.WriteFile(QStringLiteral("TpmsLib_V1.10.zip"), Bytes(123457, 9));
    // The empty TpmsLib file now has 123457 bytes, so an unchanged size in the answer would show a
    // stale value.
    const auto again = RunQueryProducts();
    ASSERT_TRUE(again.has_value());
    ExpectPackagesAsCatalogued(*again);
    // Index 2 is the package with id 13, the third in catalogue order.
    EXPECT_EQ(again->at(2).getSoft_size(), 123457);
}

// fetchCode separates HTTP failures, where the status is the HTTP one and the response code is 0,
// from refusals that arrive with HTTP 200 and carry the service's own code.
struct ServiceFailure {
    const char* name;
    QJsonObject faults;
    int fetchCode;      // what the page reads from Code afterwards
    int responseCode;   // getCode of ProductAction's response
    const char* message;
};

class UpdateQueryServiceFailure : public UpdateQuery, public ::testing::WithParamInterface<ServiceFailure> {};

// The same faults are checked through QueryProducts and through a direct ProductAction call, whose
// return status must equal what Code reports.
TEST_P(UpdateQueryServiceFailure, GivesNoListAndLeavesTheServicesWordsForThePage) {
    const ServiceFailure& failure = GetParam();
    ASSERT_TRUE(service_.SetFaults(failure.faults));

    EXPECT_FALSE(RunQueryProducts().has_value());
    EXPECT_EQ(Code::Instance()->FetchCode(), failure.fetchCode);
    EXPECT_EQ(Code::Instance()->FetchMessage(), QString::fromUtf8(failure.message));

    const QueryOutcome outcome = RunProductAction(service_.BaseUrl(), FreshParams());
    EXPECT_EQ(outcome.status, failure.fetchCode);
    EXPECT_EQ(outcome.response.getCode(), failure.responseCode);
    EXPECT_TRUE(outcome.response.getData().isEmpty());
    EXPECT_EQ(outcome.response.getMessage(), QString::fromUtf8(failure.message));
}

// queryStatus rows make the service answer with that HTTP status; queryCode rows answer 200 with
// that code. Rows without queryMessage expect the default texts "Service unavailable" and
// "Refused".
INSTANTIATE_TEST_SUITE_P(
    Faults, UpdateQueryServiceFailure,
    ::testing::Values(
        ServiceFailure{"unavailable_with_reason",
                       {{"queryStatus", 503}, {"queryMessage", QStringLiteral("Down for maintenance until 10:00")}},
                       503, 0, "Down for maintenance until 10:00"},
        ServiceFailure{"server_error", {{"queryStatus", 500}}, 500, 0, "Service unavailable"},
        ServiceFailure{"bad_request", {{"queryCode", 2}, {"queryMessage", QStringLiteral("Unknown product")}}, 200,
                       2, "Unknown product"},
        ServiceFailure{"token_refused", {{"queryCode", 3}, {"queryMessage", QStringLiteral("Token refused")}}, 200,
                       3, "Token refused"},
        ServiceFailure{"other_refusal", {{"queryCode", 9}}, 200, 9, "Refused"}),
    [](const ::testing::TestParamInfo<ServiceFailure>& info) { return std::string(info.param.name); });

TEST_F(UpdateQuery, TheServiceRefusesAWrongProductAWrongPrefixAndAMissingKey) {
    QueryNoSNSoftwareParam wrongProduct = FreshParams();
    // A product name outside the catalogue gives HTTP 200 with code 2 and no packages.
    wrongProduct.setProduct_name(QStringLiteral("QLM4801"));
    const QueryOutcome product = RunProductAction(service_.BaseUrl(), wrongProduct);
    EXPECT_EQ(product.status, 200);
    EXPECT_EQ(product.response.getCode(), 2);
    EXPECT_TRUE(product.response.getData().isEmpty());

    // A prefix other than the service's own gets the token refused.
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateTokenPrefix), QStringLiteral("QLM4800TOKEX"));
    EXPECT_FALSE(RunQueryProducts().has_value());
    EXPECT_EQ(Code::Instance()->FetchCode(), 200);
    EXPECT_TRUE(Code::Instance()->FetchMessage().startsWith(QStringLiteral("Token refused"))) <<
        Code::Instance()->FetchMessage().toStdString();

    // Without a key the token is empty: the request still goes out, and the service says no.
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateTokenPrefix),
                  QString::fromLatin1(UpdateServiceProcess::kDefaultTokenPrefix));
    // The trace must show that reading the key failed, which proves the refusal came from the
    // missing key and not from the prefix.
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdatePublicKey), app_.FilePath(QStringLiteral("/absent.pem")));
    TraceLines trace;
    EXPECT_FALSE(RunQueryProducts().has_value());
    EXPECT_EQ(Code::Instance()->FetchCode(), 200);
    EXPECT_TRUE(Code::Instance()->FetchMessage().startsWith(QStringLiteral("Token refused")));
    EXPECT_TRUE(trace.Has(QStringLiteral("QRSAEncryption::read_rsa_public_key"), QStringLiteral("The file opened failed!")));
}

TEST_F(UpdateQuery, AServiceThatIsNotThereGivesStatusZeroWithTheNetworksReason) {
    // Listening and then closing gives a local port with no listener, so the connection is
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = closed.serverPort();
    closed.close();
    SetPreference(QString::fromLatin1(PreferenceKeys::kUpdateServiceUrl), QStringLiteral("http://127.0.0.1:%1").arg(port));

    EXPECT_FALSE(RunQueryProducts().has_value());
    EXPECT_EQ(Code::Instance()->FetchCode(), 0);
    EXPECT_FALSE(Code::Instance()->FetchMessage().isEmpty());
}

// None of these is a usable http(s) URL with a host: they are an empty URL, a different scheme, no
// scheme, and a scheme without a host. Each must give status 0 with a message.
TEST_F(UpdateQuery, AnAddressThatIsNoHttpAddressIsNotTried) {
    for (const QString& address : {QString(), QStringLiteral("ftp://127.0.0.1/"), QStringLiteral("127.0.0.1:80"),
                                   QStringLiteral("http://")}) {
        const QueryOutcome outcome = RunProductAction(address, FreshParams());
        EXPECT_EQ(outcome.status, 0) << address.toStdString();
        EXPECT_FALSE(outcome.response.getMessage().isEmpty());
    }
    // A trailing slash is part of a usable address.
    EXPECT_EQ(RunProductAction(service_.BaseUrl() + QStringLiteral("/"), FreshParams()).status, 200);
}

TEST(UpdateQueryAnswers, ASilentServiceEndsInTheQuerysOwnTimeOutAndTheRequestIsAborted) {
    CannedServer silent{QByteArray()};
    // Default parameters are enough, because this server never looks at the request.
    const QueryOutcome outcome = RunProductAction(silent.Url(), QueryNoSNSoftwareParam(), kShortQueryTimeoutMs);
    EXPECT_EQ(outcome.status, 408);
    EXPECT_FALSE(outcome.response.getMessage().isEmpty());
    // Stores the status alone, so FetchMessage must supply the same timeout text that the query
    // gave.
    Code::Instance()->Store(outcome.status);
    EXPECT_EQ(Code::Instance()->FetchCode(), 408);
    EXPECT_EQ(Code::Instance()->FetchMessage(), outcome.response.getMessage());
    // The client closed its connection instead of leaving it waiting.
    EXPECT_TRUE(QTest::qWaitFor([&] { return silent.Closed() == silent.Connections() && silent.Connections() > 0; },
                                kPoolWaitMs));
}

struct BrokenAnswer {
    const char* name;
    QByteArray answer;
    int status;
};

class UpdateQueryBrokenAnswer : public ::testing::TestWithParam<BrokenAnswer> {};

// Whatever the status, the response must keep code 0 and no data, so a broken answer never passes
// for the service's acceptance.
TEST_P(UpdateQueryBrokenAnswer, IsNeverTakenForAWorkingExchange) {
    CannedServer server{GetParam().answer};
    const QueryOutcome outcome = RunProductAction(server.Url(), QueryNoSNSoftwareParam());
    EXPECT_EQ(outcome.status, GetParam().status);
    EXPECT_EQ(outcome.response.getCode(), 0);
    EXPECT_TRUE(outcome.response.getData().isEmpty());
    EXPECT_FALSE(outcome.response.getMessage().isEmpty());
    // The toolkit sends the request again on a connection closed without an answer.
    EXPECT_GE(server.Requests(), 1);
}

// A body the query would accept; it serves as the TLS server's answer and, cut short, as a broken
// one.
const QByteArray kAcceptedBody = R"({"code":1,"message":"OK","data":[{"id":1,"soft_url":"http://127.0.0.1:1/files/a"}]})";

// Answers that come with 200 but cannot be used are expected to give 502, an error page passes on
// its own 503, and a bare CRLF followed by a close gives 0. The oversized message alone is one
// byte over kMaxAnswerBytes.
INSTANTIATE_TEST_SUITE_P(
    Answers, UpdateQueryBrokenAnswer,
    ::testing::Values(
        BrokenAnswer{"not_json", HttpAnswer("200 OK", "<html>Welcome</html>"), 502},
        BrokenAnswer{"json_array", HttpAnswer("200 OK", "[1,2]"), 502},
        BrokenAnswer{"body_cut_short", HttpAnswer("200 OK", kAcceptedBody.left(40), kAcceptedBody.size()), 502},
        // Large enough to be refused, yet each package would read as accepted.
        BrokenAnswer{"far_too_large",
                     HttpAnswer("200 OK", "{\"code\":1,\"message\":\"" +
                                              QByteArray(ProductAction::kMaxAnswerBytes + 1, 'x') + "\",\"data\":[]}"),
                     502},
        BrokenAnswer{"error_page_without_json", HttpAnswer("503 Service Unavailable", "<html>busy</html>"), 503},
        BrokenAnswer{"closed_without_answer", QByteArray("\r\n"), 0}),
    [](const ::testing::TestParamInfo<BrokenAnswer>& info) { return std::string(info.param.name); });

TEST(UpdateQueryAnswers, AnHttpsServiceWithACertificateNobodyVouchesForIsRefused) {
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS in this toolkit";
    QTemporaryDir dir;
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")),
                   QStringLiteral("-out"), dir.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    ASSERT_TRUE(openssl.waitForFinished(UpdateServiceProcess::kKeyTimeoutMs));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAll().toStdString();
    QFile certificateFile(dir.filePath(QStringLiteral("cert.pem")));
    QFile keyFile(dir.filePath(QStringLiteral("key.pem")));
    ASSERT_TRUE(certificateFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));

    // Were the peer left unchecked, this server would hand out a package list.
    CannedServer server{HttpAnswer("200 OK", kAcceptedBody)};
    // Set before the query so the first connection already uses TLS.
    server.UseTls(QSslCertificate(certificateFile.readAll()), QSslKey(keyFile.readAll(), QSsl::Rsa));
    const QueryOutcome outcome = RunProductAction(server.Url(), QueryNoSNSoftwareParam());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_FALSE(outcome.response.getMessage().isEmpty());
    // No decrypted request arrived, so the refusal happened during the handshake.
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_TRUE(outcome.response.getData().isEmpty());
}

TEST(UpdateQueryCode, KeepsTheReasonOfTheFailureItIsToldAbout) {
    Code* code = Code::Instance();
    // A noted reason is given back only when the stored status matches the noted one.
    code->NoteFailure(503, QStringLiteral("Down for maintenance"));
    code->Store(503);
    EXPECT_EQ(code->FetchCode(), 503);
    EXPECT_EQ(code->FetchMessage(), QStringLiteral("Down for maintenance"));
    // A status of another call than the one noted gets a general text, not a stale reason.
    code->Store(404);
    EXPECT_EQ(code->FetchCode(), 404);
    EXPECT_NE(code->FetchMessage(), QStringLiteral("Down for maintenance"));
    EXPECT_FALSE(code->FetchMessage().isEmpty());
    QuerySoftwareResponse response;
    response.setCode(3);
    response.setMessage(QStringLiteral("Token refused"));
    // Storing a service refusal reports HTTP 200 together with the response's own message.
    code->Store(response);
    EXPECT_EQ(code->FetchCode(), 200);
    EXPECT_EQ(code->FetchMessage(), QStringLiteral("Token refused"));
}

}  // namespace
