#pragma once
// What the page routines use of the page set-up dialog: its entry boxes and size captions by
// control name, its printer and paper choice, and the picture on which the layout preview is
// drawn. The
// dialog implements it; tests fake it.

#include <QPaintDevice>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <cstdint>

#include "core/printer_setup.h"

namespace qlt {

// Entry boxes; lengths are in the dialog's unit (`UnitFlag`).
enum class PageBox {
  txtLaNum_L,    // labels across a page
  txtLaNum_P,    // labels down a page
  txtLWidth,     // label width
  txtLHeight,    // label height
  txtPWidth,     // user paper width
  txtPHeight,    // user paper height
  txtPoTop,      // top of the first cell
  txtPoLeft,     // left of the first cell
  txtPoTBSpace,  // gap between rows
  txtPoLRSpace,  // gap between columns
  txtJobCnt,     // job limit
  txtLPitch,     // label pitch
};

// Size captions, in the dialog's unit.
enum class PageCaption {
  lblPWidth,    // paper width
  lblPHeight,   // paper length
  lblPWidth2,   // printable width
  lblPHeight2,  // printable height
};

class PageSetupForm {
 public:
  virtual ~PageSetupForm() = default;

  virtual QString text(PageBox box) const = 0;
  virtual void setText(PageBox box, const QString& text) = 0;
  virtual QString caption(PageCaption label) const = 0;
  virtual void setCaption(PageCaption label, const QString& text) = 0;

  // The printer chosen in the dialog, with its paper and orientation.
  virtual const PrinterSetup& printer() const = 0;
  // `CoPaper`: the paper number of the chosen row of the printer's paper table, 0 when none is
  // chosen.
  virtual int16_t paperNumber() const = 0;
  // `chkPaperSize`: 1 when the user paper size boxes are in force.
  virtual int paperSizeCheck() const = 0;

  // `frPreview`, the frame around the preview, in twips.
  virtual QSizeF previewFrameSize() const = 0;
  // `piPreview`: moves and sizes the picture to `place` (twips inside the frame), clears it to
  // white and returns its surface. Lengths on the surface follow its logical resolution.
  virtual QPaintDevice& resetPreview(const QRectF& place) = 0;
};

}  // namespace qlt
