// The chunk phase of a firmware update: a 256 KB image written chunk by chunk
// (UpgradeManager::WriteImage, 128 writeBinData of 2048 bytes) to the device
// emulator's boot loader, which holds every reply back by the time request and
// reply take on a line of 115200 baud (ten bits a byte). Side by side with that
// wire time alone: the goal is a ratio of at most 1.1, i.e. the host adds no
// more than a tenth on top of the line.
//
//   firmware_chunks_bench [benchmark flags]
//
// Counters (per pass over the image):
//   chunks_s  the measured chunk phase, seconds
//   wire_s    the emulated wire time of the same requests and replies, seconds
//   ratio     chunks_s / wire_s
// One pass takes about 23 s; the restart into the boot loader before it, about 4 s.
#include "DevicePacket.h"
#include "FirmwareFile.h"
#include "UpgradeManager.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

namespace dp = devicepacket;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kImageBytes = 256 * 1024;
constexpr long kBaud = 115200;
constexpr int kBitsPerByte = 10;
constexpr int kStatusReplyBytes = static_cast<int>(dp::kOverhead) + 1;
constexpr int kOffsetBytes = 4;

// An emulator on its own link, ended with the object.
class Emulator {
public:
    explicit Emulator(const QString& link) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(QLM_SIM),
                       {QStringLiteral("--link"), link, QStringLiteral("--baud"), QString::number(kBaud)});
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

QByteArray FirmwareFileOf(int imageBytes) {
    std::string image(static_cast<std::size_t>(imageBytes), '\0');
    for (int i = 0; i < imageBytes; ++i)
        image[static_cast<std::size_t>(i)] = static_cast<char>(i * 7 + (i >> 11));
    firmwarefile::Trailer trailer;
    trailer.version = "V2.04.001";
    trailer.model = "QLM4800";
    std::string file, error;
    firmwarefile::Build(image, trailer, file, error);
    return QByteArray(file.data(), static_cast<int>(file.size()));
}

// Seconds the requests and replies of one pass take on the line.
double WireSeconds(const UpgradeManager& manager) {
    long long bytes = 0;
    for (int j = 0; j < manager.ChunkCount(); ++j)
        bytes += static_cast<long long>(dp::kOverhead) + kOffsetBytes + manager.Chunk(j).size() +
                 kStatusReplyBytes;
    return static_cast<double>(bytes * kBitsPerByte) / kBaud;
}

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

void BM_ChunkPhaseBesideWireTime(benchmark::State& state) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("qlm4800"));
    Emulator emulator(link);
    if (!emulator.Ready()) {
        state.SkipWithError("emulator did not start");
        return;
    }
    qputenv("QLM4800_PORT", link.toUtf8());
    {
        UpgradeManager manager{QString()};
        if (!manager.LoadData(FirmwareFileOf(kImageBytes)) || manager.enterBootMode() != 1 ||
            manager.setImageSize(static_cast<quint32>(manager.ImageLength())) == 0 ||
            manager.eraseApp() == 0) {
            state.SkipWithError("the boot loader did not take the image");
            qunsetenv("QLM4800_PORT");
            return;
        }
        const double wire = WireSeconds(manager);
        double measured = 0;
        for (auto _ : state) {
            const Clock::time_point start = Clock::now();
            const bool written = manager.WriteImage(nullptr);
            measured += std::chrono::duration<double>(Clock::now() - start).count();
            if (!written) {
                state.SkipWithError("a chunk was not written");
                break;
            }
        }
        const double passes = static_cast<double>(state.iterations());
        state.counters["chunks_s"] = passes > 0 ? measured / passes : 0;
        state.counters["wire_s"] = wire;
        state.counters["ratio"] = passes > 0 ? measured / passes / wire : 0;
    }
    qunsetenv("QLM4800_PORT");
}

BENCHMARK(BM_ChunkPhaseBesideWireTime)->UseRealTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(Silent);  // one trace line a chunk
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
