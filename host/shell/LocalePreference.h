// The language the technician chose, stored as the toolkit's numbers of a
// language and a country ("/setup/current_language_type",
// "/setup/current_country_type").
//
// The toolkit looks a locale up in its tables by these numbers without
// checking them, so a damaged preference file must never reach it: numbers
// that name no language (0 any, 1 "C", or past the last one) or no country
// count as not stored.
#pragma once

#include <QLocale>

// Whether the numbers name a real language and a country (0, any country, is one).
bool IsLocaleInRange(int language, int country);

// The stored locale; English (United States) when nothing usable is stored.
QLocale StoredLocale();
