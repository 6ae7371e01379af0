// A saved service report opened from the report page: the title bar names it
// by its date and time, and the program's PDF viewer shows the file below.
#pragma once

#include "StackView.h"

class PDFWidget;

class ReportFileView : public StackView {
    Q_OBJECT
public:
    // title: what the title bar says (the saved list's text of the file).
    ReportFileView(const QString& pdfPath, const QString& title, QWidget* parent = nullptr);

    PDFWidget* Viewer() const { return viewer_; }
    QString Path() const { return path_; }
    QString Title() const { return title_; }

public slots:
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString path_;
    QString title_;
    PDFWidget* viewer_ = nullptr;
};
