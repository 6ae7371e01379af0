/*
 * Reads the stored language and country and returns them as a locale, falling back to the defaults
 * when either value is out of range.
 */
#include "LocalePreference.h"

#include "PreferenceKeys.h"
#include "Preferences.h"

bool IsLocaleInRange(int language, int country) {
    // The language must come after QLocale::C, so C itself is rejected, while the country may be
    // AnyCountry.
    return language > QLocale::C && language <= QLocale::LastLanguage && country >= QLocale::AnyCountry &&
           country <= QLocale::LastCountry;
}

QLocale StoredLocale() {
    int language = GetPreferenceInt(QString::fromLatin1(PreferenceKeys::kCurrentLanguageType),
                                    PreferenceKeys::kDefaultLanguageType);
    int country = GetPreferenceInt(QString::fromLatin1(PreferenceKeys::kCurrentCountryType),
                                   PreferenceKeys::kDefaultCountryType);
    // One bad value resets both, so a stored pair is never mixed with a default.
    if (!IsLocaleInRange(language, country)) {
        language = PreferenceKeys::kDefaultLanguageType;
        country = PreferenceKeys::kDefaultCountryType;
    }
    return QLocale(static_cast<QLocale::Language>(language), static_cast<QLocale::Country>(country));
}
