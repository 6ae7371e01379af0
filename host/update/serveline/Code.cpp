/*
 * Keeps the outcome of the last package query in one process-wide instance. Every method locks
 * mutex_, so the pool thread's Store and the page's Fetch calls never interleave. Store(status)
 * takes its message from the failure that NoteFailure last recorded.
 */
#include "Code.h"

#include "QuerySoftwareResponse.h"

#include <QMutexLocker>

Code* Code::Instance() {
    // A function-local static is built once, on the first call, even when several threads reach it
    // at the same time.
    static Code instance;
    return &instance;
}

void Code::Store(const QuerySoftwareResponse& response) {
    QMutexLocker lock(&mutex_);
    code_ = kExchangeWorked;
    message_ = response.getMessage();
}

void Code::Store(int status) {
    QMutexLocker lock(&mutex_);
    code_ = status;
    // ProductAction's reason is used only when it was noted for this same status. Otherwise a
    // general text for the status is shown.
    if (status == failureStatus_ && !failureMessage_.isEmpty()) {
        message_ = failureMessage_;
    } else if (status == 0) {
        message_ = tr("No connection to the update service.");
    } else if (status == 408) {
        message_ = tr("The update service did not answer in time.");
    } else {
        message_ = tr("The update service answered with status %1.").arg(status);
    }
}

int Code::FetchCode() const {
    QMutexLocker lock(&mutex_);
    return code_;
}

QString Code::FetchMessage() const {
    QMutexLocker lock(&mutex_);
    return message_;
}

void Code::NoteFailure(int status, const QString& message) {
    QMutexLocker lock(&mutex_);
    failureStatus_ = status;
    failureMessage_ = message;
}
