// The update service: the package query, the package files and the control of
// its faults, over HTTP/1.1 on 127.0.0.1 only.
//
//   POST /api/v1/software/query   the package query; the exchange is described
//                                 in host/update/serveline/ProductAction.h
//   GET, HEAD /files/NAME         a package file of ROOT/files/, with byte
//                                 ranges (HttpRequestParser.h): 200 with the
//                                 whole file, 206 with Content-Range
//                                 "bytes FIRST-LAST/SIZE", or 416 with
//                                 Content-Range "bytes */SIZE"; NAME is
//                                 percent-decoded and must be a plain file name
//                                 (Catalogue.h), else 404
//   GET /control/faults           the faults in force (Faults.h), 200
//   PUT /control/faults           replaces them: 204, or 400 with the reason
//
// Other paths answer 404, other methods on these paths 405. Answers to the
// query and to the control are JSON.
//
// Query answers (always HTTP 200 unless a fault says otherwise):
//   code 1  accepted, "data" lists the catalogue (Catalogue.h)
//   code 2  bad request: the body is not a JSON object, or names another product
//   code 3  token refused (TokenCheck.h)
// An unreadable catalogue answers HTTP 500 with {"message": reason}.
#pragma once

#include "Faults.h"
#include "HttpRequestParser.h"
#include "TokenCheck.h"

#include <QObject>
#include <QString>

#include <memory>

class QTcpServer;
class ServiceConnection;

class UpdateService : public QObject {
    Q_OBJECT
public:
    static constexpr char kProductName[] = "QLM4800";

    UpdateService(const QString& root, std::unique_ptr<TokenCheck> tokenCheck, const Faults& faults,
                  QObject* parent = nullptr);

    // Listens on 127.0.0.1 (port 0: a free one); false with the reason.
    bool Listen(quint16 port, QString* error);
    quint16 Port() const;
    // Ends every open connection, logging unfinished requests.
    void CloseAll();

private:
    void OnNewConnection();
    void Handle(ServiceConnection* connection, const httpparse::Request& request);
    void AnswerQuery(ServiceConnection* connection, const httpparse::Request& request);
    void AnswerFile(ServiceConnection* connection, const httpparse::Request& request);
    void AnswerControl(ServiceConnection* connection, const httpparse::Request& request);
    void InstallFaults(const Faults& faults);

    QString root_;
    std::unique_ptr<TokenCheck> tokenCheck_;
    QTcpServer* server_;
    Faults faults_;
    int fileGetsSeen_ = 0;     // file GETs answered since the faults were installed
    int fileTransfersSeen_ = 0;  // of them, those that sent file bytes (200 or 206)
};
