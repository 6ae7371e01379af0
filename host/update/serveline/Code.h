// The outcome of the last package query, kept for the page that started it:
// the pool thread stores it, the page's thread fetches it once the call has
// ended. Every call takes the one lock, so any thread may use it.
//
//   Store(response)  the exchange worked: FetchCode() is 200, FetchMessage()
//                    the service's message (also when it refused the request)
//   Store(status)    the exchange failed with that status (0: no connection,
//                    408: no answer in time, else the HTTP status):
//                    FetchCode() is the status, FetchMessage() the reason the
//                    last ProductAction call gave for it, or a general text
//                    for the status when that call failed otherwise
#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QString>

class QuerySoftwareResponse;

class Code {
    Q_DECLARE_TR_FUNCTIONS(Code)
public:
    static constexpr int kExchangeWorked = 200;

    static Code* Instance();

    void Store(const QuerySoftwareResponse& response);
    void Store(int status);
    int FetchCode() const;
    QString FetchMessage() const;

    // ProductAction's record of why its last call failed: the status it
    // returned and the reason (the service's message or the network's).
    void NoteFailure(int status, const QString& message);

private:
    Code() = default;

    mutable QMutex mutex_;
    int code_ = 0;
    QString message_;
    int failureStatus_ = -1;
    QString failureMessage_;
};
