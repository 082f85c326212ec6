#include "dialogs/common_fields.h"

#include <QLineEdit>

#include "core/document_slots.h"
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
constexpr float kClampShare = 0.99f;
constexpr double kCanvasMargin = 10;

// A text that reads as a number as a whole.
bool IsNumeric(const QString& text) {
  bool ok = false;
  text.trimmed().toDouble(&ok);
  return ok;
}

}  // namespace

void SetUpCommonFields(const CommonFields& fields) {
  for (QLineEdit* box : {fields.txtStartX, fields.txtStartY, fields.txtSizeX, fields.txtSizeY}) {
    Filter(box).setMaxLength(kLengthChars);
    Filter(box).setCharTest(NumericKeys(1));
  }
  Filter(fields.txtDataLen).setMaxLength(kDataLenChars);
  Filter(fields.txtDataLen).setCharTest(NumericKeys(0));
  Filter(fields.txtComment).setMaxLength(kNameChars);
  Filter(fields.txtComment).setMaxBytes(kNameBytes);
  Filter(fields.txtCom).setMaxLength(kCommentChars);
  Filter(fields.txtCom).setMaxBytes(kCommentBytes);
  for (QLineEdit* box : {fields.txtStartX, fields.txtStartY, fields.txtSizeX, fields.txtSizeY, fields.txtComment,
                         fields.txtCom, fields.txtDataLen}) {
    SelectOnFocus(box);
  }
}

void ClampPosition(QLineEdit* box, bool horizontal) {
  if (!IsNumeric(box->text())) box->setText(QStringLiteral("0.00"));
  const QSizeF canvas = ActiveDocumentWindow().canvasSize();
  if (canvas.isEmpty()) return;
  const double zoom = ZoomRate.at(static_cast<std::size_t>(DocNo)) / 100.0;
  const double twips = UnitToTwips(static_cast<float>(Val(box->text())), UnitFlag) * zoom;
  const double edge = horizontal ? canvas.width() : canvas.height();
  if (twips > edge - kCanvasMargin) {
    box->setText(FormatSingle(TwipsToUnit(static_cast<float>(edge / zoom), UnitFlag) * kClampShare));
  }
}

}  // namespace qlt
