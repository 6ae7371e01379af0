// The middle of the upgrade page: the packages to install side by side (or
// "All software is up to date"), a progress bar and a status line below.
// Until the first SetPackages the package area is blank.
#pragma once

#include "SoftwareData.h"

#include <QFrame>
#include <QList>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class UpgradeDetailWidget;

class UpgradeFrame : public QFrame {
    Q_OBJECT
public:
    explicit UpgradeFrame(QWidget* parent = nullptr);

    // Shows these packages, sorted by version; none: the empty text.
    void SetPackages(const QList<SoftwareData>& packages);
    QList<UpgradeDetailWidget*> Details() const { return details_; }
    QString EmptyText() const;
    bool ShowsEmptyText() const;
    QProgressBar* ProgressBar() const { return progress_; }
    QLabel* Label() const { return label_; }

public slots:
    void OnProgress(int percent);
    void OnLabel(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    QHBoxLayout* packagesLayout_ = nullptr;
    QLabel* empty_ = nullptr;
    QList<UpgradeDetailWidget*> details_;
    QProgressBar* progress_ = nullptr;
    QLabel* label_ = nullptr;
};
