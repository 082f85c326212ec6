#include "editor/document_form.h"

#include <QCloseEvent>

#include "core/document_slots.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "editor/main_bar.h"
#include "editor/main_window.h"
#include "editor/menu_enabling.h"
#include "editor/selection_tools.h"
#include "editor/status_texts.h"
#include "platform/message_box.h"

namespace qlt {

DocumentForm::DocumentForm(MainWindow& main) : main_(main) {
  setObjectName(QStringLiteral("frmDocument"));
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
}

int16_t DocumentForm::slot() const {
  bool ok = false;
  const int value = tag_.toInt(&ok);
  return ok && value >= 0 && value < kDocumentSlots ? static_cast<int16_t>(value) : int16_t{-1};
}

void DocumentForm::Activate() {
  // Before the main window has stamped the tag, the slot it made current stays current.
  if (slot() >= 0) DocNo = slot();
  MainBar& bar = main_.bar();
  bar.setComboText(QStringLiteral("miZoom"), QString::number(ZoomRate.at(static_cast<std::size_t>(DocNo))) +
                                                 QLatin1Char('%'));
  if (DocNo < kDocumentSlots) setWindowTitle(DocTitle.at(static_cast<std::size_t>(DocNo)));
  SetPrinterStatus(main_.status(), DocNo);
  SelectFlag.fill(0);
  StartMenuEnabled(bar);
}

bool DocumentForm::QueryUnload() {
  if (slot() < 0) return true;
  DocNo = slot();
  if (GetFreePartsNo() == 0) return true;
  return ShowMessage(120, kButtonsOkCancel) == kAnswerOk;
}

void DocumentForm::Unload() {
  const int16_t closed = slot();
  if (closed < 0) return;
  DocNo = closed;
  DocInUse.at(static_cast<std::size_t>(closed)) = 0;
  DocTitle.at(static_cast<std::size_t>(closed)).clear();
  DocPath.at(static_cast<std::size_t>(closed)).clear();
  ClearAllParts();
  ClearPageInfo(closed);
  ZoomRate.at(static_cast<std::size_t>(closed)) = kDefaultZoom;
  if (IsAnyDocFlag() != 0) return;
  main_.bar().setComboText(QStringLiteral("miZoom"), QStringLiteral("100%"));
  ClearClipParts();
  SetMenuEnabled(main_.bar(), 0);
}

void DocumentForm::closeEvent(QCloseEvent* event) {
  if (!QueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  Unload();
}

}  // namespace qlt
