// Installing a vehicle data package: a 50 MB archive (200 files of 256 KB of
// random bytes, as incompressible as the pictures and the module library of a
// real package, built with the data tool's packaging code) unpacked by
// InstallThread into a fresh application directory, staged and swapped in;
// side by side with "unzip -q -o" of the same archive into a fresh folder.
// The two alternate, a few rounds each, so that the page cache and the disk
// treat them alike.
//
//   package_install_bench [benchmark flags]
//
// Counters (medians over the rounds):
//   install_s  InstallThread, from AddInstall to SignalInstallFinished, seconds
//   unzip_s    unzip, from start to exit, seconds
//   ratio      install_s / unzip_s
#include "AppPaths.h"
#include "InstallThread.h"
#include "Median.h"
#include "UpdatePackage.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

namespace {

constexpr int kFiles = 200;
constexpr int kFileBytes = 256 * 1024;  // 200 x 256 KB = 50 MB
constexpr int kRounds = 5;
constexpr int kUnzipTimeoutMs = 120000;
constexpr int kInstalled = static_cast<int>(InstallStatus::Installed);

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

bool WritePackage(const QString& archive, std::string& error) {
    std::mt19937_64 random(20240601);
    std::vector<updatepackage::Entry> entries{{"TPMS/", {}}, {"TPMS/version.txt", "V9.00\n"}};
    for (int i = 0; i < kFiles; ++i) {
        updatepackage::Entry entry{"TPMS/V9.00/Res/Picture/p" + std::to_string(1000 + i) + ".png",
                                   std::string(kFileBytes, '\0')};
        for (std::size_t at = 0; at + 8 <= entry.bytes.size(); at += 8) {
            const unsigned long long value = random();
            std::copy_n(reinterpret_cast<const char*>(&value), 8,
                        entry.bytes.begin() + static_cast<long>(at));
        }
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return updatepackage::WriteArchive(archive.toStdString(), entries, error);
}

// Seconds InstallThread takes for the package in a fresh application directory; -1 on failure.
double InstallSeconds(const QString& archive, const QString& appDir) {
    SetAppRootDirOverride(appDir);
    SoftwareData package;
    package.setId(1);
    package.setSoft_id(QStringLiteral("TPMS"));
    package.setSoft_name(QStringLiteral("TPMS"));
    package.setVersion(QStringLiteral("V9.00"));
    package.setFilePath(archive);

    std::mutex mutex;
    std::condition_variable finished;
    int status = -1;
    InstallThread thread;
    QObject::connect(
        &thread, &InstallThread::SignalInstallFinished, &thread,
        [&](int, int result) {
            std::lock_guard<std::mutex> lock(mutex);
            status = result;
            finished.notify_all();
        },
        Qt::DirectConnection);
    const Clock::time_point start = Clock::now();
    thread.AddInstall(package);
    thread.start();
    std::unique_lock<std::mutex> lock(mutex);
    finished.wait_for(lock, std::chrono::milliseconds(kUnzipTimeoutMs), [&] { return status >= 0; });
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    lock.unlock();
    SetAppRootDirOverride(QString());
    return status == kInstalled ? seconds : -1;
}

// Seconds "unzip -q -o" takes for the archive into a fresh folder; -1 on failure.
double UnzipSeconds(const QString& archive, const QString& dir) {
    QDir().mkpath(dir);
    QProcess unzip;
    const Clock::time_point start = Clock::now();
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-q"), QStringLiteral("-o"), archive, QStringLiteral("-d"), dir});
    const bool done = unzip.waitForFinished(kUnzipTimeoutMs);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return done && unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0 ? seconds : -1;
}

// Whether the pictures of the package are all there, whole.
bool AllUnpacked(const QString& vehiclesDir) {
    const QFileInfoList pictures =
        QDir(vehiclesDir + QStringLiteral("/TPMS/V9.00/Res/Picture")).entryInfoList(QDir::Files);
    if (pictures.size() != kFiles) return false;
    for (const QFileInfo& picture : pictures) {
        if (picture.size() != kFileBytes) return false;
    }
    return true;
}

void BM_InstallBesideUnzip(benchmark::State& state) {
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("vehicles-V9.00.zip"));
    std::string error;
    if (!WritePackage(archive, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> install, unzip;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const QString target = work.filePath(QStringLiteral("round") + QString::number(round));
            // Alternate which goes first, so neither always finds the cache warmed by the other.
            const bool installFirst = round % 2 == 0;
            for (int turn = 0; turn < 2; ++turn) {
                if ((turn == 0) == installFirst) {
                    install.push_back(InstallSeconds(archive, target + QStringLiteral("/app")));
                } else {
                    unzip.push_back(UnzipSeconds(archive, target + QStringLiteral("/unzip")));
                }
            }
            const bool unpacked = AllUnpacked(target + QStringLiteral("/app/Vehicles")) &&
                                  AllUnpacked(target + QStringLiteral("/unzip"));
            QDir(target).removeRecursively();
            if (install.back() < 0 || unzip.back() < 0 || !unpacked) {
                state.SkipWithError("an installation or unzip failed");
                return;
            }
        }
    }
    const double installMedian = Median(install);
    const double unzipMedian = Median(unzip);
    state.counters["install_s"] = installMedian;
    state.counters["unzip_s"] = unzipMedian;
    state.counters["ratio"] = unzipMedian > 0 ? installMedian / unzipMedian : 0;
    std::printf("archive %.1f MB, %d rounds: InstallThread %.3f s, unzip %.3f s, ratio %.2f\n",
                static_cast<double>(QFileInfo(archive).size()) / (1024.0 * 1024.0), kRounds, installMedian,
                unzipMedian, unzipMedian > 0 ? installMedian / unzipMedian : 0);
}

BENCHMARK(BM_InstallBesideUnzip)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(Silent);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
