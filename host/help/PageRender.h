// The render thread of the manual viewer: renders one page at a time and
// hands the image to the GUI thread by the queued signal pageReady.
//
// Requests. requestPage keeps one pending request; a request made while a
// page is being rendered replaces the pending one (not the page in
// progress), and the thread renders the pending request before it ends, so
// the last request made is always served. A request equal to the page in
// progress or to the pending one is dropped. The stored request is guarded
// by a mutex; the image crosses to the GUI thread as a copy in the signal.
//
// The document is shared with the page widget; MuPDF::Document serialises
// the calls of the two threads. The destructor stops the thread after the
// page in progress and waits for it.
#pragma once

#include "MuPdf.h"

#include <QImage>
#include <QMutex>
#include <QThread>

#include <memory>

class PageRender : public QThread {
    Q_OBJECT
public:
    explicit PageRender(QObject* parent = nullptr);
    ~PageRender() override;

    // Drops pending work, waits for the page in progress, then uses document.
    void setDocument(std::shared_ptr<MuPDF::Document> document);
    // Renders page at zoom pixels per point; starts the thread with priority
    // when it is not running.
    void requestPage(int page, qreal zoom, QThread::Priority priority = QThread::NormalPriority);

    // The page being rendered now; -1 when none is.
    int pageInProgress() const;
    // Pages rendered since construction (including failed ones).
    int renderedCount() const;

signals:
    // A null image when the page could not be rendered.
    void pageReady(int page, qreal zoom, QImage image);

protected:
    void run() override;

private:
    mutable QMutex mutex_;
    std::shared_ptr<MuPDF::Document> document_;
    bool pending_ = false;
    int page_ = 0;
    qreal zoom_ = 1.0;
    bool busy_ = false;
    int busyPage_ = -1;
    qreal busyZoom_ = 0.0;
    int renderedCount_ = 0;
};
