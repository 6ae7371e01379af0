// PDF files for the viewer tests, written with QPdfWriter into a folder the
// test owns.
#pragma once

#include <QSizeF>
#include <QString>

// Writes pageCount pages of pageSizePoints (points) to path. Every page is
// light grey with a black frame, a dark red square of 20 x 20 points at
// (10, 10) and its number in large type. Extra detail draws a dense mesh of
// lines on the first page, which makes that page slow to render. True when written.
bool WriteTestPdf(const QString& path, int pageCount, const QSizeF& pageSizePoints, int extraDetail = 0);
// Writes size random bytes (fixed seed) to path.
bool WriteRandomBytes(const QString& path, int size, unsigned seed = 1);
