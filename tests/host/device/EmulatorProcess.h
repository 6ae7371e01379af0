// The device emulator (bin/qlm4800-sim) as a child process of a test, on its
// own link in a temporary folder. Every wait is bounded.
#pragma once

#include "ScopedEnvironment.h"

#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

class EmulatorProcess {
public:
    static constexpr int kLineTimeoutMs = 10000;

    EmulatorProcess();
    ~EmulatorProcess();

    // Starts the emulator with the scenario (JSON text; empty for none) and
    // waits for its "ready" line. False when it did not come up.
    bool Start(const QString& scenarioJson = QString(), const QStringList& extraArguments = {});
    // Start, and QLM4800_PORT names the link for as long as this object lives;
    // the value from before is put back when it goes.
    bool StartAsPort(const QString& scenarioJson = QString(), const QStringList& extraArguments = {});
    QString Link() const { return link_; }
    QProcess& Process() { return process_; }

    // Writes one control line and returns the next line the emulator prints.
    QString Command(const QString& line);
    // The next output line starting with prefix, skipping others; empty after the time-out.
    QString WaitForLine(const QString& prefix, int timeoutMs = kLineTimeoutMs);
    // The emulator's state. Its own lines ("restarting", "ready", "unplugged")
    // may come before the answer; they are skipped, here and in Unplug and Plug.
    QJsonObject Status();
    bool Unplug() { return Answer(QStringLiteral("unplug"), QStringLiteral("unplugged ")); }
    bool Plug() { return Answer(QStringLiteral("plug"), QStringLiteral("ready ")); }

private:
    QString NextLine(int timeoutMs);
    // Writes the control line and reads up to the line starting with prefix
    // (true) or an "error" line (false); false after the time-out.
    bool Answer(const QString& line, const QString& prefix, QString* answer = nullptr);

    QTemporaryDir dir_;
    QProcess process_;
    QString link_;
    std::optional<ScopedEnvironment> port_;  // QLM4800_PORT after StartAsPort
};
