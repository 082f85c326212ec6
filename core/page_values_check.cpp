#include "core/page_values_check.h"

#include "core/globals.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

double Number(const PageSetupForm& form, PageBox box) { return Val(form.text(box)); }

void HoldCount(PageSetupForm& form, PageBox box) {
  const double value = Number(form, box);
  if (value > 200) {
    form.setText(box, QStringLiteral("200"));
  } else if (value < 1) {
    form.setText(box, QStringLiteral("1"));
  }
}

// A position or gap no larger than the printable size the caption shows; an empty box is 0.
void HoldWithin(PageSetupForm& form, PageBox box, PageCaption limit) {
  const QString bound = form.caption(limit);
  if (Number(form, box) > Val(bound)) {
    form.setText(box, bound);
  }
  if (form.text(box).isEmpty()) {
    form.setText(box, QStringLiteral("0"));
  }
}

}  // namespace

void CheckPageValues(PageSetupForm& form) {
  HoldCount(form, PageBox::txtLaNum_L);
  HoldCount(form, PageBox::txtLaNum_P);

  for (const PageBox box : {PageBox::txtLWidth, PageBox::txtLHeight, PageBox::txtPWidth, PageBox::txtPHeight}) {
    if (Number(form, box) > 1000) form.setText(box, QStringLiteral("1000"));
  }
  // A label of no size would be stored and then taken for a record never set up: a label is
  // at least 0.1 mm each way (0.004 in, the nearest the field shows above it).
  const bool inches = UnitFlag == 1;
  for (const PageBox box : {PageBox::txtLWidth, PageBox::txtLHeight}) {
    if (Number(form, box) < (inches ? 0.004 : 0.1)) {
      form.setText(box, inches ? QStringLiteral("0.004") : QStringLiteral("0.1"));
    }
  }

  HoldWithin(form, PageBox::txtPoLeft, PageCaption::lblPWidth2);
  HoldWithin(form, PageBox::txtPoTop, PageCaption::lblPHeight2);
  HoldWithin(form, PageBox::txtPoLRSpace, PageCaption::lblPWidth2);
  HoldWithin(form, PageBox::txtPoTBSpace, PageCaption::lblPHeight2);

  const double jobs = Number(form, PageBox::txtJobCnt);
  if (jobs == 0) {
    form.setText(PageBox::txtJobCnt, QStringLiteral("1"));
  } else if (jobs > 99) {
    form.setText(PageBox::txtJobCnt, QStringLiteral("99"));
  }

  // The pitch is at least the label height, then within the bounds of the unit.
  if (Number(form, PageBox::txtLHeight) > Number(form, PageBox::txtLPitch)) {
    form.setText(PageBox::txtLPitch, form.text(PageBox::txtLHeight));
  }
  const double pitch = Number(form, PageBox::txtLPitch);
  const double lowest = inches ? 0.118 : 3;
  const double highest = inches ? 19.685 : 500;
  if (pitch < lowest) {
    form.setText(PageBox::txtLPitch, inches ? QStringLiteral("0.118") : QStringLiteral("3"));
  } else if (pitch > highest) {
    form.setText(PageBox::txtLPitch, inches ? QStringLiteral("19.685") : QStringLiteral("500"));
  }
}

}  // namespace qlt
