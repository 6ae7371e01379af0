// The toast queue: short notices ("Collected", "Upgrading... You can't
// diagnosis") shown one after the other over the main window.
//
// ShowToast may be called from any code path. A text already waiting is not
// queued twice. The first text of an empty queue is shown after 100 ms; a text
// queued behind others after its own duration. Each shown text leaves the
// queue and appears as a SingleToast.
#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

class SingleToast;

// Queues a notice; an empty text is ignored.
void ShowToast(const QString& text, int durationMs);

class Toast : public QObject {
    Q_OBJECT
public:
    static constexpr int kFirstDelayMs = 100;

    // The process-wide queue, created on first use (on the GUI thread's side).
    static Toast* instance();

    void Enqueue(const QString& text, int durationMs);
    QStringList Queued() const;

signals:
    // A notice was created and shown (for the views and the tests that follow it).
    void SignalToastShown(SingleToast* toast);

public slots:
    // Shows the first waiting text.
    void timeOut();

private:
    Toast() = default;
    void StartTimer(int delayMs);

    mutable QMutex mutex_;
    QStringList queue_;
};
