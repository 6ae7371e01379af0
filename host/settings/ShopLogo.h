// The shop's logo for the service report: the picture the technician chose,
// checked, made small and kept as a copy in the application folder, so that
// the report does not depend on where the original lies or whether it is
// still there.
//
// A chosen file is taken when
//   - it holds at most kMaxFileBytes bytes (checked before anything is read),
//   - its content (not its name) is a PNG, JPEG or BMP picture that the
//     toolkit's image reader can decode, of at most kMaxPixels pixels as its
//     header declares them (a small file can declare a huge picture),
// and is then turned upright (JPEG orientation), scaled down, keeping its
// aspect ratio, to fit kMaxWidth x kMaxHeight (never scaled up, never below
// one pixel in either direction) and written as PNG to
// "<data folder>/ShopLogo.png" (DataDir()) by a write that replaces the old
// copy only when the new one is complete. The preference /report/shop_logo
// then holds that file's path. A refused file changes neither the copy nor
// the preference.
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

class ShopLogo {
public:
    static constexpr qint64 kMaxFileBytes = 5 * 1024 * 1024;
    static constexpr int kMaxWidth = 600;
    static constexpr int kMaxHeight = 300;
    // 25 megapixels: a camera photo fits, a decoded picture stays near 100 MB.
    static constexpr qint64 kMaxPixels = 25'000'000;

    enum class Result {
        Stored,         // the copy is written and the preference set
        TooLarge,       // more than kMaxFileBytes bytes
        TooManyPixels,  // the header declares more than kMaxPixels pixels
        Unreadable,     // missing, not a PNG, JPEG or BMP picture, or damaged
        NotSaved,       // the copy could not be written
    };

    // DataDir() + "/ShopLogo.png".
    static QString CopyPath();
    // The stored logo's path from the preferences; empty when none is set.
    static QString StoredPath();

    // Decodes a picture from the device's bytes and scales it to fit; a null
    // image and the reason when the bytes are refused. Reads at most what the
    // decoder asks for; does not check the byte count (Store does).
    static QImage Read(QIODevice* device, Result* result);

    // Checks, scales and stores the file as the shop's logo.
    static Result Store(const QString& sourcePath);

    // Deletes the copy and clears the preference; false when the copy exists
    // but could not be deleted (the preference is cleared anyway).
    static bool Remove();
};
