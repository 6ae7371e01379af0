/*
 * Builds the encrypted time token and the package query's parameters, then runs that query. The
 * prefix, key path and service address each come from a preference and fall back to a built-in
 * value only when that preference is empty. Encrypted reads the key and encrypts PlainText,
 * QueryParams wraps the token with the fixed user id and product name, and QueryProducts sends
 * them through ProductAction and stores the outcome in Code before it returns.
 */
#include "UpdateToken.h"

#include "Code.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProductAction.h"
#include "QRSAEncryption.h"
#include "QuerySoftwareResponse.h"
#include "Trace.h"

#include <QDateTime>
#include <QSettings>

// OEM.ini and the public key are compiled into resource libraries; naming
// their initialisers here keeps the linker from dropping them. (Outside any
// namespace: the macro declares the initialiser where it is used.)
static void InitResources() {
    // A function-local static is initialised once, even under concurrent calls, so both resource
    // lookups below may call this freely.
    static const bool done = [] {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(update_resources);
        return true;
    }();
    (void)done;
}

namespace {

constexpr char kOemServiceUrlKey[] = "oem/url_api";
constexpr int kExchangeWorked = 200;

}  // namespace

QString UpdateToken::BuiltInPrefix() {
    return QStringLiteral(QLM_UPDATE_TOKEN_PREFIX);
}

QString UpdateToken::Prefix() {
    const QString prefix = GetPreferenceString(QLatin1String(PreferenceKeys::kUpdateTokenPrefix), QString());
    // Only a non-empty preference wins, so an empty one cannot clear the prefix.
    return prefix.isEmpty() ? BuiltInPrefix() : prefix;
}

QString UpdateToken::PublicKeyPath() {
    const QString path = GetPreferenceString(QLatin1String(PreferenceKeys::kUpdatePublicKey), QString());
    if (!path.isEmpty()) return path;
    InitResources();
    return QLatin1String(kBuiltInPublicKey);
}

QString UpdateToken::ServiceUrl() {
    const QString url = GetPreferenceString(QLatin1String(PreferenceKeys::kUpdateServiceUrl), QString());
    if (!url.isEmpty()) return url;
    InitResources();
    // A missing key gives an invalid QVariant, which turns into an empty QString.
    return QSettings(QLatin1String(kOemFile), QSettings::IniFormat).value(QLatin1String(kOemServiceUrlKey)).toString();
}

QString UpdateToken::PlainText(qint64 msSinceEpoch) {
    return Prefix() + QString::number(msSinceEpoch);
}

QString UpdateToken::Encrypted(qint64 msSinceEpoch) {
    QRSAEncryption encryption;
    QString token;
    // Short-circuit: an unreadable key skips encryption, and either failure returns an empty
    // string rather than a partial token.
    if (!encryption.ReadPublicKey(PublicKeyPath()) || !encryption.Encrypt(PlainText(msSinceEpoch), token)) {
        return QString();
    }
    return token;
}

QueryNoSNSoftwareParam UpdateToken::QueryParams(qint64 msSinceEpoch) {
    QueryNoSNSoftwareParam param;
    param.setToken(Encrypted(msSinceEpoch));
    param.setUser_id(kUserId);
    param.setProduct_name(QLatin1String(kProductName));
    return param;
}

std::optional<QList<SoftwareData>> QueryProducts(int timeoutMs) {
    const QueryNoSNSoftwareParam param = UpdateToken::QueryParams(QDateTime::currentMSecsSinceEpoch());
    ProductAction action(timeoutMs);
    action.setServiceUrl(UpdateToken::ServiceUrl());
    QuerySoftwareResponse response;
    const int status = action.queryNoSerialNumberSoftware(response, param);
    QLM_TRACE("status: ", status, " code: ", response.getCode(), " packages: ", response.getData().size(),
              " message: ", response.getMessage());
    // A failed exchange stores only its status; the response body is not read.
    if (status != kExchangeWorked) {
        Code::Instance()->Store(status);
        return std::nullopt;
    }
    Code::Instance()->Store(response);
    // A working exchange with another code also yields nullopt, but Code then holds the response,
    // so the caller can tell the two cases apart. An accepted empty list comes back as an empty
    // list, not as nullopt.
    if (response.getCode() != QuerySoftwareResponse::kAccepted) return std::nullopt;
    return response.getData();
}
