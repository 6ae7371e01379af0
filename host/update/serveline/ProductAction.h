// The package query: one JSON exchange with the update service.
//
// Request: POST SERVICE/api/v1/software/query (SERVICE is the service address
// without a trailing "/"), Content-Type application/json, UTF-8 body
//
//   {"token": TEXT,          Base64 of the RSA-encrypted token (UpdateToken.h)
//    "user_id": INTEGER,     100000 for every tool without an account
//    "product_name": TEXT}   "QLM4800"
//
// Answer: HTTP 200 with a JSON object
//
//   {"code": INTEGER,        1 accepted; 2 bad request (not JSON, wrong
//                            product); 3 token refused; others refuse too
//    "message": TEXT,        why, for the technician ("OK" when accepted)
//    "data": [PACKAGE...]}   empty unless accepted
//
//   PACKAGE = {"id": INTEGER, "soft_id": TEXT, "soft_name": TEXT,
//              "soft_type": TEXT, "version": TEXT, "soft_url": TEXT,
//              "soft_size": INTEGER (bytes), "sha256": TEXT (64 lower-case hex)}
//
// A service that cannot answer sends another HTTP status, its body a JSON
// object {"message": TEXT} with the reason when it can give one.
//
// queryNoSerialNumberSoftware returns what happened:
//   200  the answer was read into the response (whatever its code)
//   0    no HTTP answer came: no connection, a refused certificate, a
//        connection closed before the answer (the network's reason is kept)
//   408  no complete answer within the time-out; the request was aborted
//   502  an answer with status 200 that is not a readable JSON object, or is
//        larger than kMaxAnswerBytes
//   other the service's HTTP status (its "message" is kept, else the network's text)
// For everything but 200 the reason goes to Code::NoteFailure, so that the
// caller's Code::Instance()->Store(status) makes it the message to show.
//
// HTTPS peers are always verified with the toolkit's default trust store and
// protocols; a redirect is followed only when it does not lower the security
// (never from HTTPS to HTTP).
//
// The call is synchronous: it runs its own event loop in the calling thread
// (a pool thread in the host) and creates its network objects there.
#pragma once

#include "QueryNoSNSoftwareParam.h"
#include "QuerySoftwareResponse.h"

#include <QCoreApplication>
#include <QString>

class ProductAction {
    Q_DECLARE_TR_FUNCTIONS(ProductAction)
public:
    static constexpr char kQueryPath[] = "/api/v1/software/query";
    static constexpr int kStatusNoConnection = 0;
    static constexpr int kStatusTimedOut = 408;
    static constexpr int kStatusUnreadableAnswer = 502;
    static constexpr int kMaxAnswerBytes = 4 * 1024 * 1024;
    static constexpr int kMaxRedirects = 5;

    explicit ProductAction(int timeoutMs) : timeoutMs_(timeoutMs) {}

    // "https://api.example.com", say; a trailing "/" is allowed.
    void setServiceUrl(const QString& serviceUrl) { serviceUrl_ = serviceUrl; }
    const QString& getServiceUrl() const { return serviceUrl_; }

    int queryNoSerialNumberSoftware(QuerySoftwareResponse& response, const QueryNoSNSoftwareParam& param);

private:
    int Fail(QuerySoftwareResponse& response, int status, const QString& message) const;

    int timeoutMs_;
    QString serviceUrl_;
};
