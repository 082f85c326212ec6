/*
 * Applies the shared length limits, key tests and select-on-focus to the position, size,
 * data-length, name and comment boxes of the part dialogs. It also pulls a position back inside
 * the canvas once its box is left. ClampOnLeaving hooks ClampPositionField to the box through
 * OnFocus, passing an empty first handler.
 */
#include "dialogs/common_fields.h"

#include <QLineEdit>

#include "core/globals.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "dialogs/document_window.h"
#include "dialogs/field_filter.h"
#include "dialogs/part_lengths.h"

namespace qlt {

namespace {

constexpr int kLengthChars = 7;
constexpr int kNameChars = 16;
constexpr int kNameBytes = 16;
constexpr int kCommentChars = 60;
constexpr int kCommentBytes = 30;
constexpr int kDataLenChars = 4;
constexpr double kClampShare = 0.99;
constexpr int kClampedDigits = 15;
constexpr double kCanvasMargin = 10;

}  // namespace

bool IsNumericText(const QString& text) {
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

void SetUpLengthFields(std::initializer_list<QLineEdit*> boxes) {
  for (QLineEdit* box : boxes) {
    Filter(box).setMaxLength(kLengthChars);
    Filter(box).setCharTest(NumericKeys(1));
    SelectOnFocus(box);
  }
}

void SetUpCommonFields(const CommonFields& fields) {
  SetUpLengthFields({fields.txtStartX, fields.txtStartY, fields.txtSizeX, fields.txtSizeY});
  Filter(fields.txtDataLen).setMaxLength(kDataLenChars);
  Filter(fields.txtDataLen).setCharTest(NumericKeys(0));
  // txtComment takes the short 16-character name limits and txtCom the longer comment limits; both
  // are also kept to storable characters.
  Filter(fields.txtComment).setMaxLength(kNameChars);
  Filter(fields.txtComment).setMaxBytes(kNameBytes);
  Filter(fields.txtCom).setMaxLength(kCommentChars);
  Filter(fields.txtCom).setMaxBytes(kCommentBytes);
  KeepStorableOnly(fields.txtComment);
  KeepStorableOnly(fields.txtCom);
  for (QLineEdit* box : {fields.txtComment, fields.txtCom, fields.txtDataLen}) SelectOnFocus(box);
}

void ClampPositionField(QLineEdit* box, Axis axis) {
  // Text that does not read as a number, including empty text, becomes 0.00 before any check
  // against the canvas.
  if (!IsNumericText(box->text())) box->setText(QStringLiteral("0.00"));
  const QSizeF canvas = ActiveDocumentWindow().canvasSize();
  // With no canvas size, the box keeps only the numeric fix.
  if (canvas.isEmpty()) return;
  const float twips = UnitToTwips(static_cast<float>(Val(box->text())), UnitFlag);
  const double edge = axis == Axis::kX ? canvas.width() : canvas.height();
  // A position more than kCanvasMargin twips short of the far edge, or beyond it, is pulled back.
  // For example, if the canvas length reads as 100 in the current unit, the box gets 99.
  if (twips > edge - kCanvasMargin) {
    // The canvas length as a single-precision number is written first; that text, read back,
    // is what is shortened.
    const QString canvasLength = FormatSingle(TwipsToUnit(static_cast<float>(edge), UnitFlag));
    // The shortened value is written with up to 15 significant digits.
    box->setText(QString::number(canvasLength.toDouble() * kClampShare, 'g', kClampedDigits));
  }
}

void ClampOnLeaving(QLineEdit* box, Axis axis) {
  OnFocus(box, {}, [box, axis] { ClampPositionField(box, axis); });
}

}  // namespace qlt
