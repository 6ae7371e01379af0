// How fast DownloadFile fetches a large package from the update service on
// loopback, side by side with curl fetching the same file from the same
// service.
//
//   download_throughput_bench [--megabytes N] [benchmark flags]
//
// The package (200 MB of random bytes unless --megabytes says otherwise) is
// generated into a temporary folder that the service (qlm-update-service)
// serves. Each round downloads it twice, once by DownloadFile into a fresh
// download folder and once by "curl -s -o"; the two take turns going first,
// so that both see the same page cache and the same machine load. The
// DownloadFile time runs from AddDownload to SignalDownloadFinished, so it
// includes the SHA-256 check of the finished file that curl does not do;
// sha256_MBps tells that check's own speed.
//   downloadfile_MBps  median throughput of DownloadFile (1 MB = 1,000,000 bytes)
//   curl_MBps          median throughput of curl
//   ratio              downloadfile_MBps / curl_MBps
//   transfer_MBps      DownloadFile up to its last byte, before the SHA-256 check
//   transfer_ratio     transfer_MBps / curl_MBps
//   sha256_MBps        SHA-256 of the file alone, read from disk in blocks
// The trace lines DownloadFile writes (one per progress report) are dropped,
// as the debug stream of the windowed program drops them with no debugger
// attached.
#include "AppPaths.h"
#include "DownloadFile.h"
#include "Median.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStartTimeoutMs = 30000;
constexpr int kDownloadTimeoutMs = 600000;
constexpr int kRounds = 5;
constexpr qint64 kWriteBlockBytes = 1 << 20;
const QString kFileName = QStringLiteral("Bench_V1.00.zip");

qint64 g_bytes = 200LL * 1000 * 1000;

void DropDebugMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The service with the package in its root, and a key pair it insists on.
class Service {
public:
    bool Start() {
        const QString root = dir_.filePath(QStringLiteral("root"));
        QDir().mkpath(root + QStringLiteral("/files"));
        if (!WritePackage(root + QStringLiteral("/files/") + kFileName)) return false;
        QJsonObject entry{{"id", 1},
                          {"soft_id", "BENCH"},
                          {"soft_name", "BENCH"},
                          {"soft_type", "LIB"},
                          {"version", "V1.00"},
                          {"file", kFileName}};
        QFile catalogue(root + QStringLiteral("/catalogue.json"));
        if (!catalogue.open(QIODevice::WriteOnly)) return false;
        catalogue.write(QJsonDocument(QJsonObject{{"packages", QJsonArray{entry}}}).toJson());
        catalogue.close();

        const QString key = dir_.filePath(QStringLiteral("private.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:1024", "-out", key});
        if (!openssl.waitForFinished(kStartTimeoutMs) || openssl.exitCode() != 0) return false;

        service_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        service_.start(QStringLiteral(QLM_UPDATE_SERVICE),
                       {"--root", root, "--private-key", key, "--token-prefix", "QLM4800TOKEN"});
        if (!service_.waitForStarted(kStartTimeoutMs)) return false;
        QDeadlineTimer deadline(kStartTimeoutMs);
        while (!service_.canReadLine()) {
            if (deadline.hasExpired() || service_.state() != QProcess::Running) return false;
            service_.waitForReadyRead(100);
        }
        const QByteArray line = service_.readLine().trimmed();
        if (!line.startsWith("ready ")) return false;
        url_ =
            QStringLiteral("http://127.0.0.1:%1/files/%2").arg(QString::fromLatin1(line.mid(6)), kFileName);
        return true;
    }

    ~Service() {
        if (service_.state() == QProcess::NotRunning) return;
        service_.closeWriteChannel();
        if (!service_.waitForFinished(10000)) {
            service_.kill();
            service_.waitForFinished(5000);
        }
    }

    // The request log is of no interest; it must not fill the pipe.
    void DrainLog() { service_.readAllStandardOutput(); }

    QString Url() const { return url_; }
    QString Sha256() const { return sha256_; }
    QString Folder() const { return dir_.path(); }

private:
    bool WritePackage(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return false;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QRandomGenerator generator(20261213);
        QByteArray block(kWriteBlockBytes, Qt::Uninitialized);
        for (qint64 written = 0; written < g_bytes;) {
            const int size = static_cast<int>(std::min<qint64>(block.size(), g_bytes - written));
            generator.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            if (file.write(block.constData(), size) != size) return false;
            hash.addData(block.constData(), size);
            written += size;
        }
        sha256_ = QString::fromLatin1(hash.result().toHex());
        return true;
    }

    QTemporaryDir dir_;
    QProcess service_;
    QString url_;
    QString sha256_;
};

Service* g_service = nullptr;

// Seconds for one DownloadFile download into a fresh application folder, and
// up to its last byte (*transferSeconds); < 0 on failure.
double DownloadFileSeconds(double* transferSeconds) {
    QTemporaryDir app;
    SetAppRootDirOverride(app.path());
    SoftwareData package;
    package.setId(1);
    package.setSoft_name(QStringLiteral("BENCH"));
    package.setSoftUrl(g_service->Url());
    package.setSoft_size(g_bytes);
    package.setSha256(g_service->Sha256());

    DownloadFile downloader;
    QEventLoop loop;
    bool success = false;
    QObject::connect(&downloader, &DownloadFile::SignalDownloadFinished, &loop,
                     [&](int, bool ok, const QString&) {
                         success = ok;
                         loop.quit();
                     });
    QObject::connect(&downloader, &DownloadFile::SignalDownloadStopped, &loop, &QEventLoop::quit);
    QTimer::singleShot(kDownloadTimeoutMs, &loop, &QEventLoop::quit);
    const auto started = Clock::now();
    *transferSeconds = -1.0;
    QObject::connect(&downloader, &DownloadFile::SignalDownloadProgress, &loop,
                     [&](int, qint64 received, qint64 total) {
                         if (received == total && *transferSeconds < 0.0) {
                             *transferSeconds = std::chrono::duration<double>(Clock::now() - started).count();
                         }
                     });
    downloader.AddDownload(package);
    loop.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    SetAppRootDirOverride(QString());
    g_service->DrainLog();
    return success ? seconds : -1.0;
}

// Seconds for one curl download; < 0 on failure.
double CurlSeconds() {
    QTemporaryDir target;
    const QString path = target.filePath(kFileName);
    QProcess curl;
    curl.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto started = Clock::now();
    curl.start(QStringLiteral("curl"), {"-s", "--noproxy", "*", "-o", path, g_service->Url()});
    const bool ended = curl.waitForFinished(kDownloadTimeoutMs);
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    g_service->DrainLog();
    if (!ended || curl.exitCode() != 0 || QFileInfo(path).size() != g_bytes) return -1.0;
    return seconds;
}

double Sha256Seconds(const QString& path) {
    const auto started = Clock::now();
    if (DownloadFile::FileSha256(path).isEmpty()) return -1.0;
    return std::chrono::duration<double>(Clock::now() - started).count();
}

void BM_DownloadThroughput(benchmark::State& state) {
    std::vector<double> ours, transfers, curls;
    const double megabytes = static_cast<double>(g_bytes) / 1e6;
    int round = 0;
    for (auto _ : state) {
        double own = 0.0, transfer = 0.0, theirs = 0.0;
        if (round++ % 2 == 0) {
            own = DownloadFileSeconds(&transfer);
            theirs = CurlSeconds();
        } else {
            theirs = CurlSeconds();
            own = DownloadFileSeconds(&transfer);
        }
        if (own < 0.0 || theirs < 0.0) {
            state.SkipWithError(own < 0.0 ? "DownloadFile failed" : "curl failed");
            return;
        }
        ours.push_back(megabytes / own);
        transfers.push_back(megabytes / transfer);
        curls.push_back(megabytes / theirs);
        state.SetIterationTime(own);
        std::fprintf(stderr, "round %d: DownloadFile %.1f MB/s (last byte at %.1f MB/s), curl %.1f MB/s\n",
                     round, ours.back(), transfers.back(), curls.back());
    }
    const double hashSeconds =
        Sha256Seconds(g_service->Folder() + QStringLiteral("/root/files/") + kFileName);
    state.counters["downloadfile_MBps"] = Median(ours);
    state.counters["curl_MBps"] = Median(curls);
    state.counters["ratio"] = Median(ours) / Median(curls);
    state.counters["transfer_MBps"] = Median(transfers);
    state.counters["transfer_ratio"] = Median(transfers) / Median(curls);
    state.counters["sha256_MBps"] = hashSeconds > 0.0 ? megabytes / hashSeconds : 0.0;
}
BENCHMARK(BM_DownloadThroughput)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kRounds);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--megabytes") == 0 && i + 1 < argc) {
            g_bytes = std::max<qint64>(1, std::atoll(argv[++i])) * 1000 * 1000;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(DropDebugMessages);
    Service service;
    if (!service.Start()) {
        std::fprintf(stderr, "download_throughput_bench: the update service did not start\n");
        return 1;
    }
    g_service = &service;
    benchmark::RunSpecifiedBenchmarks();
    g_service = nullptr;
    return 0;
}
