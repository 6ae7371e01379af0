// The crash handler with real crashes: a probe process fails with each
// handled signal and leaves "./Crash/crash_yyyyMMdd_hhmmss.log" with the
// signal and a backtrace, the trace lines of the handler, and ends by the
// signal itself.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Upper bound for each probe run, in milliseconds; a handler that hangs makes waitForFinished
// return false and the ASSERT stop the case instead of blocking the suite.
constexpr int kTimeoutMs = 20000;

// One row per handled signal: kind is the probe's second argument, signal and signalName must
// appear together in the dump as "signal: N (NAME)", and signal also gives the hex errCode of the
// trace.
struct CrashCase {
    const char* kind;
    int signal;
    const char* signalName;
};

class CrashHandlerTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashHandlerTest, WritesTheDumpAndTheTraceLinesThenEndsBySignal) {
    const CrashCase& c = GetParam();
    // A fresh folder per case is the probe's working directory, so the single dump expected under
    // its Crash folder cannot come from another case; it is deleted when the case ends.
    QTemporaryDir dir;
    QProcess probe;
    // The sanitizers would catch these signals first; the handler is what is tested here.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // allow_user_segv_handler=1 lets the probe's own handler stay installed, and detect_leaks=0
    // turns off the exit-time leak check.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("handle_segv=0:handle_sigbus=0:handle_sigill=0:handle_sigfpe=0:"
                                      "handle_abort=0:allow_user_segv_handler=1:detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    // Only DIR and the kind are passed, so the probe uses its default folder and the dump is
    // looked for in DIR/Crash.
    probe.start(QStringLiteral(QLM_CRASH_PROBE), {dir.path(), QString::fromLatin1(c.kind)});
    ASSERT_TRUE(probe.waitForFinished(kTimeoutMs));
    // Standard error carries the handler's trace lines; it is read after the end and attached to
    // each failure message below.
    const QString trace = QString::fromUtf8(probe.readAllStandardError());

    // CrashExit means the process was ended by a signal rather than returning, so the handler must
    // finish by letting the signal end the process.
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit) << trace.toStdString();

    const QStringList dumps = QDir(dir.filePath(QStringLiteral("Crash"))).entryList(QDir::Files);
    // Exactly one file: none means no dump was written, two mean a case wrote more than once.
    ASSERT_EQ(dumps.size(), 1) << trace.toStdString();
    // Eight digits, an underscore, six digits; a name with any other shape fails even if the
    // content is right.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^crash_\\d{8}_\\d{6}\\.log$")).match(dumps.first()).hasMatch())
        << dumps.first().toStdString();
    QFile dump(dir.filePath(QStringLiteral("Crash/") + dumps.first()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(dump.readAll());
    // The signal is written in decimal followed by its name in parentheses.
    EXPECT_TRUE(content.contains(QStringLiteral("signal: %1 (%2)").arg(c.signal).arg(QLatin1String(c.signalName))));
    EXPECT_TRUE(content.contains(QStringLiteral("backtrace:\n")));
    EXPECT_TRUE(content.contains(QStringLiteral("crash_probe"))) << "the backtrace names the program";

    // errCode is written in hex, so the expected text differs from the decimal in the dump once
    // the number passes 9: 11 becomes "b", while 6 stays "6".
    const QString code = QString::number(c.signal, 16);
    // The first, errCode and end lines are matched whole with their newline; errAddr, errFlag and
    // errPara vary by run, so only their prefix is matched.
    for (const QString& line : {QStringLiteral("\tApplicationCrashHandler\tApplicationCrashHandler...\n"),
                                QStringLiteral("\tApplicationCrashHandler\terrCode: ") + code + QLatin1Char('\n'),
                                QStringLiteral("\tApplicationCrashHandler\terrAddr: "),
                                QStringLiteral("\tApplicationCrashHandler\terrFlag: "),
                                QStringLiteral("\tApplicationCrashHandler\terrPara: "),
                                QStringLiteral("\tApplicationCrashHandler\tApplicationCrashHandler: end\n")}) {
        EXPECT_TRUE(trace.contains(line)) << line.toStdString() << " in:\n" << trace.toStdString();
    }
    // The failure line appears only when the dump file cannot be opened, so here it must be
    // absent.
    EXPECT_FALSE(trace.contains(QStringLiteral("hDumpFile == null")));
}

// The program gives the folder beside its Data folder, which for a read-only
// installation is not the current directory.
TEST(CrashFolderTest, AFolderGivenAtInstallationTakesTheDump) {
    // dir is the working directory and elsewhere holds the given folder; the Crash folder under
    // elsewhere does not exist beforehand, so a file found there shows the dump went to the given
    // folder.
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString folder = elsewhere.filePath(QStringLiteral("Crash"));
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the segv case runs here, so only that signal is taken from the sanitizer.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       QStringLiteral("handle_segv=0:allow_user_segv_handler=1:detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    // The third argument is FOLDER.
    probe.start(QStringLiteral(QLM_CRASH_PROBE), {dir.path(), QStringLiteral("segv"), folder});
    ASSERT_TRUE(probe.waitForFinished(kTimeoutMs));
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("Crash"))).exists()) << "nothing in the current directory";
}

// The kind string becomes the case's name, so a failure reads as .../segv, .../bus and so on.
INSTANTIATE_TEST_SUITE_P(Signals, CrashHandlerTest,
                         ::testing::Values(CrashCase{"segv", SIGSEGV, "SIGSEGV"}, CrashCase{"bus", SIGBUS, "SIGBUS"},
                                           CrashCase{"ill", SIGILL, "SIGILL"}, CrashCase{"fpe", SIGFPE, "SIGFPE"},
                                           CrashCase{"abort", SIGABRT, "SIGABRT"}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.kind); });

TEST(CrashHandlerFailureTest, AFolderThatCannotBeWrittenLeavesOnlyTheTraceLine) {
    QTemporaryDir dir;
    // "Crash" is a file here, so the dump cannot be created in it.
    QFile blocker(dir.filePath(QStringLiteral("Crash")));
    // Opening for writing creates an empty file named Crash, which a folder of that name then
    // cannot replace.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_abort=0:detect_leaks=0"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(QLM_CRASH_PROBE), {dir.path(), QStringLiteral("abort")});
    ASSERT_TRUE(probe.waitForFinished(kTimeoutMs));
    const QString trace = QString::fromUtf8(probe.readAllStandardError());
    EXPECT_EQ(probe.exitStatus(), QProcess::CrashExit);
    // Even without a dump file the handler reports the failure on standard error and still reaches
    // its end line.
    EXPECT_TRUE(trace.contains(QStringLiteral("\tApplicationCrashHandler\thDumpFile == null\n"))) << trace.toStdString();
    EXPECT_TRUE(trace.contains(QStringLiteral("ApplicationCrashHandler: end")));
}

}  // namespace
