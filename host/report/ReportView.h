// The service report page: the report as it will print on the left, a white
// A4 sheet scaled to the page's height, and beside it the technician's
// column: the vehicle, the entry "VIN or licence plate" (the preview follows
// it), the buttons "Save PDF", "Print" and "Save CSV", and the list "Saved
// reports" of this vehicle, newest first. A saved report opens in the
// program's PDF viewer, pushed above this page.
//
// The page is given what the report is about as a ReportRequest: from the
// running diagnosis (RequestFromLog) or from a favourites card
// (RequestFromFavourite, which reads the card's stored activation record from
// the local database). A card without stored results still opens the page;
// the report then says that nothing was read.
//
// Files go to report::ReportsDir() ("Data/Reports/" of the application
// directory), named by the report's date, time and vehicle. A save that
// worked shows the toast "Report saved" and lists the file; one that failed
// says so in a message and lists nothing new.
#pragma once

#include "ServiceReport.h"
#include "StackView.h"

#include <QImage>
#include <QStringList>
#include <QTimer>

class CollectionInfo;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPrinter;
class QPushButton;
class QTextDocument;

// The sheet of the preview: the report document drawn as a white A4 page,
// as large as the widget's height allows, on the page's dark background.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);

    // Draws the document (laid out on an A4 page) anew.
    void SetDocument(QTextDocument* document);
    // The sheet as last drawn, at the widget's size; null before a document.
    const QImage& Sheet() const { return sheet_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Render();

    QTextDocument* document_ = nullptr;
    QImage sheet_;
};

class ReportView : public StackView {
    Q_OBJECT
public:
    static constexpr int kToastMs = 2000;
    // Typing in the VIN entry redraws the preview once this long after the last key.
    static constexpr int kPreviewDelayMs = 250;
    // The entry takes a VIN (17) or a plate with room to spare.
    static constexpr int kNoteMaxLength = 40;

    // The shop, units and time from the preferences; the vehicle, readings and
    // programmed sensors of the diagnosis.
    static report::ReportRequest RequestFromLog(const report::DiagnosisLog& log);
    // The same for a favourites card: the vehicle of the card, and the one
    // reading and the programmed sensors of its stored activation record, if
    // the local database holds one.
    static report::ReportRequest RequestFromFavourite(const CollectionInfo& vehicle);

    explicit ReportView(const report::ReportRequest& request, QWidget* parent = nullptr);

    QString Title() const;
    const report::ReportRequest& Request() const { return request_; }
    // The report as the preview shows it (the typed VIN included).
    const report::ServiceReport& Report() const { return sheet_; }
    // The text of the preview's document.
    QString PreviewText() const;
    ReportPreview* Preview() const { return preview_; }
    QLineEdit* NoteEdit() const { return noteEdit_; }
    QPushButton* SavePdfButton() const { return savePdfButton_; }
    QPushButton* PrintButton() const { return printButton_; }
    QPushButton* SaveCsvButton() const { return saveCsvButton_; }
    QListWidget* SavedList() const { return savedList_; }
    // The PDF files of the list, top to bottom.
    QStringList SavedPaths() const;
    // The list's text for a report file: its date and time ("2026-12-13 14:05:09"),
    // and the " (2)" of a second report of the same second.
    static QString SavedReportLabel(const QString& pdfPath);

signals:
    // A file was written (a PDF or a CSV).
    void SignalReportSaved(const QString& path);

public slots:
    // Write the report; false (and a message) when the file could not be written.
    bool OnSavePdf();
    bool OnSaveCsv();
    // The system's print dialog, then the report on the printer chosen.
    void OnPrint();
    // Paints the report on a printer already set up; false when it cannot.
    bool PrintTo(QPrinter* printer);
    // Opens a saved report in the PDF viewer above this page.
    void OnOpenSaved(QListWidgetItem* item);
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
    // The report from the request and the typed VIN, into the preview.
    void Rebuild();
    void ReloadSaved();
    bool Save(bool pdf);
    QString VehicleText() const;

    report::ReportRequest request_;
    report::ServiceReport sheet_;
    QTextDocument* document_ = nullptr;
    QImage layoutDevice_;  // the document's layout device (fonts at 96 dots per inch)
    QTimer previewTimer_;
    ReportPreview* preview_ = nullptr;
    QLabel* vehicleLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QLineEdit* noteEdit_ = nullptr;
    QPushButton* savePdfButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* saveCsvButton_ = nullptr;
    QLabel* savedHeading_ = nullptr;
    QListWidget* savedList_ = nullptr;
    QLabel* noSavedLabel_ = nullptr;
};
