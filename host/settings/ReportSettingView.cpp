/*
 * Builds the service report page: a dark panel with a grid of captions and entries for shop name,
 * address, telephone and technician, a logo preview with choose and remove buttons, and a hint.
 * Texts load from preferences in cleaned form. OnSaveTexts saves them when a line entry finishes
 * editing, the address loses focus, the back button is used or the page hides; a value is written
 * only when it differs from the stored one. The logo goes through ShopLogo: OnChooseLogo stores a
 * chosen file and OnRemoveLogo deletes the stored copy. After either, ShowLogo re-reads the stored
 * file to refresh the preview and the remove button.
 */
#include "ReportSettingView.h"

#include "Dialog.h"
#include "MessageDialog.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ShopLogo.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// The rows of the panel, top to bottom.
enum Row { kShopNameRow, kAddressRow, kPhoneRow, kTechnicianRow, kLogoRow, kHintRow };
// Visible lines of the address box; longer text scrolls inside it.
constexpr int kAddressLines = 4;

// Preference keys are Latin-1 C strings; this wraps them as QString.
QString Key(const char* key) {
    return QString::fromLatin1(key);
}

// The folder of the last choice in this run.
QString& LastFolder() {
    // A function-local static, so it survives rebuilding the page but is empty again at each start
    // of the program.
    static QString folder;
    return folder;
}

// Where the file dialog opens: the last choice's folder, else the user's
// pictures, else the home folder (a folder that does not exist would end up
// as the file name).
QString StartFolder() {
    // The first candidate that is non-empty and an existing folder wins; before any choice, that
    // is the pictures folder if it exists.
    for (const QString& folder :
         {LastFolder(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
          QDir::homePath()}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    }
    // Reached only if all three candidates fail; the dialog is then given an empty start folder.
    return QString();
}

}  // namespace

ReportSettingView::ReportSettingView(QWidget* parent) : SettingSubView(parent) {
    setObjectName(QStringLiteral("ReportSettingView"));
    UIAdapter* ui = UIAdapter::instance();
    const int space10 = ui->LayoutSize(QStringLiteral("space_10"));
    const int space20 = ui->LayoutSize(QStringLiteral("space_20"));
    const int space30 = ui->LayoutSize(QStringLiteral("space_30"));
    const int space40 = ui->LayoutSize(QStringLiteral("space_40"));

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("ReportSettingView_Panel"));
    panel->setFixedWidth(ui->LayoutSize(QStringLiteral("btn_settings_width")));
    panel->setFont(ui->Font(QStringLiteral("font_size_20")));
    // The arguments fill %1 space_10, %2 space_30, %3 space_15, %4 space_5, %5 space_8 and %6
    // space_3; %5 is both the entries' vertical padding and the scroll bar's width.
    panel->setStyleSheet(
        QStringLiteral("QFrame#ReportSettingView_Panel{background:#19191C;border-radius:%1px;}"
                       "QLabel{background:transparent;color:white;}"
                       "QLabel#ReportSettingView_Hint{color:rgb(170,170,175);}"
                       "QLabel#ReportSettingView_Logo{background:white;color:rgb(120,120,122);"
                       "border-radius:%4px;}"
                       "QLineEdit,QPlainTextEdit{background:#101013;color:white;border:1px solid #3A3A3E;"
                       "border-radius:%4px;padding:%5px %3px;selection-background-color:#ED5931;}"
                       "QLineEdit:focus,QPlainTextEdit:focus{border:1px solid #ED5931;}"
                       "QPushButton{background:#29292C;color:white;border:none;border-radius:%1px;"
                       "padding:%1px %2px;}"
                       "QPushButton:hover{background:#39292C;}"
                       "QPushButton:pressed{background:#ED5931;}"
                       "QPushButton:disabled{color:rgb(120,120,122);background:rgb(43,43,43);}"
                       "QScrollBar:vertical{background:transparent;width:%5px;margin:0px;}"
                       "QScrollBar::handle:vertical{background:rgb(93,93,93);border-radius:%6px;}"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{border:none;height:0px;}"
                       "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}")
            .arg(space10)
            .arg(space30)
            .arg(ui->LayoutSize(QStringLiteral("space_15")))
            .arg(ui->LayoutSize(QStringLiteral("space_5")))
            .arg(ui->LayoutSize(QStringLiteral("space_8")))
            .arg(ui->LayoutSize(QStringLiteral("space_3"))));

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(space40, space30, space40, space30);
    grid->setHorizontalSpacing(space30);
    grid->setVerticalSpacing(space20);
    // Column 1 takes all extra width, so the entries fill the panel beside the captions.
    grid->setColumnStretch(1, 1);

    // Makes five captions, one each for the shop name row through the logo row, so that captions_
    // index equals row. The hint row gets none; RetranslateUi relies on this order.
    for (int row = kShopNameRow; row <= kLogoRow; ++row) captions_ << AddCaption(grid, row);
    shopName_ = AddLineEntry(grid, kShopNameRow, kShopNameMaxLength);
    shopName_->setObjectName(QStringLiteral("ReportSettingView_ShopName"));

    address_ = new QPlainTextEdit(panel);
    address_->setObjectName(QStringLiteral("ReportSettingView_Address"));
    // Tab moves focus to the next entry instead of inserting a tab character.
    address_->setTabChangesFocus(true);
    address_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    address_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    address_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QPlainTextEdit has no editingFinished, so eventFilter saves on its focus-out instead.
    address_->installEventFilter(this);
    // Four lines of text inside the border, the padding and the document's margin.
    address_->ensurePolished();
    // Height is 4 line spacings, plus the vertical padding and 1-pixel border on each side, plus
    // twice the document margin, plus 2; for example, 24, 8 and 4 give 96 + 18 + 8 + 2 = 124.
    address_->setFixedHeight(QFontMetrics(address_->font()).lineSpacing() * kAddressLines +
                             2 * (ui->LayoutSize(QStringLiteral("space_8")) + 1) +
                             2 * qCeil(address_->document()->documentMargin()) + 2);
    // Each change is checked against kAddressMaxLength by OnAddressChanged.
    connect(address_, &QPlainTextEdit::textChanged, this, &ReportSettingView::OnAddressChanged);
    grid->addWidget(address_, kAddressRow, 1);

    phone_ = AddLineEntry(grid, kPhoneRow, kPhoneMaxLength);
    phone_->setObjectName(QStringLiteral("ReportSettingView_Phone"));
    technician_ = AddLineEntry(grid, kTechnicianRow, kTechnicianMaxLength);
    technician_->setObjectName(QStringLiteral("ReportSettingView_Technician"));

    // The preview keeps the stored picture's 2:1 bounds.
    const int previewHeight =
        ui->LayoutSize(QStringLiteral("btn_settings_height")) + ui->LayoutSize(QStringLiteral("space_40"));
    logoPreview_ = new QLabel(panel);
    logoPreview_->setObjectName(QStringLiteral("ReportSettingView_Logo"));
    logoPreview_->setFixedSize(2 * previewHeight, previewHeight);
    logoPreview_->setAlignment(Qt::AlignCenter);

    chooseLogo_ = new QPushButton(panel);
    chooseLogo_->setObjectName(QStringLiteral("ReportSettingView_ChooseLogo"));
    chooseLogo_->setCursor(Qt::PointingHandCursor);
    connect(chooseLogo_, &QPushButton::clicked, this, &ReportSettingView::OnChooseLogo);
    removeLogo_ = new QPushButton(panel);
    removeLogo_->setObjectName(QStringLiteral("ReportSettingView_RemoveLogo"));
    removeLogo_->setCursor(Qt::PointingHandCursor);
    connect(removeLogo_, &QPushButton::clicked, this, &ReportSettingView::OnRemoveLogo);

    auto* logoButtons = new QVBoxLayout;
    logoButtons->setSpacing(space20);
    logoButtons->addWidget(chooseLogo_);
    logoButtons->addWidget(removeLogo_);
    // The stretch keeps the two buttons at the top, beside the preview's upper part.
    logoButtons->addStretch(1);
    auto* logoRow = new QHBoxLayout;
    logoRow->setSpacing(space30);
    logoRow->addWidget(logoPreview_);
    logoRow->addLayout(logoButtons);
    logoRow->addStretch(1);
    grid->addLayout(logoRow, kLogoRow, 1);

    logoHint_ = new QLabel(panel);
    logoHint_->setObjectName(QStringLiteral("ReportSettingView_Hint"));
    logoHint_->setWordWrap(true);
    grid->addWidget(logoHint_, kHintRow, 1);

    AddContentSpacer(new QSpacerItem(0, space30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    AddContentWidget(panel, 0, Qt::AlignHCenter);
    AddContentStretch(1);

    using namespace PreferenceKeys;
    // Values are cleaned on load, so stray whitespace from a stored value is already tidied in the
    // entries.
    shopName_->setText(CleanLine(GetPreferenceString(Key(kReportShopName), QString())));
    address_->setPlainText(CleanLines(GetPreferenceString(Key(kReportShopAddress), QString())));
    phone_->setText(CleanLine(GetPreferenceString(Key(kReportShopPhone), QString())));
    technician_->setText(CleanLine(GetPreferenceString(Key(kReportTechnician), QString())));
    RetranslateUi();
}

QLabel* ReportSettingView::AddCaption(QGridLayout* grid, int row) {
    // The caption's parent is the panel that owns the grid.
    auto* caption = new QLabel(grid->parentWidget());
    // The address and the logo are taller than their captions: the caption
    // stands beside their first line.
    const bool tall = row == kAddressRow || row == kLogoRow;
    grid->addWidget(caption, row, 0, tall ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    if (tall)
        caption->setContentsMargins(0, UIAdapter::instance()->LayoutSize(QStringLiteral("space_8")), 0, 0);
    return caption;
}

QLineEdit* ReportSettingView::AddLineEntry(QGridLayout* grid, int row, int maxLength) {
    auto* entry = new QLineEdit(grid->parentWidget());
    // QLineEdit enforces the limit both when typing and in setText, which truncates longer text.
    entry->setMaxLength(maxLength);
    // editingFinished comes on Return or on focus loss; every line entry saves all texts.
    connect(entry, &QLineEdit::editingFinished, this, &ReportSettingView::OnSaveTexts);
    grid->addWidget(entry, row, 1);
    return entry;
}

QString ReportSettingView::CleanLine(const QString& text) {
    // Collapses every whitespace run, including tabs and newlines, to one space and trims the
    // ends: "  Joe \t Smith " becomes "Joe Smith".
    return text.simplified();
}

QString ReportSettingView::CleanLines(const QString& text) {
    QStringList lines;
    // Splitting on newlines and trimming each line also drops a trailing carriage return and any
    // blank lines: "Main St \r\n\n  Town" becomes "Main St\nTown".
    const QStringList raw = text.split(QLatin1Char('\n'));
    for (const QString& line : raw) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    return lines.join(QLatin1Char('\n'));
}

bool ReportSettingView::ShowsLogo() const {
    // True only while the preview holds a picture; ShowLogo clears the pixmap whenever it shows a
    // text instead.
    return !logoPreview_->pixmap(Qt::ReturnByValue).isNull();
}

void ReportSettingView::OnSaveTexts() {
    using namespace PreferenceKeys;
    // Comparing first avoids rewriting and tracing a preference whose value is unchanged.
    const auto store = [](const char* key, const QString& value) {
        if (GetPreferenceString(Key(key), QString()) == value) return;
        SetPreference(Key(key), value);
        QLM_TRACE(key, "=", value);
    };
    for (const auto& [entry, key] : {std::pair<QLineEdit*, const char*>{shopName_, kReportShopName},
                                     {phone_, kReportShopPhone},
                                     {technician_, kReportTechnician}}) {
        const QString value = CleanLine(entry->text());
        // The entry is rewritten only when cleaning changed it, which keeps the cursor in place
        // otherwise; setText does not emit editingFinished, so this does not re-enter.
        if (entry->text() != value) entry->setText(value);
        store(key, value);
    }
    const QString address = CleanLines(address_->toPlainText());
    // setPlainText fires textChanged; the cleaned text is never longer, so OnAddressChanged
    // returns without trimming.
    if (address_->toPlainText() != address) address_->setPlainText(address);
    store(kReportShopAddress, address);
}

void ReportSettingView::OnAddressChanged() {
    // Counts the characters beyond kAddressMaxLength after any edit.
    const int excess = address_->toPlainText().size() - kAddressMaxLength;
    if (excess <= 0) return;
    // The excess is what was just inserted before the cursor; text set as a
    // whole (the cursor then stands at its start) loses its end instead.
    QTextCursor cursor = address_->textCursor();
    const int end = cursor.position();
    // Removes the last inserted characters: with a limit of 200, 205 characters and the cursor at
    // 120, positions 115 to 120 are removed.
    if (end >= excess) {
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        // Keeps the first kAddressMaxLength characters: with 205 characters set and the cursor at
        // 0, positions 200 to the end are removed.
        cursor.setPosition(kAddressMaxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    // Removing the selection fires textChanged again, which now finds no excess; the view's cursor
    // lands where the text was cut.
    address_->setTextCursor(cursor);
}

void ReportSettingView::OnChooseLogo() {
    QFileDialog dialog(this, tr("Choose the shop's logo"), StartFolder());
    UIAdapter* ui = UIAdapter::instance();
    dialog.setObjectName(QStringLiteral("ReportSettingView_FileDialog"));
    dialog.setFont(ui->Font(QStringLiteral("font_size_18")));
    // A Qt-drawn dialog, so that the style sheet and font below apply to it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The filter only narrows the listing; ShopLogo::Store still checks the file's size and
    // content.
    dialog.setNameFilter(tr("Pictures (*.png *.jpg *.jpeg *.bmp)"));
    dialog.setStyleSheet(QStringLiteral("QFileDialog{background:#19191C;}"
                                        "QWidget{color:white;}"
                                        "QLineEdit,QComboBox,QListView,QTreeView{background:#101013;"
                                        "border:1px solid #3A3A3E;selection-background-color:#ED5931;}"
                                        "QHeaderView::section{background:#19191C;color:white;border:none;}"
                                        "QPushButton{background:#29292C;border:none;padding:%1px %2px;}"
                                        "QPushButton:hover{background:#39292C;}"
                                        "QPushButton:disabled{color:rgb(120,120,122);}"
                                        // The toolkit's tool icons are dark: a light button under them.
                                        "QToolButton{background:rgb(170,170,175);border:none;"
                                        "border-radius:%3px;}"
                                        "QToolButton:hover{background:white;}")
                             .arg(ui->LayoutSize(QStringLiteral("space_5")))
                             .arg(ui->LayoutSize(QStringLiteral("space_15")))
                             .arg(ui->LayoutSize(QStringLiteral("space_3"))));
    dialog.resize(ui->LayoutSize(QStringLiteral("content_width")),
                  ui->LayoutSize(QStringLiteral("vehicle_select_stack_height")));
    // Cancelling or choosing nothing changes neither the logo nor the remembered folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        QLM_TRACE("no file chosen");
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered even when storing the file then fails.
    LastFolder() = QFileInfo(path).absolutePath();
    const QString name = QFileInfo(path).fileName();
    // Every result other than Stored shows a refusal that names the file; ShowLogo runs in all
    // cases, so the preview reflects whatever is now stored.
    switch (ShopLogo::Store(path)) {
        case ShopLogo::Result::Stored:
            break;
        case ShopLogo::Result::TooLarge:
            Refuse(tr("%1 is larger than 5 MB. Please choose a smaller picture.").arg(name));
            break;
        case ShopLogo::Result::TooManyPixels:
            Refuse(tr("%1 has too many pixels. Please choose a smaller picture.").arg(name));
            break;
        case ShopLogo::Result::Unreadable:
            Refuse(tr("%1 is not a PNG, JPEG or BMP picture, or it is damaged.").arg(name));
            break;
        case ShopLogo::Result::NotSaved:
            Refuse(
                tr("The logo could not be saved as %1.").arg(QDir::toNativeSeparators(ShopLogo::CopyPath())));
            break;
    }
    ShowLogo();
}

void ReportSettingView::OnRemoveLogo() {
    const int answer = MessageDialog::ShowMessage(this, tr("Remove the shop's logo from the service report?"),
                                                  Dialog::kYes | Dialog::kNo);
    // Anything but Yes, including closing the dialog, keeps the logo.
    if (answer != Dialog::kYes) {
        QLM_TRACE("declined: answer=", answer);
        return;
    }
    // A failed removal is reported, and the preview is then refreshed from what ShopLogo still
    // reports.
    if (!ShopLogo::Remove()) {
        Refuse(
            tr("The logo file %1 could not be deleted.").arg(QDir::toNativeSeparators(ShopLogo::CopyPath())));
    }
    ShowLogo();
}

bool ReportSettingView::OnBackView() {
    // Saves the texts before leaving, and then returns true.
    OnSaveTexts();
    return true;
}

void ReportSettingView::RetranslateUi() {
    SetTitle(tr("Service report"));
    const QStringList captions = {tr("Shop name"), tr("Address"), tr("Telephone"), tr("Technician"),
                                  tr("Logo")};
    // Fills the five captions in the order of the Row enum.
    for (int row = 0; row < captions_.size(); ++row) captions_.at(row)->setText(captions.at(row));
    chooseLogo_->setText(tr("Choose…"));
    removeLogo_->setText(tr("Remove"));
    logoHint_->setText(
        tr("Printed at the top of every service report.\n"
           "Logo: a PNG, JPEG or BMP picture of at most 5 MB."));
    // The preview's "No logo" and "Logo file missing" texts are translated too, so it is redrawn
    // here.
    ShowLogo();
}

bool ReportSettingView::eventFilter(QObject* watched, QEvent* event) {
    // The base's result is returned, so the address box still gets every event, including this
    // focus-out.
    if (watched == address_ && event->type() == QEvent::FocusOut) OnSaveTexts();
    return SettingSubView::eventFilter(watched, event);
}

void ReportSettingView::hideEvent(QHideEvent* event) {
    // Another module chosen while the page is open hides it without a back.
    OnSaveTexts();
    // Saving happens before the base class handles the hide.
    SettingSubView::hideEvent(event);
}

void ReportSettingView::ShowLogo() {
    // An empty path means no logo is stored, which also disables the remove button.
    const QString path = ShopLogo::StoredPath();
    QImage image;
    if (!path.isEmpty()) {
        QFile file(path);
        ShopLogo::Result result = ShopLogo::Result::Unreadable;
        // A file larger than kMaxFileBytes is not read, so the preview then says the logo file is
        // missing.
        if (file.open(QIODevice::ReadOnly) && file.size() <= ShopLogo::kMaxFileBytes)
            image = ShopLogo::Read(&file, &result);
    }
    // Remove stays enabled whenever a path is stored, even an unreadable one, so a broken file can
    // still be deleted.
    removeLogo_->setEnabled(!path.isEmpty());
    if (image.isNull()) {
        logoPreview_->setPixmap(QPixmap());
        logoPreview_->setText(path.isEmpty() ? tr("No logo") : tr("Logo file missing"));
        return;
    }
    const int inset = UIAdapter::instance()->LayoutSize(QStringLiteral("space_10"));
    // The room is the preview minus an inset on each side: a 200 by 100 preview with an inset of
    // 10 leaves 180 by 80.
    const QSize room = logoPreview_->size() - QSize(2 * inset, 2 * inset);
    // Only shrinks, keeping the aspect ratio; a smaller picture is shown at its own size.
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    logoPreview_->setPixmap(QPixmap::fromImage(image));
}

void ReportSettingView::Refuse(const QString& reason) {
    QLM_TRACE(reason);
    // A single OK button; the reason was already traced above.
    MessageDialog::ShowMessage(this, reason, Dialog::kYes, {tr("OK")});
}
