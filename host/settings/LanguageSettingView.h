// The language page: one row per language the vehicle module has texts for,
// the stored language's row checked.
//
// The rows come from the module's text folder
// "<application directory>/Vehicles/TPMS/Res/Text/", one text file per
// language named after its locale ("en_US.cbf"). Every regular file (no
// folders, no symbolic links, no recursion) whose name is longer than 7
// characters and begins with a locale name gives a row for the locale of its
// first five characters, labelled with SettingTexts::LanguageName and its
// flag, in listing order.
//
// Choosing another row is refused while an update or a diagnosis runs (the
// module is in use); else it is confirmed, the language and country numbers
// are stored, the host's translation reloaded and the diagnosis stopped and
// started again so that the module reads its texts in the new language.
// Whenever the change does not happen the previous row is checked again.
#pragma once

#include "SettingSubView.h"

class QAbstractButton;
class QButtonGroup;
class QScrollArea;
class QVBoxLayout;
class KSRadioButton;

class LanguageSettingView : public SettingSubView {
    Q_OBJECT
public:
    explicit LanguageSettingView(QWidget* parent = nullptr);

    // The module's text folder, with a trailing slash.
    static QString TextFolder();

    QList<KSRadioButton*> Buttons() const { return buttons_; }
    // The stored language's row; null when no row has it.
    QAbstractButton* CheckedButton() const { return checked_; }

public slots:
    void OnSettingLanguage(QAbstractButton* button);
    void RetranslateUi() override;

private:
    void AddRows();
    // Shows why the language cannot change now, with a single OK button.
    void Refuse(const QString& reason);
    // Puts the check back where it was before the click.
    void Restore(QAbstractButton* clicked);

    QScrollArea* scrollArea_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QList<KSRadioButton*> buttons_;
    QAbstractButton* checked_ = nullptr;
};
