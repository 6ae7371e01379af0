// The user manual page of the help window: the title bar "User Manual" and
// the PDF viewer filling the page below it. The viewer is built each time
// the page is opened and goes with the page.
#pragma once

#include "StackView.h"

class PDFWidget;

class UserManualView : public StackView {
    Q_OBJECT
public:
    // The manual beside the application.
    static constexpr char kManualFile[] = "/QLM4800_User_Manual_V1.1.pdf";
    static QString ManualPath();

    // Shows path; the manual beside the application when path is empty.
    explicit UserManualView(QWidget* parent = nullptr, const QString& path = QString());

    PDFWidget* Viewer() const { return viewer_; }
    QString Title() const;

public slots:
    void RetranslateUi() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    PDFWidget* viewer_ = nullptr;
};
