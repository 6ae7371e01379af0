#include "ManualProgramView.h"

#include "ComboBox.h"
#include "KSTableView.h"
#include "ProgramDelegates.h"
#include "ProgramModels.h"
#include "ProgramPage.h"
#include "Trace.h"
#include "UIAdapter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QShowEvent>

#include <algorithm>
#include <iterator>

namespace {

enum HeaderCell { kWheelCell = 0, kProgramIdCell, kCellCount };

}  // namespace

ManualProgramView::ManualProgramView(QWidget* parent, const ProgramSensorInfo& record)
    : QWidget(parent), record_(record) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("ManualProgramView"));
    setStyleSheet(QStringLiteral("QWidget#ManualProgramView{background: transparent}"));
    if (parent != nullptr) setFixedSize(parent->size());
    programIdText_ = tr("Program ID(HEX)");

    UIAdapter* ui = UIAdapter::instance();
    hintLabel_ =
        ProgramPage::MakeHint(this, tr("Keep the distance between the sensor and QLM4800 within 0~20cm"));
    pictureLabel_ = ProgramPage::MakePicture(this, QStringLiteral(":/Resources/programSensor.png"),
                                             QStringLiteral("icon_program_sensor_width"),
                                             QStringLiteral("icon_program_sensor_height"));

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    BuildTable(column);

    auto* row = new QHBoxLayout;
    row->setSpacing(ui->LayoutSize(QStringLiteral("space_20")));
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(pictureLabel_);
    row->addStretch();
    row->addLayout(column);

    auto* page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(hintLabel_);
    page->addStretch();
    page->addLayout(row);
    page->addStretch();
}

// The header and the table are built once, from the first screen: their widths
// and the table's height stay as first built.
void ManualProgramView::BuildTable(QVBoxLayout* column) {
    UIAdapter* ui = UIAdapter::instance();
    const int width = ui->LayoutSize(QStringLiteral("label_sensor_activate_height"));
    const int height = ui->LayoutSize(QStringLiteral("table_sensor_activate_item_height"));
    const QList<int> widths = ProgramPage::CellWidths(record_.ColumnWidthRatio, width);
    if (widths.isEmpty()) return;

    auto* header = new QHBoxLayout;
    header->setSpacing(0);
    header->setContentsMargins(0, 0, 0, 0);
    for (int cell = 0; cell < std::min<int>(widths.size(), kCellCount); ++cell) {
        QWidget* widget = nullptr;
        if (cell == kWheelCell) {
            widget = ProgramPage::MakeHeaderLabel(this, tr("Wheel"));
        } else {
            programIdBox_ = ProgramPage::MakeIdBox(this, tr("Program ID(HEX)"), tr("Program ID(DEC)"));
            connect(programIdBox_, &QComboBox::currentTextChanged, this,
                    &ManualProgramView::OnSensorProgramIdFormatChanged);
            if (ProgramPage::PreferredIdFormat() == kSensorIdDecimal) programIdBox_->setCurrentIndex(1);
            widget = programIdBox_;
        }
        widget->setFixedSize(widths.at(cell), height);
        header->addWidget(widget);
        headerCells_.append(widget);
    }

    model_ = new ManualProgramModel(this);
    delegate_ = new ManualProgramDelegate(this);
    table_ = ProgramPage::MakeWheelTable(this, record_, width, height, model_, delegate_);
    connect(model_, &ManualProgramModel::SignalItemClicked, this, &ManualProgramView::OnListItemClicked);

    column->addStretch();
    column->addLayout(header);
    column->addWidget(table_);
    column->addStretch();
}

void ManualProgramView::SetRecord(const ProgramSensorInfo& record) {
    record_ = record;
    if (row_ >= static_cast<int>(record_.Items.size())) row_ = 0;
    ShowRows();
    const QString decimal = tr("Program ID(DEC)");
    if (programIdText_ == decimal) {
        programIdText_ = tr("Program ID(HEX)");
        OnSensorProgramIdFormatChanged(decimal);
    }
}

void ManualProgramView::OnListItemClicked(const QModelIndex& index) {
    QLM_TRACE("ManualProgramView row:", index.row(), " column:", index.column());
    if (!index.isValid() || index.row() >= static_cast<int>(record_.Items.size())) return;
    row_ = index.row();
    ReportRow();
}

void ManualProgramView::OnSensorProgramIdFormatChanged(const QString& text) {
    if (text == programIdText_) return;
    programIdText_ = text;
    if (text == tr("Program ID(DEC)")) {
        ProgramPage::RewriteIds(&record_.Items, &ProgramWheelItem::ProgramId, kSensorIdDecimal);
    } else if (text == tr("Program ID(HEX)")) {
        ProgramPage::RewriteIds(&record_.Items, &ProgramWheelItem::ProgramId, kSensorIdHexadecimal);
    }
    ShowRows();
}

void ManualProgramView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window brought back from the task bar is no new choice.
    if (!event->spontaneous()) ReportRow();
}

void ManualProgramView::ShowRows() {
    if (record_.Items.empty() || model_ == nullptr) return;
    model_->OnUpdateData(QList<ProgramWheelItem>(record_.Items.begin(), record_.Items.end()));
    table_->OnCursorChange(row_);
}

void ManualProgramView::ReportRow() {
    if (row_ < 0 || row_ >= static_cast<int>(record_.Items.size())) return;
    emit SignalListItemClicked(std::next(record_.Items.begin(), row_)->Id);
}
