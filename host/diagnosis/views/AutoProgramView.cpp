/*
 * Builds the automatic programming page. A hint sits on top; below it is a row with the picture
 * and a column holding the caption over a table. The table is exactly AutoProgramModel::kRowCount
 * rows high and has four columns. The delegate and model are children of the table and go with it.
 * SetAutomaticIds is the only way data enters: it converts the IDs if decimal is preferred, passes
 * them to the model and sets the row height again.
 */
#include "AutoProgramView.h"

#include "KSTableView.h"
#include "ProgramDelegates.h"
#include "ProgramModels.h"
#include "ProgramPage.h"
#include "UIAdapter.h"

#include <QBoxLayout>
#include <QLabel>

AutoProgramView::AutoProgramView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("AutoProgramView"));
    setStyleSheet(QStringLiteral("QWidget#AutoProgramView{background: transparent}"));
    // The size is copied from the parent once; later resizes of the parent do not reach this page.
    if (parent != nullptr) setFixedSize(parent->size());

    UIAdapter* ui = UIAdapter::instance();
    const int rowHeight = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    const int gridWidth = ui->LayoutSize(QStringLiteral("table_auto_program_with"));
    const QFont font = ui->Font(QStringLiteral("font_size_18"));

    hintLabel_ = ProgramPage::MakeHint(
        this, QStringLiteral("1.") + tr("Keep the distance between the sensor and QLM4800 within 0~20cm") +
                  QStringLiteral("\n2.") + tr("Can program 1-16 sensor at the same time"));
    hintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hintLabel_->setWordWrap(true);
    pictureLabel_ = ProgramPage::MakePicture(this, QStringLiteral(":/Resources/programSensors.png"),
                                             QStringLiteral("icon_program_sensors_width"),
                                             QStringLiteral("icon_program_sensor_height"));

    captionLabel_ = new QLabel(tr("Program ID"), this);
    captionLabel_->setFixedWidth(gridWidth);
    captionLabel_->setFont(font);
    captionLabel_->setAlignment(Qt::AlignCenter);
    captionLabel_->setStyleSheet(QStringLiteral("QLabel{color: white;}"));

    table_ = new KSTableView(this);
    table_->setObjectName(QStringLiteral("SensorActivate_Table"));
    // For reading only: no row to choose, nothing to click.
    table_->setEnabled(false);
    table_->setFont(font);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height equals kRowCount rows exactly, so with the vertical scroll bar off every row
    // shows without scrolling.
    table_->setFixedSize(gridWidth, AutoProgramModel::kRowCount * rowHeight);
    table_->setStyleSheet(
        QStringLiteral("QTableView#SensorActivate_Table{border-radius: 0px; border: 2px solid white}"));
    delegate_ = new AutoProgramDelegate(table_);
    table_->setItemDelegate(delegate_);
    model_ = new AutoProgramModel(table_);
    table_->setModel(model_);
    // Four entries of 1, one per grid column, all sharing the table's fixed width.
    table_->SetColumnWidthRatio(QList<int>{1, 1, 1, 1}, table_->width(), false);

    auto* column = new QVBoxLayout;
    column->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    column->setContentsMargins(0, 0, 0, 0);
    // Stretches on both sides keep the caption and table centred vertically beside the picture.
    column->addStretch();
    column->addWidget(captionLabel_);
    column->addWidget(table_);
    column->addStretch();

    auto* row = new QHBoxLayout;
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pictureLabel_);
    row->addLayout(column);

    auto* page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(hintLabel_);
    // The stretches around the picture row centre it in the space left under the hint.
    page->addStretch();
    page->addLayout(row);
    page->addStretch();
}

void AutoProgramView::SetAutomaticIds(const QStringList& ids) {
    QStringList shown = ids;
    // Only a decimal preference converts; otherwise the hexadecimal IDs from the module are shown
    // unchanged.
    if (ProgramPage::PreferredIdFormat() == kSensorIdDecimal) {
        for (QString& id : shown) id = ProgramPage::IdInBase(id, kSensorIdDecimal);
    }
    model_->OnUpdateData(shown);
    // The row height is applied again after every model update, not only once at construction.
    table_->SetRowHeight(
        UIAdapter::instance()->LayoutSize(QStringLiteral("table_sensor_activate_item_height")));
}
