// The host's translation: "./translations/<locale>.qm" under the application
// directory for the language and country stored in the preferences
// ("/setup/current_language_type", "/setup/current_country_type"; English,
// United States when absent), falling back to en_US.qm.
#pragma once

#include <QString>

// (Re)loads and installs the translation for the stored language; every
// widget gets a language-change event. Returns the result of installing it.
// Makes the application directory the current directory first.
bool LoadTranslation();

// The file the translator holds now; empty when nothing could be loaded.
QString LoadedTranslationFile();
