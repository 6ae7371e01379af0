// The vertical bar on the left of the home window: diagnosis, favourites and
// settings in the middle, upgrade and help at the bottom. A click on an entry
// emits its module type.
#pragma once

#include "ModuleType.h"

#include <QWidget>

class MenuButton;

class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    // Clicks the entry of module 2, 3, 5, 6 or 7 as the technician would; other values do nothing.
    void SelectModule(int type);
    MenuButton* Button(int type) const;
    // The module of an entry's object name ("DIAGNOSIS" -> 2); -1 for none.
    static int ModuleOfButton(const QString& objectName);

signals:
    void SignalButtonClicked(ModuleType type);

public slots:
    void OnFunctionButtonClick();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QList<MenuButton*> buttons_;
};
