// The scripted read-and-program diagnosis, end to end: qlm4800-cli runs a
// transcript against the device emulator, which answers without simulated
// delays (programming interval 0 ms, no baud-rate delay). The runner starts
// from a stored vehicle, prepares the device, reads the wheels, programs one
// sensor by copying its read ID and ends on the programming screen.
//
//   diagnosis_run_bench [benchmark flags]
//
// Counters, medians over the iterations:
//   wall_ms     the runner's whole life: start, module load, the diagnosis,
//               the transcript's closing quiet wait (300 ms) and the unload
//   cpu_ms      user and system time of the runner process (host and module
//               code on every thread); the emulator is a separate process
//               started here, so its time is not counted
//   host_share  cpu_ms / wall_ms: the share of the run spent in our code
//               rather than waiting for the device (or the quiet wait)
// Each iteration gets a fresh application directory, so no stored results
// change the flow.
#include "ArdenFragments.h"
#include "Median.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kScenario[] = R"({"programming": {"progress": [50], "intervalMs": 0}})";

const std::string kTranscript = "start stored " + arden::Stored() + arden::kPrepare + R"(
screen ActiveSensor 0007000000000000
press bottom "Read results"
screen ActiveSensor 0007000000000000
  count Items 4
press top "Program"
screen ProgramSensor 0008000000000000
wheel 700010003
press bottom "OK" format Hex
screen MessageBox 0004000000000007
press bottom "OK"
screen MessageBox 0004000000000003
screen Progress 0006000200000000
progress
screen Progress 0006000200000000
progress
screen ProgramSensor 0008000000000000
)";

bool WriteFile(const QString& path, const char* text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) >= 0;
}

// Runs the runner once; false when it did not pass the transcript.
bool RunOnce(const std::string& appDir, const std::string& transcript, const std::string& port, double& wallMs,
             double& cpuMs) {
    const std::string program = QLM_BIN_DIR "/qlm4800-cli";
    std::vector<std::string> args = {program, "--app-dir", appDir, "--timeout", "20", "--script", transcript};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("QLM4800_PORT=", 0) != 0) env.emplace_back(*e);
    }
    env.push_back("QLM4800_PORT=" + port);
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
            (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ReadAndProgram(benchmark::State& state) {
    QTemporaryDir dir;
    if (!dir.isValid() || !WriteFile(dir.filePath("scenario.json"), kScenario) ||
        !WriteFile(dir.filePath("run.transcript"), kTranscript.c_str())) {
        state.SkipWithError("cannot write the scenario and transcript");
        return;
    }
    const QString port = dir.filePath("qlm4800");
    QProcess emulator;
    emulator.start(QStringLiteral(QLM_BIN_DIR "/qlm4800-sim"),
                   {QStringLiteral("--link"), port, QStringLiteral("--scenario"), dir.filePath("scenario.json")});
    bool ready = emulator.waitForStarted(5000);
    for (int i = 0; ready && i < 50 && !emulator.canReadLine(); ++i) emulator.waitForReadyRead(200);
    if (!ready || !emulator.readLine().startsWith("ready ")) {
        state.SkipWithError("the device emulator did not come up");
        return;
    }

    std::vector<double> walls, cpus, shares;
    int run = 0;
    for (auto _ : state) {
        const QString appDir = dir.filePath(QStringLiteral("app%1").arg(run++));
        QDir().mkpath(appDir);
        QFile::link(QStringLiteral(QLM_APP_DIR "/Vehicles"), appDir + "/Vehicles");
        double wallMs = 0, cpuMs = 0;
        if (!RunOnce(appDir.toStdString(), dir.filePath("run.transcript").toStdString(), port.toStdString(), wallMs,
                     cpuMs)) {
            state.SkipWithError("the runner did not pass the transcript");
            break;
        }
        state.SetIterationTime(wallMs / 1e3);
        walls.push_back(wallMs);
        cpus.push_back(cpuMs);
        shares.push_back(cpuMs / wallMs);
    }
    state.counters["wall_ms"] = Median(walls);
    state.counters["cpu_ms"] = Median(cpus);
    state.counters["host_share"] = Median(shares);

    emulator.write("quit\n");
    emulator.waitForBytesWritten(1000);
    if (!emulator.waitForFinished(5000)) emulator.kill();
    emulator.waitForFinished(2000);
}

}  // namespace

BENCHMARK(BM_ReadAndProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
