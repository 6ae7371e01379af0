// The update service (bin/qlm-update-service) as a child process of a test,
// serving a root folder in its own temporary directory on 127.0.0.1. Every
// wait is bounded; the destructor stops the service.
//
//   UpdateServiceProcess service;           // empty catalogue, no key pair yet
//   service.AddPackage(1, "TPMSLIB", "TPMSLIB", "LIB", "V1.10", "TpmsLib_V1.10.zip", zipBytes);
//   ASSERT_TRUE(service.Start());           // makes a 1024-bit key pair unless one is set
//   QUrl url = service.FileUrl("TpmsLib_V1.10.zip");
//   ASSERT_TRUE(service.SetFaults({{"cutAt", QJsonArray{1000}}}));
//   ... the code under test downloads url ...
//   EXPECT_FALSE(service.WaitForLogLine(QRegularExpression("^GET /files/\\S+ range=- -> 200 1000$")).isEmpty());
//
// The public key (PublicKeyPath) is what the host encrypts its token with;
// point the preference "/upgrade/public_key" at it, "/upgrade/token_prefix" at
// the prefix given to Start, and "/upgrade/service_url" at BaseUrl().
//
// The request log: the service prints one line per request (the format is in
// tools/qlm-update-service/ServiceConnection.h), such as
//   GET /files/a.zip range=bytes=1000- -> 206 4000
// once the answer has ended, was cut, or its connection closed (a stalled
// transfer logs when the client gives up). BYTES is the body the service sent,
// the proof of how far a cut or stalled transfer got. The lines are collected from the
// child's standard output whenever the calling thread runs its event loop or
// waits here. WaitForLogLine blocks the calling thread: nothing else of that
// thread (a QNetworkAccessManager, say) makes progress meanwhile, so finish an
// exchange first and then look for its line.
//
// Exchange and RawExchange talk HTTP on a fresh blocking socket, for tests
// that want to see the exact bytes; they need no event loop.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

class UpdateServiceProcess {
public:
    static constexpr char kDefaultTokenPrefix[] = "QLM4800TOKEN";
    static constexpr int kStartTimeoutMs = 30000;
    static constexpr int kLineTimeoutMs = 15000;
    static constexpr int kStopTimeoutMs = 15000;
    static constexpr int kKeyTimeoutMs = 30000;

    // One HTTP answer as Exchange read it.
    struct Response {
        int status = 0;                       // 0: no answer at all
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        bool complete = false;  // the body has all Content-Length bytes (or the answer has no body)
    };

    UpdateServiceProcess();
    ~UpdateServiceProcess();
    UpdateServiceProcess(const UpdateServiceProcess&) = delete;
    UpdateServiceProcess& operator=(const UpdateServiceProcess&) = delete;

    // --- Keys ---------------------------------------------------------------
    // Makes an RSA key pair with the openssl command in folder: private.pem
    // (PKCS #8, or the traditional RSA form) and public.pem (SubjectPublicKeyInfo).
    static bool MakeKeyPair(const QString& folder, int bits = 1024, bool traditional = false);
    // A new pair for this service, in its temporary directory.
    bool GenerateKeyPair(int bits = 1024, bool traditional = false);
    // Files of a pair made elsewhere.
    void UseKeyPair(const QString& privateKeyPath, const QString& publicKeyPath);
    QString PrivateKeyPath() const { return privateKeyPath_; }
    QString PublicKeyPath() const { return publicKeyPath_; }

    // --- Root folder ----------------------------------------------------------
    QString Root() const;
    QString FilePath(const QString& name) const;  // ROOT/files/name
    // Writes ROOT/files/name (replacing it); the service re-reads files at every query.
    void WriteFile(const QString& name, const QByteArray& content) const;
    // Appends a catalogue entry (its "file" member names the file) and writes the file and catalogue.
    void AddPackage(const QJsonObject& entry, const QByteArray& content);
    void AddPackage(int id, const QString& softId, const QString& softName, const QString& softType,
                    const QString& version, const QString& file, const QByteArray& content);
    // Replaces the catalogue's entries.
    void WriteCatalogue(const QJsonArray& packages);
    QJsonArray Packages() const { return packages_; }

    // --- Running --------------------------------------------------------------
    // Starts the service and waits for "ready PORT". Faults as Faults.h of the
    // service describes them; an empty object for none.
    bool Start(const QString& tokenPrefix = QString::fromLatin1(kDefaultTokenPrefix),
               const QJsonObject& faults = {}, const QStringList& extraArguments = {});
    bool IsRunning() const { return process_.state() != QProcess::NotRunning; }
    quint16 Port() const { return port_; }
    QString BaseUrl() const;  // "http://127.0.0.1:PORT"
    QUrl QueryUrl() const;
    QUrl FileUrl(const QString& name) const;
    // Closes the service's standard input and waits for it to end; its exit
    // code, or -1 when it crashed, had to be killed or was not running.
    int Stop();
    // The same through SIGTERM.
    int Terminate();
    QProcess& Process() { return process_; }

    // --- Faults ---------------------------------------------------------------
    // PUT /control/faults; true when the service answered 204.
    bool SetFaults(const QJsonObject& faults);
    // GET /control/faults.
    QJsonObject CurrentFaults();

    // --- Plain HTTP -------------------------------------------------------------
    // One request on a new connection ("Connection: close" and, with a body,
    // Content-Length are added), read up to the connection's end or the time-out.
    Response Exchange(const QByteArray& method, const QByteArray& target,
                      const QList<QPair<QByteArray, QByteArray>>& headers = {}, const QByteArray& body = {},
                      int timeoutMs = kLineTimeoutMs) const;
    // Sends the bytes as they are and returns everything that comes back up
    // to the connection's end or the time-out.
    QByteArray RawExchange(const QByteArray& bytes, int timeoutMs = kLineTimeoutMs) const;
    static Response ParseResponse(const QByteArray& bytes, bool headRequest = false);

    // --- Request log --------------------------------------------------------------
    // Every request line so far (takes what the child has written, without waiting).
    QStringList LogLines();
    // The first line after the last one this returned that matches, waiting
    // for it; empty after the time-out.
    QString WaitForLogLine(const QRegularExpression& pattern, int timeoutMs = kLineTimeoutMs);

private:
    void TakeOutput();
    int WaitForEnd();

    QTemporaryDir dir_;
    QProcess process_;
    QString privateKeyPath_;
    QString publicKeyPath_;
    QJsonArray packages_;
    quint16 port_ = 0;
    QByteArray partialLine_;
    QStringList log_;
    int logCursor_ = 0;
};
