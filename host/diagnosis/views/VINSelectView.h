// The VIN page of the vehicle selection: a caption, a large entry preset with
// the record's default value, and a bar of the record's buttons. The module
// has no VIN flow yet, so the page sends nothing.
#pragma once

#include "UIRecords.h"

#include <QWidget>

class QLabel;
class QLineEdit;

class VINSelectView : public QWidget {
    Q_OBJECT

public:
    explicit VINSelectView(const UIInputInfo& record, QWidget* parent = nullptr);

    void OnUpdateData(const UIInputInfo& record);
    QLineEdit* Entry() const { return entry_; }

private:
    QLabel* caption_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QWidget* bottomPanel_ = nullptr;
};
