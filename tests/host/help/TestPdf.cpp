/*
 * Produces input files for tests: a PDF painted with a QPainter on a QPdfWriter, and a file of
 * pseudo-random bytes that is the same for a given seed and size. The writer is set up before
 * painting starts, so painter units equal points.
 */
#include "TestPdf.h"

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <random>

bool WriteTestPdf(const QString& path, int pageCount, const QSizeF& pageSizePoints, int extraDetail) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(pageSizePoints, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dpi one painter unit is one point, so the page rectangle can be built straight from
    // pageSizePoints.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRectF page(QPointF(0, 0), pageSizePoints);
    for (int i = 0; i < pageCount; ++i) {
        // The writer already holds the first page, so a new page is started only from the second
        // page on.
        if (i > 0) writer.newPage();
        painter.fillRect(page, QColor(230, 230, 230));
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(page.adjusted(1, 1, -1, -1));
        painter.fillRect(QRectF(10, 10, 20, 20), QColor(150, 0, 0));
        QFont font = painter.font();
        font.setPixelSize(int(pageSizePoints.height() / 4));
        painter.setFont(font);
        painter.drawText(page, Qt::AlignCenter, QString::number(i + 1));
        if (i == 0 && extraDetail > 0) {
            painter.setPen(QPen(QColor(0, 0, 120, 40), 0.3));
            for (int k = 0; k < extraDetail; ++k) {
                // t goes from 0 towards 1 without reaching it: extraDetail 4 gives 0, 0.25, 0.5
                // and 0.75.
                const qreal t = qreal(k) / extraDetail;
                painter.drawLine(QPointF(t * page.width(), 0),
                                 QPointF(page.width() * (1 - t), page.height()));
                painter.drawEllipse(QPointF(page.center()), t * page.width() / 2, t * page.height() / 2);
            }
        }
    }
    return painter.end();
}

bool WriteRandomBytes(const QString& path, int size, unsigned seed) {
    std::mt19937 random(seed);
    QByteArray bytes(size, '\0');
    for (char& byte : bytes) byte = char(random() & 0xff);
    QFile file(path);
    // False when the file cannot be opened or when fewer than size bytes were written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == size;
}
