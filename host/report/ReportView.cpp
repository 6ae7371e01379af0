/*
 * Builds the service report page: a fixed-size preview of the report sheet beside a column with
 * the vehicle, a note entry, save and print buttons, and the list of saved reports. ReportView
 * keeps a ReportRequest, builds a sheet from it, and lays that sheet out in a QTextDocument
 * measured against a 96 dpi image. ReportPreview paints that document into a cached image scaled
 * to fit itself. Typing in the note restarts a single-shot timer that rebuilds the sheet. Saving
 * and printing first rebuild if that timer is still pending, so their output matches the preview.
 */
#include "ReportView.h"

#include "CollectionInfo.h"
#include "Dialog.h"
#include "MessageDialog.h"
#include "ReportFileView.h"
#include "ReportWriters.h"
#include "Skin.h"
#include "Toast.h"
#include "Trace.h"
#include "UIAdapter.h"
#include "VehicleInfoTable.h"
#include "WindowController.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The preview lays the document out on a device of 96 dots per inch rather
// than the screen's, and scales the page to the sheet it draws.
constexpr qreal kPreviewDpi = 96.0;
constexpr qreal kMmPerInch = 25.4;

const QString kPanelBackground = QStringLiteral("#19191C");
const QString kAccent = QStringLiteral("#ED5931");

// "yyyyMMdd-HHmmss" at the start of a report file's name, and what follows
// the vehicle: " (2)" for the second report of one second.
const QRegularExpression kNameTime(QStringLiteral("^(\\d{8}-\\d{6})"));
// Anchored at the end, so only a bracketed number that closes the base name counts as the copy
// number.
const QRegularExpression kNameCopy(QStringLiteral(" \\((\\d+)\\)$"));

}  // namespace

// ---- preview ----------------------------------------------------------------------

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ReportPreview"));
    // The widget does not claim to paint every pixel, so Qt keeps the background under the margins
    // around the centred sheet.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Only the pointer is kept; the document belongs to ReportView, so it outlives the preview. Render
// redraws the image now, and update schedules the repaint.
void ReportPreview::SetDocument(QTextDocument* document) {
    document_ = document;
    Render();
    update();
}

// The sheet image depends on the widget's size, so each resize renders it again.
void ReportPreview::resizeEvent(QResizeEvent* event) {
    Render();
    QWidget::resizeEvent(event);
}

void ReportPreview::Render() {
    // With no document or an empty widget, the cached image is cleared and paintEvent draws
    // nothing.
    if (document_ == nullptr || width() <= 0 || height() <= 0) {
        sheet_ = QImage();
        return;
    }
    // The largest sheet the widget holds.
    const QPageLayout layout = report::ReportPageLayout();
    const int dpi = qRound(kPreviewDpi);
    // full is the whole page and paper is the printable area inside the margins, both in 96 dpi
    // pixels.
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paper = layout.paintRectPixels(dpi);
    const qreal pageWidth = full.width();
    const qreal pageHeight = full.height();
    // Uses the smaller ratio so the whole page fits. For a page of 794×1123 pixels in a 397×600
    // widget, scale = min(0.5, 0.534) = 0.5, which gives a 397×562 sheet.
    const qreal scale = qMin(width() / pageWidth, height() / pageHeight);
    const QSize size(qRound(pageWidth * scale), qRound(pageHeight * scale));
    const qreal ratio = devicePixelRatioF();
    // The image is allocated in device pixels so the sheet stays sharp on high-DPI screens.
    // Setting its pixel ratio lets the painter keep working in logical pixels.
    sheet_ = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    sheet_.setDevicePixelRatio(ratio);
    sheet_.fill(Qt::white);
    QPainter painter(&sheet_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The scale is applied first, so the translation below is in page pixels. It moves the origin
    // to the printable area's corner, which puts the content inside the margins.
    painter.scale(scale, scale);
    painter.translate(paper.topLeft());
    // The first page only: the report is laid out to fit on one.
    document_->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(paper.size())));
}

void ReportPreview::paintEvent(QPaintEvent*) {
    if (sheet_.isNull()) return;
    QPainter painter(this);
    // The cached image's size is in device pixels; dividing by its ratio gives the logical size
    // used to centre it.
    const QSizeF size = QSizeF(sheet_.size()) / sheet_.devicePixelRatioF();
    // Scale never exceeds the widget in either direction, so the origin is never negative.
    const QPointF origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    // A thin frame lifts the sheet off the dark page.
    painter.setPen(QColor(60, 60, 64));
    // The rectangle is grown by one pixel up and to the left, and its right and bottom edges fall
    // just past the image. The frame therefore surrounds the sheet rather than covering its first
    // row and column.
    painter.drawRect(QRectF(origin, size).adjusted(-1, -1, 0, 0));
    // Drawn after the frame so the sheet covers any overlap.
    painter.drawImage(origin, sheet_);
}

// ---- page ---------------------------------------------------------------------------

report::ReportRequest ReportView::RequestFromLog(const report::DiagnosisLog& log) {
    // The preferences supply the other fields; the log supplies the vehicle, every reading it
    // kept, and the programmed sensors.
    report::ReportRequest request = report::RequestFromPreferences();
    request.vehicle = log.Vehicle();
    request.readings = log.Readings();
    request.programmed = log.Programmed();
    return request;
}

report::ReportRequest ReportView::RequestFromFavourite(const CollectionInfo& vehicle) {
    report::ReportRequest request = report::RequestFromPreferences();
    request.vehicle.make = vehicle.Brand();
    request.vehicle.model = vehicle.Model();
    request.vehicle.year = vehicle.Year();
    // The stored area is passed through SalesAreaName, as the diagnosis log does with a stored
    // vehicle.
    request.vehicle.salesArea = report::SalesAreaName(vehicle.SellArea());
    const QString key = report::StoredRecordKey(vehicle.VisualId());
    // Without a key, the request carries only the favourite's vehicle, with no readings or
    // programmed sensors.
    if (key.isEmpty()) {
        QLM_TRACE("no stored record key for ", vehicle.VisualId());
        return request;
    }
    // The GUI thread's own connection: the module's thread opens its own under
    // the same name, so the two never share one.
    QString record;
    // The table is read synchronously, so record holds the stored text, or stays empty, once this
    // call returns.
    WithTable<VehicleInfoTable>(LocalDatabase::kVehicleConnection,
                                [&](VehicleInfoTable& table) { record = table.GetData(key); });
    report::Reading reading;
    std::vector<report::ProgrammedSensor> programmed;
    // An empty or unreadable record leaves the readings empty. A readable one gives exactly one
    // reading plus its programmed sensors.
    if (!record.isEmpty() && report::ReadStoredRecord(record, &reading, &programmed)) {
        request.readings.push_back(reading);
        request.programmed = programmed;
    }
    QLM_TRACE("key=", key, " stored=", !record.isEmpty(), " readings=", request.readings.size());
    return request;
}

ReportView::ReportView(const report::ReportRequest& request, QWidget* parent)
    : StackView(parent), request_(request) {
    setObjectName(QStringLiteral("ReportView"));
    SetTitleMode(0);
    // The document is a child of the view, which deletes it along with the view.
    document_ = new QTextDocument(this);
    // Lays the document out at 96 dots per inch on every screen.
    const int dotsPerMeter = qRound(kPreviewDpi / kMmPerInch * 1000.0);
    // QImage stores its resolution in dots per metre: 96 / 25.4 × 1000 = 3779.5…, rounded to 3780.
    // The 1×1 image therefore reports about 96 dpi to the document layout, whatever the screen.
    layoutDevice_ = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    layoutDevice_.setDotsPerMeterX(dotsPerMeter);
    layoutDevice_.setDotsPerMeterY(dotsPerMeter);
    document_->documentLayout()->setPaintDevice(&layoutDevice_);
    // Debounce: every keystroke restarts the timer, so Rebuild runs once, kPreviewDelayMs after
    // the last change.
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(kPreviewDelayMs);
    connect(&previewTimer_, &QTimer::timeout, this, &ReportView::Rebuild);
    // Order matters. BuildPage creates the labels, note entry, preview and list that
    // RetranslateUi, Rebuild and ReloadSaved all use.
    BuildPage();
    RetranslateUi();
    Rebuild();
    ReloadSaved();
}

void ReportView::BuildPage() {
    UIAdapter* ui = UIAdapter::instance();
    const int margin = ui->LayoutSize(QStringLiteral("space_30"));
    const int gap = ui->LayoutSize(QStringLiteral("space_40"));
    const int spacing = ui->LayoutSize(QStringLiteral("space_15"));
    const int radius = ui->LayoutSize(QStringLiteral("space_10"));
    const int fieldHeight = ui->LayoutSize(QStringLiteral("rbtn_vehicleSelect_height"));

    auto* body = new QHBoxLayout;
    body->setContentsMargins(margin, margin / 2, margin, margin / 2);
    body->setSpacing(gap);

    // The sheet takes the page's height less the title bar and the margins;
    // its width follows from A4.
    const int titleHeight = ui->LayoutSize(QStringLiteral("title_height"));
    // The parent's height is read once, at construction; without a parent the window's height is
    // used instead.
    const int pageHeight = parentWidget() != nullptr ? parentWidget()->height() : ui->WindowSize().height();
    // Kept at least 1 so the fixed size stays positive when the title and margins exceed the page.
    const int sheetHeight = qMax(1, pageHeight - titleHeight - margin);
    preview_ = new ReportPreview(this);
    const QSizeF a4 = report::ReportPageLayout().fullRect(QPageLayout::Millimeter).size();
    // The width follows the page's aspect ratio. For A4 (210×297 mm) and a 594-pixel sheet, the
    // width is 594 × 210 / 297 = 420.
    preview_->setFixedSize(qRound(sheetHeight * a4.width() / a4.height()), sheetHeight);
    body->addWidget(preview_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, spacing, 0, spacing);
    column->setSpacing(spacing);

    vehicleLabel_ = new QLabel(this);
    vehicleLabel_->setObjectName(QStringLiteral("ReportView_Vehicle"));
    vehicleLabel_->setFont(ui->Font(QStringLiteral("font_size_28")));
    vehicleLabel_->setStyleSheet(QStringLiteral("color:white;background:transparent;font-weight:bold;"));
    vehicleLabel_->setWordWrap(true);
    column->addWidget(vehicleLabel_);
    column->addSpacing(spacing);

    noteLabel_ = new QLabel(this);
    noteLabel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    noteLabel_->setStyleSheet(QStringLiteral("color:rgb(170,170,175);background:transparent;"));
    column->addWidget(noteLabel_);
    noteEdit_ = new QLineEdit(this);
    noteEdit_->setObjectName(QStringLiteral("ReportView_Note"));
    noteEdit_->setMaxLength(kNoteMaxLength);
    noteEdit_->setFont(ui->Font(QStringLiteral("font_size_20")));
    noteEdit_->setFixedHeight(fieldHeight);
    noteEdit_->setStyleSheet(
        QStringLiteral("QLineEdit#ReportView_Note{background:%1;color:white;border:1px solid rgb(60,60,64);"
                       "border-radius:%2px;padding-left:%3px;padding-right:%3px;}"
                       "QLineEdit#ReportView_Note:focus{border:1px solid %4;}")
            .arg(kPanelBackground)
            .arg(radius / 2)
            .arg(spacing)
            .arg(kAccent));
    connect(noteEdit_, &QLineEdit::textChanged, this, [this] { previewTimer_.start(); });
    column->addWidget(noteEdit_);
    column->addSpacing(spacing);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(spacing);
    const QString buttonStyle = QStringLiteral(
        "QPushButton{background:%1;color:white;border:none;border-radius:%2px;font-weight:bold;}"
        "QPushButton:hover{background:#29191C;}QPushButton:pressed{background:%3;}"
        "QPushButton:disabled{color:rgb(64,64,65);background:rgb(43,43,43);}");
    // Captures the locals by reference; it is only called inside BuildPage, while they still
    // exist.
    auto makeButton = [&](const char* name, const QString& background) {
        auto* button = new QPushButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFont(ui->Font(QStringLiteral("font_size_18")));
        button->setFixedHeight(fieldHeight);
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(buttonStyle.arg(background).arg(radius / 2).arg(kAccent));
        buttons->addWidget(button);
        return button;
    };
    // Saving the PDF is what the page is mostly for: it alone is in the accent colour.
    savePdfButton_ = makeButton("ReportView_SavePdf", kAccent);
    // The appended rules come after the shared ones, so they override the shared hover and pressed
    // colours for this button only.
    savePdfButton_->setStyleSheet(savePdfButton_->styleSheet() +
                                  QStringLiteral("QPushButton:hover{background:#F06A45;}"
                                                 "QPushButton:pressed{background:#C9461F;}"));
    printButton_ = makeButton("ReportView_Print", kPanelBackground);
    saveCsvButton_ = makeButton("ReportView_SaveCsv", kPanelBackground);
    connect(savePdfButton_, &QPushButton::clicked, this, &ReportView::OnSavePdf);
    connect(printButton_, &QPushButton::clicked, this, &ReportView::OnPrint);
    connect(saveCsvButton_, &QPushButton::clicked, this, &ReportView::OnSaveCsv);
    column->addLayout(buttons);
    column->addSpacing(spacing * 2);

    savedHeading_ = new QLabel(this);
    savedHeading_->setFont(ui->Font(QStringLiteral("font_size_22")));
    savedHeading_->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
    column->addWidget(savedHeading_);

    savedList_ = new QListWidget(this);
    savedList_->setObjectName(QStringLiteral("ReportView_Saved"));
    savedList_->setFont(ui->Font(QStringLiteral("font_size_20")));
    savedList_->setFocusPolicy(Qt::NoFocus);
    savedList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    savedList_->setCursor(Qt::PointingHandCursor);
    savedList_->setStyleSheet(
        QStringLiteral(
            "QListWidget#ReportView_Saved{background:%1;color:white;border:none;border-radius:%2px;"
            "padding:%3px;outline:none;}"
            "QListWidget#ReportView_Saved::item{padding:%4px %3px;border-radius:%2px;}"
            "QListWidget#ReportView_Saved::item:hover{background:#29191C;}"
            "QListWidget#ReportView_Saved::item:selected{background:%5;color:white;}")
            .arg(kPanelBackground)
            .arg(radius / 2)
            .arg(spacing / 2)
            .arg(spacing)
            .arg(kAccent));
    savedList_->verticalScrollBar()->setStyleSheet(ListScrollBarStyle());
    connect(savedList_, &QListWidget::itemClicked, this, &ReportView::OnOpenSaved);
    column->addWidget(savedList_, 1);

    noSavedLabel_ = new QLabel(this);
    noSavedLabel_->setFont(ui->Font(QStringLiteral("font_size_18")));
    noSavedLabel_->setStyleSheet(QStringLiteral("color:rgb(120,120,126);background:transparent;"));
    noSavedLabel_->setWordWrap(true);
    column->addWidget(noSavedLabel_);
    column->addStretch();

    body->addLayout(column, 1);
    AddContentLayout(body);
}

QString ReportView::Title() const {
    return tr("Service report");
}

QString ReportView::VehicleText() const {
    const report::VehicleIdentity& vehicle = request_.vehicle;
    QStringList parts;
    if (vehicle.oe) {
        parts << vehicle.make << vehicle.oePart;
    } else {
        parts << vehicle.make << vehicle.model << vehicle.year;
    }
    // Drops empty parts, so a missing model or year leaves no double space. An OE vehicle shows
    // its make and part; any other shows make, model and year.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

void ReportView::RetranslateUi() {
    vehicleLabel_->setText(VehicleText());
    // (The style sheet's text colour would paint a hint in the entry as white as a value.)
    noteLabel_->setText(tr("VIN or licence plate (optional)"));
    savePdfButton_->setText(tr("Save PDF"));
    printButton_->setText(tr("Print"));
    saveCsvButton_->setText(tr("Save CSV"));
    savedHeading_->setText(tr("Saved reports"));
    noSavedLabel_->setText(tr("No report of this vehicle has been saved yet."));
    // Only a visible page owns the title bar; showEvent sets the title when the page appears
    // later.
    if (isVisible() && Controller() != nullptr) Controller()->SetTitle(Title());
}

void ReportView::Rebuild() {
    // Stopped so a timeout already pending does not rebuild a second time.
    previewTimer_.stop();
    // The trimmed note is stored in the request, so the saved, printed and previewed sheets all
    // carry it.
    request_.vehicleNote = noteEdit_->text().trimmed();
    sheet_ = report::BuildReport(request_);
    // The layout width is the same printable area, at the same 96 dpi, that ReportPreview draws.
    // The preview therefore shows exactly the laid-out page.
    report::LayOutReport(document_, sheet_,
                         report::ReportPageLayout().paintRectPixels(qRound(kPreviewDpi)).size());
    preview_->SetDocument(document_);
}

QString ReportView::PreviewText() const {
    return document_->toPlainText();
}

QString ReportView::SavedReportLabel(const QString& pdfPath) {
    // completeBaseName strips only the last extension, so a name containing dots keeps them.
    const QString name = QFileInfo(pdfPath).completeBaseName();
    const QRegularExpressionMatch time = kNameTime.match(name);
    // A name that does not start with a parseable stamp, such as one with month 13, is shown as it
    // stands. Otherwise the label is the formatted stamp plus any " (n)" copy number.
    if (!time.hasMatch()) return name;
    const QDateTime when = QDateTime::fromString(time.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!when.isValid()) return name;
    QString label = when.toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
    const QRegularExpressionMatch copy = kNameCopy.match(name);
    if (copy.hasMatch()) label += QStringLiteral(" (%1)").arg(copy.captured(1));
    return label;
}

void ReportView::ReloadSaved() {
    savedList_->clear();
    // Only the reports that ListReports matches to this request's vehicle are listed, in the order
    // it returns them.
    const QStringList paths = report::ListReports(report::ReportsDir(), request_.vehicle);
    for (const QString& path : paths) {
        auto* item = new QListWidgetItem(SavedReportLabel(path), savedList_);
        // The full path is kept in UserRole; SavedPaths and OnOpenSaved read it back. The label is
        // only for display.
        item->setData(Qt::UserRole, path);
        item->setToolTip(QFileInfo(path).fileName());
    }
    // Exactly one of the list or the "nothing saved" note is shown.
    savedList_->setVisible(!paths.isEmpty());
    noSavedLabel_->setVisible(paths.isEmpty());
}

QStringList ReportView::SavedPaths() const {
    QStringList paths;
    for (int row = 0; row < savedList_->count(); ++row)
        paths << savedList_->item(row)->data(Qt::UserRole).toString();
    return paths;
}

bool ReportView::Save(bool pdf) {
    // What is saved is what the preview shows, the VIN typed a moment ago included.
    if (previewTimer_.isActive()) Rebuild();
    // Passes pdf and !pdf, so each call asks for exactly one format.
    const report::SavedReport saved = report::SaveReport(sheet_, request_, report::ReportsDir(), pdf, !pdf);
    const QString path = pdf ? saved.pdfPath : saved.csvPath;
    QLM_TRACE(pdf ? "pdf " : "csv ", path.isEmpty() ? QStringLiteral("failed") : path);
    // An empty path for the requested format means it was not written. The user is told where the
    // save was tried, and no signal is emitted.
    if (path.isEmpty()) {
        MessageDialog::ShowMessage(
            this,
            pdf ? tr("The report could not be saved as PDF in %1.").arg(report::ReportsDir())
                : tr("The report could not be saved as CSV in %1.").arg(report::ReportsDir()),
            Dialog::kYes);
        return false;
    }
    ShowToast(tr("Report saved"), kToastMs);
    // Lists the new file at once and tells listeners its path.
    ReloadSaved();
    emit SignalReportSaved(path);
    return true;
}

bool ReportView::OnSavePdf() {
    return Save(true);
}

bool ReportView::OnSaveCsv() {
    return Save(false);
}

void ReportView::OnPrint() {
    // Flushes any pending note edit before the dialog, so the sheet matches what the user saw.
    if (previewTimer_.isActive()) Rebuild();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(report::ReportPageLayout());
    printer.setDocName(report::ReportBaseName(request_.when, request_.vehicle));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print the service report"));
    // Cancelling the dialog prints nothing and shows no message.
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintTo(&printer)) {
        MessageDialog::ShowMessage(this, tr("The report could not be printed."), Dialog::kYes);
    }
}

bool ReportView::PrintTo(QPrinter* printer) {
    if (previewTimer_.isActive()) Rebuild();
    // A null printer gives false without calling PaintReport.
    const bool printed = printer != nullptr && report::PaintReport(sheet_, printer);
    QLM_TRACE("printed=", printed);
    return printed;
}

void ReportView::OnOpenSaved(QListWidgetItem* item) {
    if (item == nullptr || Controller() == nullptr) return;
    const QString path = item->data(Qt::UserRole).toString();
    QLM_TRACE("open ", path);
    // The controller is passed as the new page's parent only if it is a QWidget. Otherwise the
    // cast yields null, and ReportFileView sizes its viewer from its own size.
    Controller()->PushView(new ReportFileView(path, tr("Service report, %1").arg(item->text()),
                                              dynamic_cast<QWidget*>(Controller())));
}

void ReportView::showEvent(QShowEvent* event) {
    if (Controller() != nullptr) Controller()->SetTitle(Title());
    // A report saved from another page of the same vehicle meanwhile is listed.
    ReloadSaved();
    StackView::showEvent(event);
}

void ReportView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        // Besides relabelling the widgets, the sheet is rebuilt so the preview is generated again
        // after the language changes.
        Rebuild();
    }
    StackView::changeEvent(event);
}
