/*
 * Builds the language page: a fixed-size transparent scroll area holding a column of KSRadioButton
 * rows in one exclusive group. AddRows adds one row per recognised text file in the module's
 * folder; it runs once in the constructor, so files added later show up only in a newly built
 * page. A click goes to OnSettingLanguage, which refuses while an update or diagnosis runs and
 * otherwise asks for confirmation. On Yes it stores the language and country numbers, reloads the
 * translation, stops and restarts the diagnosis through SignalRouter, and retitles the page.
 * checked_ tracks the last accepted row, and Restore puts the check back on it whenever the change
 * does not happen.
 */
#include "LanguageSettingView.h"

#include "AppPaths.h"
#include "Dialog.h"
#include "KSRadioButton.h"
#include "MessageDialog.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "SettingTexts.h"
#include "SignalRouter.h"
#include "Trace.h"
#include "Translation.h"
#include "UIAdapter.h"

#include <QButtonGroup>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A text file name is a five-character locale name, a dot and an extension.
constexpr int kLocaleNameLength = 5;
// Names shorter than this are skipped before any parsing; for example, "a.txt" never gives a row.
constexpr int kShortestFileName = 8;

// %1 takes the file's locale name, so "en_US.cbf" shows the resource image en_US.png.
const QString kFlagStyle =
    QStringLiteral("background: transparent;border-image: url(:/Resources/LanguageIcon/%1.png)");

}  // namespace

LanguageSettingView::LanguageSettingView(QWidget* parent) : SettingSubView(parent) {
    UIAdapter* ui = UIAdapter::instance();
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);

    // Created without a parent; setWidget below hands it to the scroll area.
    auto* rows = new QWidget;
    rows->setObjectName(QStringLiteral("LanguageSettingView_Rows"));
    rows->setStyleSheet(QStringLiteral("QWidget#LanguageSettingView_Rows{background:transparent;}"));
    rowsLayout_ = new QVBoxLayout(rows);
    // As much room at the left as the scroll bar takes at the right: the rows
    // line up with those of the settings list.
    rowsLayout_->setContentsMargins(ui->LayoutSize(QStringLiteral("space_8")), 0, 0, 0);
    rowsLayout_->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("LanguageSettingView_ScrollArea"));
    scrollArea_->setFixedSize(ui->LayoutSize(QStringLiteral("setting_language_content_width")),
                              ui->LayoutSize(QStringLiteral("setting_content_height")));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the rows widget follow the viewport's width, so the rows stay centred.
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setStyleSheet(
        QStringLiteral("QScrollArea#LanguageSettingView_ScrollArea{background:transparent;}"
                       "QScrollArea#LanguageSettingView_ScrollArea > QWidget > QWidget"
                       "{background:transparent;}"));
    // The bar's width of space_8 equals the left margin of the rows, and %2 rounds both the bar
    // and its handle.
    scrollArea_->verticalScrollBar()->setStyleSheet(
        QStringLiteral(
            "QScrollBar:vertical{width:%1px;background:rgb(32,32,32);border:none;border-radius:%2px;}"
            "QScrollBar::handle:vertical{background:rgb(93,93,93);border-radius:%2px;}"
            "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{border:none;height:0px;}"
            "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}")
            .arg(ui->LayoutSize(QStringLiteral("space_8")))
            .arg(ui->LayoutSize(QStringLiteral("space_3"))));
    scrollArea_->setWidget(rows);

    AddContentSpacer(new QSpacerItem(0, ui->LayoutSize(QStringLiteral("space_50")), QSizePolicy::Minimum,
                                     QSizePolicy::Fixed));
    AddContentWidget(scrollArea_, 0, Qt::AlignHCenter);
    AddContentStretch(1);

    AddRows();
    connect(group_, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &LanguageSettingView::OnSettingLanguage);
    RetranslateUi();
}

QString LanguageSettingView::TextFolder() {
    // The application's root directory followed by a fixed relative path.
    return AppRootDir() + QStringLiteral("/Vehicles/TPMS/Res/Text/");
}

void LanguageSettingView::AddRows() {
    using namespace PreferenceKeys;
    // Stored as the integer values of QLocale's language and country enums, the same values
    // OnSettingLanguage writes.
    const int language = GetPreferenceInt(QString::fromLatin1(kCurrentLanguageType), kDefaultLanguageType);
    const int country = GetPreferenceInt(QString::fromLatin1(kCurrentCountryType), kDefaultCountryType);

    const QDir folder(TextFolder());
    // Without the folder the page gets no rows and no trailing stretch, and checked_ stays null.
    if (!folder.exists()) {
        QLM_TRACE("no language folder: ", folder.path());
        return;
    }
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        const QString fileName = file.fileName();
        QLM_TRACE("language file: ", fileName);
        if (fileName.size() < kShortestFileName) continue;
        const QString localeName = fileName.left(kLocaleNameLength);
        // The first five characters are parsed as a locale; the name is accepted only if it reads
        // back unchanged.
        const QLocale locale(localeName);
        // A stray file ("Thumbs.db") would give the "C" locale: a row without
        // a name that would store a language the module has no texts for.
        if (locale.name() != localeName) {
            QLM_TRACE("not a language file: ", fileName);
            continue;
        }
        // No parent is given here; adding the row to the layout reparents it to the rows widget.
        auto* row = new KSRadioButton(locale);
        row->SetText(SettingTexts::LanguageName(locale));
        row->SetIconStyleSheet(kFlagStyle.arg(localeName));
        // Added without an id, since rows are told apart by their locale, not by group ids.
        group_->addButton(row);
        rowsLayout_->addWidget(row, 0, Qt::AlignHCenter);
        buttons_.append(row);
        // Both language and country must match: with en_US stored, an en_GB row stays unchecked.
        if (locale.language() == language && locale.country() == country) {
            row->setChecked(true);
            checked_ = row;
        }
    }
    rowsLayout_->addStretch(1);
}

void LanguageSettingView::OnSettingLanguage(QAbstractButton* button) {
    auto* row = qobject_cast<KSRadioButton*>(button);
    // Clicking the row that is already checked does nothing, and no dialog appears.
    if (row == nullptr || row == checked_) return;
    using namespace PreferenceKeys;
    // Both flags default to false, so a missing preference never blocks the change.
    if (GetPreferenceBool(QString::fromLatin1(kInUpgrade), false)) {
        // The check goes back before the refusal dialog opens, so the old row shows as chosen
        // while the reason is read.
        Restore(row);
        Refuse(tr("Upgrading... You can't change language"));
        return;
    }
    if (GetPreferenceBool(QString::fromLatin1(kInDiagnosis), false)) {
        Restore(row);
        Refuse(tr("Diagnosis... You can't change language"));
        return;
    }
    const QLocale locale = row->Locale();
    // The question names the language in its own tongue, from QLocale::nativeLanguageName.
    const int answer = MessageDialog::ShowMessage(
        this, tr("Are you sure to change the language to %1?").arg(locale.nativeLanguageName()),
        Dialog::kYes | Dialog::kNo);
    if (answer != Dialog::kYes) {
        QLM_TRACE("declined: ", locale.name(), " answer=", answer);
        Restore(row);
        return;
    }
    // checked_ moves only after a Yes, so later refusals and declines restore to this row.
    checked_ = row;
    SetPreference(QString::fromLatin1(kCurrentLanguageType), static_cast<int>(locale.language()));
    SetPreference(QString::fromLatin1(kCurrentCountryType), static_cast<int>(locale.country()));
    QLM_TRACE("language: ", locale.name());
    LoadTranslation();
    // The module takes its language when it starts.
    emit SignalRouter::instance()->SignalStopDiagnose();
    // Stop comes before Start, so the module is restarted rather than started twice.
    emit SignalRouter::instance()->SignalStartDiagnose();
    // Sets the title again in the newly loaded language.
    RetranslateUi();
}

void LanguageSettingView::RetranslateUi() {
    SetTitle(tr("Language"));
}

void LanguageSettingView::Refuse(const QString& reason) {
    QLM_TRACE(reason);
    // Shows a single button, labelled OK in the current language.
    MessageDialog::ShowMessage(this, reason, Dialog::kYes, {tr("OK")});
}

void LanguageSettingView::Restore(QAbstractButton* clicked) {
    // Uses the helper shared with the choice pages, which takes the group, the accepted button and
    // the clicked one.
    RestoreCheck(group_, checked_, clicked);
}
