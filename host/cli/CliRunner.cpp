/*
 * Runs a diagnosis through DiagController with no window, in one of two modes. Interactively,
 * standard input is read through a socket notifier, and each line becomes a reply to the screen on
 * show. In script mode, a parsed transcript drives the run through ScriptHost, which calls
 * NextScreen, SendScriptReply and DeviceCommand. Screens queue in pending_, and nested event loops
 * wait until a screen arrives, a device state arrives or time runs out. Both modes end in Finish,
 * which unloads the module through the controller, may write the report, then emits
 * SignalFinished; finished_ makes every later Finish and screen a no-op.
 */
#include "CliRunner.h"

#include "DeviceManager.h"
#include "DeviceManagerBackend.h"
#include "DiagController.h"
#include "ReportWriters.h"
#include "ScreenText.h"
#include "UIRecords.h"
#include "VehicleCommon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

// Only one to four decimal digits pass, so the std::stoul in HandleLine can neither throw nor
// overflow: "07" passes, "12345" and "-1" do not.
bool IsNumber(const std::string& text) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// Longest waits of script mode's device: the emulator's answer to a control
// line, and the USB detection's report of an unplug or plug (its poll and
// settle time, with room to spare).
constexpr int kEmulatorLineTimeoutMs = 10000;
constexpr int kDeviceStateTimeoutMs = 15000;

// This process's resident memory; 0 where it cannot be read.
long ResidentKilobytes() {
    // A line reads like "VmRSS:   5120 kB"; atol skips the spaces after the tag and stops at "
    // kB", giving 5120. At most 100 lines are read, and a missing file gives 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    for (int i = 0; i < 100 && std::getline(status, line); ++i) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return 0;
}

}  // namespace

// The device emulator a transcript runs against: qlm4800-sim on a link in a
// temporary folder, driven by control lines on its standard input.
class ScriptEmulator {
public:
    // A running emulator is asked to quit and given 5 s to exit before it is killed, so
    // destruction can block for about 8 s.
    ~ScriptEmulator() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.write("quit\n");
        process_.waitForBytesWritten(1000);
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }

    // False with the reason when the emulator did not come up.
    bool Start(const QString& program, const QString& scenarioPath, std::string& error) {
        if (!dir_.isValid()) {
            error = "cannot make a temporary folder for the device emulator";
            return false;
        }
        // The link lives in the temporary folder, so it disappears with dir_; the scenario
        // argument is added only when one is named.
        QStringList arguments{QStringLiteral("--link"), Link()};
        if (!scenarioPath.isEmpty()) arguments << QStringLiteral("--scenario") << scenarioPath;
        // Only the emulator's standard error is forwarded to this process; its standard output
        // stays readable as the answers to control lines.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(program, arguments);
        if (!process_.waitForStarted(5000)) {
            error = "cannot start the device emulator " + program.toStdString();
            return false;
        }
        // Up to 20 lines before "ready " are skipped. An empty line ends the wait as a failure,
        // and NextLine also returns one on time-out or exit.
        for (int i = 0; i < 20; ++i) {
            const QString line = NextLine();
            if (line.startsWith(QLatin1String("ready "))) return true;
            if (line.isEmpty()) break;
        }
        error = "the device emulator did not come up (scenario " + scenarioPath.toStdString() + ")";
        return false;
    }

    QString Link() const { return dir_.filePath(QStringLiteral("qlm4800")); }

    // Writes one control line; the emulator's answer, or empty after the time-out.
    QString Command(const std::string& line) {
        // The answer is the next whole line within kEmulatorLineTimeoutMs; output the emulator
        // writes unasked would be taken as this answer.
        process_.write(QByteArray::fromStdString(line + "\n"));
        process_.waitForBytesWritten(1000);
        return NextLine();
    }

private:
    // Waits in slices bounded by the remaining deadline, never below 1 ms, until a complete line
    // is buffered; the result is trimmed, and it is empty after the time-out or once the process
    // has stopped.
    QString NextLine() {
        QDeadlineTimer deadline(kEmulatorLineTimeoutMs);
        while (!process_.canReadLine()) {
            if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) return QString();
            process_.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        }
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    QTemporaryDir dir_;
    QProcess process_;
};

// transcript::Host over the runner's script mode.
class ScriptHost : public transcript::Host {
public:
    // Forwards each call to CliRunner's private members, which it may reach as a friend.
    explicit ScriptHost(CliRunner& runner) : runner_(runner) {}
    bool NextScreen(std::string& message, int waitMs) override { return runner_.NextScreen(message, waitMs); }
    void SendReply(const UIACKData& reply) override { runner_.SendScriptReply(reply); }
    bool Device(const std::string& command) override { return runner_.DeviceCommand(command); }

private:
    CliRunner& runner_;
};

// The controller is a child of the runner; its screens reach OnScreen and a failed module start
// reaches OnStartFailed.
CliRunner::CliRunner(const Options& options, QObject* parent)
    : QObject(parent), options_(options), controller_(new DiagController(this)) {
    connect(controller_, &DiagController::SignalUpdateData, this, &CliRunner::OnScreen);
    connect(controller_, &DiagController::SignalStartFailed, this, &CliRunner::OnStartFailed);
}

void CliRunner::StartDeviceDetection() {
    // The same detection as the main window's, without its widget: a burst of
    // notifications settles for the same time before one scan decides.
    deviceBackend_ = CreateDeviceManagerBackend();
    settleTimer_.setSingleShot(true);
    settleTimer_.setInterval(DeviceManager::kSettleTimeMs);
    connect(&settleTimer_, &QTimer::timeout, this, &CliRunner::OnDeviceSettled);
    connect(deviceBackend_.get(), &DeviceManagerBackend::SignalNotification, this,
            &CliRunner::OnDeviceNotification);
    deviceBackend_->Start();
}

// The backend is stopped first. When Finish never ran, the controller is closed and its worker
// joined here, so the module is unloaded before the members go.
CliRunner::~CliRunner() {
    if (deviceBackend_) deviceBackend_->Stop();
    if (!finished_) {
        controller_->Close();
        controller_->WaitForWorker();
    }
}

void CliRunner::StartInteractive() {
    // Interactive mode always starts with options_.historyJson and resets the diagnosis log to it,
    // the same as each script run does.
    input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &CliRunner::OnInputReady);
    StartDeviceDetection();
    log_.Clear();
    log_.SetStoredVehicle(options_.historyJson.toStdString());
    controller_->Start(DiagController::ModulePath(), options_.historyJson);
}

// Milliseconds of steady_clock with three decimals, for example "@8123456.789"; 32 bytes hold any
// value the clock gives here.
std::string CliRunner::Timestamp() {
    char text[32];
    std::snprintf(text, sizeof text, "@%.3f",
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count());
    return text;
}

// After Finish, screens are ignored. In script mode a screen is only queued and wakes the wait in
// NextScreen, which prints it when the transcript takes it.
void CliRunner::OnScreen(QString data) {
    if (finished_) return;
    if (options_.timestamps) std::cout << Timestamp() << ' ' << transcript::Describe(data.toStdString()) << std::endl;
    if (!options_.reportDir.isEmpty()) log_.OnScreen(data.toStdString());
    if (!scriptPath_.isEmpty()) {
        // The transcript takes the screens in order; each is printed when taken.
        pending_.push_back(data.toStdString());
        if (waitLoop_ != nullptr) waitLoop_->quit();
        return;
    }
    const QByteArray bytes = data.toUtf8();
    screen_.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    choices_ = ChoicesOf(screen_);
    std::cout << '\n' << DescribeScreen(screen_) << DescribeChoices(choices_) << std::flush;

    UIBaseData base;
    base.FromJson(screen_);
    if (base.UIType == "Progress") {
        // The progress view answers every update it has shown; the module
        // sends the next packet on that answer.
        Reply(ProgressShownReply(screen_));
        return;
    }
    Prompt();
}

// kExitStartFailed also keeps Finish from writing a report.
void CliRunner::OnStartFailed(QString reason) {
    std::cerr << "qlm4800-cli: " << reason.toStdString() << std::endl;
    Finish(kExitStartFailed);
}

// Reads up to 512 bytes. End of input (0) or a read error (negative) handles any unterminated last
// line and ends the run with kExitOk. Complete lines are split on '\n' and the rest stays
// buffered; once a line finishes the run, the lines after it are dropped.
void CliRunner::OnInputReady() {
    char chunk[512];
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (count <= 0) {
        input_->setEnabled(false);
        if (!inputBuffer_.empty()) HandleLine(inputBuffer_);
        inputBuffer_.clear();
        Finish(kExitOk);
        return;
    }
    inputBuffer_.append(chunk, static_cast<std::size_t>(count));
    std::size_t end;
    while (!finished_ && (end = inputBuffer_.find('\n')) != std::string::npos) {
        const std::string line = inputBuffer_.substr(0, end);
        inputBuffer_.erase(0, end + 1);
        HandleLine(line);
    }
}

// "input TEXT" only stores the text; it goes out with the next chosen button and is then cleared.
// A number picks a position only when no label matches it, so "3" on a list labelled "1" to "5"
// picks the label "3".
void CliRunner::HandleLine(const std::string& rawLine) {
    const std::string line = Trimmed(rawLine);
    if (line.empty()) return;
    if (line == "quit" || line == "exit") {
        Finish(kExitOk);
        return;
    }
    if (screen_.empty()) {
        std::cout << "(no screen yet)" << std::endl;
        return;
    }
    if (line == "back") {
        Reply(BackReply(screen_));
        return;
    }
    if (line.rfind("input ", 0) == 0) {
        pendingInput_ = Trimmed(line.substr(6));
        std::cout << "(input \"" << pendingInput_ << "\" goes with the next button)" << std::endl;
        return;
    }
    // A label wins over a position: a year list's "2012" is that year.
    const ScreenChoice* choice = FindChoice(choices_, line);
    if (choice == nullptr && IsNumber(line)) {
        const std::size_t number = std::stoul(line);
        if (number >= 1 && number <= choices_.size()) choice = &choices_[number - 1];
    }
    if (choice == nullptr) {
        std::cout << "(no such choice: type 1 to " << choices_.size() << ", a label, back or quit)" << std::endl;
        Prompt();
        return;
    }
    std::cout << "> " << choice->label << " [" << choice->id << "]" << std::endl;
    Reply(ChoiceReply(screen_, *choice, pendingInput_));
    pendingInput_.clear();
}

// Every interactive answer, progress acknowledgements included, reaches the module as JSON through
// the controller.
void CliRunner::Reply(const std::string& reply) {
    controller_->OnReplyData(QString::fromStdString(reply));
}

// input_ is set only by StartInteractive, so script mode never prompts; piped input gets no prompt
// either.
void CliRunner::Prompt() {
    if (input_ != nullptr && ::isatty(STDIN_FILENO)) std::cout << "> " << std::flush;
}

void CliRunner::OnDeviceNotification() {
    // Only the first notification of a burst starts the single-shot timer; later ones do not
    // restart it, so the scan runs kSettleTimeMs after that first one.
    if (!settleTimer_.isActive()) settleTimer_.start();
}

// A failed scan changes nothing and prints nothing. Otherwise the controller is told,
// devicePresent_ becomes 1 or 0 for DeviceCommand, and any waiting loop is woken.
void CliRunner::OnDeviceSettled() {
    const DeviceManagerBackend::ScanResult result = deviceBackend_->Scan();
    if (result == DeviceManagerBackend::ScanResult::Failed) return;
    const bool present = result == DeviceManagerBackend::ScanResult::Present;
    if (!quiet_) std::cout << (present ? "-- device plugged in --" : "-- device unplugged --") << std::endl;
    controller_->OnReplyDeviceState(present);
    devicePresent_ = present ? 1 : 0;
    if (waitLoop_ != nullptr) waitLoop_->quit();
}

// The controller's worker is joined before the report is written and before SignalFinished, so the
// module is unloaded by then. A report failure replaces only an exit code of 0: a mismatch stays
// 3.
void CliRunner::Finish(int exitCode) {
    if (finished_) return;
    finished_ = true;
    if (input_ != nullptr) input_->setEnabled(false);
    settleTimer_.stop();
    controller_->Close();
    controller_->WaitForWorker();
    if (waitLoop_ != nullptr) waitLoop_->quit();
    // A run that never got going has nothing to report.
    const bool ran = exitCode != kExitStartFailed && exitCode != kExitUsage;
    if (!options_.reportDir.isEmpty() && ran && !WriteReport() && exitCode == kExitOk) {
        exitCode = kExitReportFailed;
    }
    emit SignalFinished(exitCode);
}

// The request starts from the preferences and takes the log's vehicle, readings and programmed
// data. It counts as written only when both the PDF path and the CSV path come back.
bool CliRunner::WriteReport() {
    report::ReportRequest request = report::RequestFromPreferences();
    request.vehicle = log_.Vehicle();
    request.readings = log_.Readings();
    request.programmed = log_.Programmed();
    const report::ServiceReport sheet = report::BuildReport(request);
    const report::SavedReport saved = report::SaveReport(sheet, request, options_.reportDir);
    if (saved.pdfPath.isEmpty() || saved.csvPath.isEmpty()) {
        std::cerr << "qlm4800-cli: cannot write the service report into " << options_.reportDir.toStdString()
                  << std::endl;
        return false;
    }
    std::cout << "Report " << saved.pdfPath.toStdString() << '\n'
              << "Report " << saved.csvPath.toStdString() << std::endl;
    return true;
}

// scriptPath_ is set at once, so screens are queued from the start; the run itself waits for the
// event loop through the zero time-out.
void CliRunner::StartScript(const QString& path) {
    scriptPath_ = path;
    QTimer::singleShot(0, this, &CliRunner::RunScript);
}

void CliRunner::RunScript() {
    const std::string path = scriptPath_.toStdString();
    std::string text;
    {
        std::ifstream file(path);
        if (!file) {
            std::cerr << "qlm4800-cli: cannot read " << path << std::endl;
            Finish(kExitUsage);
            return;
        }
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
    }
    std::string error;
    if (!transcript::Parse(text, script_, error)) {
        std::cerr << "qlm4800-cli: " << path << ": " << error << std::endl;
        Finish(kExitUsage);
        return;
    }
    // The module's texts and menus follow the locale it starts in, which
    // comes from the application directory's preferences.
    const std::string locale = VehicleCommon::LocaleFromPreferences();
    if (script_.locale != locale) {
        std::cerr << "qlm4800-cli: " << path << ": the transcript is written for locale " << script_.locale
                  << ", the diagnosis runs in " << locale << " (the application directory's preferences)"
                  << std::endl;
        Finish(kExitUsage);
        return;
    }
    {
        // The lines are kept for echoing, at most 100000; a step's line number indexes them from
        // 1.
        std::istringstream lines(text);
        std::string line;
        while (scriptLines_.size() < 100000 && std::getline(lines, line)) scriptLines_.push_back(line);
    }

    // A transcript that names a scenario or moves the device brings its own emulator.
    const bool movesDevice = std::any_of(script_.steps.begin(), script_.steps.end(), [](const transcript::Step& step) {
        return step.kind == transcript::Step::Kind::Device;
    });
    if (!script_.scenario.empty() || movesDevice) {
        QString scenario;
        if (!script_.scenario.empty()) {
            // A scenario path is taken relative to the transcript's own folder.
            scenario = QFileInfo(scriptPath_).absoluteDir().absoluteFilePath(QString::fromStdString(script_.scenario));
        }
        emulator_ = std::make_unique<ScriptEmulator>();
        if (!emulator_->Start(QCoreApplication::applicationDirPath() + QStringLiteral("/qlm4800-sim"), scenario,
                              error)) {
            std::cerr << "qlm4800-cli: " << error << std::endl;
            Finish(kExitStartFailed);
            return;
        }
        // The port is set before detection and the module start, which follow it, so both use the
        // emulator's link.
        qputenv("QLM4800_PORT", emulator_->Link().toLocal8Bit());
    }
    StartDeviceDetection();
    const QString history =
        script_.fromStoredVehicle ? QString::fromStdString(script_.storedVehicle) : options_.historyJson;
    std::cout << "Transcript " << path << std::endl;
    // Each run is a new diagnosis with the same transcript. After the first run quiet_ stays set,
    // so later runs print only their pass line.
    for (int run = 1; run <= options_.repeat; ++run) {
        const std::string failure = RunScriptOnce(history);
        if (finished_) return;  // the module did not start; the reason is out
        if (!quiet_) {
            int failedLine = -1;
            // A failure that begins "line N" echoes the transcript up to N; any other failure
            // echoes all of it.
            if (failure.rfind("line ", 0) == 0) failedLine = std::atoi(failure.c_str() + 5);
            EchoTranscriptTo(failedLine);
        }
        if (!failure.empty()) {
            std::cout << "\nTranscript FAILED at " << failure << std::endl;
            std::cerr << "qlm4800-cli: " << path << ": " << failure << std::endl;
            // A failure text containing "none came" counts as a time-out (exit 4); every other
            // failure is a mismatch (exit 3).
            const bool timedOut = failure.find("none came") != std::string::npos;
            Finish(timedOut ? kExitTimeout : kExitMismatch);
            return;
        }
        if (options_.repeat > 1) {
            std::cout << "-- run " << run << " of " << options_.repeat << " passed, resident "
                      << ResidentKilobytes() << " kB --" << std::endl;
        }
        quiet_ = true;
    }
    std::cout << "\nTranscript passed." << std::endl;
    Finish(kExitOk);
}

// The step cursor, the screen queue and the log are reset for this run. With a single run the
// module stays loaded and Finish unloads it; with more runs it is unloaded here. Events are then
// processed so that late screens arrive and can be dropped with pending_.
std::string CliRunner::RunScriptOnce(const QString& history) {
    stepCursor_ = 0;
    pending_.clear();
    log_.Clear();
    log_.SetStoredVehicle(history.toStdString());
    controller_->Start(DiagController::ModulePath(), history);
    ScriptHost host(*this);
    const std::string failure = transcript::Run(script_, host);
    if (finished_ || options_.repeat == 1) return failure;
    // The diagnosis ends (the module unloaded) before the next begins; what it
    // sent on the way out is dropped.
    controller_->Close();
    controller_->WaitForWorker();
    QCoreApplication::processEvents();
    pending_.clear();
    return failure;
}

bool CliRunner::NextScreen(std::string& message, int waitMs) {
    // The transcript's wait is capped by --screen-timeout: a step asking for 300000 ms waits
    // 120000 ms by default.
    const int wait = std::min(waitMs, options_.screenTimeoutMs);
    if (pending_.empty() && !finished_) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        waitLoop_ = &loop;
        if (wait <= 0) {
            // A zero wait only delivers the events already queued once, without blocking.
            QCoreApplication::processEvents();
        } else {
            timer.start(wait);
            // Device notifications also end the wait; go on until a screen or the time-out.
            while (pending_.empty() && !finished_ && timer.isActive()) loop.exec();
        }
        waitLoop_ = nullptr;
    }
    if (pending_.empty()) return false;
    message = pending_.front();
    pending_.pop_front();
    // The screen taken becomes screen_ and is printed now, in transcript order, not when it
    // arrived.
    screen_ = message;
    if (!quiet_) std::cout << '\n' << DescribeScreen(message) << DescribeChoices(ChoicesOf(message)) << std::flush;
    return true;
}

// Steps are skipped up to the next answer step, whose transcript line is echoed before the cursor
// moves past it. Without such a step, the cursor still advances.
void CliRunner::SendScriptReply(const UIACKData& reply) {
    // The answer is the next answer step of the transcript.
    while (stepCursor_ < script_.steps.size() && script_.steps[stepCursor_].kind != transcript::Step::Kind::Answer) {
        ++stepCursor_;
    }
    if (stepCursor_ < script_.steps.size() && !quiet_) EchoTranscriptTo(script_.steps[stepCursor_].line);
    ++stepCursor_;
    controller_->OnReplyData(QString::fromStdString(reply.ToJson()));
}

// Uses the same cursor as SendScriptReply, so answer and device steps pass in transcript order.
// Without an emulator every device step fails.
bool CliRunner::DeviceCommand(const std::string& command) {
    while (stepCursor_ < script_.steps.size() && script_.steps[stepCursor_].kind != transcript::Step::Kind::Device) {
        ++stepCursor_;
    }
    if (stepCursor_ < script_.steps.size() && !quiet_) EchoTranscriptTo(script_.steps[stepCursor_].line);
    ++stepCursor_;
    if (!emulator_) return false;
    if (command != "unplug" && command != "plug") {
        const QString answer = emulator_->Command(command);
        // Other commands pass when the answer is neither empty, which also means a time-out, nor
        // an "error" line.
        return !answer.isEmpty() && !answer.startsWith(QLatin1String("error"));
    }
    const bool present = command == "plug";
    const QString answer = emulator_->Command(command);
    // plug must be answered "ready …" and unplug "unplugged …". The step then waits up to
    // kDeviceStateTimeoutMs for the detection to report the matching state. devicePresent_ starts
    // at -1, so before the first scan neither state matches.
    if (!answer.startsWith(QLatin1String(present ? "ready " : "unplugged "))) return false;
    // The USB detection sees the change after its poll and settle time.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(kDeviceStateTimeoutMs);
    waitLoop_ = &loop;
    while (devicePresent_ != (present ? 1 : 0) && !finished_ && timer.isActive()) loop.exec();
    waitLoop_ = nullptr;
    return devicePresent_ == (present ? 1 : 0);
}

void CliRunner::EchoTranscriptTo(int line) {
    const int last = line < 0 ? static_cast<int>(scriptLines_.size()) : std::min<int>(line, scriptLines_.size());
    for (; echoedLine_ < last; ++echoedLine_) {
        const std::string& text = scriptLines_[static_cast<std::size_t>(echoedLine_)];
        if (Trimmed(text).empty()) continue;
        std::cout << "| " << text << '\n';
    }
    std::cout << std::flush;
}
