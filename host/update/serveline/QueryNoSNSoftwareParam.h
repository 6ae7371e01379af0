// The parameters of the package query for a tool without a serial number: the
// token, the user and the product. They go to the service as the JSON body of
// ProductAction::queryNoSerialNumberSoftware (the exchange is described in
// ProductAction.h).
#pragma once

#include <QByteArray>
#include <QString>

class QueryNoSNSoftwareParam {
public:
    const QString& getToken() const { return token_; }
    void setToken(const QString& token) { token_ = token; }
    int getUser_id() const { return userId_; }
    void setUser_id(int userId) { userId_ = userId; }
    const QString& getProduct_name() const { return productName_; }
    void setProduct_name(const QString& productName) { productName_ = productName; }

    // {"token": ..., "user_id": ..., "product_name": ...}, compact UTF-8.
    QByteArray ToJson() const;

private:
    QString token_;
    int userId_ = 0;
    QString productName_;
};
