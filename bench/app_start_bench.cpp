// How long the QLM4800 program takes from its start to the first painted main
// window, and how much memory it holds then. Goals: at most 0.5 s and 80 MB.
//
//   app_start_bench [--plugged] [benchmark flags]
//
// Each iteration starts the program from a fresh copy of the application
// directory (empty preferences, the built translations), on an X server of
// the bench's own at 1920x1080 (or $DISPLAY when set), against the device
// emulator: unplugged by default, so the window shows the device-check page;
// with --plugged the home window, which also reads the device's versions
// before the window is first painted. The time runs from the start of the
// process to the trace line "main window painted"; the resident memory
// (VmRSS) is read right after it.
//   start_ms  median start time (manual time of the benchmark)
//   rss_MB    median resident memory at that moment
#include "Median.h"

#include <benchmark/benchmark.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMs = 20000;
bool g_plugged = false;

// VmRSS of a process in megabytes (1 MB = 1,000,000 bytes); 0 when unknown.
double ResidentMegabytes(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2) return fields.at(1).toDouble() * 1024.0 / 1e6;
        }
    }
    return 0.0;
}

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// A helper process that lives as long as the bench: the X server and the emulator.
class Helpers {
public:
    bool Start() {
        display_ = qEnvironmentVariable("DISPLAY");
        if (display_.isEmpty() && !StartX()) return false;
        emulator_.setProcessChannelMode(QProcess::MergedChannels);
        emulator_.start(QStringLiteral(QLM_SIM), {QStringLiteral("--link"), dir_.filePath(QStringLiteral("port"))});
        if (!WaitForLine(emulator_, "ready ")) return false;
        if (!g_plugged) {
            emulator_.write("unplug\n");
            if (!WaitForLine(emulator_, "unplugged ")) return false;
        }
        return true;
    }
    ~Helpers() {
        emulator_.write("quit\n");
        emulator_.waitForBytesWritten(1000);
        Stop(emulator_);
        Stop(x_);
    }
    QString Display() const { return display_; }
    QString Port() const { return dir_.filePath(QStringLiteral("port")); }

private:
    bool StartX() {
        // The X server picks a free display and says which (-displayfd).
        x_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-screen"), QStringLiteral("0"),
                                          QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                          QStringLiteral("tcp")});
        QDeadlineTimer deadline(10000);
        while (!x_.canReadLine()) {
            if (deadline.hasExpired() || (!x_.waitForReadyRead(100) && x_.state() == QProcess::NotRunning)) {
                return false;
            }
        }
        display_ = QStringLiteral(":") + QString::fromLatin1(x_.readLine()).trimmed();
        return true;
    }
    static bool WaitForLine(QProcess& process, const char* prefix) {
        QDeadlineTimer deadline(kTimeoutMs);
        while (!deadline.hasExpired()) {
            while (process.canReadLine()) {
                if (process.readLine().startsWith(prefix)) return true;
            }
            if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning) return false;
        }
        return false;
    }

    QTemporaryDir dir_;
    QProcess x_;
    QProcess emulator_;
    QString display_;
};

Helpers* g_helpers = nullptr;

// A fresh application directory: the program and its translations.
bool MakeAppDir(const QString& path) {
    const QFileInfo program(QStringLiteral(QLM_APP));
    if (!QFile::copy(program.filePath(), path + QStringLiteral("/QLM4800"))) return false;
    QFile::setPermissions(path + QStringLiteral("/QLM4800"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkpath(path + QStringLiteral("/translations"));
    for (const QFileInfo& qm : QDir(program.path() + QStringLiteral("/translations")).entryInfoList({"*.qm"})) {
        QFile::copy(qm.filePath(), path + QStringLiteral("/translations/") + qm.fileName());
    }
    return true;
}

void BM_StartToMainWindow(benchmark::State& state) {
    std::vector<double> times;
    std::vector<double> rss;
    for (auto _ : state) {
        QTemporaryDir appDir;
        if (!MakeAppDir(appDir.path())) {
            state.SkipWithError("cannot copy the program");
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), g_helpers->Display());
        environment.insert(QStringLiteral("QLM4800_PORT"), g_helpers->Port());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);

        const Clock::time_point started = Clock::now();
        program.start(appDir.path() + QStringLiteral("/QLM4800"), QStringList());
        QByteArray output;
        QDeadlineTimer deadline(kTimeoutMs);
        bool painted = false;
        while (!painted && !deadline.hasExpired() && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(5);
            output += program.readAll();
            painted = output.contains("main window painted");
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        if (!painted) {
            Stop(program);
            state.SkipWithError("the main window was not painted");
            return;
        }
        rss.push_back(ResidentMegabytes(program.processId()));
        times.push_back(seconds * 1000.0);
        state.SetIterationTime(seconds);
        Stop(program);
    }
    state.counters["start_ms"] = Median(times);
    state.counters["rss_MB"] = Median(rss);
}
BENCHMARK(BM_StartToMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--plugged") == 0) {
            g_plugged = true;
        } else {
            arguments.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    Helpers helpers;
    if (!helpers.Start()) {
        std::fprintf(stderr, "app_start_bench: no X server or no device emulator\n");
        return 1;
    }
    g_helpers = &helpers;
    benchmark::RunSpecifiedBenchmarks();
    g_helpers = nullptr;
    return 0;
}
