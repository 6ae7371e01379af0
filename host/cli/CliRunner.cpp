#include "CliRunner.h"

#include "DeviceManager.h"
#include "DeviceManagerBackend.h"
#include "DiagController.h"
#include "ScreenText.h"
#include "UIRecords.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool IsNumber(const std::string& text) {
    if (text.empty() || text.size() > 4) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

CliRunner::CliRunner(const Options& options, QObject* parent)
    : QObject(parent), options_(options), controller_(new DiagController(this)) {
    connect(controller_, &DiagController::SignalUpdateData, this, &CliRunner::OnScreen);
    connect(controller_, &DiagController::SignalStartFailed, this, &CliRunner::OnStartFailed);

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

CliRunner::~CliRunner() {
    deviceBackend_->Stop();
    if (!finished_) {
        controller_->Close();
        controller_->WaitForWorker();
    }
}

void CliRunner::StartInteractive() {
    input_ = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input_, &QSocketNotifier::activated, this, &CliRunner::OnInputReady);
    controller_->Start(DiagController::ModulePath(), options_.historyJson);
}

void CliRunner::OnScreen(QString data) {
    if (finished_) return;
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

void CliRunner::OnStartFailed(QString reason) {
    std::cerr << "qlm4800-cli: " << reason.toStdString() << std::endl;
    Finish(kExitStartFailed);
}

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

void CliRunner::HandleLine(const std::string& rawLine) {
    const std::string line = Trim(rawLine);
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
        pendingInput_ = Trim(line.substr(6));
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

void CliRunner::Reply(const std::string& reply) {
    controller_->OnReplyData(QString::fromStdString(reply));
}

void CliRunner::Prompt() {
    if (input_ != nullptr && ::isatty(STDIN_FILENO)) std::cout << "> " << std::flush;
}

void CliRunner::OnDeviceNotification() {
    if (!settleTimer_.isActive()) settleTimer_.start();
}

void CliRunner::OnDeviceSettled() {
    const DeviceManagerBackend::ScanResult result = deviceBackend_->Scan();
    if (result == DeviceManagerBackend::ScanResult::Failed) return;
    const bool present = result == DeviceManagerBackend::ScanResult::Present;
    std::cout << (present ? "-- device plugged in --" : "-- device unplugged --") << std::endl;
    controller_->OnReplyDeviceState(present);
}

void CliRunner::Finish(int exitCode) {
    if (finished_) return;
    finished_ = true;
    if (input_ != nullptr) input_->setEnabled(false);
    settleTimer_.stop();
    controller_->Close();
    controller_->WaitForWorker();
    emit SignalFinished(exitCode);
}
