// One package the update service offers: the PC application, a vehicle data
// set, a TPMS library or a device firmware image.
//
//   field       from the service   meaning
//   id          "id"               the package's number in the service
//   soft_id     "soft_id"          the package's kind key ("TPMSLIB", ...)
//   soft_name   "soft_name"        name shown to the technician
//   soft_type   "soft_type"        "APP", "SERVICE", ...
//   version     "version"          version text, such as "V1.10"
//   soft_url    "soft_url"         where the package file is fetched (HTTP or HTTPS)
//   soft_size   "soft_size"        the file's size in bytes
//   sha256      "sha256"           the file's SHA-256, 64 lowercase hex digits
//
// The host keeps its own state on the record while it works on the package:
// the local file path, a size (the archive's entry count while installing)
// and a status:
//   1 download started, 2 bytes arriving,
//   5 queued for installation, 6 installing, 7 installed, 8 failed,
//   9 failed for lack of disk space.
#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

class SoftwareData {
public:
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    const QString& getSoft_id() const { return softId_; }
    void setSoft_id(const QString& softId) { softId_ = softId; }
    const QString& getSoft_name() const { return softName_; }
    void setSoft_name(const QString& softName) { softName_ = softName; }
    const QString& getSoft_type() const { return softType_; }
    void setSoft_type(const QString& softType) { softType_ = softType; }
    const QString& getVersion() const { return version_; }
    void setVersion(const QString& version) { version_ = version; }
    const QString& getSoftUrl() const { return softUrl_; }
    void setSoftUrl(const QString& softUrl) { softUrl_ = softUrl; }
    qint64 getSoft_size() const { return softSize_; }
    void setSoft_size(qint64 softSize) { softSize_ = softSize; }
    const QString& getSha256() const { return sha256_; }
    void setSha256(const QString& sha256) { sha256_ = sha256; }

    const QString& getFilePath() const { return filePath_; }
    void setFilePath(const QString& filePath) { filePath_ = filePath; }
    int getSize() const { return size_; }
    void setSize(int size) { size_ = size; }
    int getStatus() const { return status_; }
    void setStatus(int status) { status_ = status; }

private:
    int id_ = 0;
    QString softId_;
    QString softName_;
    QString softType_;
    QString version_;
    QString softUrl_;
    qint64 softSize_ = 0;
    QString sha256_;
    QString filePath_;
    int size_ = 0;
    int status_ = 0;
};

Q_DECLARE_METATYPE(SoftwareData)
