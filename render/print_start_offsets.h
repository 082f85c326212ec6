#pragma once
// The start offsets of a print run: two lists of the print window shift every label cell on
// the paper, down (cmbStartY) and across (cmbStartX), by up to 10 mm or 1 inch either way in
// steps of 0.1 mm or 0.01 inch. The last choice is kept in the settings PStartT and PStartL
// as the chosen item's text; the page renderer reads the chosen texts.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace qlt {

inline constexpr int kStartOffsetItems = 201;
inline constexpr int kZeroStartOffsetItem = 100;

// The print window's two lists as FillStartPosList fills them.
enum class StartList { cmbStartY, cmbStartX };

class StartPosLists {
 public:
  virtual ~StartPosLists() = default;
  // Appends an item to the list and returns its index there.
  virtual int addItem(StartList list, const QString& text) = 0;
  virtual void setSelected(StartList list, int index) = 0;
};

// Item k (0 to 200) in the unit of the flag (0 millimetres, 1 inches), the offset
// (100 - k) x 0.1 mm or x 0.01 inch: "+10.0 mm" ... "+0.1 mm", "0.0 mm", "-0.1 mm" ...
// "-10.0 mm", or "+1.00 inch" ... "0.00 inch" ... "-1.00 inch".
QString StartOffsetItemText(int k, int16_t unitFlag);

// Adds the 201 items of the unit of UnitFlag to both lists, cmbStartY before cmbStartX for each
// item, and selects in each the item whose text equals its stored setting (PStartT, PStartL),
// the zero offset when none does.
void FillStartPosList(StartPosLists& lists);

// The offset that a chosen text stands for, in twips (single precision): its leading number in
// the unit of the flag; a text without a number is no offset. A positive offset moves the
// cells right or down.
float StartOffsetTwips(QStringView text, int16_t unitFlag);

}  // namespace qlt
