// The token, the address and the whole run of the package query.
//
// Token plain text: PREFIX followed by the current time as decimal
// milliseconds since 1970-01-01 UTC, no sign, no padding:
//
//   QLM4800TOKEN1767225600000
//   |- 12 chars -||- time ---|
//
// PREFIX is the preference "/upgrade/token_prefix", or, when that is empty,
// the prefix the build was given (CMake cache variable QLM_UPDATE_TOKEN_PREFIX).
// The plain text is encrypted with the service's RSA public key as
// QRSAEncryption describes and sent as Base64 text. The key is the file named
// by "/upgrade/public_key", or, when that is empty, the built-in resource
// ":/Resources/files/rsa_public_key.pem" (CMake cache variable
// QLM_UPDATE_PUBLIC_KEY). The service address is "/upgrade/service_url", or,
// when that is empty, url_api of the built-in OEM.ini ([oem] section).
//
// A key that cannot be read leaves the token empty; the query still goes out
// and the service refuses it, which the technician sees as its message.
#pragma once

#include "QueryNoSNSoftwareParam.h"
#include "SoftwareData.h"

#include <QList>
#include <QString>

#include <optional>

class UpdateToken {
public:
    static constexpr int kUserId = 100000;
    static constexpr char kProductName[] = "QLM4800";
    // How long the whole query may take, answer included.
    static constexpr int kQueryTimeoutMs = 120000;
    static constexpr char kBuiltInPublicKey[] = ":/Resources/files/rsa_public_key.pem";
    static constexpr char kOemFile[] = ":/Resources/files/OEM.ini";

    static QString BuiltInPrefix();
    static QString Prefix();
    static QString PublicKeyPath();
    static QString ServiceUrl();

    // PREFIX + the time.
    static QString PlainText(qint64 msSinceEpoch);
    // The encrypted token as Base64 text; empty when the key cannot be used.
    static QString Encrypted(qint64 msSinceEpoch);
    // The query's parameters with a token for that time.
    static QueryNoSNSoftwareParam QueryParams(qint64 msSinceEpoch);
};

// The package query as the upgrade page runs it on a pool thread: token and
// parameters for the current time, ProductAction with timeoutMs against
// UpdateToken::ServiceUrl(), and the outcome stored in Code::Instance() (the
// response when the exchange worked, else the status). The packages come back
// when the service accepted the request (code 1); std::nullopt otherwise, and
// the page then reads Code for what to show.
std::optional<QList<SoftwareData>> QueryProducts(int timeoutMs = UpdateToken::kQueryTimeoutMs);
