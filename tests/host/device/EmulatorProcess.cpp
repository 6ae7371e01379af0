/*
 * Runs the device emulator as a child process and talks to it line by line. Start writes any
 * scenario JSON into the object's temporary folder, launches the emulator with its own link path
 * there, and waits for its "ready " line. Control lines go to its standard input, and answers come
 * back from its standard output. NextLine is the single bounded read that WaitForLine, Command and
 * Answer all build on. The destructor asks the emulator to quit and kills it if it does not end in
 * time.
 */
#include "EmulatorProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>

EmulatorProcess::EmulatorProcess() {
    // The link lives inside this object's temporary folder, so two emulators never share a link
    // path.
    link_ = dir_.filePath(QStringLiteral("qlm4800"));
    // The emulator's standard error goes straight to the test's output, so readLine only ever sees
    // standard output.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

EmulatorProcess::~EmulatorProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.write("quit\n");
    process_.waitForBytesWritten(1000);
    // Quitting is given 5 s before escalating to kill, so a hung emulator cannot stall the
    // destructor.
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

bool EmulatorProcess::Start(const QString& scenarioJson, const QStringList& extraArguments) {
    QStringList arguments{QStringLiteral("--link"), link_};
    if (!scenarioJson.isEmpty()) {
        const QString path = dir_.filePath(QStringLiteral("scenario.json"));
        QFile file(path);
        // If the scenario cannot be written, the emulator is never started.
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(scenarioJson.toUtf8());
        file.close();
        arguments << QStringLiteral("--scenario") << path;
    }
    arguments << extraArguments;
    process_.start(QStringLiteral(QLM_BIN_DIR "/qlm4800-sim"), arguments);
    if (!process_.waitForStarted(5000)) return false;
    // An empty result means it timed out or exited before printing "ready ".
    return !WaitForLine(QStringLiteral("ready ")).isEmpty();
}

bool EmulatorProcess::StartAsPort(const QString& scenarioJson, const QStringList& extraArguments) {
    if (!Start(scenarioJson, extraArguments)) return false;
    // The variable is set only after a successful start, so a failed start leaves the environment
    // untouched.
    port_.emplace("QLM4800_PORT", link_.toLocal8Bit());
    return true;
}

QString EmulatorProcess::NextLine(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!process_.canReadLine()) {
        // Both the time-out and the emulator's exit give an empty string, the same as an output
        // line that is blank after trimming.
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return QString();
        process_.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
}

QString EmulatorProcess::WaitForLine(const QString& prefix, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Each read gets only what is left of the overall deadline (at least 1 ms), so the whole
        // wait stays within timeoutMs.
        const QString line = NextLine(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        if (line.startsWith(prefix)) return line;
        // A dead emulator ends the loop at once instead of spinning until the deadline.
        if (line.isEmpty() && process_.state() == QProcess::NotRunning) break;
    }
    return QString();
}

QString EmulatorProcess::Command(const QString& line) {
    process_.write((line + QLatin1Char('\n')).toUtf8());
    process_.waitForBytesWritten(1000);
    // Whatever line comes next is returned, even one the emulator printed on its own.
    return NextLine(kLineTimeoutMs);
}

bool EmulatorProcess::Answer(const QString& line, const QString& prefix, QString* answer) {
    process_.write((line + QLatin1Char('\n')).toUtf8());
    process_.waitForBytesWritten(1000);
    QDeadlineTimer deadline(kLineTimeoutMs);
    while (!deadline.hasExpired()) {
        const QString next = NextLine(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        if (next.startsWith(prefix)) {
            if (answer != nullptr) *answer = next;
            return true;
        }
        if (next.startsWith(QLatin1String("error"))) return false;
        if (next.isEmpty() && process_.state() == QProcess::NotRunning) break;
    }
    return false;
}

QJsonObject EmulatorProcess::Status() {
    QString answer;
    if (!Answer(QStringLiteral("status"), QStringLiteral("{"), &answer)) return QJsonObject();
    // An answer that is not valid JSON gives an empty object.
    return QJsonDocument::fromJson(answer.toUtf8()).object();
}
