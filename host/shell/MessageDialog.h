// A Dialog that shows one message in large white text, such as "Are you
// sure to close the application?", with the buttons it is given.
#pragma once

#include "Dialog.h"

class QLabel;

class MessageDialog : public Dialog {
    Q_OBJECT
public:
    explicit MessageDialog(const QString& text, QWidget* parent = nullptr);

    // Builds the dialog with SetButtons (buttonFlags, buttonTexts), runs it
    // modally and returns its result code (Dialog::kYes, kNo, kClose or 0).
    static int ShowMessage(QWidget* parent, const QString& text, int buttonFlags,
                           const QStringList& buttonTexts = QStringList());

    QString Text() const;

private:
    QLabel* label_ = nullptr;
};
