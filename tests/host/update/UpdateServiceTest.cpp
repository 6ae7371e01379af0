// The update service as the download tests and the demo rely on it: tokens,
// file serving with byte ranges, each fault, its control, its log, its
// address and its ways to end. Every exchange is on 127.0.0.1.
#include "QRSAEncryption.h"
#include "UpdateServiceProcess.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <random>

namespace {

constexpr int kWaitMs = 15000;
constexpr qint64 kMinuteMs = 60000;

QByteArray Bytes(int count, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

QByteArray Token(const QString& publicKeyPath, const QString& plain) {
    QRSAEncryption encryption;
    QString token;
    if (!encryption.ReadPublicKey(publicKeyPath) || !encryption.Encrypt(plain, token)) return QByteArray();
    return token.toLatin1();
}

QByteArray QueryBody(const QByteArray& token, const QString& product = QStringLiteral("QLM4800")) {
    return QJsonDocument(QJsonObject{{QStringLiteral("token"), QString::fromLatin1(token)},
                                     {QStringLiteral("user_id"), 100000},
                                     {QStringLiteral("product_name"), product}})
        .toJson(QJsonDocument::Compact);
}

QJsonObject Query(const UpdateServiceProcess& service, const QByteArray& body) {
    const auto response = service.Exchange("POST", "/api/v1/software/query",
                                           {{"Content-Type", "application/json"}}, body);
    EXPECT_EQ(response.status, 200);
    return QJsonDocument::fromJson(response.body).object();
}

QString Prefix() {
    return QString::fromLatin1(UpdateServiceProcess::kDefaultTokenPrefix);
}

// ---------------------------------------------------------------------------
// Tokens: one service for the table; every case uses its own time, since a
// time accepted once is refused after as a replay.

struct TokenCase {
    const char* name;
    std::function<QByteArray(const UpdateServiceProcess&, const QString& otherKey, qint64 nowMs)> body;
    int code;
    const char* reason;  // in the message
};

class UpdateServiceTokens : public ::testing::TestWithParam<TokenCase> {
public:
    static void SetUpTestSuite() {
        service_ = new UpdateServiceProcess;
        otherKeys_ = new QTemporaryDir;
        ASSERT_TRUE(service_->Start());
        ASSERT_TRUE(UpdateServiceProcess::MakeKeyPair(otherKeys_->path()));
    }
    static void TearDownTestSuite() {
        delete service_;
        delete otherKeys_;
        service_ = nullptr;
        otherKeys_ = nullptr;
    }

protected:
    static UpdateServiceProcess* service_;
    static QTemporaryDir* otherKeys_;
};

UpdateServiceProcess* UpdateServiceTokens::service_ = nullptr;
QTemporaryDir* UpdateServiceTokens::otherKeys_ = nullptr;

TEST_P(UpdateServiceTokens, AreJudgedByKeyPrefixTimeAndFreshness) {
    ASSERT_NE(service_, nullptr);
    const TokenCase& c = GetParam();
    const QByteArray body = c.body(*service_, otherKeys_->filePath(QStringLiteral("public.pem")),
                                   QDateTime::currentMSecsSinceEpoch());
    const QJsonObject answer = Query(*service_, body);
    EXPECT_EQ(answer.value(QStringLiteral("code")).toInt(-1), c.code);
    EXPECT_TRUE(answer.value(QStringLiteral("message")).toString().contains(QLatin1String(c.reason)))
        << answer.value(QStringLiteral("message")).toString().toStdString();
    if (c.code != 1) EXPECT_TRUE(answer.value(QStringLiteral("data")).toArray().isEmpty());
}

QByteArray Fresh(const UpdateServiceProcess& service, qint64 timeMs) {
    return QueryBody(Token(service.PublicKeyPath(), Prefix() + QString::number(timeMs)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateServiceTokens,
    ::testing::Values(
        TokenCase{"fresh", [](const auto& s, const auto&, qint64 now) { return Fresh(s, now - 1); }, 1, "OK"},
        TokenCase{"a_minute_old", [](const auto& s, const auto&, qint64 now) { return Fresh(s, now - kMinuteMs); },
                  1, "OK"},
        TokenCase{"replayed",
                  [](const auto& s, const auto&, qint64 now) {
                      const QByteArray body = Fresh(s, now - 2);
                      // The first use is accepted...
                      EXPECT_EQ(Query(s, body).value(QStringLiteral("code")).toInt(), 1);
                      return body;  // ... the second is not.
                  },
                  3, "used before"},
        TokenCase{"same_time_new_encryption",
                  [](const auto& s, const auto&, qint64 now) {
                      EXPECT_EQ(Query(s, Fresh(s, now - 3)).value(QStringLiteral("code")).toInt(), 1);
                      return Fresh(s, now - 3);
                  },
                  3, "used before"},
        TokenCase{"wrong_prefix",
                  [](const auto& s, const auto&, qint64 now) {
                      return QueryBody(Token(s.PublicKeyPath(), QStringLiteral("QLM4800TOKEX") + QString::number(now - 4)));
                  },
                  3, "wrong prefix"},
        TokenCase{"another_key",
                  [](const auto&, const QString& other, qint64 now) {
                      return QueryBody(Token(other, Prefix() + QString::number(now - 5)));
                  },
                  3, "cannot be decrypted"},
        TokenCase{"stale",
                  [](const auto& s, const auto&, qint64 now) { return Fresh(s, now - 10 * kMinuteMs); }, 3, "too old"},
        TokenCase{"from_the_future",
                  [](const auto& s, const auto&, qint64 now) { return Fresh(s, now + 10 * kMinuteMs); }, 3, "future"},
        TokenCase{"no_time", [](const auto& s, const auto&, qint64) { return QueryBody(Token(s.PublicKeyPath(), Prefix())); },
                  3, "no time"},
        TokenCase{"time_not_decimal",
                  [](const auto& s, const auto&, qint64) {
                      return QueryBody(Token(s.PublicKeyPath(), Prefix() + QStringLiteral("17672256000x0")));
                  },
                  3, "no time"},
        TokenCase{"not_base64", [](const auto&, const auto&, qint64) { return QueryBody("!!!!"); }, 3, "decrypted"},
        TokenCase{"not_whole_blocks",
                  [](const auto& s, const auto&, qint64 now) {
                      const QByteArray cipher = QByteArray::fromBase64(Token(s.PublicKeyPath(), Prefix() + QString::number(now - 6)));
                      return QueryBody(cipher.left(cipher.size() - 1).toBase64());
                  },
                  3, "decrypted"},
        TokenCase{"empty_token", [](const auto&, const auto&, qint64) { return QueryBody(QByteArray()); }, 3, "decrypted"},
        TokenCase{"wrong_product",
                  [](const auto& s, const auto&, qint64 now) {
                      return QueryBody(Token(s.PublicKeyPath(), Prefix() + QString::number(now - 7)),
                                       QStringLiteral("QLM4801"));
                  },
                  2, "unknown product"},
        TokenCase{"not_json", [](const auto&, const auto&, qint64) { return QByteArray("token=abc"); }, 2,
                  "not a JSON object"},
        TokenCase{"json_array", [](const auto&, const auto&, qint64) { return QByteArray("[]"); }, 2,
                  "not a JSON object"}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return std::string(info.param.name); });

TEST(UpdateServiceKeys, OpensTokensWithAPrivateKeyInTheTraditionalFormToo) {
    UpdateServiceProcess service;
    ASSERT_TRUE(service.GenerateKeyPair(2048, true));
    QFile key(service.PrivateKeyPath());
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    ASSERT_TRUE(key.readAll().startsWith("-----BEGIN RSA PRIVATE KEY-----"));
    ASSERT_TRUE(service.Start());
    // 2048 bits: the 25-byte token is one 256-byte block.
    EXPECT_EQ(Query(service, Fresh(service, QDateTime::currentMSecsSinceEpoch())).value(QStringLiteral("code")).toInt(), 1);
}

TEST(UpdateServiceKeys, DoesNotStartWithoutAUsableKeyOrWithFaultsItCannotRead) {
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("bad.pem")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n");
    bad.close();
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--private-key"), dir.filePath(QStringLiteral("bad.pem"))},
          QStringList{QStringLiteral("--private-key"), dir.filePath(QStringLiteral("absent.pem"))},
          QStringList{QStringLiteral("--faults"), QStringLiteral("{\"cutAt\": 5}")},
          QStringList{QStringLiteral("--faults"), QStringLiteral("{\"stall\": 5}")}}) {
        UpdateServiceProcess service;
        ASSERT_TRUE(service.GenerateKeyPair());
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QStringList all{QStringLiteral("--root"), service.Root(), QStringLiteral("--token-prefix"), Prefix(),
                        QStringLiteral("--private-key"), service.PrivateKeyPath()};
        all << arguments;  // a later option wins
        process.start(QStringLiteral(QLM_BIN_DIR "/qlm-update-service"), all);
        ASSERT_TRUE(process.waitForFinished(kWaitMs)) << arguments.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
        EXPECT_FALSE(process.readAll().contains("ready"));
    }
}

// ---------------------------------------------------------------------------
// Files and faults.

class UpdateServiceFiles : public ::testing::Test {
protected:
    void SetUp() override {
        service_.WriteFile(QStringLiteral("small.bin"), small_);
        service_.WriteFile(QStringLiteral("big.bin"), big_);
        service_.WriteFile(QStringLiteral("empty.bin"), QByteArray());
        service_.WriteFile(QStringLiteral("a b.zip"), small_.left(100));
        ASSERT_TRUE(service_.Start());
    }

    UpdateServiceProcess::Response Get(const QByteArray& target, const QByteArray& range = QByteArray()) {
        QList<QPair<QByteArray, QByteArray>> headers;
        if (!range.isEmpty()) headers.append({"Range", range});
        return service_.Exchange("GET", target, headers);
    }

    // The service's log line for a request, which states the bytes it sent.
    QString LogLine(const QString& pattern) {
        return service_.WaitForLogLine(QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')));
    }

    const QByteArray small_ = Bytes(10001, 1);
    const QByteArray big_ = Bytes(300000, 2);
    UpdateServiceProcess service_;
};

TEST_F(UpdateServiceFiles, SendsWholeFilesAndTheRangesAskedFor) {
    struct Case {
        QByteArray target;
        QByteArray range;
        int status;
        QByteArray body;
        QByteArray contentRange;  // empty: no such header
    };
    const QList<Case> cases{
        {"/files/small.bin", "", 200, small_, ""},
        {"/files/big.bin", "", 200, big_, ""},
        {"/files/empty.bin", "", 200, "", ""},
        {"/files/a%20b.zip", "", 200, small_.left(100), ""},
        {"/files/big.bin", "bytes=1000-", 206, big_.mid(1000), "bytes 1000-299999/300000"},
        {"/files/small.bin", "bytes=0-", 206, small_, "bytes 0-10000/10001"},
        {"/files/small.bin", "bytes=10000-", 206, small_.right(1), "bytes 10000-10000/10001"},
        {"/files/small.bin", "bytes=100-199", 206, small_.mid(100, 100), "bytes 100-199/10001"},
        {"/files/small.bin", "bytes=-10", 206, small_.right(10), "bytes 9991-10000/10001"},
        {"/files/small.bin", "bytes=10001-", 416, "", "bytes */10001"},
        {"/files/small.bin", "bytes=20000-", 416, "", "bytes */10001"},
        {"/files/empty.bin", "bytes=0-", 416, "", "bytes */0"},
        // Not a range the service can serve: the whole file, as HTTP allows.
        {"/files/small.bin", "bytes=0-1,5-6", 200, small_, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString() + " " + c.range.toStdString());
        const auto response = Get(c.target, c.range);
        EXPECT_EQ(response.status, c.status);
        EXPECT_TRUE(response.complete);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.headers.value("content-length").toLongLong(), c.body.size());
        EXPECT_EQ(response.headers.value("content-range"), c.contentRange);
        EXPECT_FALSE(LogLine(QStringLiteral("GET %1 range=%2 -> %3 %4")
                                 .arg(QString::fromLatin1(c.target),
                                      c.range.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(c.range))
                                 .arg(c.status)
                                 .arg(c.body.size()))
                         .isEmpty());
    }
}

TEST_F(UpdateServiceFiles, AnswersHeadWithTheHeadersOfGetAndNoBody) {
    auto response = service_.Exchange("HEAD", "/files/big.bin");
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.complete);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_EQ(response.headers.value("content-length"), QByteArray("300000"));
    EXPECT_EQ(response.headers.value("accept-ranges"), QByteArray("bytes"));
    EXPECT_FALSE(LogLine(QStringLiteral("HEAD /files/big.bin range=- -> 200 0")).isEmpty());

    response = service_.Exchange("HEAD", "/files/big.bin", {{"Range", "bytes=299000-"}});
    EXPECT_EQ(response.status, 206);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_EQ(response.headers.value("content-length"), QByteArray("1000"));
    EXPECT_EQ(response.headers.value("content-range"), QByteArray("bytes 299000-299999/300000"));
}

TEST_F(UpdateServiceFiles, ServesNothingOutsideItsFilesFolder) {
    for (const QByteArray& target :
         QList<QByteArray>{"/files/../catalogue.json", "/files/..%2Fcatalogue.json", "/files/%2E%2E%2Fcatalogue.json",
                           "/files/..", "/files/%2e%2e", "/files/", "/files/sub/small.bin", "/files/%2Fetc%2Fpasswd",
                           "/files/..%5Ccatalogue.json", "/files/small.bin%00", "/files/absent.bin",
                           "/catalogue.json", "/files", "/"}) {
        const auto response = Get(target);
        EXPECT_EQ(response.status, 404) << target.toStdString();
        EXPECT_TRUE(response.body.isEmpty()) << target.toStdString();
    }
    EXPECT_EQ(service_.Exchange("DELETE", "/files/small.bin").status, 405);
    EXPECT_EQ(service_.Exchange("GET", "/api/v1/software/query").status, 405);
    EXPECT_EQ(service_.RawExchange("GET /files/small.bin HTTP/9.9\r\n\r\n").left(12), QByteArray("HTTP/1.1 400"));
    EXPECT_FALSE(LogLine(QStringLiteral("- - range=- -> 400 0")).isEmpty());
}

TEST_F(UpdateServiceFiles, AnswersRequestsOnOneConnectionInTurn) {
    const QByteArray answers = service_.RawExchange(
        "GET /files/small.bin HTTP/1.1\r\nRange: bytes=0-9\r\n\r\n"
        "HEAD /files/small.bin HTTP/1.1\r\n\r\n"
        "GET /files/small.bin HTTP/1.1\r\nRange: bytes=10-19\r\nConnection: close\r\n\r\n");
    const int second = answers.indexOf("HTTP/1.1", 1);
    const int third = answers.indexOf("HTTP/1.1", second + 1);
    ASSERT_GT(second, 0);
    ASSERT_GT(third, second);
    const auto first = UpdateServiceProcess::ParseResponse(answers.left(second));
    const auto head = UpdateServiceProcess::ParseResponse(answers.mid(second, third - second), true);
    const auto last = UpdateServiceProcess::ParseResponse(answers.mid(third));
    EXPECT_EQ(first.body, small_.left(10));
    EXPECT_EQ(first.headers.value("connection"), QByteArray("keep-alive"));
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(last.body, small_.mid(10, 10));
    EXPECT_EQ(last.headers.value("connection"), QByteArray("close"));
}

TEST_F(UpdateServiceFiles, CutAtClosesTheKthTransferOnceItsOffsetIsSent) {
    ASSERT_TRUE(service_.SetFaults({{"cutAt", QJsonArray{1000, 5000, 100}}}));
    // 1st: cut at 1000.
    auto response = Get("/files/big.bin");
    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(response.complete);
    EXPECT_EQ(response.body, big_.left(1000));
    EXPECT_FALSE(LogLine(QStringLiteral("GET /files/big.bin range=- -> 200 1000")).isEmpty());
    // HEAD and refused requests are no transfers and use no offset.
    EXPECT_EQ(service_.Exchange("HEAD", "/files/big.bin").status, 200);
    EXPECT_EQ(Get("/files/big.bin", "bytes=400000-").status, 416);
    // 2nd: resumed at 1000, cut at absolute offset 5000.
    response = Get("/files/big.bin", "bytes=1000-");
    EXPECT_EQ(response.status, 206);
    EXPECT_FALSE(response.complete);
    EXPECT_EQ(response.body, big_.mid(1000, 4000));
    EXPECT_FALSE(LogLine(QStringLiteral("GET /files/big.bin range=bytes=1000- -> 206 4000")).isEmpty());
    // 3rd: its range starts past offset 100, so it is not cut.
    response = Get("/files/big.bin", "bytes=5000-");
    EXPECT_TRUE(response.complete);
    EXPECT_EQ(response.body, big_.mid(5000));
    // The list is used up: whole again.
    response = Get("/files/big.bin");
    EXPECT_TRUE(response.complete);
    EXPECT_EQ(response.body, big_);

    // Installing faults again starts the count again.
    ASSERT_TRUE(service_.SetFaults({{"cutAt", QJsonArray{70000}}}));
    response = Get("/files/big.bin");
    EXPECT_EQ(response.body, big_.left(70000));
    EXPECT_FALSE(response.complete);
}

TEST_F(UpdateServiceFiles, StallAtStopsSendingButKeepsTheConnectionOpen) {
    ASSERT_TRUE(service_.SetFaults({{"stallAt", 3000}}));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), service_.Port());
    ASSERT_TRUE(socket.waitForConnected(kWaitMs));
    socket.write("GET /files/big.bin HTTP/1.1\r\n\r\n");
    QByteArray received;
    QDeadlineTimer deadline(kWaitMs);
    int headEnd = -1;
    while (!deadline.hasExpired() && (headEnd < 0 || received.size() < headEnd + 4 + 3000)) {
        socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        received += socket.readAll();
        headEnd = received.indexOf("\r\n\r\n");
        ASSERT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    }
    ASSERT_GE(headEnd, 0);
    EXPECT_EQ(received.mid(headEnd + 4), big_.left(3000));
    EXPECT_TRUE(received.contains("Content-Length: 300000"));

    // Another request is served in full meanwhile: the service is not stuck, only this transfer.
    ASSERT_TRUE(service_.SetFaults({}));
    EXPECT_TRUE(Get("/files/small.bin").complete);
    // The stalled connection is still open and got nothing more.
    received += socket.readAll();
    EXPECT_EQ(socket.state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(received.size(), headEnd + 4 + 3000);
    // Once the client gives up, the service logs what it sent: exactly the bytes up to the stall.
    socket.abort();
    EXPECT_FALSE(LogLine(QStringLiteral("GET /files/big.bin range=- -> 200 3000")).isEmpty());
}

TEST_F(UpdateServiceFiles, StallAtAtOrBeforeTheRangeSendsOnlyTheHead) {
    ASSERT_TRUE(service_.SetFaults({{"stallAt", 3000}}));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), service_.Port());
    ASSERT_TRUE(socket.waitForConnected(kWaitMs));
    socket.write("GET /files/big.bin HTTP/1.1\r\nRange: bytes=3000-\r\n\r\n");
    QByteArray received;
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired() && !received.contains("\r\n\r\n")) {
        socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        received += socket.readAll();
    }
    EXPECT_TRUE(received.startsWith("HTTP/1.1 206 "));
    EXPECT_TRUE(received.contains("Content-Range: bytes 3000-299999/300000"));
    // The log, written when the client gives up, says how much body went out: none.
    socket.abort();
    EXPECT_FALSE(LogLine(QStringLiteral("GET /files/big.bin range=bytes=3000- -> 206 0")).isEmpty());
}

TEST_F(UpdateServiceFiles, FileStatusAnswersTheNextGetsWithItsStatus) {
    ASSERT_TRUE(service_.SetFaults({{"fileStatus", 503}, {"fileStatusCount", 2}}));
    auto response = Get("/files/small.bin");
    EXPECT_EQ(response.status, 503);
    EXPECT_TRUE(response.complete);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_EQ(service_.Exchange("HEAD", "/files/small.bin").status, 200);  // not counted
    EXPECT_EQ(Get("/files/small.bin", "bytes=10-").status, 503);
    response = Get("/files/small.bin");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, small_);

    ASSERT_TRUE(service_.SetFaults({{"fileStatus", 500}}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get("/files/small.bin").status, 500);
    EXPECT_FALSE(LogLine(QStringLiteral("GET /files/small.bin range=- -> 500 0")).isEmpty());
}

TEST_F(UpdateServiceFiles, CorruptFlipsTheMiddleByteWhereverARangeHoldsIt) {
    ASSERT_TRUE(service_.SetFaults({{"corrupt", true}}));
    const int middle = small_.size() / 2;
    QByteArray expected = small_;
    expected[middle] = static_cast<char>(expected[middle] ^ 0xFF);

    auto response = Get("/files/small.bin");
    EXPECT_TRUE(response.complete);
    EXPECT_EQ(response.body, expected);
    response = Get("/files/small.bin", "bytes=4000-6000");
    EXPECT_EQ(response.body, expected.mid(4000, 2001));
    response = Get("/files/small.bin", "bytes=5001-");
    EXPECT_EQ(response.body, small_.mid(5001));
    // HEAD has no body to corrupt, and the fault's removal gives the file back.
    ASSERT_TRUE(service_.SetFaults({}));
    EXPECT_EQ(Get("/files/small.bin").body, small_);
}

TEST_F(UpdateServiceFiles, BytesPerSecondSpreadsATransferOverTime) {
    const int rate = 20000;
    ASSERT_TRUE(service_.SetFaults({{"bytesPerSecond", rate}}));
    QElapsedTimer clock;
    clock.start();
    const auto response = Get("/files/small.bin");
    const qint64 elapsedMs = clock.elapsed();
    EXPECT_TRUE(response.complete);
    EXPECT_EQ(response.body, small_);
    // 10001 bytes at 20000 a second, the first piece at once: not before
    // about 450 ms. Only a lower bound; a busy machine makes it longer.
    EXPECT_GE(elapsedMs, 350);
}

TEST_F(UpdateServiceFiles, FaultsAreReadBackAndABadReplacementChangesNothing) {
    const QJsonObject faults{{"cutAt", QJsonArray{10, 20}}, {"corrupt", true}};
    ASSERT_TRUE(service_.SetFaults(faults));
    EXPECT_EQ(service_.CurrentFaults(), faults);
    for (const QByteArray& body : QList<QByteArray>{"not json", "[]", "{\"cutAt\": [-1]}", "{\"queryStatus\": 204}",
                                                    "{\"bytesPerSecond\": 0}", "{\"corrupt\": 1}", "{\"cut\": [1]}"}) {
        const auto response = service_.Exchange("PUT", "/control/faults", {}, body);
        EXPECT_EQ(response.status, 400) << body.toStdString();
        EXPECT_FALSE(QJsonDocument::fromJson(response.body).object().value(QStringLiteral("message")).toString().isEmpty());
    }
    EXPECT_EQ(service_.CurrentFaults(), faults);
    EXPECT_EQ(Get("/files/small.bin").body, small_.left(10));
}

TEST_F(UpdateServiceFiles, ListensOnlyOn127001) {
    for (const QHostAddress& address : {QHostAddress(QStringLiteral("127.0.0.2")), QHostAddress(QHostAddress::LocalHostIPv6)}) {
        QTcpSocket socket;
        socket.connectToHost(address, service_.Port());
        EXPECT_FALSE(socket.waitForConnected(kWaitMs)) << address.toString().toStdString();
        EXPECT_NE(socket.error(), QAbstractSocket::SocketTimeoutError) << address.toString().toStdString();
    }
    EXPECT_TRUE(Get("/files/small.bin").complete);
}

struct Ending {
    const char* name;
    std::function<int(UpdateServiceProcess&)> end;
};

class UpdateServiceEnds : public ::testing::TestWithParam<Ending> {};

TEST_P(UpdateServiceEnds, CleanlyAndLogsTheTransferItCutShort) {
    UpdateServiceProcess service;
    service.WriteFile(QStringLiteral("big.bin"), Bytes(300000, 3));
    ASSERT_TRUE(service.Start(Prefix(), {{"stallAt", 1000}}));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), service.Port());
    ASSERT_TRUE(socket.waitForConnected(kWaitMs));
    socket.write("GET /files/big.bin HTTP/1.1\r\n\r\n");
    QByteArray received;
    QDeadlineTimer deadline(kWaitMs);
    while (!deadline.hasExpired() && !received.endsWith(QByteArray(Bytes(300000, 3).left(1000)))) {
        socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        received += socket.readAll();
    }
    EXPECT_EQ(GetParam().end(service), 0);
    EXPECT_TRUE(service.LogLines().contains(QStringLiteral("GET /files/big.bin range=- -> 200 1000")))
        << service.LogLines().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UpdateServiceEnds,
    ::testing::Values(Ending{"end_of_stdin", [](UpdateServiceProcess& s) { return s.Stop(); }},
                      Ending{"sigterm", [](UpdateServiceProcess& s) { return s.Terminate(); }},
                      Ending{"sigint",
                             [](UpdateServiceProcess& s) {
                                 ::kill(static_cast<pid_t>(s.Process().processId()), SIGINT);
                                 if (!s.Process().waitForFinished(UpdateServiceProcess::kStopTimeoutMs)) return -1;
                                 s.LogLines();
                                 return s.Process().exitStatus() == QProcess::NormalExit ? s.Process().exitCode() : -1;
                             }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
