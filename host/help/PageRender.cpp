/*
 * Runs page rendering on its own thread from one stored request. requestPage stores or replaces
 * the request under mutex_ and starts the thread only when it is idle. run takes requests until
 * none is left, renders each outside the lock and emits the result.
 */
#include "PageRender.h"

#include <QMetaType>
#include <QMutexLocker>

PageRender::PageRender(QObject* parent) : QThread(parent) {
    // pageReady crosses threads by a queued connection, which needs QImage registered as a
    // metatype.
    qRegisterMetaType<QImage>("QImage");
}

PageRender::~PageRender() {
    {
        QMutexLocker lock(&mutex_);
        // run ends after the page in progress instead of taking another request.
        pending_ = false;
    }
    requestInterruption();
    wait();
}

void PageRender::setDocument(std::shared_ptr<MuPDF::Document> document) {
    {
        QMutexLocker lock(&mutex_);
        pending_ = false;
    }
    // After this returns, run has finished, so the old document is not in use while it is
    // replaced.
    wait();
    QMutexLocker lock(&mutex_);
    document_ = std::move(document);
}

void PageRender::requestPage(int page, qreal zoom, QThread::Priority priority) {
    {
        QMutexLocker lock(&mutex_);
        const bool sameAsBusy = busy_ && !pending_ && busyPage_ == page && qFuzzyCompare(busyZoom_, zoom);
        const bool sameAsPending = pending_ && page_ == page && qFuzzyCompare(zoom_, zoom);
        if (sameAsBusy || sameAsPending) return;
        page_ = page;
        zoom_ = zoom;
        pending_ = true;
        // The thread is still running until run() returns; it looks at
        // pending_ under this lock before returning, so no request is lost.
        if (busy_) return;
        // Set under the lock, so a second caller arriving before start() only stores its request.
        busy_ = true;
    }
    // A run() that has just cleared busy_ may not have returned yet.
    wait();
    start(priority);
}

int PageRender::pageInProgress() const {
    QMutexLocker lock(&mutex_);
    return busyPage_;
}

int PageRender::renderedCount() const {
    QMutexLocker lock(&mutex_);
    return renderedCount_;
}

void PageRender::run() {
    for (;;) {
        std::shared_ptr<MuPDF::Document> document;
        int page = 0;
        qreal zoom = 1.0;
        {
            QMutexLocker lock(&mutex_);
            if (!pending_ || isInterruptionRequested()) {
                busy_ = false;
                busyPage_ = -1;
                return;
            }
            pending_ = false;
            page = page_;
            zoom = zoom_;
            busyPage_ = page;
            busyZoom_ = zoom;
            // Holding this copy keeps the document alive even if setDocument replaces it during
            // the render.
            document = document_;
        }
        // Rendered outside the lock, so requestPage never waits for a page to finish.
        QImage image;
        if (document != nullptr) {
            if (std::unique_ptr<MuPDF::Page> loaded = document->page(page)) {
                image = loaded->renderImage(float(zoom), float(zoom));
            }
        }
        {
            QMutexLocker lock(&mutex_);
            ++renderedCount_;
            busyPage_ = -1;
        }
        emit pageReady(page, zoom, image);
    }
}
