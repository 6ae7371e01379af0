#include "AboutSettingView.h"

#include "KSTableView.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "ProductInfoModel.h"
#include "UIAdapter.h"
#include "VersionFiles.h"

#include <QLabel>
#include <QLayoutItem>
#include <QSettings>

namespace {

// The model shown in the first row; it is a constant here, not a value read from the device.
constexpr char kProductModel[] = "QLM4800";
// A Qt resource file, read as INI by MakerName; the key below is the "name_oem" entry of its "oem"
// group.
constexpr char kOemFile[] = ":/Resources/files/OEM.ini";
constexpr char kOemNameKey[] = "oem/name_oem";

}  // namespace

AboutSettingView::AboutSettingView(QWidget* parent) : SettingSubView(parent) {
    UIAdapter* ui = UIAdapter::instance();
    // The table and the notice share this width so that they line up; OnSetting reads the same row
    // height key again.
    const int width = ui->LayoutSize(QStringLiteral("btn_settings_width"));
    const int rowHeight = ui->LayoutSize(QStringLiteral("btn_settings_height"));

    table_ = new KSTableView(this);
    table_->setObjectName(QStringLiteral("AboutSettingView_Table"));
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setFont(ui->Font(QStringLiteral("font_size_20")));
    // In the sheet, %1 is the table's corner radius and %2 the left padding of every cell.
    table_->setStyleSheet(
        QStringLiteral("QTableView#AboutSettingView_Table{background:#19191C;color:white;"
                       "border:none;border-radius:%1px;}"
                       "QTableView#AboutSettingView_Table::item{padding-left:%2px;border:none;}")
            .arg(ui->LayoutSize(QStringLiteral("space_10")))
            .arg(ui->LayoutSize(QStringLiteral("space_20"))));
    // The model is parented to the table, so the table's deletion takes it along.
    model_ = new ProductInfoModel(table_);
    model_->SetFont(table_->font());
    table_->setModel(model_);
    table_->setFixedWidth(width);
    // OnSetting reads this cap back as the upper bound of the table's fixed height.
    table_->setMaximumHeight(ui->LayoutSize(QStringLiteral("setting_content_height")));
    table_->SetRowHeight(rowHeight);

    legalNotice_ = new QLabel(this);
    legalNotice_->setFont(ui->Font(QStringLiteral("font_size_20")));
    legalNotice_->setAlignment(Qt::AlignCenter);
    legalNotice_->setWordWrap(true);
    legalNotice_->setFixedWidth(width);
    legalNotice_->setStyleSheet(QStringLiteral("background:transparent;color:rgb(170,170,175);"));

    // Content order, top to bottom: spacer, table, spacer, notice, and a stretch that keeps them
    // all at the top.
    AddContentSpacer(new QSpacerItem(0, ui->LayoutSize(QStringLiteral("space_50")), QSizePolicy::Minimum,
                                     QSizePolicy::Fixed));
    AddContentWidget(table_, 0, Qt::AlignHCenter);
    AddContentSpacer(new QSpacerItem(0, ui->LayoutSize(QStringLiteral("space_30")), QSizePolicy::Minimum,
                                     QSizePolicy::Fixed));
    AddContentWidget(legalNotice_, 0, Qt::AlignHCenter);
    AddContentStretch(1);

    // Fills the title, the notice and, through OnSetting, the table's rows.
    RetranslateUi();
}

QString AboutSettingView::MakerName() {
    return QSettings(QString::fromLatin1(kOemFile), QSettings::IniFormat)
        .value(QString::fromLatin1(kOemNameKey))
        .toString();
}

QString AboutSettingView::LegalNotice() const {
    return legalNotice_->text();
}

void AboutSettingView::OnSetting() {
    using namespace PreferenceKeys;
    // Firmware and boot versions default to an empty string while no value is stored, so their
    // rows then show no value.
    const QList<ProductInfoItem> items = {
        {tr("Product Model"), QString::fromLatin1(kProductModel)},
        {tr("App Version"), ReadAppVersion()},
        {tr("Vehicle Version"), ReadVehicleVersion()},
        {tr("Firmware Version"), GetPreferenceString(QString::fromLatin1(kFirmwareVersion), QString())},
        {tr("BOOT Version"), GetPreferenceString(QString::fromLatin1(kBootVersion), QString())},
        {tr("TPMS LIB Version"), ReadTpmsLibVersion()},
    };
    model_->SetRecords(items);  // resets the model
    // Splits the table's current width evenly between the caption and value columns.
    const int width = table_->width();
    table_->SetColumnWidthRatio({1, 1}, width, false);
    table_->SetRowHeight(UIAdapter::instance()->LayoutSize(QStringLiteral("btn_settings_height")));
    // Height is the row count times the row height, capped by the maximum: for example, 6 rows of
    // 60 pixels give 360 unless the cap is lower.
    table_->setFixedHeight(
        qMin(table_->maximumHeight(),
             items.size() * UIAdapter::instance()->LayoutSize(QStringLiteral("btn_settings_height"))));
}

void AboutSettingView::RetranslateUi() {
    SetTitle(tr("About"));
    // %1 is filled with MakerName's result.
    legalNotice_->setText(tr("Copyright © 2026 %1. All rights reserved.").arg(MakerName()));
    OnSetting();
}
