// A read-only JSON table, such as the scaling table
// ":/Resources/Config/AppConfig.json":
//
//   { "layout_size": { "content_width": 960, ... },
//     "font_size":   { "font_size_12": 12, ... } }
//
// Values are whole pixels at the 1920x1080 design screen. A file that cannot
// be read or parsed leaves the table empty, and every lookup then gives 0.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class AppConfig {
public:
    explicit AppConfig(const QString& filePath);
    virtual ~AppConfig() = default;

    // Walks the keys, outermost first, and gives the integer reached; 0 when a
    // key is missing, a value on the way is not an object or the last value is
    // not a number.
    int GetInt(const QStringList& path) const;

private:
    QJsonObject root_;
};
