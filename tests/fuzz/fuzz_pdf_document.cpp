// Fuzzes opening a PDF file through the viewer's MuPDF wrapper: the bytes
// are written to a file (the wrapper opens by path, as the viewer does),
// opened, their pages counted, and the first page loaded and rendered at a
// small scale. Every input must come back as a result or a refusal: no
// crash, no hang, no image larger than the page at that scale.
#include "MuPdf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <unistd.h>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

constexpr float kScale = 0.25f;

// One scratch file per fuzzer process, removed when the process ends.
struct ScratchFile {
    ScratchFile()
        : path(QDir::temp().filePath(QStringLiteral("fuzz_pdf_document-%1.pdf").arg(qint64(getpid())))) {}
    ~ScratchFile() { QFile::remove(path); }
    const QString path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ScratchFile scratch;
    const QString& path = scratch.path;
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    QString error;
    std::unique_ptr<MuPDF::Document> document = MuPDF::Document::open(path, &error);
    if (document == nullptr) {
        Check(!error.isEmpty());
        return 0;
    }
    Check(document->numPages() >= 0);
    if (document->numPages() == 0) return 0;
    std::unique_ptr<MuPDF::Page> page = document->page(0);
    if (page == nullptr) return 0;
    Check(page->size().width() > 0 && page->size().height() > 0);
    const QImage image = page->renderImage(kScale, kScale);
    if (!image.isNull()) {
        Check(image.width() <= std::ceil(page->size().width() * kScale) + 2);
        Check(image.height() <= std::ceil(page->size().height() * kScale) + 2);
    }
    return 0;
}
