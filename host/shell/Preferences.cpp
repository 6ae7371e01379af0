#include "Preferences.h"

#include "AppPaths.h"

#include <QSettings>

namespace {

// QSettings makes "/setup/pressure_unit" the key "pressure_unit" of "[setup]".
// Opened per call on purpose: the file stays closed between calls.
class PreferenceFile {
public:
    PreferenceFile() : settings_(PreferenceFilePath(), QSettings::IniFormat) {
        settings_.setIniCodec("UTF-8");
    }
    QSettings& operator*() { return settings_; }
    QSettings* operator->() { return &settings_; }

private:
    QSettings settings_;
};

}  // namespace

QString PreferenceFilePath() {
    return DataDir() + QStringLiteral("/Preference.ini");
}

bool GetPreferenceBool(const QString& key, bool defaultValue) {
    PreferenceFile file;
    if (!file->contains(key)) return defaultValue;
    return file->value(key).toBool();
}

int GetPreferenceInt(const QString& key, int defaultValue) {
    PreferenceFile file;
    if (!file->contains(key)) return defaultValue;
    // Through the text: a number too large for an int must fail, not wrap.
    bool ok = false;
    const int value = file->value(key).toString().toInt(&ok);
    return ok ? value : defaultValue;
}

QString GetPreferenceString(const QString& key, const QString& defaultValue) {
    PreferenceFile file;
    if (!file->contains(key)) return defaultValue;
    return file->value(key).toString();
}

void SetPreference(const QString& key, const QVariant& value) {
    PreferenceFile file;
    file->setValue(key, value);
    file->sync();
}
