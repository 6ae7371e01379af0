// A narrow wrapper over the MuPDF library for the manual viewer: open a
// document from a file, count its pages, load a page, read its size in
// points and render it to a QImage at a horizontal and vertical scale.
//
// Threads. A MuPDF context may be used by one thread at a time, and a MuPDF
// document may be used by one thread at a time even when every thread has a
// context of its own (cloned contexts share the resource store, not the
// document). The viewer opens the document on the GUI thread and renders its
// pages on the render thread, so calls into one document have to be
// serialised whichever way the contexts are set up. We therefore give every
// Document one context of its own and one mutex, and every call into MuPDF
// for that document or its pages holds the mutex for the whole call. Cloning
// the context as well would buy nothing: the two threads still could not
// use the document at the same time. Two Documents share nothing, so they
// may be used from two threads at once. The GUI thread only calls in while
// opening (page count, size of the first page); Document keeps the page
// count, so later reads do not wait for a render in progress.
//
// Failures. Every MuPDF call runs inside fz_try/fz_catch: a missing,
// damaged or hostile file gives a null result and a readable error text,
// never a crash or a longjmp through C++ frames. MuPDF's own warnings and
// errors are not printed; the text of the last error is kept instead.
//
// Lifetime. A Page keeps its document's MuPDF state alive, so a Page that
// outlives its Document stays valid.
#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

namespace MuPDF {

namespace detail {
struct DocumentState;
struct PageState;
}  // namespace detail

class Page;

class Document {
public:
    // Opens the document at path; null on failure, with the reason in *error
    // when error is given.
    static std::unique_ptr<Document> open(const QString& path, QString* error = nullptr);

    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The colour the page is painted on before its contents (white at
    // opening). Only red, green and blue are used: rendered images have no alpha.
    void setBackgroundColor(int red, int green, int blue, int alpha = 255);
    QColor backgroundColor() const;

    // Page count read at opening.
    int numPages() const;
    // Page index (0-based); null when out of range or the page cannot be loaded.
    std::unique_ptr<Page> page(int index) const;
    // Text of the last failure of this document or its pages; empty if none.
    QString lastError() const;

private:
    explicit Document(std::shared_ptr<detail::DocumentState> state);
    std::shared_ptr<detail::DocumentState> state_;
};

class Page {
public:
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    int index() const { return index_; }
    // Page size in points (1/72 inch); the size read when the page was loaded.
    QSizeF size() const { return size_; }
    // The page at scaleX × scaleY pixels per point, on the document's
    // background colour, in QImage::Format_RGB888. A null image when the
    // scale is not positive, the image would exceed kMaxImagePixels or
    // rendering fails.
    QImage renderImage(float scaleX = 1.0f, float scaleY = 1.0f) const;

    // A damaged file can claim a page of any size; larger images are refused.
    static constexpr qint64 kMaxImagePixels = 64LL * 1024 * 1024;

private:
    friend class Document;
    Page(std::shared_ptr<detail::DocumentState> document, int index, void* page, QSizeF size);

    std::shared_ptr<detail::DocumentState> document_;
    int index_ = 0;
    void* page_ = nullptr;  // fz_page*, used only under the document's mutex
    QSizeF size_;
};

}  // namespace MuPDF
