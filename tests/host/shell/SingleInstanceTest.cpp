// The single-instance guard with real processes: a second copy wakes the first
// and ends with 0, the first keeps running; the lock of a copy that ended, or
// died, is free for the next one.
#include <QDeadlineTimer>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One limit for waiting on a line, on the end of a process and on the end after a kill.
constexpr int kTimeoutMs = 10000;

// Starts the probe program with the identity as its only argument and owns it for the scope of the
// test.
class Probe {
public:
    explicit Probe(const QString& id) {
        // Standard error goes straight to the test's own, so probe messages show up in the test
        // log, while standard output stays readable through Line.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // QStringLiteral needs a literal, so the probe's path must be a compile-time string.
        process_.start(QStringLiteral(QLM_SINGLE_INSTANCE_PROBE), {id});
    }
    // Closing standard input is what makes a primary probe quit; a kill follows only if it does
    // not end in time, so no probe outlives the test.
    ~Probe() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(kTimeoutMs)) {
            process_.kill();
            process_.waitForFinished(kTimeoutMs);
        }
    }
    // The next output line; empty after the time-out.
    QString Line() {
        QDeadlineTimer deadline(kTimeoutMs);
        while (!process_.canReadLine()) {
            if (deadline.hasExpired()) return QString();
            // The wait is at least 1 ms so that a deadline about to expire still gets a positive
            // wait time.
            if (!process_.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))) &&
                process_.state() == QProcess::NotRunning && !process_.canReadLine()) {
                return QString();
            }
        }
        // trimmed drops the newline, so callers compare bare words such as "primary".
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    // A primary ends once its input closes; a secondary ends on its own after sending, and closing
    // its input changes nothing.
    bool Finish() {
        process_.closeWriteChannel();
        return process_.waitForFinished(kTimeoutMs);
    }
    QProcess& Process() { return process_; }

private:
    QProcess process_;
};

QString FreshId() {
    // A random identity keeps tests and parallel runs from meeting one another's guard; Id128
    // gives 32 hex digits without braces, of which 12 are kept.
    return QStringLiteral("qlm4800-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

TEST(SingleInstanceTest, ASecondCopyWakesTheFirstAndEndsWithZero) {
    const QString id = FreshId();
    Probe first(id);
    ASSERT_EQ(first.Line(), QStringLiteral("primary"));

    Probe second(id);
    EXPECT_EQ(second.Line(), QStringLiteral("secondary"));
    EXPECT_EQ(second.Line(), QStringLiteral("sent"));
    ASSERT_TRUE(second.Finish());
    EXPECT_EQ(second.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.Process().exitCode(), 0);

    // The message reaches the first copy even after the second has ended, and the first must still
    // be running afterwards.
    EXPECT_EQ(first.Line(), QStringLiteral("received: Wake up!"));
    EXPECT_EQ(first.Process().state(), QProcess::Running);
}

TEST(SingleInstanceTest, EveryLaterCopyIsTurnedAway) {
    const QString id = FreshId();
    Probe first(id);
    ASSERT_EQ(first.Line(), QStringLiteral("primary"));
    // Three copies one after another, each turned away, and each message read by the first in
    // turn.
    for (int i = 0; i < 3; ++i) {
        Probe later(id);
        EXPECT_EQ(later.Line(), QStringLiteral("secondary"));
        ASSERT_TRUE(later.Finish());
        EXPECT_EQ(later.Process().exitCode(), 0);
        EXPECT_EQ(first.Line(), QStringLiteral("received: Wake up!"));
    }
}

TEST(SingleInstanceTest, AfterTheFirstCopyEndsTheNextOneRuns) {
    const QString id = FreshId();
    {
        Probe first(id);
        ASSERT_EQ(first.Line(), QStringLiteral("primary"));
        // The first copy ends normally here, through its closed input, before the next is started.
        ASSERT_TRUE(first.Finish());
    }
    Probe next(id);
    EXPECT_EQ(next.Line(), QStringLiteral("primary"));
}

TEST(SingleInstanceTest, TheLockOfACopyThatDiedIsTakenOver) {
    const QString id = FreshId();
    {
        Probe first(id);
        ASSERT_EQ(first.Line(), QStringLiteral("primary"));
        // On Unix kill sends SIGKILL, so the first copy gets no chance to release anything; the
        // next copy must still become primary.
        first.Process().kill();
        ASSERT_TRUE(first.Process().waitForFinished(kTimeoutMs));
    }
    Probe next(id);
    EXPECT_EQ(next.Line(), QStringLiteral("primary"));
}

TEST(SingleInstanceTest, DifferentIdentitiesDoNotMeet) {
    // Both run at the same time and both must be primary, since they share no identity.
    Probe one(FreshId());
    Probe other(FreshId());
    EXPECT_EQ(one.Line(), QStringLiteral("primary"));
    EXPECT_EQ(other.Line(), QStringLiteral("primary"));
}

}  // namespace
