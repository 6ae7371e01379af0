// The service's answer to the package query: a code, a message and the list of
// packages (the exchange is described in ProductAction.h).
//
// FromJson reads tolerantly: a member that is missing or of another type than
// described keeps its default (code 0, empty texts, size 0), unknown members
// are ignored, and a "data" element that is not an object is skipped. Only a
// text that is not a JSON object at all makes it fail. Numbers count only when
// they are whole and in range (a code in int, an id in int, a size from 0 to
// 2^53), so a fraction or a huge value never turns into a wrong number.
#pragma once

#include "SoftwareData.h"

#include <QByteArray>
#include <QList>
#include <QString>

class QuerySoftwareResponse {
public:
    // The service's codes; other numbers may come and mean a refusal too.
    enum ServiceCode { kAccepted = 1, kBadRequest = 2, kTokenRefused = 3 };

    int getCode() const { return code_; }
    void setCode(int code) { code_ = code; }
    const QString& getMessage() const { return message_; }
    void setMessage(const QString& message) { message_ = message; }
    const QList<SoftwareData>& getData() const { return data_; }
    void setData(const QList<SoftwareData>& data) { data_ = data; }

    // Replaces everything with what the JSON text says; false (and all
    // defaults) when the text is not a JSON object.
    bool FromJson(const QByteArray& json);

private:
    int code_ = 0;
    QString message_;
    QList<SoftwareData> data_;
};
