// DownloadFile and its queue against the update service on 127.0.0.1, with
// the service's faults: transfers cut and resumed, a stall, error statuses
// and the retry budget, corrupted bytes, files already downloaded, packages
// refused before any request, the queue's order, a Stop racing the queue,
// and the downloader destroyed in the middle of a transfer.
#include "DownloadFile.h"
#include "DownloadTestSupport.h"
#include "TempAppDir.h"
#include "UpdateServiceProcess.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace downloadtest;

namespace {

constexpr int kPollMs = 10;
// Lowered for the stall test only: a stall is two ticks without new bytes.
constexpr int kTestStallIntervalMs = 2000;

const QString kFirstName = QStringLiteral("TpmsLib_V1.10.zip");
const QString kSecondName = QStringLiteral("Vehicles_V2.03.zip");
constexpr int kFirstSize = 1024 * 1024 + 777;
constexpr int kSecondSize = 300 * 1000 + 11;

class DownloadFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        service_.AddPackage(1, "TPMSLIB", "TPMSLIB", "LIB", "V1.10", kFirstName, first_);
        service_.AddPackage(2, "QLM4800", "QLM4800", "SERVICE", "V2.03", kSecondName, second_);
        ASSERT_TRUE(service_.Start());
    }

    SoftwareData First() const { return Package(1, service_.FileUrl(kFirstName).toString(), first_); }
    SoftwareData Second() const { return Package(2, service_.FileUrl(kSecondName).toString(), second_); }
    QString TmpPath(const QString& name) const { return app_.FilePath("/Downloads/" + name + ".tmp"); }
    QString FinalPath(const QString& name) const { return app_.FilePath("/Downloads/" + name); }

    // The file requests the service has logged, once every request made so
    // far is in the log: a request of our own comes last.
    QStringList FileRequests() {
        service_.CurrentFaults();
        if (service_.WaitForLogLine(QRegularExpression("^GET /control/faults ")).isEmpty()) {
            return {QStringLiteral("the service did not log the last request")};
        }
        return service_.LogLines().filter(QRegularExpression("^GET /files/"));
    }

    static QString Request(const QString& name, const QString& range, int status, qint64 bytes) {
        return QStringLiteral("GET /files/%1 range=%2 -> %3 %4").arg(name, range).arg(status).arg(bytes);
    }

    TempAppDir app_;
    UpdateServiceProcess service_;
    const QByteArray first_ = PackageBytes(kFirstSize, 1);
    const QByteArray second_ = PackageBytes(kSecondSize, 2);
};

// ---- cut transfers ---------------------------------------------------------

// Three cuts: every retry asks for exactly the bytes after the ones on disk,
// "Range: bytes=N-", and the file ends whole.
//
// The toolkit may itself send a broken request once more on a new connection
// (it then ends the reply without an error, short). Such a copy carries the
// same Range and uses up one of the service's cuts, so the number of attempts
// varies between two and four; what must hold is that every request starts
// where the bytes on disk end.
TEST_F(DownloadFileTest, CutTransferResumesFromTheBytesOnDisk) {
    const QList<qint64> cuts{100000, 400000, 900000};
    ASSERT_TRUE(service_.SetFaults({{"cutAt", QJsonArray{cuts[0], cuts[1], cuts[2]}}}));

    DownloadFile downloader;
    Recorder recorder(downloader);
    QList<qint64> onDiskAtStart;
    QObject context;
    QObject::connect(&downloader, &DownloadFile::SignalDownloadStart, &context,
                     [&] { onDiskAtStart << QFileInfo(TmpPath(kFirstName)).size(); });
    downloader.AddDownload(First());
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    ASSERT_EQ(recorder.Events().last(), "finished 1 ok");
    EXPECT_EQ(Sha256Hex(ReadFile(FinalPath(kFirstName))), First().getSha256());
    EXPECT_FALSE(QFileInfo::exists(TmpPath(kFirstName)));
    EXPECT_EQ(downloader.CurrentPackage().getStatus(), 2);

    // Each attempt starts at a cut, later than the one before.
    ASSERT_GE(onDiskAtStart.size(), 2);
    EXPECT_EQ(onDiskAtStart.first(), 0);
    for (int i = 1; i < onDiskAtStart.size(); ++i) {
        EXPECT_TRUE(cuts.contains(onDiskAtStart[i])) << onDiskAtStart[i];
        EXPECT_GT(onDiskAtStart[i], onDiskAtStart[i - 1]);
    }

    // Each request asks for the bytes after the ones on disk when it went out.
    const QRegularExpression line("^GET /files/" + QRegularExpression::escape(kFirstName) +
                                  " range=(-|bytes=(\\d+)-) -> (200|206) \\d+$");
    QList<qint64> asked;
    for (const QString& request : FileRequests()) {
        const QRegularExpressionMatch match = line.match(request);
        ASSERT_TRUE(match.hasMatch()) << qPrintable(request);
        const qint64 from = match.captured(1) == "-" ? 0 : match.captured(2).toLongLong();
        EXPECT_EQ(match.captured(3), from == 0 ? "200" : "206") << qPrintable(request);
        if (asked.isEmpty() || asked.last() != from) asked << from;
    }
    EXPECT_EQ(asked, onDiskAtStart);
}

// ---- a stall -----------------------------------------------------------------

// The service stops sending and keeps the connection open: Stop ends the
// download, which is reported neither finished nor failed, and the bytes so
// far stay for the next try.
TEST_F(DownloadFileTest, StallEndsTheDownloadThroughStop) {
    constexpr qint64 kStallAt = 300000;
    ASSERT_TRUE(service_.SetFaults({{"stallAt", kStallAt}}));

    DownloadFile downloader;
    downloader.SetStallIntervalMs(kTestStallIntervalMs);
    Recorder recorder(downloader);
    downloader.AddDownload(First());
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    EXPECT_EQ(recorder.Events(), QStringList({"start 1", "stopped 1"}));
    EXPECT_FALSE(QFileInfo::exists(FinalPath(kFirstName)));
    const QByteArray kept = ReadFile(TmpPath(kFirstName));
    EXPECT_EQ(kept.size(), kStallAt);
    EXPECT_TRUE(kept == first_.left(kStallAt));
    // The service logs the stalled request when the downloader hangs up.
    EXPECT_FALSE(service_.WaitForLogLine(QRegularExpression("^GET /files/")).isEmpty());
    EXPECT_EQ(FileRequests(), QStringList({Request(kFirstName, "-", 200, kStallAt)}));

    // The technician's retry resumes from the bytes kept.
    ASSERT_TRUE(service_.SetFaults({}));
    downloader.AddDownload(First());
    ASSERT_TRUE(recorder.WaitFor(QStringLiteral("finished 1 ok")));
    EXPECT_TRUE(ReadFile(FinalPath(kFirstName)) == first_);
    EXPECT_EQ(FileRequests().last(),
              Request(kFirstName, QStringLiteral("bytes=%1-").arg(kStallAt), 206, kFirstSize - kStallAt));
}

// ---- error statuses and the retry budget -------------------------------------

struct RetryCase {
    const char* name;
    int failingRequests;
    QStringList events;
    bool downloaded;
};

void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadFileRetryTest : public DownloadFileTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(DownloadFileRetryTest, ThreeRetriesPerPackage) {
    const RetryCase& c = GetParam();
    ASSERT_TRUE(service_.SetFaults({{"fileStatus", 500}, {"fileStatusCount", c.failingRequests}}));

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(Second());
    ASSERT_TRUE(recorder.WaitForOutcome(2));

    EXPECT_EQ(recorder.Events(), c.events);
    QStringList expected;
    for (int i = 0; i < qMin(c.failingRequests, 4); ++i) expected << Request(kSecondName, "-", 500, 0);
    if (c.downloaded) expected << Request(kSecondName, "-", 200, kSecondSize);
    EXPECT_EQ(FileRequests(), expected);
    EXPECT_EQ(QFileInfo::exists(FinalPath(kSecondName)), c.downloaded);
    if (c.downloaded) EXPECT_TRUE(ReadFile(FinalPath(kSecondName)) == second_);
}

INSTANTIATE_TEST_SUITE_P(
    Service, DownloadFileRetryTest,
    ::testing::Values(RetryCase{"three_failures_then_success",
                                3,
                                {"start 2", "start 2", "start 2", "start 2", "finished 2 ok"},
                                true},
                      RetryCase{"four_failures",
                                4,
                                {"start 2", "start 2", "start 2", "start 2", "finished 2 failed"},
                                false}),
    [](const ::testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

// The budget belongs to each package: retries spent on one leave the next
// package its own three.
TEST_F(DownloadFileTest, EveryPackageHasItsOwnRetryBudget) {
    DownloadFile downloader;
    Recorder recorder(downloader);
    ASSERT_TRUE(service_.SetFaults({{"fileStatus", 503}, {"fileStatusCount", 3}}));
    downloader.AddDownload(Second());
    ASSERT_TRUE(recorder.WaitFor(QStringLiteral("finished 2 ok")));

    ASSERT_TRUE(service_.SetFaults({{"fileStatus", 503}, {"fileStatusCount", 3}}));
    downloader.AddDownload(First());
    ASSERT_TRUE(recorder.WaitForOutcome(1));
    EXPECT_EQ(recorder.Events().mid(5),
              QStringList({"start 1", "start 1", "start 1", "start 1", "finished 1 ok"}));
    EXPECT_TRUE(ReadFile(FinalPath(kFirstName)) == first_);
}

// ---- the hash --------------------------------------------------------------

// Every transfer brings one changed byte: each attempt fails the hash, the
// bytes are deleted, and no file ever gets the final name.
TEST_F(DownloadFileTest, CorruptedBytesFailTheDownloadAndLeaveNoFile) {
    ASSERT_TRUE(service_.SetFaults({{"corrupt", true}}));

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(Second());
    ASSERT_TRUE(recorder.WaitForOutcome(2));

    EXPECT_EQ(recorder.Events(),
              QStringList({"start 2", "start 2", "start 2", "start 2", "finished 2 failed"}));
    EXPECT_FALSE(QFileInfo::exists(FinalPath(kSecondName)));
    EXPECT_FALSE(QFileInfo::exists(TmpPath(kSecondName)));
    const QString whole = Request(kSecondName, "-", 200, kSecondSize);
    EXPECT_EQ(FileRequests(), QStringList({whole, whole, whole, whole}));
}

// ---- a final file that is already there ---------------------------------------

struct FinalFileCase {
    const char* name;
    int content;         // 0: the package's bytes, 1: other bytes of the same size, 2: the first half
    bool sizeAnnounced;  // false: the package says size 0
    bool requested;      // the file is fetched again
};

void PrintTo(const FinalFileCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadFileFinalFileTest : public DownloadFileTest,
                                  public ::testing::WithParamInterface<FinalFileCase> {};

TEST_P(DownloadFileFinalFileTest, IsTakenOnlyWhenSizeAndHashMatch) {
    const FinalFileCase& c = GetParam();
    const QByteArray content = c.content == 0   ? second_
                               : c.content == 1 ? PackageBytes(kSecondSize, 77)
                                                : second_.left(kSecondSize / 2);
    ASSERT_TRUE(WriteFile(FinalPath(kSecondName), content));
    SoftwareData package = Second();
    if (!c.sizeAnnounced) package.setSoft_size(0);

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(package);
    ASSERT_TRUE(recorder.WaitForOutcome(2));

    EXPECT_EQ(recorder.Events(), QStringList({"start 2", "finished 2 ok"}));
    ASSERT_EQ(recorder.FinishedReports().size(), 1);
    EXPECT_EQ(recorder.FinishedReports().first().path, FinalPath(kSecondName));
    EXPECT_TRUE(ReadFile(FinalPath(kSecondName)) == second_);
    EXPECT_EQ(FileRequests(),
              c.requested ? QStringList({Request(kSecondName, "-", 200, kSecondSize)}) : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Service, DownloadFileFinalFileTest,
                         ::testing::Values(FinalFileCase{"complete", 0, true, false},
                                           FinalFileCase{"same_size_other_bytes", 1, true, true},
                                           FinalFileCase{"shorter", 2, true, true},
                                           FinalFileCase{"size_unknown_complete", 0, false, false},
                                           FinalFileCase{"size_unknown_other_bytes", 1, false, true}),
                         [](const ::testing::TestParamInfo<FinalFileCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- packages refused before any request ---------------------------------------

struct RefusedCase {
    const char* name;
    const char* url;  // %1 the service's address
    bool withSha256;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class DownloadFileRefusedTest : public DownloadFileTest, public ::testing::WithParamInterface<RefusedCase> {};

// Refused at once as a failed download, with nothing requested or written,
// and the queue goes on with the next package.
TEST_P(DownloadFileRefusedTest, FailsAtOnceAndTheQueueGoesOn) {
    const RefusedCase& c = GetParam();
    SoftwareData refused = Second();
    refused.setId(7);
    refused.setSoftUrl(QString::fromLatin1(c.url).arg(service_.BaseUrl()));
    if (!c.withSha256) refused.setSha256(QString());

    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(refused);
    downloader.AddDownload(First());
    ASSERT_TRUE(recorder.WaitForOutcome(1));

    EXPECT_EQ(recorder.Events(), QStringList({"start 7", "finished 7 failed", "start 1", "finished 1 ok"}));
    EXPECT_EQ(FileRequests(), QStringList({Request(kFirstName, "-", 200, kFirstSize)}));
    EXPECT_EQ(QDir(app_.FilePath("/Downloads")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({kFirstName}));
    EXPECT_EQ(QDir(app_.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Downloads"}));
}

INSTANTIATE_TEST_SUITE_P(
    Service, DownloadFileRefusedTest,
    ::testing::Values(RefusedCase{"no_sha256", "%1/files/Vehicles_V2.03.zip", false},
                      RefusedCase{"no_file_name", "%1/files/", true},
                      RefusedCase{"dot_dot_name", "%1/files/%2E%2E", true},
                      RefusedCase{"backslash_in_name", "%1/files/..%5C..%5CVehicles_V2.03.zip", true},
                      RefusedCase{"not_http", "file:///etc/hostname", true}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// ---- the queue -------------------------------------------------------------

// Two packages queued at once are fetched one after the other: the second
// starts only after the first is finished, although the first is slow.
TEST_F(DownloadFileTest, QueuedPackagesAreFetchedOneAfterTheOther) {
    ASSERT_TRUE(service_.SetFaults({{"bytesPerSecond", 2 * 1024 * 1024}}));
    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(First());
    downloader.AddDownload(Second());
    ASSERT_TRUE(recorder.WaitForOutcome(2));

    EXPECT_EQ(recorder.Events(), QStringList({"start 1", "finished 1 ok", "start 2", "finished 2 ok"}));
    EXPECT_EQ(FileRequests(), QStringList({Request(kFirstName, "-", 200, kFirstSize),
                                           Request(kSecondName, "-", 200, kSecondSize)}));
    EXPECT_TRUE(ReadFile(FinalPath(kFirstName)) == first_);
    EXPECT_TRUE(ReadFile(FinalPath(kSecondName)) == second_);
}

// A package the queue handed out just before a Stop must not start after the
// next AddDownload, beside or instead of the package added then.
TEST_F(DownloadFileTest, PackageHandedOutBeforeAStopNeverStarts) {
    DownloadFile downloader;
    Recorder recorder(downloader);
    downloader.AddDownload(First());
    // The queue thread takes the package; its start waits in this thread's
    // event queue, which does not run here.
    QDeadlineTimer deadline(kOutcomeTimeoutMs);
    while (downloader.QueuedCount() > 0 && !deadline.hasExpired()) QThread::msleep(kPollMs);
    ASSERT_EQ(downloader.QueuedCount(), 0);
    downloader.Stop();
    downloader.AddDownload(Second());
    // The stale start would come first, so the first outcome tells.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.FinishedReports().isEmpty(); }, kOutcomeTimeoutMs));

    EXPECT_EQ(recorder.Events(), QStringList({"start 2", "finished 2 ok"}));
    EXPECT_EQ(FileRequests(), QStringList({Request(kSecondName, "-", 200, kSecondSize)}));
    EXPECT_FALSE(QFileInfo::exists(TmpPath(kFirstName)));
}

// Destroyed in the middle of a slow transfer with a second package waiting:
// the queue thread ends, nothing is reported afterwards, and the bytes that
// arrived stay in the .tmp for the next run.
TEST_F(DownloadFileTest, DestroyedMidTransferLeavesTheBytesSoFar) {
    ASSERT_TRUE(service_.SetFaults({{"bytesPerSecond", 256 * 1024}}));
    auto downloader = std::make_unique<DownloadFile>();
    Recorder recorder(*downloader);
    downloader->AddDownload(First());
    downloader->AddDownload(Second());
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.LastReceived() > 0; }, kOutcomeTimeoutMs));
    downloader.reset();

    EXPECT_EQ(recorder.Events(), QStringList({"start 1"}));
    const QByteArray kept = ReadFile(TmpPath(kFirstName));
    EXPECT_GT(kept.size(), 0);
    EXPECT_LT(kept.size(), kFirstSize);
    EXPECT_TRUE(kept == first_.left(kept.size()));
    EXPECT_FALSE(QFileInfo::exists(FinalPath(kFirstName)));
    // The service sees the connection go.
    EXPECT_FALSE(service_.WaitForLogLine(QRegularExpression("^GET /files/" + kFirstName)).isEmpty());
    EXPECT_EQ(FileRequests().size(), 1);
}

}  // namespace
