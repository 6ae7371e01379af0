/*
 * Store applies the checks cheapest first. It opens the file and refuses it by byte count. Read
 * then sniffs the format, checks the size the header declares, decodes and scales. Only a non-null
 * image goes on to the PNG write and the preference. CopyPath is where Store writes, while
 * StoredPath is whatever the preferences currently hold.
 */
#include "ShopLogo.h"

#include "AppPaths.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "Trace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace {

constexpr char kCopyRelativePath[] = "/ShopLogo.png";
// Formats as the reader names them after looking at the content.
const QList<QByteArray> kAcceptedFormats = {"png", "jpeg", "bmp"};

QString LogoKey() {
    return QString::fromLatin1(PreferenceKeys::kReportShopLogo);
}

}  // namespace

QString ShopLogo::CopyPath() {
    return DataDir() + QLatin1String(kCopyRelativePath);
}

QString ShopLogo::StoredPath() {
    return GetPreferenceString(LogoKey(), QString());
}

QImage ShopLogo::Read(QIODevice* device, Result* result) {
    QImageReader reader(device);
    // The format comes from the bytes, so a PNG named ".jpg" still reads as "png". Auto-transform
    // turns JPEGs upright before the width and height are compared.
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    // The reader names formats in lower case, such as "jpeg". Anything else, including an empty
    // name for unknown content, is Unreadable.
    if (!kAcceptedFormats.contains(format)) {
        QLM_TRACE("not a PNG, JPEG or BMP picture: ", format);
        *result = Result::Unreadable;
        return QImage();
    }
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
        QLM_TRACE("no picture size in the header");
        *result = Result::Unreadable;
        return QImage();
    }
    // Widening to qint64 keeps the product from overflowing int. A declared 50000x50000 gives
    // 2.5e9, which is refused before any decoding.
    if (qint64(declared.width()) * declared.height() > kMaxPixels) {
        QLM_TRACE("picture too large: ", declared.width(), "x", declared.height());
        *result = Result::TooManyPixels;
        return QImage();
    }
    QImage image = reader.read();
    if (image.isNull()) {
        QLM_TRACE("picture not decoded: ", reader.errorString());
        *result = Result::Unreadable;
        return QImage();
    }
    // For example, 1200x300 fits to 600x150. 60000x10 fits to 600x0.1, which rounds to 0 and is
    // raised to 600x1.
    if (image.width() > kMaxWidth || image.height() > kMaxHeight) {
        // A very long, thin picture would scale to a height (or width) of 0.
        const QSize fitted =
            image.size().scaled(kMaxWidth, kMaxHeight, Qt::KeepAspectRatio).expandedTo({1, 1});
        // IgnoreAspectRatio because fitted already holds the ratio-kept size, or the one-pixel
        // clamp, which must not be scaled again.
        image = image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    *result = Result::Stored;
    return image;
}

ShopLogo::Result ShopLogo::Store(const QString& sourcePath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        QLM_TRACE("cannot open ", sourcePath, ": ", source.errorString());
        return Result::Unreadable;
    }
    // The size of the open file is checked before anything is decoded, so an oversized file never
    // reaches the reader.
    if (source.size() > kMaxFileBytes) {
        QLM_TRACE("file too large: ", sourcePath, " ", source.size());
        return Result::TooLarge;
    }
    Result result = Result::Unreadable;
    const QImage image = Read(&source, &result);
    // A null image means Read has already set result to the reason.
    if (image.isNull()) return result;

    const QString target = CopyPath();
    // QSaveFile writes a temporary file and commit replaces the old copy. A failure at any of the
    // three steps leaves the previous logo and its preference untouched.
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly) || !image.save(&copy, "PNG") || !copy.commit()) {
        QLM_TRACE("cannot write ", target, ": ", copy.errorString());
        return Result::NotSaved;
    }
    // The preference changes only after the new copy has been committed.
    SetPreference(LogoKey(), target);
    QLM_TRACE("logo ", sourcePath, " stored as ", target, " ", image.width(), "x", image.height());
    return Result::Stored;
}

bool ShopLogo::Remove() {
    // The preference is cleared first, so even a failed delete leaves no logo path behind.
    SetPreference(LogoKey(), QString());
    const QString copy = CopyPath();
    // A missing copy counts as removed.
    if (!QFileInfo::exists(copy)) return true;
    const bool removed = QFile::remove(copy);
    QLM_TRACE("remove ", copy, removed ? " done" : " failed");
    return removed;
}
