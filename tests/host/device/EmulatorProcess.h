// The device emulator (bin/qlm4800-sim) as a child process of a test, on its
// own link in a temporary folder. Every wait is bounded.
#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class EmulatorProcess {
public:
    static constexpr int kLineTimeoutMs = 10000;

    EmulatorProcess();
    ~EmulatorProcess();

    // Starts the emulator with the scenario (JSON text; empty for none) and
    // waits for its "ready" line. False when it did not come up.
    bool Start(const QString& scenarioJson = QString(), const QStringList& extraArguments = {});
    QString Link() const { return link_; }
    QProcess& Process() { return process_; }

    // Writes one control line and returns the next line the emulator prints.
    QString Command(const QString& line);
    // The next output line starting with prefix, skipping others; empty after the time-out.
    QString WaitForLine(const QString& prefix, int timeoutMs = kLineTimeoutMs);
    QJsonObject Status();
    bool Unplug() { return Command(QStringLiteral("unplug")).startsWith(QStringLiteral("unplugged ")); }
    bool Plug() { return Command(QStringLiteral("plug")).startsWith(QStringLiteral("ready ")); }

private:
    QString NextLine(int timeoutMs);

    QTemporaryDir dir_;
    QProcess process_;
    QString link_;
};
