// DownloadFile against a stock nginx on 127.0.0.1: resume with Range as a
// real server answers it, a server that ignores Range, a transfer cut by
// stopping the server, an error page that must not land in the file, and
// HTTPS with and without a certificate the program trusts.
#include "DownloadFile.h"
#include "DownloadTestSupport.h"
#include "NginxProcess.h"
#include "TempAppDir.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#ifndef QT_NO_SSL
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#endif

#include <gtest/gtest.h>

#include <memory>

using namespace downloadtest;

namespace {

constexpr int kLogTimeoutMs = 20000;
const QString kPackageName = QStringLiteral("TpmsLib_V1.10.zip");

class DownloadNginxTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!NginxProcess::Available()) GTEST_SKIP() << NginxProcess::kProgram << " is not installed";
        ASSERT_TRUE(served_.isValid());
    }

    QString ServedPath(const QString& name) const { return served_.filePath(name); }
    QString TmpPath(const QString& name) const { return app_.FilePath("/Downloads/" + name + ".tmp"); }
    QString FinalPath(const QString& name) const { return app_.FilePath("/Downloads/" + name); }

    // The access log once every request made so far has been logged: a last
    // request of our own is logged after all the ones before it.
    QStringList SettledAccessLog(NginxProcess& nginx) {
        const int before = nginx.AccessLog().size();
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            network.get(QNetworkRequest(QUrl(nginx.BaseUrl() + QStringLiteral("/sentinel")))));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        if (!done.wait(kLogTimeoutMs)) return {QStringLiteral("sentinel not answered")};
        const QString sentinel = QStringLiteral("GET /sentinel range=- -> 404");
        const bool logged = QTest::qWaitFor(
            [&] {
                const QStringList log = nginx.AccessLog();
                return log.size() > before && log.last().startsWith(sentinel);
            },
            kLogTimeoutMs);
        if (!logged) return {QStringLiteral("sentinel not logged")};
        QStringList log = nginx.AccessLog();
        log.removeLast();
        return log;
    }

    TempAppDir app_;
    QTemporaryDir served_;
};

// ---- resume ----------------------------------------------------------------

struct ResumeCase {
    const char* name;
    const char* serverLines;
    int tmpBytes;      // bytes in the .tmp before the download: -1 none, -2 the package plus 10
    bool tmpIsPrefix;  // the .tmp holds the package's first bytes (else other bytes)
    // The requests nginx sees, %1 the .tmp size, %2 the bytes after it, %3 the package size.
    QStringList log;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadNginxResumeTest : public DownloadNginxTest, public ::testing::WithParamInterface<ResumeCase> {};

constexpr int kPackageSize = 1024 * 1024 + 123;

TEST_P(DownloadNginxResumeTest, EndsWithTheServedFileAndTheExpectedRequests) {
    const ResumeCase& c = GetParam();
    const QByteArray bytes = PackageBytes(kPackageSize, 7);
    ASSERT_TRUE(WriteFile(ServedPath(kPackageName), bytes));
    NginxProcess nginx;
    ASSERT_TRUE(nginx.Start(served_.path(), {QString::fromLatin1(c.serverLines), {}, {}}))
        << qPrintable(nginx.ErrorLog());

    QByteArray tmp;
    if (c.tmpBytes == -2) {
        tmp = PackageBytes(kPackageSize + 10, 99);
    } else if (c.tmpBytes >= 0) {
        tmp = c.tmpIsPrefix ? bytes.left(c.tmpBytes) : PackageBytes(c.tmpBytes, 99);
    }
    if (c.tmpBytes != -1) ASSERT_TRUE(WriteFile(TmpPath(kPackageName), tmp));

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(Package(1, nginx.BaseUrl() + "/" + kPackageName, bytes));
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    EXPECT_EQ(recorder.Events(), QStringList({"start 1", "finished 1 ok"}));
    ASSERT_EQ(recorder.FinishedReports().size(), 1);
    EXPECT_EQ(recorder.FinishedReports().first().path, FinalPath(kPackageName));
    EXPECT_TRUE(ReadFile(FinalPath(kPackageName)) == bytes) << "the final file differs from the served one";
    EXPECT_FALSE(QFileInfo::exists(TmpPath(kPackageName)));

    QStringList expected;
    for (QString line : c.log) {
        expected << line.replace("%1", QString::number(tmp.size()))
                        .replace("%2", QString::number(kPackageSize - tmp.size()))
                        .replace("%3", QString::number(kPackageSize));
    }
    EXPECT_EQ(SettledAccessLog(nginx), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Nginx, DownloadNginxResumeTest,
    ::testing::Values(
        ResumeCase{"no_tmp", "", -1, true, {"GET /TpmsLib_V1.10.zip range=- -> 200 %3"}},
        ResumeCase{"tmp_of_1000_bytes", "", 1000, true, {"GET /TpmsLib_V1.10.zip range=bytes=%1- -> 206 %2"}},
        ResumeCase{"tmp_of_a_third",
                   "",
                   kPackageSize / 3,
                   true,
                   {"GET /TpmsLib_V1.10.zip range=bytes=%1- -> 206 %2"}},
        // max_ranges 0: nginx ignores Range and sends the whole file with 200.
        ResumeCase{"range_ignored",
                   "max_ranges 0;",
                   kPackageSize / 3,
                   true,
                   {"GET /TpmsLib_V1.10.zip range=bytes=%1- -> 200 %3"}},
        // Longer than the package: thrown away, fetched whole.
        ResumeCase{"tmp_longer_than_package", "", -2, false, {"GET /TpmsLib_V1.10.zip range=- -> 200 %3"}},
        // Every byte there already, only the rename missing: no request.
        ResumeCase{"tmp_complete", "", kPackageSize, true, {}}),
    [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

// A .tmp whose bytes are not the package's beginning resumes into a file that
// fails the hash: it is deleted, the retry fetches the whole file.
TEST_F(DownloadNginxTest, ForeignBytesInTheTmpAreDiscardedByTheHashAndFetchedAgain) {
    const QByteArray bytes = PackageBytes(kPackageSize, 7);
    ASSERT_TRUE(WriteFile(ServedPath(kPackageName), bytes));
    NginxProcess nginx;
    ASSERT_TRUE(nginx.Start(served_.path())) << qPrintable(nginx.ErrorLog());
    const QByteArray foreign = PackageBytes(5000, 99);
    ASSERT_TRUE(WriteFile(TmpPath(kPackageName), foreign));

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(Package(1, nginx.BaseUrl() + "/" + kPackageName, bytes));
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    EXPECT_EQ(recorder.Events(), QStringList({"start 1", "start 1", "finished 1 ok"}));
    EXPECT_TRUE(ReadFile(FinalPath(kPackageName)) == bytes);
    EXPECT_EQ(
        SettledAccessLog(nginx),
        QStringList(
            {QStringLiteral("GET /TpmsLib_V1.10.zip range=bytes=5000- -> 206 %1").arg(kPackageSize - 5000),
             QStringLiteral("GET /TpmsLib_V1.10.zip range=- -> 200 %1").arg(kPackageSize)}));
}

// ---- a transfer cut by stopping the server ---------------------------------

TEST_F(DownloadNginxTest, TransferCutByStoppingTheServerResumesAfterItsRestart) {
    constexpr int kSize = 3 * 1024 * 1024;
    constexpr qint64 kCutAfterBytes = 512 * 1024;
    const QByteArray bytes = PackageBytes(kSize, 11);
    ASSERT_TRUE(WriteFile(ServedPath(kPackageName), bytes));
    NginxProcess nginx;
    ASSERT_TRUE(nginx.Start(served_.path(), {QStringLiteral("    limit_rate 256k;\n"), {}, {}}))
        << qPrintable(nginx.ErrorLog());
    const int port = nginx.Port();
    const SoftwareData package = Package(1, nginx.BaseUrl() + "/" + kPackageName, bytes);

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(package);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return recorder.LastReceived() >= kCutAfterBytes; }, kOutcomeTimeoutMs));
    ASSERT_TRUE(nginx.Stop());

    // With the server gone the retries are refused at once; the bytes so far stay.
    ASSERT_TRUE(recorder.WaitForOutcome(1));
    EXPECT_EQ(recorder.Events(),
              QStringList({"start 1", "start 1", "start 1", "start 1", "finished 1 failed"}));
    EXPECT_FALSE(QFileInfo::exists(FinalPath(kPackageName)));
    const QByteArray kept = ReadFile(TmpPath(kPackageName));
    ASSERT_GE(kept.size(), kCutAfterBytes);
    ASSERT_LT(kept.size(), kSize);
    EXPECT_TRUE(kept == bytes.left(kept.size())) << "the bytes kept are not the file's beginning";

    // The technician's retry, with the server back.
    ASSERT_TRUE(nginx.Start(served_.path(), {}, port)) << qPrintable(nginx.ErrorLog());
    downloader.AddDownload(package);
    ASSERT_TRUE(recorder.WaitFor(QStringLiteral("finished 1 ok")));
    EXPECT_TRUE(ReadFile(FinalPath(kPackageName)) == bytes);
    EXPECT_FALSE(QFileInfo::exists(TmpPath(kPackageName)));
    const QStringList log = SettledAccessLog(nginx);
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), QStringLiteral("GET /TpmsLib_V1.10.zip range=bytes=%1- -> 206 %2")
                              .arg(kept.size())
                              .arg(kSize - kept.size()));
}

// ---- error answers ---------------------------------------------------------

// The body of an error answer (nginx's 404 page) is never appended to the
// .tmp: after the first try and three retries the .tmp is as it was.
TEST_F(DownloadNginxTest, ErrorPageIsNotWrittenIntoTheTmp) {
    const QByteArray bytes = PackageBytes(kPackageSize, 7);
    NginxProcess nginx;
    ASSERT_TRUE(nginx.Start(served_.path())) << qPrintable(nginx.ErrorLog());
    const QByteArray prefix = bytes.left(4096);
    ASSERT_TRUE(WriteFile(TmpPath(kPackageName), prefix));

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(Package(1, nginx.BaseUrl() + "/" + kPackageName, bytes));
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    EXPECT_EQ(recorder.Events(),
              QStringList({"start 1", "start 1", "start 1", "start 1", "finished 1 failed"}));
    EXPECT_TRUE(ReadFile(TmpPath(kPackageName)) == prefix) << "the .tmp changed";
    EXPECT_FALSE(QFileInfo::exists(FinalPath(kPackageName)));
    const QStringList log = SettledAccessLog(nginx);
    ASSERT_EQ(log.size(), 4);
    for (const QString& line : log) {
        EXPECT_TRUE(line.startsWith("GET /TpmsLib_V1.10.zip range=bytes=4096- -> 404 ")) << qPrintable(line);
        EXPECT_GT(line.section(' ', -1).toInt(), 0) << "nginx sent no error page; the test proves nothing";
    }
}

// ---- HTTPS -----------------------------------------------------------------

#ifndef QT_NO_SSL
// A certificate for 127.0.0.1 that no authority signed.
bool MakeSelfSignedCertificate(const QString& folder, QString* certificate, QString* key) {
    *certificate = folder + "/cert.pem";
    *key = folder + "/key.pem";
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", *key, "-out", *certificate});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
           openssl.exitCode() == 0;
}

// Puts the process's default TLS configuration back when the test ends.
class DefaultSslConfiguration {
public:
    ~DefaultSslConfiguration() { QSslConfiguration::setDefaultConfiguration(saved_); }

private:
    const QSslConfiguration saved_ = QSslConfiguration::defaultConfiguration();
};

struct HttpsCase {
    const char* name;
    bool trusted;  // the program knows the server's certificate as an authority
    QStringList events;
};

void PrintTo(const HttpsCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadNginxHttpsTest : public DownloadNginxTest, public ::testing::WithParamInterface<HttpsCase> {};

TEST_P(DownloadNginxHttpsTest, ServerMustProveItsIdentity) {
    const HttpsCase& c = GetParam();
    if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "the toolkit has no TLS back end";
    QTemporaryDir keys;
    QString certificate, key;
    if (!MakeSelfSignedCertificate(keys.path(), &certificate, &key))
        GTEST_SKIP() << "openssl could not make a certificate";
    const QByteArray bytes = PackageBytes(200 * 1024, 5);
    ASSERT_TRUE(WriteFile(ServedPath(kPackageName), bytes));
    NginxProcess nginx;
    ASSERT_TRUE(nginx.Start(served_.path(), {{}, certificate, key})) << qPrintable(nginx.ErrorLog());

    DefaultSslConfiguration restore;
    if (c.trusted) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.addCaCertificates(QSslCertificate::fromPath(certificate));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(Package(1, nginx.BaseUrl() + "/" + kPackageName, bytes));
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    EXPECT_EQ(recorder.Events(), c.events);
    EXPECT_EQ(QFileInfo::exists(FinalPath(kPackageName)), c.trusted);
    if (c.trusted) EXPECT_TRUE(ReadFile(FinalPath(kPackageName)) == bytes);
    if (c.trusted) ASSERT_TRUE(nginx.WaitForAccessLines(1, kLogTimeoutMs));
    const int served = nginx.AccessLog().filter(QStringLiteral("GET /TpmsLib_V1.10.zip")).size();
    EXPECT_EQ(served, c.trusted ? 1 : 0) << "a request went to a server that did not prove its identity";
}

INSTANTIATE_TEST_SUITE_P(
    Nginx, DownloadNginxHttpsTest,
    ::testing::Values(HttpsCase{"trusted_certificate", true, {"start 1", "finished 1 ok"}},
                      HttpsCase{"unknown_certificate",
                                false,
                                {"start 1", "start 1", "start 1", "start 1", "finished 1 failed"}}),
    [](const ::testing::TestParamInfo<HttpsCase>& info) { return std::string(info.param.name); });
#endif

}  // namespace
