// One package of the upgrade page: its name, "Version: V1.10" and
// "Size: 50MB".
#pragma once

#include "SoftwareData.h"

#include <QFrame>

class QLabel;

class UpgradeDetailWidget : public QFrame {
    Q_OBJECT
public:
    explicit UpgradeDetailWidget(const SoftwareData& package, QWidget* parent = nullptr);

    const SoftwareData& Package() const { return package_; }
    QString NameText() const;
    QString VersionText() const;
    QString SizeLabelText() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    SoftwareData package_;
    QLabel* name_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* size_ = nullptr;
};
