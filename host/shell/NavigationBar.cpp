/*
 * Builds one MenuButton per row of kEntries, in row order, and places the first three between two
 * stretches and the rest at the bottom. Each button's clicked signal reaches
 * OnFunctionButtonClick, which maps the sender's object name back to a module type and emits it.
 * SelectModule takes the same path through click(). Tooltips come from RetranslateUi, at
 * construction and on each language change.
 */
#include "NavigationBar.h"

#include "MenuButton.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// One bar entry: its module, object name, icon paths and the two UIAdapter keys of its icon size.
// The order of kEntries fixes the order of buttons_, the places in the bar and the tooltip order.
struct Entry {
    ModuleType type;
    const char* objectName;
    const char* normalIcon;
    const char* checkedIcon;
    const char* widthKey;
    const char* heightKey;
};

// COLLECT, SETTINGS and HELP have square icons of the collection icon's width.
constexpr Entry kEntries[] = {
    {ModuleDiagnosis, "DIAGNOSIS", ":/Resources/tpms.png", ":/Resources/tpms_checked.png",
     "icon_navigationBar_tpms_width", "icon_navigationBar_tpms_height"},
    {ModuleCollection, "COLLECT", ":/Resources/collection.png", ":/Resources/collection_checked.png",
     "icon_navigationBar_collection_width", "icon_navigationBar_collection_width"},
    {ModuleSettings, "SETTINGS", ":/Resources/settings.png", ":/Resources/settings_checked.png",
     "icon_navigationBar_collection_width", "icon_navigationBar_collection_width"},
    {ModuleUpgrade, "UPGRADE", ":/Resources/update.png", ":/Resources/update_checked.png",
     "icon_navigationBar_upgrade_width", "icon_navigationBar_upgrade_height"},
    {ModuleHelp, "HELP", ":/Resources/help.png", ":/Resources/help_checked.png",
     "icon_navigationBar_collection_width", "icon_navigationBar_collection_width"},
};

}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget{background-color: #19191C; border: none; outline:none}"));
    UIAdapter* ui = UIAdapter::instance();
    auto* layout = new QVBoxLayout(this);
    // The padding sits above the first group and below the last entry.
    layout->setContentsMargins(0, ui->PaddingHor(), 0, ui->PaddingHor());
    layout->setSpacing(0);

    for (const Entry& entry : kEntries) {
        const QSize iconSize(ui->LayoutSize(QLatin1String(entry.widthKey)),
                             ui->LayoutSize(QLatin1String(entry.heightKey)));
        auto* button = new MenuButton(QLatin1String(entry.objectName), QLatin1String(entry.normalIcon),
                                      QLatin1String(entry.checkedIcon), iconSize, this);
        connect(button, &MenuButton::clicked, this, &NavigationBar::OnFunctionButtonClick);
        buttons_.append(button);
    }
    layout->addStretch();
    // The two equal stretches share the leftover height, so the first three entries sit centred
    // above the bottom group.
    for (int i = 0; i < 3; ++i) layout->addWidget(buttons_.at(i), 0, Qt::AlignCenter);
    layout->addStretch();
    for (int i = 3; i < buttons_.size(); ++i) layout->addWidget(buttons_.at(i), 0, Qt::AlignCenter);
    RetranslateUi();
}

void NavigationBar::SelectModule(int type) {
    if (MenuButton* button = Button(type)) button->click();
}

MenuButton* NavigationBar::Button(int type) const {
    for (int i = 0; i < buttons_.size(); ++i) {
        // Index i of buttons_ matches row i of kEntries because the constructor appends in that
        // order; type 5 gives the third button, and 4 gives null.
        if (kEntries[i].type == type) return buttons_.at(i);
    }
    return nullptr;
}

int NavigationBar::ModuleOfButton(const QString& objectName) {
    for (const Entry& entry : kEntries) {
        if (objectName == QLatin1String(entry.objectName)) return entry.type;
    }
    return -1;
}

void NavigationBar::OnFunctionButtonClick() {
    // When called directly, with no sender, the name is empty, ModuleOfButton gives -1 and nothing
    // is emitted.
    const QString name = sender() != nullptr ? sender()->objectName() : QString();
    QLM_TRACE("objectName: ", name);
    const int type = ModuleOfButton(name);
    if (type >= 0) emit SignalButtonClicked(static_cast<ModuleType>(type));
}

void NavigationBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QWidget::changeEvent(event);
}

void NavigationBar::RetranslateUi() {
    const QString tips[] = {tr("Diagnosis"), tr("Favorites"), tr("Settings"), tr("Upgrade"), tr("Help")};
    // tips holds five texts in kEntries order, one per button.
    for (int i = 0; i < buttons_.size(); ++i) buttons_.at(i)->setToolTip(tips[i]);
}
