/*
 * Runs qlm4800-cli as a child process and keeps all of its standard output in one growing text,
 * which the wait methods scan. WaitForScreen and WaitForNextLine share cursor_, so a screen or
 * line one of them passes is never seen again by the other. Every wait drains, checks, then sleeps
 * up to 100 ms until its deadline or the process's end.
 */
#include "CliProcess.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>

// A runner still alive here is killed and given up to five seconds to end, so a failed test leaves
// no child running.
CliProcess::~CliProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool CliProcess::Start(const QString& appDir, const QString& port, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (port.isEmpty()) {
        // Removing the variable matters when the test itself inherited it: the runner then sees it
        // unset.
        environment.remove(QStringLiteral("QLM4800_PORT"));
    } else {
        environment.insert(QStringLiteral("QLM4800_PORT"), port);
    }
    // These are inserted last, so a name set through SetEnvironment overrides the same name from
    // the system environment.
    for (const QString& name : extraEnvironment_.keys()) environment.insert(name, extraEnvironment_.value(name));
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral(QLM_BIN_DIR "/qlm4800-cli"),
                   QStringList{QStringLiteral("--app-dir"), appDir} + arguments);
    return process_.waitForStarted(10000);
}

void CliProcess::Drain() {
    output_ += QString::fromUtf8(process_.readAllStandardOutput());
    errors_ += QString::fromUtf8(process_.readAllStandardError());
}

QString CliProcess::WaitForScreen(const QString& header, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Drain();
        // A screen is complete once the next one (or the end of the output) follows it.
        for (;;) {
            const int start = output_.indexOf(QLatin1String("\n== "), cursor_);
            if (start < 0) break;
            const int next = output_.indexOf(QLatin1String("\n== "), start + 1);
            const bool ended = process_.state() == QProcess::NotRunning;
            const int end = next >= 0 ? next : output_.size();
            // The slice starts after the newline, so the screen's first line is its "== ... =="
            // header.
            const QString screen = output_.mid(start + 1, end - start - 1);
            // A screen followed by nothing yet may still be printing, unless the process has
            // already ended.
            if (next < 0 && !ended) {
                // The last screen so far: complete when its list of choices has ended.
                if (!screen.contains(QLatin1String("\nChoices:")) || !output_.endsWith('\n')) break;
                // Unread bytes mean the screen may continue, so it is judged again after the next
                // read.
                if (process_.bytesAvailable() > 0) break;
            }
            // Moving past every screen examined means skipped screens are never returned by later
            // waits.
            cursor_ = end;
            if (screen.section('\n', 0, 0).contains(header)) return screen;
        }
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return QString();
        process_.waitForReadyRead(100);
    }
}

bool CliProcess::WaitForOutput(const QString& text, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Drain();
        if (output_.contains(text)) return true;
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return false;
        process_.waitForReadyRead(100);
    }
}

QString CliProcess::WaitForNextLine(const QString& text, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Drain();
        for (;;) {
            const int end = output_.indexOf(QLatin1Char('\n'), cursor_);
            if (end < 0) break;  // the rest is no whole line yet
            const QString line = output_.mid(cursor_, end - cursor_);
            cursor_ = end + 1;
            if (line.contains(text)) return line;
        }
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return QString();
        process_.waitForReadyRead(100);
    }
}

void CliProcess::Type(const QString& line) {
    process_.write((line + '\n').toUtf8());
    process_.waitForBytesWritten(1000);
}

int CliProcess::Quit(int timeoutMs) {
    Type(QStringLiteral("quit"));
    return WaitForExit(timeoutMs);
}

int CliProcess::WaitForExit(int timeoutMs) {
    // Both a time-out and a crash give -1.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(timeoutMs)) return -1;
    Drain();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}
