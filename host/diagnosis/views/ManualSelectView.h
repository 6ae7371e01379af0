// A page of the vehicle selection: one step per item (make, model, year; or
// make and part number on the OE page), each a caption over a large button
// that shows the chosen value or "+" while nothing is chosen.
#pragma once

#include "UIRecords.h"

#include <QString>
#include <QWidget>

#include <cstdint>

class QHBoxLayout;
class QLabel;
class QPushButton;

class ManualSelectView : public QWidget {
    Q_OBJECT

public:
    explicit ManualSelectView(QWidget* parent = nullptr) : ManualSelectView(true, parent) {}

    // Builds the steps on the first call, refreshes them (found by item id) later.
    void OnUpdateData(const UISelectInfo& record);

    // A step's label as its button shows it: broken into two lines, "&" doubled.
    static QString StepButtonText(const QString& label);

    QPushButton* StepButton(int32_t id) const;
    QLabel* StepCaption(int32_t id) const;

signals:
    void SignalItemClicked(int32_t id);

protected:
    ManualSelectView(bool manualPage, QWidget* parent);

private:
    void UpdateButton(QPushButton* button, const UISelectItem& item);

    bool manualPage_ = true;
    QHBoxLayout* captionRow_ = nullptr;
    QHBoxLayout* buttonRow_ = nullptr;
};
