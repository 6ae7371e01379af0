/*
 * Checks one archive entry name against the header's rules and builds its relative path, refusing
 * the name at the first rule it breaks.
 */
#include "ArchiveEntryName.h"

#include "UpdateStaging.h"

#include <QStringList>
#include <QTextCodec>

namespace {

bool DecodeUtf8(const QByteArray& bytes, QString& text) {
    QTextCodec* codec = QTextCodec::codecForMib(106);  // UTF-8
    if (codec == nullptr) return false;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // invalidChars counts malformed sequences and remainingChars a sequence cut off at the end;
    // either one refuses the name.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

bool OnlyDotsAndSpaces(const QString& component) {
    for (const QChar c : component) {
        if (c != QLatin1Char('.') && c != QLatin1Char(' ')) return false;
    }
    return true;
}

// Windows opens these as devices in any folder, with any extension.
bool IsWindowsDeviceName(const QString& component) {
    // Only the part before the first dot counts, trimmed and upper-cased: "com3.txt" gives "COM3"
    // and "con .log" gives "CON", both devices, while "COM0" is not one.
    const QString base = component.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList kPlainDevices = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                              QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (kPlainDevices.contains(base)) return true;
    return base.size() == 4 &&
           (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
}

}  // namespace

bool ArchiveEntryPath(const QByteArray& rawName, QString& relativePath, bool& isDirectory) {
    QString name;
    if (rawName.isEmpty() || !DecodeUtf8(rawName, name)) return false;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QLatin1Char(':')) return false;
    }
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))) return false;

    QStringList kept;
    const QStringList components =
        QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& component : components) {
        if (component.isEmpty() || component == QLatin1String(".")) continue;
        if (OnlyDotsAndSpaces(component) || IsWindowsDeviceName(component) ||
            UpdateStaging::IsOwnName(component)) {
            return false;
        }
        kept.append(component);
    }
    if (kept.isEmpty()) return false;
    relativePath = kept.join(QLatin1Char('/'));
    // For example, "a\.\b/" splits into "a", ".", "b" and "", keeps "a/b", and names a folder.
    isDirectory = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
    return true;
}
