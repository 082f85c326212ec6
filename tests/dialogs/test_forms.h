/*
 * TestForm is a QDialog whose helpers each create one child control, parent it to the form and
 * give it an object name, so code that looks controls up by name can reach them. Each subclass
 * builds one dialog's controls in its constructor by calling these helpers and keeps nothing of
 * its own. The form owns line edits, check boxes, labels, combo boxes and colour labels through
 * Qt's parent chain. Option groups live by value in arrays_ and are built with the form as their
 * parent. The helpers return the new control so a caller can set it up further, as the data box's
 * length limit shows.
 */
#pragma once
// Forms that carry the controls of the 2D-code, line, box and circle, and image dialogs by name,
// for the routines that move those parts' records to and from them.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "dialogs/colour_label.h"
#include "dialogs/field_filter.h"
#include "dialogs/option_buttons.h"
#include "symbology/bar_type_names.h"

namespace qlt::test {

class TestForm : public QDialog {
 public:
  // The given name becomes the form's object name; the subclasses pass the dialog names, such as
  // dlgQrcode.
  explicit TestForm(const char* name) { setObjectName(QString::fromLatin1(name)); }

  QLineEdit* box(const char* name) { return named<QLineEdit>(name); }
  QCheckBox* check(const char* name) { return named<QCheckBox>(name); }
  QLabel* label(const char* name) { return named<QLabel>(name); }
  // Adding items to an empty combo box makes the first one current, so each list starts at index
  // 0.
  QComboBox* list(const char* name, const QStringList& items) {
    auto* combo = named<QComboBox>(name);
    combo->addItems(items);
    return combo;
  }
  // Each group is built in place in arrays_ from the name, the count and this form, and lasts as
  // long as the form.
  void options(const char* name, int count) { arrays_.emplace_back(QString::fromLatin1(name), count, this); }
  // Unlike the other helpers, the name goes straight to ColourLabel's constructor, together with
  // this form as parent.
  ColourLabel* colour(const char* name) { return new ColourLabel(QString::fromLatin1(name), this); }

 private:
  template <typename Control>
  Control* named(const char* name) {
    // With the form as parent, Qt deletes the control along with the form, so callers never free
    // it.
    auto* control = new Control(this);
    control->setObjectName(QString::fromLatin1(name));
    return control;
  }
  std::vector<OptionArray> arrays_;
};

// The 2D-code dialog (dlgQrcode): its data box takes at most 30 characters.
class Bar2DForm : public TestForm {
 public:
  Bar2DForm() : TestForm("dlgQrcode") {
    QStringList kinds;
    for (const QString& name : Bar2DNames) kinds << name;
    list("cmbBar2D", kinds);
    options("optQRMode", 4);
    options("optQRErr", 4);
    QStringList versions;
    // Index v - 1 holds version v, giving 40 items from "1" to "40".
    for (int v = 1; v <= 40; ++v) versions << QString::number(v);
    list("cmbVersion", versions);
    box("txtCellSize");
    options("optSynbol", 2);
    list("cmbSel", {QStringLiteral("10  x  10"), QStringLiteral("12  x  36"), QStringLiteral("104 x 104")});
    check("chkFunc");
    box("txtPdfWidth");
    box("txtPdfHeight");
    QStringList levels;
    // Nine levels from "0" to "8", so an index equals its level.
    for (int level = 0; level <= 8; ++level) levels << QString::number(level);
    list("cmbPdfErr", levels);
    options("optPdfSize", 3);
    box("txtPdfSize(0)");
    box("txtPdfSize(1)");
    options("optDataInput", 3);
    // box() returns the new box, so the filter's limit lands on that same control.
    Filter(box("txtData")).setMaxLength(30);
    box("txtDataLen");
    colour("lblColor");
    check("chkQwzone");
  }
};

// The box and circle dialog (dlgDraw) or the line dialog (dlgLine).
class DrawForm : public TestForm {
 public:
  // The flag only picks the form's name; both dialogs get exactly the same controls.
  explicit DrawForm(bool line) : TestForm(line ? "dlgLine" : "dlgDraw") {
    for (const char* name : {"txtStartX", "txtStartY", "txtSizeX", "txtSizeY", "txtDrawStartX", "txtDrawStartY",
                             "txtDrawSizeX", "txtDrawSizeY", "txtRound", "txtDrawWidth"}) {
      box(name);
    }
    for (const char* name : {"chkRound", "chkRock", "chkPrint"}) check(name);
    for (const char* name : {"lblRound", "lblPartsUnit(3)", "udRound"}) label(name);
    options("optBackMode", 3);
    options("optUnit", 2);
    colour("lblFillColor");
    colour("lblLineColor");
  }
};

// The image dialog (dlgImage).
class ImageForm : public TestForm {
 public:
  ImageForm() : TestForm("dlgImage") {
    options("optImageWay", 2);
    options("optDispMode", 2);
    label("lblImageFile");
    label("LEAD1");
    // Index i holds i × 90 degrees, from "0" to "270".
    list("cmbRotation", {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    for (const char* name : {"txtStartX", "txtStartY", "txtSizeX", "txtSizeY", "txtComment"}) box(name);
    for (const char* name : {"chkFormat", "chkRock", "chkPrint"}) check(name);
  }
};

}  // namespace qlt::test
