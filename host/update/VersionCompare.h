// Order of version texts, as the update service writes them ("V1.10",
// "V1.03.002") and as the version files hold them (the same text, often with
// a line end after it).
//
// A version text is read as:
//   - white space and line ends around it: ignored;
//   - one leading "V" or "v": ignored;
//   - numbers separated by ".": compared as numbers, part by part, the first
//     part first ("V1.10" is newer than "V1.9", "V1.02" equals "V1.2"); a
//     missing part counts as 0 ("V1.2" equals "V1.2.0"); numbers of any
//     length compare correctly;
//   - whatever follows the numbers (a suffix such as "-beta" or " build 17"):
//     compared as text, character by character, when the numbers are equal;
//     no suffix sorts before any suffix.
// A text that does not start with a digit after the "V" (an empty text, "N/A")
// is older than any version; two such texts compare as text.
#pragma once

#include <QString>

// Below zero when a is older than b, zero when they name the same version,
// above zero when a is newer.
int CompareVersions(const QString& a, const QString& b);
