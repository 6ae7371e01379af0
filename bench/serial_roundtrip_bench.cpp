// How long one request takes to come back through UARTAdapter::SendReceive
// from the device emulator (no simulated baud rate), side by side with the
// floor of the same exchange: a raw write of the request and a raw read of a
// reply of the same size over a pseudo-terminal pair, answered by an echo
// process on the other end. The goal is a median round trip of at most 2 ms
// and at most 3 times the floor.
//
//   serial_roundtrip_bench [benchmark flags]
//
// The wake-up latency of a virtual machine varies a lot from second to
// second, so the three exchanges take turns inside one loop and see the same
// conditions:
//   adapter_us  UARTAdapter::SendReceive against the emulator
//   raw_us      raw write and read against the echo process (the floor)
//   raw_sim_us  raw write and read against a second emulator (the emulator's own share)
// Each counter is the median of single round trips; "ratio" is adapter_us / raw_us.
#include "DevicePacket.h"
#include "UARTAdapter.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace dp = devicepacket;
using Clock = std::chrono::steady_clock;

namespace {

// The model-name query (11 bytes) and the size of its reply (19 bytes).
const std::vector<uint8_t> kRequest = [] {
    std::vector<uint8_t> p{dp::kRequestMagic0,
                           dp::kRequestMagic1,
                           dp::kHeadByte2,
                           dp::kHeadByte3,
                           0x30,
                           dp::kQueryInfo,
                           dp::kGroupLoader,
                           1,
                           0,
                           dp::kInfoModelName};
    p.push_back(dp::Checksum(p.data(), p.size()));
    return p;
}();
constexpr std::size_t kReplyLength = 19;
constexpr int kWaitMs = 1000;

int g_echoSlave = -1;  // our end of the echo process's pseudo-terminal
pid_t g_echoPid = -1;

void MakeRaw(int fd) {
    termios settings;
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    tcsetattr(fd, TCSANOW, &settings);
}

// The echo process: answers every whole request with a reply of the device's size.
// Ends when our end closes (the read fails) or after a minute without traffic.
[[noreturn]] void Echo(int master) {
    const std::vector<uint8_t> answer(kReplyLength, 0x53);
    uint8_t buffer[256];
    std::size_t have = 0;
    for (int idle = 0; idle < 600;) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) {
            ++idle;
            continue;
        }
        idle = 0;
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) _exit(0);
        for (have += static_cast<std::size_t>(n); have >= kRequest.size(); have -= kRequest.size()) {
            if (write(master, answer.data(), answer.size()) < 0) _exit(0);
        }
    }
    _exit(0);
}

bool StartEcho() {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
    g_echoSlave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (g_echoSlave < 0) return false;
    MakeRaw(g_echoSlave);
    g_echoPid = fork();
    if (g_echoPid == 0) {
        close(g_echoSlave);
        Echo(master);
    }
    close(master);
    return g_echoPid > 0;
}

// One raw exchange on fd: write the request, read until a whole reply is there.
bool RawRoundTrip(int fd) {
    if (write(fd, kRequest.data(), kRequest.size()) != static_cast<ssize_t>(kRequest.size())) return false;
    uint8_t reply[256];
    std::size_t got = 0;
    while (got < kReplyLength) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kWaitMs) <= 0) return false;
        const ssize_t n = read(fd, reply + got, sizeof reply - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return got == kReplyLength;
}

// An emulator on its own link, ended with the object.
class Emulator {
public:
    explicit Emulator(const QString& link) {
        process_.start(QStringLiteral(QLM_SIM), {QStringLiteral("--link"), link});
        ready_ = process_.waitForStarted(5000) && process_.waitForReadyRead(5000) &&
                 process_.readLine().startsWith("ready");
    }
    ~Emulator() {
        process_.write("quit\n");
        if (!process_.waitForFinished(5000)) process_.kill();
    }
    bool Ready() const { return ready_; }

private:
    QProcess process_;
    bool ready_ = false;
};

double MedianUs(std::vector<double>& samples) {
    if (samples.empty()) return 0;
    std::nth_element(samples.begin(), samples.begin() + static_cast<long>(samples.size() / 2), samples.end());
    return samples[samples.size() / 2];
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void BM_SendReceiveBesideRawEcho(benchmark::State& state) {
    QTemporaryDir dir;
    const QString adapterLink = dir.filePath(QStringLiteral("qlm4800"));
    const QString rawLink = dir.filePath(QStringLiteral("qlm4800-raw"));
    Emulator forAdapter(adapterLink);
    Emulator forRaw(rawLink);
    const int rawSim = open(rawLink.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    if (!forAdapter.Ready() || !forRaw.Ready() || rawSim < 0 || g_echoSlave < 0) {
        state.SkipWithError("emulator or echo did not start");
        if (rawSim >= 0) close(rawSim);
        return;
    }
    MakeRaw(rawSim);
    qputenv("QLM4800_PORT", adapterLink.toUtf8());
    auto adapter = std::make_unique<UARTAdapter>();
    uint8_t reply[256];

    std::vector<double> adapterUs, rawUs, rawSimUs;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const int n =
            adapter->SendReceive(kRequest.data(), static_cast<int>(kRequest.size()), reply, 256, kWaitMs);
        adapterUs.push_back(Since(start));
        start = Clock::now();
        const bool raw = RawRoundTrip(g_echoSlave);
        rawUs.push_back(Since(start));
        start = Clock::now();
        const bool rawToSim = RawRoundTrip(rawSim);
        rawSimUs.push_back(Since(start));
        if (n != static_cast<int>(kReplyLength) || !raw || !rawToSim) {
            state.SkipWithError("an exchange went unanswered");
            break;
        }
    }
    adapter.reset();
    close(rawSim);
    qunsetenv("QLM4800_PORT");

    const double adapterMedian = MedianUs(adapterUs);
    const double rawMedian = MedianUs(rawUs);
    state.counters["adapter_us"] = adapterMedian;
    state.counters["raw_us"] = rawMedian;
    state.counters["raw_sim_us"] = MedianUs(rawSimUs);
    state.counters["ratio"] = rawMedian > 0 ? adapterMedian / rawMedian : 0;
}

BENCHMARK(BM_SendReceiveBesideRawEcho)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    // The echo process is forked before the toolkit starts any thread.
    if (!StartEcho()) {
        std::fprintf(stderr, "serial_roundtrip_bench: no pseudo-terminal for the echo\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    close(g_echoSlave);
    kill(g_echoPid, SIGTERM);
    waitpid(g_echoPid, nullptr, 0);
    return 0;
}
