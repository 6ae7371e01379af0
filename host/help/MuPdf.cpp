/*
 * Wraps the MuPDF C library for opening a document and rendering its pages to QImage.
 * Document::open makes a context and an open document, held in a DocumentState that Document and
 * each Page share through shared_ptr, so the context lives until the last of them is gone. One
 * mutex in that state serializes every call into the context and every access to its fields.
 * Failures inside MuPDF arrive through fz_try/fz_catch and are kept as text in lastError, or
 * returned through open's error argument, while the call returns an empty result.
 */
#include "MuPdf.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <cmath>
#include <cstring>

extern "C" {
#include <mupdf/fitz.h>
}

// Inside fz_try blocks only plain C values live: fz_throw leaves by longjmp,
// which must not skip a C++ destructor.

namespace MuPDF {
namespace detail {

// Dropped with the last Document or Page that shares it, which then frees the document and the
// context.
struct DocumentState {
    mutable QMutex mutex;
    fz_context* ctx = nullptr;
    fz_document* doc = nullptr;
    int pageCount = 0;
    // The background as MuPDF's RGB floats from 0 to 1, kept beside the QColor so that rendering
    // needs no conversion.
    float background[3] = {1.0f, 1.0f, 1.0f};
    QColor backgroundColor = Qt::white;
    QString lastError;

    ~DocumentState() {
        if (ctx == nullptr) return;
        fz_drop_document(ctx, doc);
        fz_drop_context(ctx);
    }
};

}  // namespace detail

namespace {

// MuPDF reports through these besides throwing; the caught message is kept instead.
void Quiet(void*, const char*) {}

QString CaughtMessage(fz_context* ctx) {
    return QString::fromUtf8(fz_caught_message(ctx));
}

}  // namespace

std::unique_ptr<Document> Document::open(const QString& path, QString* error) {
    // Stores the message when the caller asked for it and gives the empty result.
    auto fail = [error](const QString& text) {
        if (error != nullptr) *error = text;
        return std::unique_ptr<Document>();
    };
    // Made before the context, so that every failing return below frees what was created so far.
    auto state = std::make_shared<detail::DocumentState>();
    state->ctx = fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT);
    if (state->ctx == nullptr) return fail(QStringLiteral("cannot create a MuPDF context"));
    fz_context* ctx = state->ctx;
    fz_set_error_callback(ctx, Quiet, nullptr);
    fz_set_warning_callback(ctx, Quiet, nullptr);

    // Encoded the way the platform expects local file names.
    const QByteArray file = QFile::encodeName(path);
    fz_document* doc = nullptr;
    int pages = 0;
    bool ok = true;
    // fz_var keeps doc's value valid after a longjmp out of the try block.
    fz_var(doc);
    fz_try(ctx) {
        fz_register_document_handlers(ctx);
        doc = fz_open_document(ctx, file.constData());
        // A document needing a password is treated as failing to open, with the catch giving its
        // message.
        if (fz_needs_password(ctx, doc)) fz_throw(ctx, FZ_ERROR_GENERIC, "document needs a password");
        pages = fz_count_pages(ctx, doc);
    }
    fz_catch(ctx) {
        ok = false;
    }
    // Stored before the check, so a document opened before a later throw is still dropped with the
    // state.
    state->doc = doc;
    if (!ok) return fail(CaughtMessage(ctx));
    if (pages < 0) return fail(QStringLiteral("negative page count"));
    state->pageCount = pages;
    return std::unique_ptr<Document>(new Document(std::move(state)));
}

Document::Document(std::shared_ptr<detail::DocumentState> state) : state_(std::move(state)) {}

Document::~Document() = default;

void Document::setBackgroundColor(int red, int green, int blue, int alpha) {
    QMutexLocker lock(&state_->mutex);
    state_->backgroundColor = QColor(red, green, blue, alpha);
    // Only red, green and blue reach rendering; alpha is kept in the QColor alone.
    state_->background[0] = state_->backgroundColor.redF();
    state_->background[1] = state_->backgroundColor.greenF();
    state_->background[2] = state_->backgroundColor.blueF();
}

QColor Document::backgroundColor() const {
    QMutexLocker lock(&state_->mutex);
    return state_->backgroundColor;
}

int Document::numPages() const {
    QMutexLocker lock(&state_->mutex);
    return state_->pageCount;
}

QString Document::lastError() const {
    QMutexLocker lock(&state_->mutex);
    return state_->lastError;
}

// Each call loads a new page object; the returned Page owns it.
std::unique_ptr<Page> Document::page(int index) const {
    QMutexLocker lock(&state_->mutex);
    if (index < 0 || index >= state_->pageCount) {
        // lastError is only written on failure and is never cleared by a later success.
        state_->lastError = QStringLiteral("page %1 out of range").arg(index);
        return nullptr;
    }
    fz_context* ctx = state_->ctx;
    fz_page* page = nullptr;
    fz_rect bounds = fz_empty_rect;
    bool ok = true;
    fz_var(page);
    fz_try(ctx) {
        page = fz_load_page(ctx, state_->doc, index);
        bounds = fz_bound_page(ctx, page);
    }
    fz_catch(ctx) {
        ok = false;
    }
    if (!ok) {
        // Also reached when loading threw, in which case page may still be null.
        fz_drop_page(ctx, page);
        state_->lastError = CaughtMessage(ctx);
        return nullptr;
    }
    // Size in points from the page bounds. For example, bounds from (0, 0) to (612, 792) give 612
    // by 792.
    const double width = double(bounds.x1) - double(bounds.x0);
    const double height = double(bounds.y1) - double(bounds.y0);
    if (!std::isfinite(width) || !std::isfinite(height) || width <= 0 || height <= 0) {
        fz_drop_page(ctx, page);
        state_->lastError = QStringLiteral("page %1 has no area").arg(index);
        return nullptr;
    }
    return std::unique_ptr<Page>(new Page(state_, index, page, QSizeF(width, height)));
}

Page::Page(std::shared_ptr<detail::DocumentState> document, int index, void* page, QSizeF size)
    : document_(std::move(document)), index_(index), page_(page), size_(size) {}

Page::~Page() {
    QMutexLocker lock(&document_->mutex);
    // Locked because dropping the page uses the shared context.
    fz_drop_page(document_->ctx, static_cast<fz_page*>(page_));
}

QImage Page::renderImage(float scaleX, float scaleY) const {
    // Written as negated comparisons so that NaN scales are rejected too.
    if (!(scaleX > 0.0f) || !(scaleY > 0.0f) || !std::isfinite(scaleX) || !std::isfinite(scaleY))
        return QImage();
    // An estimate from rounded-up sizes, checked before any locking or allocation. For example,
    // 612 by 792 at scale 2 gives 1224 times 1584, or 1,938,816 pixels, against kMaxImagePixels.
    const double pixels = std::ceil(size_.width() * scaleX) * std::ceil(size_.height() * scaleY);
    if (pixels > double(kMaxImagePixels)) {
        QMutexLocker lock(&document_->mutex);
        document_->lastError = QStringLiteral("page %1 too large to render").arg(index_);
        return QImage();
    }

    QMutexLocker lock(&document_->mutex);
    fz_context* ctx = document_->ctx;
    fz_page* page = static_cast<fz_page*>(page_);
    const fz_matrix transform = fz_scale(scaleX, scaleY);
    fz_pixmap* pixmap = nullptr;
    fz_device* device = nullptr;
    float background[3];
    // Copied into a local C array so the try block uses only plain values.
    std::memcpy(background, document_->background, sizeof background);
    bool ok = true;
    fz_var(pixmap);
    fz_var(device);
    fz_try(ctx) {
        // The pixel box is the page bounds after scaling, rounded to whole pixels.
        const fz_irect box = fz_round_rect(fz_transform_rect(fz_bound_page(ctx, page), transform));
        // No alpha channel, so each pixel is three bytes, which the row copy below relies on.
        pixmap = fz_new_pixmap_with_bbox(ctx, fz_device_rgb(ctx), box, nullptr, 0);
        fz_fill_pixmap_with_color(ctx, pixmap, fz_device_rgb(ctx), background, fz_default_color_params);
        device = fz_new_draw_device(ctx, fz_identity, pixmap);
        fz_run_page(ctx, page, device, transform, nullptr);
        fz_close_device(ctx, device);
    }
    // The device is dropped on both the success and the failure path; the pixmap is dropped
    // separately.
    fz_always(ctx) {
        fz_drop_device(ctx, device);
    }
    fz_catch(ctx) {
        ok = false;
    }
    if (!ok) {
        fz_drop_pixmap(ctx, pixmap);
        document_->lastError = CaughtMessage(ctx);
        return QImage();
    }

    const int width = fz_pixmap_width(ctx, pixmap);
    const int height = fz_pixmap_height(ctx, pixmap);
    const int stride = fz_pixmap_stride(ctx, pixmap);
    const unsigned char* samples = fz_pixmap_samples(ctx, pixmap);
    // Rows are copied one by one because the pixmap's stride and QImage's aligned scanlines may
    // differ from width times three.
    QImage image(width, height, QImage::Format_RGB888);
    // A null image, as when allocation fails, is returned after the pixmap is dropped.
    if (!image.isNull()) {
        const int rowBytes = width * 3;
        for (int y = 0; y < height; ++y) {
            // The row offset is computed in 64 bits so that large pages do not overflow int.
            std::memcpy(image.scanLine(y), samples + qint64(y) * stride, size_t(rowBytes));
        }
    }
    fz_drop_pixmap(ctx, pixmap);
    return image;
}

}  // namespace MuPDF
