// Helpers for the shell's widget tests: bounded waits, finding the windows
// the code under test opened, and answering a modal dialog from inside its
// event loop.
#pragma once

#include "Dialog.h"
#include "MessageDialog.h"
#include "SingleToast.h"
#include "Toast.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace shelltest {

// Texts of the notices shown while the object lives.
class ShownToasts {
public:
    ShownToasts() {
        QObject::connect(Toast::instance(), &Toast::SignalToastShown, &context_,
                         [this](SingleToast* toast) { texts_.append(toast->Text()); });
    }
    QStringList Texts() const { return texts_; }

private:
    QObject context_;
    QStringList texts_;
};

constexpr int kWaitMs = 5000;

// Processes events until the condition holds or the time is up; the final verdict.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = kWaitMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
    return true;
}

// The first visible widget of the class anywhere in the application.
template <typename T>
T* FindVisible() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found != nullptr && found->isVisible()) return found;
    }
    return nullptr;
}

// Once a Dialog is visible (within the time-out), calls answer on it. For the
// modal dialogs that the code under test runs itself. Returns the watcher, so
// that the test can see whether it ran.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(std::function<void(Dialog*)> answer, int timeoutMs = kWaitMs)
        : answer_(std::move(answer)), deadline_(timeoutMs) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start();
    }
    bool Answered() const { return answered_; }
    QString Text() const { return text_; }

private:
    void Poll() {
        if (deadline_.hasExpired()) {
            timer_.stop();
            return;
        }
        Dialog* dialog = FindVisible<Dialog>();
        if (dialog == nullptr) return;
        timer_.stop();
        answered_ = true;
        if (auto* message = qobject_cast<MessageDialog*>(dialog)) text_ = message->Text();
        answer_(dialog);
    }

    std::function<void(Dialog*)> answer_;
    QDeadlineTimer deadline_;
    QTimer timer_;
    bool answered_ = false;
    QString text_;
};

inline void ClickYes(Dialog* dialog) {
    if (dialog->YesButton() != nullptr) dialog->YesButton()->click();
}

inline void ClickNo(Dialog* dialog) {
    if (dialog->NoButton() != nullptr) dialog->NoButton()->click();
}

}  // namespace shelltest
