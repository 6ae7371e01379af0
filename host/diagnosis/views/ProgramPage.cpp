/*
 * Helpers shared by the programming pages. The ID helpers read the base preference and convert ID
 * text through ConvertUnitText. RewriteIds applies the conversion to one column of a row list,
 * picked by a pointer to member. The Make functions build page widgets sized from UIAdapter layout
 * keys. MakeWheelTable joins a model and a delegate to a new KSTableView, loads the record's rows
 * and chooses the first row.
 */
#include "ProgramPage.h"

#include "ProgramModels.h"

#include "KSTableView.h"

#include "ComboBox.h"
#include "PreferenceKeys.h"
#include "Preferences.h"
#include "SensorUnits.h"
#include "UIAdapter.h"

#include <QLabel>
#include <QListView>
#include <QWidget>

namespace ProgramPage {

SensorIdFormat PreferredIdFormat() {
    const int format = GetPreferenceInt(QString::fromLatin1(PreferenceKeys::kSensorIdFormat),
                                        PreferenceKeys::kDefaultSensorIdFormatInViews);
    // Any stored value other than decimal counts as hexadecimal.
    return format == kSensorIdDecimal ? kSensorIdDecimal : kSensorIdHexadecimal;
}

QString IdInBase(const QString& text, SensorIdFormat format) {
    // An empty text returns before any conversion.
    if (text.isEmpty()) return text;
    if (format == kSensorIdDecimal) return ConvertUnitText(text, SensorUnit::kIdHex, SensorUnit::kIdDec);
    return ConvertUnitText(text, SensorUnit::kIdDec, SensorUnit::kIdHex);
}

void RewriteIds(std::list<ProgramWheelItem>* items, std::string ProgramWheelItem::*field,
                SensorIdFormat format) {
    for (ProgramWheelItem& item : *items) {
        // The pointer to member picks the column, for example &ProgramWheelItem::ProgramId.
        std::string& id = item.*field;
        // Empty IDs are left as they are.
        if (id.empty()) continue;
        id = IdInBase(QString::fromStdString(id), format).toStdString();
    }
}

QList<int> CellWidths(const std::list<int>& ratios, int width) {
    // The sum and each product are computed in long long, so large ratios or widths do not
    // overflow int before the division.
    long long sum = 0;
    for (int ratio : ratios) sum += ratio;
    QList<int> widths;
    // No ratios, or a sum that is zero or negative, would leave nothing to divide by, so the list
    // comes back empty.
    if (sum <= 0) return widths;
    // Integer division truncates, so the widths can fall short of the total. Ratios {1,2,1} over
    // 402 give 100, 201 and 100, which add up to 401.
    for (int ratio : ratios) widths.append(static_cast<int>(static_cast<long long>(ratio) * width / sum));
    return widths;
}

QLabel* MakeHint(QWidget* page, const QString& text) {
    UIAdapter* ui = UIAdapter::instance();
    auto* label = new QLabel(text, page);
    label->setFont(ui->Font(QStringLiteral("font_size_16")));
    label->setIndent(ui->LayoutSize(QStringLiteral("space_20")));
    // The page's width is read now, so the page must already have its final size.
    label->setFixedSize(page->width(), ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height")));
    label->setStyleSheet(QStringLiteral("QLabel{color: white;}"));
    return label;
}

QLabel* MakePicture(QWidget* page, const QString& resource, const QString& widthKey,
                    const QString& heightKey) {
    UIAdapter* ui = UIAdapter::instance();
    auto* label = new QLabel(page);
    label->setFixedSize(ui->LayoutSize(widthKey), ui->LayoutSize(heightKey));
    // border-image stretches the picture to the label's fixed size.
    label->setStyleSheet(QStringLiteral("QLabel{border-image: url(%1);}").arg(resource));
    return label;
}

ComboBox* MakeIdBox(QWidget* page, const QString& hexEntry, const QString& decEntry) {
    UIAdapter* ui = UIAdapter::instance();
    const QFont font = ui->Font(QStringLiteral("font_size_18"));
    auto* box = new ComboBox(page);
    box->setObjectName(QStringLiteral("SensorActivate_ComboBox"));
    box->setFont(font);
    // A QListView popup owned by the box carries the same font as the box itself.
    auto* popup = new QListView(box);
    popup->setFont(font);
    box->setView(popup);
    box->setStyleSheet(
        QStringLiteral("QComboBox#SensorActivate_ComboBox::down-arrow{width: %1px;height: %2px;}"
                       "QComboBox#SensorActivate_ComboBox::drop-down{width: %1px;height: %2px;}"
                       "QComboBox#SensorActivate_ComboBox QAbstractItemView::item{height: %3px;}")
            .arg(ui->LayoutSize(QStringLiteral("icon_combobox_width")))
            .arg(ui->LayoutSize(QStringLiteral("icon_combobox_height")))
            .arg(ui->LayoutSize(QStringLiteral("space_40"))));
    box->setCursor(Qt::PointingHandCursor);
    box->addItem(hexEntry);
    box->addItem(decEntry);
    // Each entry is centred in the popup as well.
    for (int i = 0; i < box->count(); ++i) box->setItemData(i, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    return box;
}

QLabel* MakeHeaderLabel(QWidget* page, const QString& text) {
    auto* label = new QLabel(text, page);
    label->setFont(UIAdapter::instance()->Font(QStringLiteral("font_size_18")));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

KSTableView* MakeWheelTable(QWidget* page, const ProgramSensorInfo& record, int width, int rowHeight,
                            ProgramWheelModel* model, QAbstractItemDelegate* delegate) {
    UIAdapter* ui = UIAdapter::instance();
    auto* table = new KSTableView(page);
    table->setObjectName(QStringLiteral("SensorActivate_Table"));
    table->setFont(ui->Font(QStringLiteral("font_size_18")));
    // The height is fixed to one rowHeight per wheel. Four wheels at 60 give 240, and no wheels
    // give a height of 0.
    table->setFixedSize(width, rowHeight * static_cast<int>(record.Items.size()));
    // Model and delegate are reparented to the table, so they are destroyed with it.
    model->setParent(table);
    table->setModel(model);
    table->SetColumnWidthRatio(QList<int>(record.ColumnWidthRatio.begin(), record.ColumnWidthRatio.end()), width,
                               false);
    delegate->setParent(table);
    table->setItemDelegate(delegate);
    // With no rows, the model stays empty, no row is chosen and the row height is never set.
    if (!record.Items.empty()) {
        model->OnUpdateData(QList<ProgramWheelItem>(record.Items.begin(), record.Items.end()));
        // Rows are loaded before row 0 is chosen, since an empty model has no row 0.
        table->OnCursorChange(0);
        table->SetRowHeight(rowHeight);
    }
    return table;
}

}  // namespace ProgramPage
