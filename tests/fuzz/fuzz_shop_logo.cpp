// Fuzzes the reader of a chosen logo file (ShopLogo::Read) on arbitrary file
// bytes: only PNG, JPEG and BMP content is decoded, a picture declaring more
// than the pixel limit is refused before it is decoded, and what is taken is
// never larger than the report's logo box nor smaller than one pixel.
#include "ShopLogo.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

// The JPEG reader is a plugin, found through the application's library paths.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qInstallMessageHandler(Silent);
    static QCoreApplication* application = new QCoreApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ShopLogo::Result result = ShopLogo::Result::NotSaved;
    const QImage image = ShopLogo::Read(&buffer, &result);

    Check(result == ShopLogo::Result::Stored || result == ShopLogo::Result::Unreadable ||
          result == ShopLogo::Result::TooManyPixels);
    Check((result == ShopLogo::Result::Stored) == !image.isNull());
    if (!image.isNull()) {
        Check(image.width() >= 1 && image.width() <= ShopLogo::kMaxWidth);
        Check(image.height() >= 1 && image.height() <= ShopLogo::kMaxHeight);
    }
    return 0;
}
