/*
 * Builds the query's JSON body from the three stored fields; an unset token or product name is
 * sent as an empty string.
 */
#include "QueryNoSNSoftwareParam.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray QueryNoSNSoftwareParam::ToJson() const {
    QJsonObject object;
    object.insert(QStringLiteral("token"), token_);
    object.insert(QStringLiteral("user_id"), userId_);
    object.insert(QStringLiteral("product_name"), productName_);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
