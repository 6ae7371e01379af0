// qlm4800-cli: the diagnosis without a window. The same bridge, Device,
// database and USB detection as the windowed program, over the application
// directory's Vehicles tree and database; each screen is printed as text and
// answered from the terminal (interactive) or from a transcript (script).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "ScreenChoices.h"

class DiagController;
class DeviceManagerBackend;
class QSocketNotifier;

class CliRunner : public QObject {
    Q_OBJECT

public:
    enum ExitCode {
        kExitOk = 0,
        kExitStartFailed = 1,
        kExitUsage = 2,
        kExitMismatch = 3,
        kExitTimeout = 4,
    };

    struct Options {
        QString historyJson;       // --history: start from a stored vehicle (mode 2)
        int screenTimeoutMs = 120000;  // longest wait for the next screen in script mode
    };

    explicit CliRunner(const Options& options, QObject* parent = nullptr);
    ~CliRunner() override;

    // Starts the diagnosis and reads answers from standard input.
    void StartInteractive();

signals:
    // The run is over; the module has been unloaded.
    void SignalFinished(int exitCode);

private slots:
    void OnScreen(QString data);
    void OnStartFailed(QString reason);
    void OnInputReady();
    void OnDeviceNotification();
    void OnDeviceSettled();

private:
    void HandleLine(const std::string& line);
    void Reply(const std::string& reply);
    void Prompt();
    void Finish(int exitCode);

    Options options_;
    DiagController* controller_ = nullptr;
    std::unique_ptr<DeviceManagerBackend> deviceBackend_;
    QTimer settleTimer_;
    QSocketNotifier* input_ = nullptr;
    std::string inputBuffer_;
    std::string screen_;                 // the message on show
    std::vector<ScreenChoice> choices_;  // its choices, numbered from 1
    std::string pendingInput_;           // text for the next InputBox answer
    bool finished_ = false;
};
