// Typed access to the preference store "Preference.ini" in the data folder
// (DataDir(): "<application directory>/Data", or the user's data folder for a
// read-only installation; key names in PreferenceKeys.h).
//
// Every call opens the INI file anew and closes it before it returns, so a
// write is on disk when SetPreference returns and a reader on another call
// sees it. A missing or unreadable file reads as all defaults; booleans are
// stored as the texts true and false.
#pragma once

#include <QString>
#include <QVariant>

// Full path of the preference file.
QString PreferenceFilePath();

// The stored value converted to a boolean ("false", "0" and an empty text are
// false, other texts true), or the default when the key is absent.
bool GetPreferenceBool(const QString& key, bool defaultValue);

// The stored value if it converts to an integer; the default when the key is
// absent or holds something else (such as "abc").
int GetPreferenceInt(const QString& key, int defaultValue);

// The stored value as text, or the default when the key is absent.
QString GetPreferenceString(const QString& key, const QString& defaultValue);

// Stores a boolean, an integer or a text; failures are not reported.
void SetPreference(const QString& key, const QVariant& value);
