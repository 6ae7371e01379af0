/*
 * Runs the package query as one blocking POST. It checks the service address, sends the
 * parameters' JSON, and waits in a local event loop that a single-shot timer and a size cap both
 * bound. It then maps the outcome to a status. Every failure goes through Fail, which puts the
 * reason into the response and into Code alike, so the caller's later Code::Store(status) shows
 * it.
 */
#include "ProductAction.h"

#include "Code.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

constexpr int kHttpOk = 200;

// The "message" of a JSON object answer; empty when there is none.
QString ServiceMessage(const QByteArray& answer) {
    // Text that is not JSON, or not a JSON object, yields an empty object and an undefined value,
    // so the message comes out empty.
    const QJsonValue message = QJsonDocument::fromJson(answer).object().value(QStringLiteral("message"));
    return message.isString() ? message.toString() : QString();
}

}  // namespace

int ProductAction::Fail(QuerySoftwareResponse& response, int status, const QString& message) const {
    response.setMessage(message);
    Code::Instance()->NoteFailure(status, message);
    return status;
}

int ProductAction::queryNoSerialNumberSoftware(QuerySoftwareResponse& response,
                                               const QueryNoSNSoftwareParam& param) {
    // The response and the failure note are both cleared first, so a reason noted by an earlier
    // call is never shown for this one.
    response = QuerySoftwareResponse();
    Code::Instance()->NoteFailure(-1, QString());

    QString base = serviceUrl_.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    const QUrl url(base + QLatin1String(kQueryPath), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An unusable address is reported as no connection before any network object is created.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return Fail(response, kStatusNoConnection,
                    tr("The address of the update service \"%1\" cannot be used.").arg(serviceUrl_));
    }

    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // The reply is declared after the manager, so it is destroyed before the manager.
    std::unique_ptr<QNetworkReply> reply(manager.post(request, param.ToJson()));

    QByteArray answer;
    bool timedOut = false;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // Reading as data arrives lets the cap stop an oversized body early, instead of buffering all
    // of it first.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        answer += reply->readAll();
        if (answer.size() > kMaxAnswerBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    timer.start(timeoutMs_);
    // The loop ends only through finished, so it is entered only while the reply has not finished
    // yet.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    // Bytes still buffered when the reply finished are collected here; after an abort for size
    // they are left unread.
    if (!tooLarge && reply->isOpen()) answer += reply->readAll();

    if (timedOut) {
        // Seconds are rounded up: 15500 ms is reported as 16.
        return Fail(response, kStatusTimedOut,
                    tr("The update service did not answer within %1 seconds.").arg((timeoutMs_ + 999) / 1000));
    }
    if (tooLarge) {
        return Fail(response, kStatusUnreadableAnswer, tr("The update service sent an answer that is far too large."));
    }
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid()) {
        // The toolkit's own text ("Connection refused") goes to the log; the
        // technician reads what it means for him.
        return Fail(response, kStatusNoConnection,
                    tr("No connection to the update service. Check the PC's internet connection.") +
                        QStringLiteral(" (") + reply->errorString() + QLatin1Char(')'));
    }
    const int status = statusAttribute.toInt();
    if (status != kHttpOk) {
        // The service's own "message" is preferred; the network's error text is used only when the
        // body has none.
        const QString message = ServiceMessage(answer);
        return Fail(response, status, message.isEmpty() ? reply->errorString() : message);
    }
    // A 200 whose body broke off, or that is not our JSON, is no answer to act on.
    if (reply->error() != QNetworkReply::NoError || !response.FromJson(answer)) {
        response = QuerySoftwareResponse();
        return Fail(response, kStatusUnreadableAnswer, tr("The update service sent an answer that cannot be read."));
    }
    // Only this path returns 200, and the failure note stays as it was cleared at the start of the
    // call.
    return kHttpOk;
}
