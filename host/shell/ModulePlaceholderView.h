// The first page of a module whose window has not been built yet: the logo
// bar (so that the application can always be minimised and closed) and the
// module's title. The module's real page replaces it when it arrives.
#pragma once

#include "StackView.h"

class QLabel;

class ModulePlaceholderView : public StackView {
    Q_OBJECT
public:
    // title: the untranslated title, looked up in the "HomeWindow" context.
    ModulePlaceholderView(const char* title, QWidget* parent = nullptr);

    QString Title() const;

public slots:
    void RetranslateUi() override;

private:
    const char* title_;
    QLabel* titleLabel_ = nullptr;
};
