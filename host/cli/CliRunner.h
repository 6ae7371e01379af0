// qlm4800-cli: the diagnosis without a window. The same bridge, Device,
// database and USB detection as the windowed program, over the application
// directory's Vehicles tree and database; each screen is printed as text and
// answered from the terminal (interactive) or from a transcript (script).
// With a report folder, every screen also goes into the diagnosis log, and the
// service report of the diagnosis is written there when the run ends.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ScreenChoices.h"
#include "ServiceReport.h"
#include "Transcript.h"

class DiagController;
class DeviceManagerBackend;
class QEventLoop;
class QSocketNotifier;
class ScriptEmulator;

class CliRunner : public QObject {
    Q_OBJECT

public:
    enum ExitCode {
        kExitOk = 0,
        kExitStartFailed = 1,
        kExitUsage = 2,
        kExitMismatch = 3,
        kExitTimeout = 4,
        kExitReportFailed = 5,  // the run ended, but --report could not write its files
        kExitFirmwareFailed = 6,  // --firmware: the device did not take the update
    };

    struct Options {
        QString historyJson;       // --history: start from a stored vehicle (mode 2)
        int screenTimeoutMs = 120000;  // longest wait for the next screen in script mode
        int repeat = 1;                // script mode: runs of the transcript, each a new diagnosis
        QString reportDir;             // --report: the service report of the diagnosis goes here at the end
        bool timestamps = false;       // --timestamps: a line "@TIME UIType VisualId" as each screen comes
    };

    // "@" and the time in milliseconds of the system's monotonic clock
    // (CLOCK_MONOTONIC), to line the runner's events up with other programs'.
    static std::string Timestamp();

    explicit CliRunner(const Options& options, QObject* parent = nullptr);
    ~CliRunner() override;

    // Starts the diagnosis and reads answers from standard input.
    void StartInteractive();
    // Runs the transcript in the file (see Transcript.h) once the event loop
    // runs, printing the screens and the transcript lines as they pass. A
    // transcript with a scenario or device steps gets an emulator of its own
    // (qlm4800-sim beside this program); otherwise QLM4800_PORT decides.
    void StartScript(const QString& path);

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
    friend class ScriptHost;

    void StartDeviceDetection();
    void RunScript();
    // One diagnosis through the transcript; the failure, or empty.
    std::string RunScriptOnce(const QString& history);
    // Script mode's side of transcript::Host.
    bool NextScreen(std::string& message, int waitMs);
    void SendScriptReply(const UIACKData& reply);
    bool DeviceCommand(const std::string& command);
    // Prints the transcript's lines up to and including line (0: none, -1: all).
    void EchoTranscriptTo(int line);
    void HandleLine(const std::string& line);
    void Reply(const std::string& reply);
    void Prompt();
    void Finish(int exitCode);
    // The service report of the diagnosis (the last run's) into --report's
    // folder; false, with the reason on standard error, when it was not written.
    bool WriteReport();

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
    report::DiagnosisLog log_;           // --report: every screen of the diagnosis

    // Script mode.
    QString scriptPath_;
    transcript::Script script_;
    std::vector<std::string> scriptLines_;
    bool quiet_ = false;                   // runs after the first print one line each
    int echoedLine_ = 0;                   // the last transcript line printed
    std::size_t stepCursor_ = 0;           // the next step an answer or device line can be
    std::deque<std::string> pending_;      // screens the transcript has not taken yet
    QEventLoop* waitLoop_ = nullptr;       // the wait for the next screen or device state
    int devicePresent_ = -1;               // the last state the detection reported
    std::unique_ptr<ScriptEmulator> emulator_;
};
