/*
 * Builds the header of the manual programming page, a wheel label and an ID base box, over a table
 * of wheels, and switches the shown IDs between hexadecimal and decimal. BuildColumn creates the
 * header cells and the table. The box's change signal rewrites the ProgramId of each row in
 * record_ and redraws the rows. programIdText_ holds the base the rows are currently in, and
 * SetRecord uses it to convert newly received hexadecimal rows.
 */
#include "ManualProgramView.h"

#include "ComboBox.h"
#include "ProgramDelegates.h"
#include "ProgramModels.h"
#include "ProgramPage.h"
#include "UIAdapter.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace {

// Header cell order: the wheel label first, the ID box second.
enum HeaderCell { kWheelCell = 0, kProgramIdCell, kCellCount };

}  // namespace

ManualProgramView::ManualProgramView(QWidget* parent, const ProgramSensorInfo& record)
    : ProgramWheelPage(parent, record) {
    setObjectName(QStringLiteral("ManualProgramView"));
    programIdText_ = tr("Program ID(HEX)");
    LayOut(tr("Keep the distance between the sensor and QLM4800 within 0~20cm"));
}

void ManualProgramView::BuildColumn(QVBoxLayout* column) {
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
            // With decimal preferred, the box starts on its second entry.
            if (ProgramPage::PreferredIdFormat() == kSensorIdDecimal) programIdBox_->setCurrentIndex(1);
            widget = programIdBox_;
        }
        widget->setFixedSize(widths.at(cell), height);
        header->addWidget(widget);
        headerCells_.append(widget);
    }
    model_ = new ManualProgramModel(this);
    AddTable(column, header, width, height, model_, new ManualProgramDelegate(this));
}

void ManualProgramView::SetRecord(const ProgramSensorInfo& record) {
    TakeRecord(record);
    const QString decimal = tr("Program ID(DEC)");
    // The base is reset to hexadecimal first, so that the handler below does not return early and
    // converts the new rows to decimal again.
    if (programIdText_ == decimal) {
        programIdText_ = tr("Program ID(HEX)");
        OnSensorProgramIdFormatChanged(decimal);
    }
}

void ManualProgramView::OnSensorProgramIdFormatChanged(const QString& text) {
    // The chosen base is the one already shown, so the rows are already in it.
    if (text == programIdText_) return;
    programIdText_ = text;
    if (text == tr("Program ID(DEC)")) {
        ProgramPage::RewriteIds(&record_.Items, &ProgramWheelItem::ProgramId, kSensorIdDecimal);
    } else if (text == tr("Program ID(HEX)")) {
        ProgramPage::RewriteIds(&record_.Items, &ProgramWheelItem::ProgramId, kSensorIdHexadecimal);
    }
    // Rows are redrawn even for a text that matches neither base, in which case nothing was
    // rewritten.
    ShowRows();
}
