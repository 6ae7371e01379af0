/*
 * The constructor parses the file once and keeps only the top-level object. GetInt walks that
 * object on every call.
 */
#include "AppConfig.h"

#include "Trace.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

AppConfig::AppConfig(const QString& filePath) {
    QLM_TRACE("AppConfig::AppConfig");
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        // A read error, a parse error or a top-level array leaves root_ empty.
        if (!document.isNull() && error.error == QJsonParseError::NoError) root_ = document.object();
    }
    QLM_TRACE("AppConfig::AppConfig");
}

int AppConfig::GetInt(const QStringList& path) const {
    if (path.isEmpty()) return 0;
    QJsonObject level = root_;
    // Every key except the last must lead to an object. For {"layout_size", "content_width"} the
    // loop enters layout_size, then content_width is read.
    for (int i = 0; i + 1 < path.size(); ++i) {
        const QJsonValue next = level.value(path.at(i));
        if (!next.isObject()) return 0;
        level = next.toObject();
    }
    return level.value(path.last()).toInt(0);
}
