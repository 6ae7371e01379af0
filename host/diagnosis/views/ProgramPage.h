// What the programming pages share: the number base of sensor IDs, the
// rewriting of an ID column between the bases, and the building blocks of a
// page (hint line, sensor picture, ID base box, header cell widths).
//
// The module sends every ID as hexadecimal text and reads it back only in
// that form: a page rewrites its own copy of the screen's rows to show them
// in decimal, and back again, but never hands a rewritten ID to anyone.
#pragma once

#include "UIRecords.h"

#include <QList>
#include <QString>

#include <list>
#include <string>

class ComboBox;
class QLabel;
class QWidget;

// The base in which the pages show sensor IDs.
enum SensorIdFormat : int { kSensorIdDecimal = 0, kSensorIdHexadecimal = 1 };

class KSTableView;
class ProgramWheelModel;
class QAbstractItemDelegate;

namespace ProgramPage {

// The preferred base of sensor IDs (the technician's setting, hexadecimal by default).
SensorIdFormat PreferredIdFormat();

// The ID text in the other base: to decimal as the whole value of its
// hexadecimal digits; to hexadecimal (upper-case) from its leading decimal
// number, 0 when there is none. An empty text stays empty.
QString IdInBase(const QString& text, SensorIdFormat format);

// Rewrites one ID column of every row in place.
void RewriteIds(std::list<ProgramWheelItem>* items, std::string ProgramWheelItem::*field,
                SensorIdFormat format);

// The width of each header cell: ratio × width ÷ sum of the ratios. Empty when
// the ratios give no width to share (none, or a sum that is not positive).
QList<int> CellWidths(const std::list<int>& ratios, int width);

// The line of hints across the top of a page, one table row high.
QLabel* MakeHint(QWidget* page, const QString& text);
// A picture label of the named size drawn from a built-in picture.
QLabel* MakePicture(QWidget* page, const QString& resource, const QString& widthKey,
                    const QString& heightKey);
// A header box choosing the base of an ID column; entry 0 hexadecimal, entry 1 decimal.
ComboBox* MakeIdBox(QWidget* page, const QString& hexEntry, const QString& decEntry);
// A plain header cell.
QLabel* MakeHeaderLabel(QWidget* page, const QString& text);

// The wheel table of the hand-entry and copy pages: one row of rowHeight per
// wheel of the record, columns by its ratios over width, drawn by delegate;
// the first row chosen when there are rows.
KSTableView* MakeWheelTable(QWidget* page, const ProgramSensorInfo& record, int width, int rowHeight,
                            ProgramWheelModel* model, QAbstractItemDelegate* delegate);

}  // namespace ProgramPage
