// The VIN page of the vehicle selection: a caption, a large entry preset with
// the record's default value, and a bar of the record's buttons (the lookup).
//
// A button of the bar, or Enter in the entry, asks for a lookup of the typed
// text; Enter stands for the first button, so that a barcode scanner, which
// types the VIN and then Enter, looks the vehicle up by itself. The text goes
// as typed: the module normalises and checks it.
#pragma once

#include "UIRecords.h"

#include <QList>
#include <QWidget>

#include <cstdint>

class QLabel;
class QLineEdit;
class PushButton;

class VINSelectView : public QWidget {
    Q_OBJECT

public:
    explicit VINSelectView(const UIInputInfo& record, QWidget* parent = nullptr);

    void OnUpdateData(const UIInputInfo& record);
    QLineEdit* Entry() const { return entry_; }
    QList<PushButton*> Buttons() const { return buttons_; }

signals:
    // A lookup button (its id) was pressed, or Enter in the entry, with the entry's text.
    void SignalLookUp(int32_t buttonId, const QString& text);

private slots:
    void OnButtonClicked();
    void OnReturnPressed();

private:
    QLabel* caption_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QWidget* bottomPanel_ = nullptr;
    QList<PushButton*> buttons_;
    // The default value shown last: a screen sent again with the same one
    // (the device plugged in, say) keeps what the technician is typing.
    QString shownDefault_;
};
