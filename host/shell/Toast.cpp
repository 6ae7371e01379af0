/*
 * Queues toast texts from any thread and shows them one at a time as SingleToast boxes on the GUI
 * thread. Each accepted text starts one single-shot timer, and each timer's timeOut takes the
 * oldest queued text, so texts appear in order. A text that is already waiting in the queue is
 * dropped.
 */
#include "Toast.h"

#include "SingleToast.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

std::atomic<Toast*> g_toast{nullptr};
QMutex g_createLock;

}  // namespace

void ShowToast(const QString& text, int durationMs) {
    if (text.isEmpty()) return;
    Toast::instance()->Enqueue(text, durationMs);
}

Toast* Toast::instance() {
    Toast* toast = g_toast.load(std::memory_order_acquire);
    if (toast != nullptr) return toast;
    // Checked again under the lock so that two threads asking at once create only one instance.
    QMutexLocker lock(&g_createLock);
    toast = g_toast.load(std::memory_order_relaxed);
    if (toast == nullptr) {
        toast = new Toast;
        // Its timers and notices belong to the GUI thread, whoever asked first.
        if (QCoreApplication::instance() != nullptr) toast->moveToThread(QCoreApplication::instance()->thread());
        g_toast.store(toast, std::memory_order_release);
    }
    return toast;
}

void Toast::Enqueue(const QString& text, int durationMs) {
    int delayMs = 0;
    {
        QMutexLocker lock(&mutex_);
        if (queue_.contains(text)) return;
        queue_.append(text);
        // The first queued text waits kFirstDelayMs; a later one waits durationMs after it is
        // enqueued.
        delayMs = queue_.size() == 1 ? kFirstDelayMs : durationMs;
    }
    StartTimer(delayMs);
}

QStringList Toast::Queued() const {
    QMutexLocker lock(&mutex_);
    return queue_;
}

void Toast::StartTimer(int delayMs) {
    // Timers run on the thread they are started in, so a call from another thread posts the start
    // to the toast's own thread.
    if (QThread::currentThread() == thread()) {
        QTimer::singleShot(delayMs, this, &Toast::timeOut);
    } else {
        QMetaObject::invokeMethod(
            this, [this, delayMs] { QTimer::singleShot(delayMs, this, &Toast::timeOut); }, Qt::QueuedConnection);
    }
}

void Toast::timeOut() {
    SingleToast* toast = nullptr;
    {
        QMutexLocker lock(&mutex_);
        if (queue_.isEmpty()) return;
        toast = new SingleToast;
        toast->SetText(queue_.takeFirst());
    }
    QLM_TRACE("toast: ", toast->Text());
    toast->show();
    emit SignalToastShown(toast);
}
