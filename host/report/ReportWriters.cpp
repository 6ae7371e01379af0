// The writers of a service report: the CSV text, the HTML the PDF and the
// preview are laid out from, the painting on a paged device, and the folder
// the reports are kept in.
//
// CSV (RFC 4180): UTF-8 with a byte-order mark, CRLF after every record, a
// field in double quotes when it holds a comma, a double quote, CR or LF (a
// double quote inside doubled). The header record, then one record per wheel
// in the car's layout order, then one record per ID created by the tool
// (empty Wheel and reading fields, Method "Created"). Columns:
//   Date, Shop, Technician, Make, Model, Year, Sales area, OE part, VIN / plate,
//   Wheel, the reading: Sensor ID (HEX|DEC), Pressure (kPa|psi|bar),
//   Temperature (°C|°F), Battery, Frequency, Answered -- twice, each head
//   prefixed "Before " and "After ", when the report has two readings --
//   Programmed ID, Method.
// A value that is not available is an empty field.
#include "ReportWriters.h"

#include "AppPaths.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace report {

namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr char kCrLf[] = "\r\n";
// Shown by Cell, in grey, in place of any value that is empty.
const QString kEmDash = QStringLiteral("\u2014");

// The logo's box, in millimetres, and the CSS pixels of the HTML (96 per inch).
constexpr double kLogoWidthMm = 40.0;
constexpr double kLogoHeightMm = 20.0;
// 96 CSS pixels per 25.4 mm, about 3.78 per millimetre, so the 40 by 20 mm logo box comes to about
// 151 by 76 pixels.
constexpr double kCssPixelsPerMm = 96.0 / 25.4;
// Applied to all four sides of the A4 sheet by ReportPageLayout; PaintReport draws only inside
// these margins.
constexpr double kPageMarginMm = 15.0;
constexpr double kFontPoints = 9.0;
// PaintReport takes its page size from the device's logical DPI, so at this resolution the PDF's
// 180 mm wide text area is about 2126 pixels across.
constexpr int kPdfResolutionDpi = 300;
// Pages a report may take at most (it fits one; a long list of created IDs may not).
constexpr int kMaxPages = 20;
// Created IDs are laid out in rows of this many number and value pairs.
constexpr int kCreatedIdColumns = 4;
// " (2)" ... in a second where the name is taken.
constexpr int kMaxSameSecondReports = 999;

// ---- CSV ------------------------------------------------------------------

QByteArray CsvField(const QString& text) {
    // Converted to UTF-8 first, so the checks and the doubling work on the bytes written; for
    // example a"b,c becomes "a""b,c" with the quotes doubled before the whole field is wrapped.
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n')) {
        field.replace("\"", "\"\"");
        field = '"' + field + '"';
    }
    return field;
}

// Fields are joined by commas, each quoted only when needed, and the record always ends with CRLF;
// an empty list still gives a bare CRLF.
void AppendRecord(QByteArray& out, const QStringList& fields) {
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ',';
        out += CsvField(fields[i]);
    }
    out += kCrLf;
}

// The six fields of one reading, in the order of the file comment's column list.
QStringList ValueFields(const ServiceReport::Values& values) {
    return {values.sensorId, values.pressure,  values.temperature,
            values.battery,  values.frequency, values.answered};
}

// An index past the end gives an empty string, so a short header or vehicle list still yields an
// empty CSV field in that column.
QString FieldValue(const std::vector<ServiceReport::Field>& fields, int index) {
    return index < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(index)].value
                                                   : QString();
}

// ---- HTML -----------------------------------------------------------------

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A value, or the dash of a value that is not available.
QString Cell(const QString& value, bool flagged = false) {
    // An empty value is always the grey dash, even when flagged; a flagged value is bold with a
    // non-breaking space before the "!", so the mark cannot wrap away from the value.
    if (value.isEmpty()) return QStringLiteral("<span style=\"color:#777777\">%1</span>").arg(kEmDash);
    if (flagged) return QStringLiteral("<b>%1&nbsp;!</b>").arg(Escaped(value));
    return Escaped(value);
}

// The logo's size in CSS pixels, fitted into its box; empty when the file is not a picture.
QSize LogoSize(const QString& path) {
    // No path, a file the reader cannot size, or a zero-size picture all give an invalid QSize,
    // which makes ReportHtml leave the logo cell out.
    if (path.isEmpty()) return QSize();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return QSize();
    const QSizeF box(kLogoWidthMm * kCssPixelsPerMm, kLogoHeightMm * kCssPixelsPerMm);
    // Keeps the aspect ratio: a 400 by 100 picture in the 151.2 by 75.6 box becomes 151.2 by 37.8,
    // rounded to 151 by 38.
    const QSizeF fitted = QSizeF(size).scaled(box, Qt::KeepAspectRatio);
    // At least one pixel each way, so a very thin picture still gets a valid size and its cell.
    return QSize(std::max(1, qRound(fitted.width())), std::max(1, qRound(fitted.height())));
}

// A column head on two lines at most: its last space breaks the line, nothing else does.
QString Head(const QString& label) {
    // Only the last space breaks: "Sensor ID (HEX)" becomes "Sensor ID" over "(HEX)"; a space at
    // position 0 does not count, so such a label stays on one line.
    const int space = label.lastIndexOf(QLatin1Char(' '));
    const QString html =
        space > 0 ? Escaped(label.left(space)) + QStringLiteral("<br>") + Escaped(label.mid(space + 1))
                  : Escaped(label);
    // nowrap stops the browser-style wrapping, leaving the inserted br as the only line break.
    return QStringLiteral("<th style=\"white-space:nowrap\">") + html + QStringLiteral("</th>");
}

QString ValueCells(const ServiceReport::Values& values) {
    QString html;
    // The pressure cell is flagged by pressureAlarm and the battery cell by batteryLow; the cell
    // order is the one the heads take from valueLabels.
    const QString cells[] = {Cell(values.sensorId),    Cell(values.pressure, values.pressureAlarm),
                             Cell(values.temperature), Cell(values.battery, values.batteryLow),
                             Cell(values.frequency),   Cell(values.answered)};
    for (const QString& cell : cells)
        html += QStringLiteral("<td style=\"white-space:nowrap\">") + cell + QStringLiteral("</td>");
    return html;
}

// Decides whether ReportHtml adds the Programmed ID and Method columns at all.
bool AnyProgrammed(const ServiceReport& sheet) {
    return std::any_of(sheet.rows.begin(), sheet.rows.end(),
                       [](const ServiceReport::Row& row) { return !row.programmedId.isEmpty(); });
}

// The before reading counts only when the report has two readings; any flag adds the flaggedText
// note under the table.
bool AnyFlagged(const ServiceReport& sheet) {
    return std::any_of(sheet.rows.begin(), sheet.rows.end(), [&](const ServiceReport::Row& row) {
        return row.after.pressureAlarm || row.after.batteryLow ||
               (sheet.beforeAndAfter && (row.before.pressureAlarm || row.before.batteryLow));
    });
}

// The classes here are the ones ReportHtml sets: title, section, label, value, grid, shopname and
// small.
const char kStyle[] =
    "body { font-family: 'DejaVu Sans', 'WenQuanYi Micro Hei'; font-size: 9pt; color: #000000; }"
    "p.title { font-size: 16pt; font-weight: bold; margin-top: 14px; margin-bottom: 4px; }"
    "p.section { font-size: 11pt; font-weight: bold; margin-top: 16px; margin-bottom: 6px; }"
    "td.label { color: #555555; padding-right: 8px; }"
    "td.value { padding-right: 24px; }"
    "table.grid { border-collapse: collapse; border-color: #9a9a9a; }"
    "table.grid { font-size: 8pt; }"
    "table.grid th { background-color: #e6e6e6; font-weight: bold; text-align: left; }"
    "td.shopname { font-size: 14pt; font-weight: bold; }"
    "p.small { font-size: 7.5pt; color: #555555; }";

}  // namespace

QByteArray WriteCsv(const ServiceReport& sheet) {
    // The byte-order mark starts the output, before the header record.
    QByteArray out(kBom);
    QStringList head{QCoreApplication::translate("ServiceReport", "Date"),
                     QCoreApplication::translate("ServiceReport", "Shop"),
                     QCoreApplication::translate("ServiceReport", "Technician")};
    // The vehicle heads are padded with empty labels up to kVehicleFields, so the column count is
    // the same whatever the vehicle list holds.
    for (int i = 0; i < ServiceReport::kVehicleFields; ++i) {
        head << (i < static_cast<int>(sheet.vehicle.size()) ? sheet.vehicle[static_cast<std::size_t>(i)].label
                                                            : QString());
    }
    head << QCoreApplication::translate("ServiceReport", "Wheel");
    // With two readings, all "Before" heads come first and then all "After" heads, the same order
    // in which each record appends row.before and row.after.
    if (sheet.beforeAndAfter) {
        for (const QString& label : sheet.valueLabels)
            head << QCoreApplication::translate("ServiceReport", "Before %1").arg(label);
        for (const QString& label : sheet.valueLabels)
            head << QCoreApplication::translate("ServiceReport", "After %1").arg(label);
    } else {
        head << sheet.valueLabels;
    }
    head << QCoreApplication::translate("ServiceReport", "Programmed ID")
         << QCoreApplication::translate("ServiceReport", "Method");
    AppendRecord(out, head);

    // Date, shop, technician and the vehicle values are repeated at the start of every record,
    // wheel and created-ID records alike.
    QStringList common{FieldValue(sheet.header, ServiceReport::kDateField), sheet.shopName,
                       FieldValue(sheet.header, ServiceReport::kTechnicianField)};
    for (int i = 0; i < ServiceReport::kVehicleFields; ++i) common << FieldValue(sheet.vehicle, i);
    // How many empty reading fields a created-ID record needs to line up: six labels with two
    // readings give 12.
    const int valueCount = static_cast<int>(sheet.valueLabels.size()) * (sheet.beforeAndAfter ? 2 : 1);
    for (const ServiceReport::Row& row : sheet.rows) {
        // Each record starts from a copy of the shared fields.
        QStringList record = common;
        record << row.wheel;
        // The before values go in only with two readings; the after values always do.
        if (sheet.beforeAndAfter) record << ValueFields(row.before);
        record << ValueFields(row.after);
        record << row.programmedId << row.method;
        AppendRecord(out, record);
    }
    // A created ID has an empty wheel and empty readings; its value fills the Programmed ID column
    // and its label the Method column.
    for (const ServiceReport::Field& created : sheet.created) {
        QStringList record = common;
        record << QString();
        for (int i = 0; i < valueCount; ++i) record << QString();
        record << created.value << created.label;
        AppendRecord(out, record);
    }
    return out;
}

QString ReportHtml(const ServiceReport& sheet) {
    QString html;
    // The stylesheet is embedded in the head, so the document needs no outside file.
    html += QStringLiteral("<html><head><meta charset=\"utf-8\"><style>") + QLatin1String(kStyle) +
            QStringLiteral("</style></head><body>");

    // The shop, its logo, the date and the technician.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>");
    // The logo cell is written only when LogoSize found a picture; the cell is 16 pixels wider
    // than the image to leave a gap before the shop block.
    const QSize logo = LogoSize(sheet.logoPath);
    if (logo.isValid()) {
        html +=
            QStringLiteral("<td width=\"%1\" valign=\"top\"><img src=\"%2\" width=\"%3\" height=\"%4\"></td>")
                .arg(logo.width() + 16)
                .arg(QUrl::fromLocalFile(QFileInfo(sheet.logoPath).absoluteFilePath())
                         .toString()
                         .toHtmlEscaped())
                .arg(logo.width())
                .arg(logo.height());
    }
    html += QStringLiteral("<td valign=\"top\">");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    // The shop name row appears only when there is a name; each address line gets its own row
    // below it.
    if (!sheet.shopName.isEmpty()) {
        html += QStringLiteral("<tr><td class=\"shopname\">") + Escaped(sheet.shopName) +
                QStringLiteral("</td></tr>");
    }
    for (const QString& line : sheet.shopLines) {
        html += QStringLiteral("<tr><td>") + Escaped(line) + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table></td><td valign=\"top\" align=\"right\">");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    // Header fields sit in the right-hand block, labels right-aligned, a missing value shown as
    // the dash.
    for (const ServiceReport::Field& field : sheet.header) {
        html += QStringLiteral("<tr><td class=\"label\" align=\"right\">") + Escaped(field.label) +
                QStringLiteral("</td><td>") + Cell(field.value) + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table></td></tr></table>");
    html += QStringLiteral("<hr>");
    html += QStringLiteral("<p class=\"title\">") + Escaped(sheet.title) + QStringLiteral("</p>");

    // The vehicle, two fields a line; the OE part only where there is one.
    html += QStringLiteral("<p class=\"section\">") + Escaped(sheet.vehicleTitle) + QStringLiteral("</p>");
    // A filtered copy of the vehicle fields, kept in their order.
    std::vector<ServiceReport::Field> vehicle;
    for (int i = 0; i < static_cast<int>(sheet.vehicle.size()); ++i) {
        const ServiceReport::Field& field = sheet.vehicle[static_cast<std::size_t>(i)];
        // The OE part line is dropped when the report is not OE and the field is empty; a value
        // keeps it either way.
        if (i == ServiceReport::kOePartField && !sheet.oe && field.value.isEmpty()) continue;
        // In an OE report, empty model and year lines are dropped.
        if ((i == ServiceReport::kModelField || i == ServiceReport::kYearField) && sheet.oe &&
            field.value.isEmpty()) {
            continue;
        }
        vehicle.push_back(field);
    }
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    // Two fields a row, the last row holding one when the count is odd: five fields give rows of
    // 2, 2 and 1.
    for (std::size_t i = 0; i < vehicle.size(); i += 2) {
        html += QStringLiteral("<tr>");
        for (std::size_t k = i; k < i + 2 && k < vehicle.size(); ++k) {
            html += QStringLiteral("<td class=\"label\">") + Escaped(vehicle[k].label) +
                    QStringLiteral("</td><td class=\"value\">") + Cell(vehicle[k].value) +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    // The sensors: a line per wheel, two (before, after) with two readings.
    html += QStringLiteral("<p class=\"section\">") + Escaped(sheet.sensorsTitle) + QStringLiteral("</p>");
    // Without rows there is no table, only the no-reading text.
    if (sheet.rows.empty()) {
        html += QStringLiteral("<p>") + Escaped(sheet.noReadingText) + QStringLiteral("</p>");
    } else {
        // With rows, the no-reading text still goes above the table whenever it is set.
        if (!sheet.noReadingText.isEmpty()) {
            html += QStringLiteral("<p>") + Escaped(sheet.noReadingText) + QStringLiteral("</p>");
        }
        // The values never wrap; the heads wrap between their words.
        const bool programmedColumns = AnyProgrammed(sheet);
        html += QStringLiteral(
            "<table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\"><tr>");
        html += Head(sheet.wheelLabel);
        // The column naming the reading (before or after) appears only with two readings.
        if (sheet.beforeAndAfter) html += Head(sheet.readingLabel);
        for (const QString& label : sheet.valueLabels) html += Head(label);
        if (programmedColumns) html += Head(sheet.programmedIdLabel) + Head(sheet.methodLabel);
        html += QStringLiteral("</tr>");
        for (const ServiceReport::Row& row : sheet.rows) {
            // With two readings each wheel takes two table rows, and the wheel and programmed
            // cells span both.
            const QString span = sheet.beforeAndAfter ? QStringLiteral(" rowspan=\"2\"") : QString();
            // The programmed cells are added to the first of the two rows only; their rowspan
            // fills the second row, so that row holds fewer cells.
            const QString programmed = programmedColumns
                                           ? QStringLiteral(
                                                 "<td%1 style=\"white-space:nowrap\">%2</td>"
                                                 "<td%1 style=\"white-space:nowrap\">%3</td>")
                                                 .arg(span, Cell(row.programmedId), Cell(row.method))
                                           : QString();
            // The wheel name is bold and, like the values, never wraps.
            html += QStringLiteral("<tr><td%1 style=\"white-space:nowrap\"><b>%2</b></td>")
                        .arg(span, Escaped(row.wheel));
            if (sheet.beforeAndAfter) {
                html += QStringLiteral("<td>") + Escaped(sheet.beforeText) + QStringLiteral("</td>") +
                        ValueCells(row.before) + programmed + QStringLiteral("</tr><tr><td>") +
                        Escaped(sheet.afterText) + QStringLiteral("</td>") + ValueCells(row.after) +
                        QStringLiteral("</tr>");
            } else {
                // With one reading, the after values are the ones shown.
                html += ValueCells(row.after) + programmed + QStringLiteral("</tr>");
            }
        }
        html += QStringLiteral("</table>");
        // The note explaining the flags is added only when some shown value carries a flag.
        if (AnyFlagged(sheet)) {
            html +=
                QStringLiteral("<p class=\"small\">") + Escaped(sheet.flaggedText) + QStringLiteral("</p>");
        }
    }

    // IDs the tool created, not tied to a wheel.
    if (!sheet.created.empty()) {
        html +=
            QStringLiteral("<p class=\"section\">") + Escaped(sheet.createdTitle) + QStringLiteral("</p>");
        html += QStringLiteral("<table class=\"grid\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
        // Columns are capped by the count, so fewer than four IDs make one row without padding;
        // six IDs give a row of 4 and a row of 2 plus two empty pairs.
        const std::size_t columns = std::min<std::size_t>(kCreatedIdColumns, sheet.created.size());
        for (std::size_t i = 0; i < sheet.created.size(); i += columns) {
            html += QStringLiteral("<tr>");
            for (std::size_t k = i; k < i + columns; ++k) {
                if (k < sheet.created.size()) {
                    // Each ID is numbered from 1, counting on across rows.
                    html += QStringLiteral("<td align=\"right\" style=\"color:#555555\">%1</td><td>%2</td>")
                                .arg(k + 1)
                                .arg(Cell(sheet.created[k].value));
                } else {
                    html += QStringLiteral("<td></td><td></td>");
                }
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
    }

    // The signature, and what wrote the report.
    html += QStringLiteral(
        "<p style=\"margin-top:48px\"></p><table cellspacing=\"0\" cellpadding=\"0\" width=\"45%\">"
        "<tr><td style=\"border-bottom: 1px solid #000000\">&nbsp;</td></tr>"
        "<tr><td style=\"padding-top:4px; color:#555555\">");
    // The signature line is an empty cell with a bottom border, 45% of the width, with the label
    // under it.
    html += Escaped(sheet.signatureLabel) + QStringLiteral("</td></tr></table>");
    html += QStringLiteral("<p class=\"small\" style=\"margin-top:28px\">") + Escaped(sheet.footer) +
            QStringLiteral("</p>");
    html += QStringLiteral("</body></html>");
    return html;
}

QPageLayout ReportPageLayout() {
    // A4 portrait with 15 mm margins on every side, the layout WritePdf gives its writer.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                       QPageLayout::Millimeter);
}

void LayOutReport(QTextDocument* document, const ServiceReport& sheet, const QSizeF& pageSize) {
    // No document margin, so the page size passed in is the whole text area of a device page.
    document->setDocumentMargin(0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(kFontPoints);
    document->setDefaultFont(font);
    // The page first: the document is laid out once, when the text arrives.
    document->setPageSize(pageSize);
    document->setHtml(ReportHtml(sheet));
}

bool PaintReport(const ServiceReport& sheet, QPagedPaintDevice* device) {
    if (device == nullptr) return false;
    // The paint rect is the page inside its margins, in device pixels at the logical DPI.
    const int dpi = device->logicalDpiX();
    const QRect paintRect = device->pageLayout().paintRectPixels(dpi);
    // A zero DPI or an empty paint rect returns false before anything is painted.
    if (dpi <= 0 || paintRect.isEmpty()) return false;

    QTextDocument document;
    // The layout measures text on the device itself, so fonts match its resolution.
    document.documentLayout()->setPaintDevice(device);
    const QSizeF page(paintRect.width(), paintRect.height());
    // The document pages get the paint rect's size in device pixels, so each one maps onto exactly
    // one device page.
    LayOutReport(&document, sheet, page);

    QPainter painter;
    // When the painter cannot start, nothing is drawn and the result is false.
    if (!painter.begin(device)) return false;
    const int pages = std::min(document.pageCount(), kMaxPages);
    for (int i = 0; i < pages; ++i) {
        // A new page is started before every page but the first; if that fails the painter is
        // ended and false returned.
        if (i > 0 && !device->newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        // Shifting up by i page heights and clipping to that page's band draws page i at the top:
        // with a height of 3000 the second page shows document y 3000 to 6000.
        painter.translate(0, -page.height() * i);
        const QRectF clip(0, page.height() * i, page.width(), page.height());
        document.drawContents(&painter, clip);
        painter.restore();
    }
    // The result of ending the painter is the result of the whole paint.
    return painter.end();
}

bool WritePdf(const ServiceReport& sheet, const QString& path) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // paint leaves no partial PDF at the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    {
        // The writer lives only in this block, so it is gone before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolutionDpi);
        writer.setPageLayout(ReportPageLayout());
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("QLM4800"));
        if (!PaintReport(sheet, &writer)) {
            // Cancelling drops the temporary output; any file already at the path stays as it was.
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

QString ReportsDir() {
    return DataDir() + QStringLiteral("/Reports");
}

SavedReport SaveReport(const ServiceReport& sheet, const ReportRequest& request, const QString& dir, bool pdf,
                       bool csv) {
    SavedReport saved;
    QDir folder(dir);
    // When the folder cannot be created, both paths of the result stay empty.
    if (!folder.mkpath(QStringLiteral("."))) return saved;
    const QString base = ReportBaseName(request.when, request.vehicle);
    // A name is taken when either of its files exists, so that a report's
    // PDF and CSV keep the same name.
    QString name;
    // The loop stops at the first free name: with "base.pdf" and "base (2).csv" present, the
    // report is saved as "base (3)".
    for (int n = 1; n <= kMaxSameSecondReports && name.isEmpty(); ++n) {
        const QString candidate = n == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(n);
        if (!folder.exists(candidate + QStringLiteral(".pdf")) &&
            !folder.exists(candidate + QStringLiteral(".csv"))) {
            name = candidate;
        }
    }
    // All names up to kMaxSameSecondReports taken: nothing is written and both paths stay empty.
    if (name.isEmpty()) return saved;
    if (pdf) {
        const QString path = folder.absoluteFilePath(name + QStringLiteral(".pdf"));
        // A path is set only when its file was written; the PDF and CSV succeed or fail
        // independently, and a failed PDF does not stop the CSV.
        if (WritePdf(sheet, path)) saved.pdfPath = path;
    }
    if (csv) {
        const QString path = folder.absoluteFilePath(name + QStringLiteral(".csv"));
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            const QByteArray text = WriteCsv(sheet);
            // A short write or a failed commit leaves csvPath empty, and the uncommitted save file
            // is discarded.
            if (file.write(text) == text.size() && file.commit()) saved.csvPath = path;
        }
    }
    return saved;
}

QStringList ListReports(const QString& dir, const VehicleIdentity& vehicle) {
    // The name of a report of this vehicle at any time: the time, the
    // vehicle part of ReportBaseName, and the counter of a name taken twice.
    const QDateTime sample(QDate(2000, 1, 1), QTime(0, 0));
    // The sample time is cut off by the length of the "yyyyMMdd-HHmmss" stamp (15 characters),
    // leaving the part of the name that depends only on the vehicle, the same at any time.
    const QString vehiclePart =
        ReportBaseName(sample, vehicle).mid(sample.toString(QStringLiteral("yyyyMMdd-HHmmss")).size());
    // Matches a stamp of 8 digits, a dash and 6 digits, then this vehicle's part escaped
    // literally, an optional " (n)" of 1 to 4 digits, and ".pdf"; CSV files are never listed.
    const QRegularExpression pattern(QStringLiteral("^(\\d{8}-\\d{6})") +
                                     QRegularExpression::escape(vehiclePart) +
                                     QStringLiteral("(?: \\((\\d{1,4})\\))?\\.pdf$"));
    struct Found {
        QString stamp;
        int counter;
        QString path;
    };
    std::vector<Found> found;
    const QDir folder(dir);
    for (const QString& file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(file);
        if (!match.hasMatch()) continue;
        // A name without a counter counts as 1, so a second report of the same second sorts above
        // the first.
        found.push_back({match.captured(1), match.captured(2).isEmpty() ? 1 : match.captured(2).toInt(),
                         folder.absoluteFilePath(file)});
    }
    // The stamps have fixed-width digits, so string order is time order; newest first, and within
    // one second the higher counter first.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.stamp != b.stamp ? a.stamp > b.stamp : a.counter > b.counter;
    });
    QStringList paths;
    for (const Found& report : found) paths << report.path;
    return paths;
}

}  // namespace report
