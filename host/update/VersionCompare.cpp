#include "VersionCompare.h"

#include <QStringList>

namespace {

struct ParsedVersion {
    bool numbered = false;  // starts with a digit after the optional "V"
    QStringList parts;      // the numbers, leading zeros dropped ("007" -> "7", "0" -> "")
    QString suffix;         // what follows the numbers
    QString text;           // the trimmed text, for texts without numbers
};

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

ParsedVersion Parse(const QString& raw) {
    ParsedVersion version;
    version.text = raw.trimmed();
    const QString& text = version.text;
    int at = 0;
    if (at < text.size() && (text[at] == QLatin1Char('V') || text[at] == QLatin1Char('v'))) ++at;
    if (at >= text.size() || !IsDigit(text[at])) return version;

    version.numbered = true;
    for (;;) {
        const int start = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        int firstSignificant = start;
        while (firstSignificant < at && text[firstSignificant] == QLatin1Char('0')) ++firstSignificant;
        version.parts.append(text.mid(firstSignificant, at - firstSignificant));
        // A "." continues the numbers only when a digit follows it.
        if (at + 1 < text.size() && text[at] == QLatin1Char('.') && IsDigit(text[at + 1])) {
            ++at;
            continue;
        }
        break;
    }
    version.suffix = text.mid(at);
    return version;
}

// Two numbers without leading zeros: the longer is larger, else digit by digit.
int CompareNumbers(const QString& a, const QString& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

int CompareVersions(const QString& a, const QString& b) {
    const ParsedVersion left = Parse(a);
    const ParsedVersion right = Parse(b);
    if (!left.numbered || !right.numbered) {
        if (left.numbered != right.numbered) return left.numbered ? 1 : -1;
        return Sign(left.text.compare(right.text));
    }
    const int count = qMax(left.parts.size(), right.parts.size());
    for (int i = 0; i < count; ++i) {
        const QString leftPart = i < left.parts.size() ? left.parts[i] : QString();
        const QString rightPart = i < right.parts.size() ? right.parts[i] : QString();
        const int order = CompareNumbers(leftPart, rightPart);
        if (order != 0) return Sign(order);
    }
    return Sign(left.suffix.compare(right.suffix));
}
