// The two forms of a service report, and the folder they are kept in.
//
// The PDF is laid out by QTextDocument on A4 (one page for a car of up to six
// wheels) and painted on any paged device: a QPdfWriter for the file, the
// system printer (QPrinter) for paper. The CSV has one row per wheel and one
// column per value (RFC 4180, UTF-8 with a byte-order mark, CRLF line ends)
// so that spreadsheet programs open it as it is; an ID the tool created (not
// tied to a wheel) has a row of its own after the wheels, with the Wheel and
// reading fields empty, the ID under "Programmed ID" and "Created" as its
// Method. The column order is described in ReportWriters.cpp.
//
// Reports live in "Reports/" of the data folder (DataDir()), two files per
// report with the same name (ReportBaseName): "<name>.pdf" and "<name>.csv".
#pragma once

#include "ServiceReport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QPageLayout>
#include <QSizeF>

class QPagedPaintDevice;
class QTextDocument;

namespace report {

QByteArray WriteCsv(const ServiceReport& sheet);

// The report as the HTML the document is made of (also the page's preview).
QString ReportHtml(const ServiceReport& sheet);
// The report's page: A4 portrait with margins of 15 mm.
QPageLayout ReportPageLayout();
// Fills the document with the report, laid out in the report's font for a
// page whose printable area is pageSize (in the pixels of the document's
// paint device); the page preview and PaintReport share it.
void LayOutReport(QTextDocument* document, const ServiceReport& sheet, const QSizeF& pageSize);
// Lays the report out for the device's page and paints it; false when the
// device cannot be painted on.
bool PaintReport(const ServiceReport& sheet, QPagedPaintDevice* device);
// Writes an A4 PDF (15 mm margins); false (and no file left behind) when it
// cannot be written. Needs a QGuiApplication (the offscreen platform will do).
bool WritePdf(const ServiceReport& sheet, const QString& path);

// DataDir() + "/Reports".
QString ReportsDir();

struct SavedReport {
    QString pdfPath;  // empty when only the CSV was saved
    QString csvPath;  // empty when only the PDF was saved
};

// Writes "<dir>/<ReportBaseName>.pdf" and ".csv" (dir made when missing);
// a name already taken in that second gets " (2)", " (3)", ... Either path
// is empty in the result when its file could not be written.
SavedReport SaveReport(const ServiceReport& sheet, const ReportRequest& request, const QString& dir,
                       bool pdf = true, bool csv = true);

// The PDF files of a vehicle's reports in dir, newest first (by the time in
// their names).
QStringList ListReports(const QString& dir, const VehicleIdentity& vehicle);

}  // namespace report
