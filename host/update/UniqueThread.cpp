/*
 * Runs a hand-out loop on its own thread: OnUpdateData appends packages, and run emits
 * SignalDownload for the first one whenever the continue flag allows, clearing the flag until
 * Continue sets it again. Each member is touched only under mutex_, and every change that can
 * unblock run wakes the condition.
 */
#include "UniqueThread.h"

#include <QMutexLocker>

UniqueThread::UniqueThread(QObject* parent) : QThread(parent) {
    // Lets SignalDownload carry a SoftwareData through a queued connection.
    qRegisterMetaType<SoftwareData>("SoftwareData");
}

UniqueThread::~UniqueThread() {
    Finish();
    // The run loop blocks nowhere but on the condition, which Finish wakes.
    wait();
}

void UniqueThread::Continue() {
    QMutexLocker lock(&mutex_);
    continue_ = true;
    condition_.wakeAll();
}

void UniqueThread::Reset() {
    QMutexLocker lock(&mutex_);
    list_.clear();
    handedOut_ = false;
    continue_ = true;
    condition_.wakeAll();
}

void UniqueThread::Finish() {
    QMutexLocker lock(&mutex_);
    stop_ = true;
    list_.clear();
    condition_.wakeAll();
}

bool UniqueThread::TakeHandedOut(int id) {
    QMutexLocker lock(&mutex_);
    if (!handedOut_ || handedOutId_ != id) return false;
    handedOut_ = false;
    return true;
}

int UniqueThread::WaitingCount() const {
    QMutexLocker lock(&mutex_);
    return list_.size();
}

void UniqueThread::OnUpdateData(const SoftwareData& data) {
    QMutexLocker lock(&mutex_);
    list_.append(data);
    condition_.wakeAll();
}

void UniqueThread::run() {
    for (;;) {
        SoftwareData next;
        {
            QMutexLocker lock(&mutex_);
            while (!stop_ && (list_.isEmpty() || !continue_)) condition_.wait(&mutex_);
            if (stop_) return;
            next = list_.takeFirst();
            continue_ = false;
            handedOut_ = true;
            handedOutId_ = next.getId();
        }
        emit SignalDownload(next);
    }
}
