/*
 * Builds a fixed-size dialog with a label, a name field and OK and Cancel buttons, then offers the
 * pasted part's name for editing. Load must run before the dialog is shown: it keeps the document,
 * clears Cancelled, sets the captions and fills the field. OK takes a name only if, once trimmed
 * and cut to the field's bytes, it is not empty and no part of the document already has it;
 * otherwise it shows a message and puts the focus back in the field. StartVariableNamePrompt runs
 * all this modally and hands the accepted name back.
 */
#include "dialogs/variable_name_prompt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/cp932.h"
#include "core/document.h"
#include "core/fixed_text.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/field_filter.h"
#include "dialogs/modal_runner.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

// The character and byte limits are checked separately, so a name of double-byte characters stops
// at 16 bytes, before it reaches 16 characters.
constexpr int kNameChars = 16;
constexpr int kNameBytes = 16;
constexpr int16_t kNoNameMessage = 101;
constexpr int16_t kSameNameMessage = 105;
constexpr int16_t kNoPart = -1;  // the name is compared with every part of the document

}  // namespace

VariableNamePrompt::VariableNamePrompt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("dlgInput"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  Label1 = Named<QLabel>(this, "Label1");
  txtComment = Named<QLineEdit>(this, "txtComment");
  Filter(txtComment).setMaxLength(kNameChars);
  Filter(txtComment).setMaxBytes(kNameBytes);
  KeepStorableOnly(txtComment);
  SelectOnFocus(txtComment);
  OKButton = Named<QPushButton>(this, "OKButton");
  OKButton->setText(QStringLiteral("OK"));
  OKButton->setDefault(true);
  cmdCancel = Named<QPushButton>(this, "cmdCancel");
  cmdCancel->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addWidget(cmdCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(txtComment);
  layout->addLayout(buttons);
  connect(OKButton, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

void VariableNamePrompt::Load(const Document& doc, const PartsRec& pasted) {
  doc_ = &doc;
  // Reset here, so a prompt that is loaded again does not keep an earlier cancel.
  Cancelled = 0;
  SetCaptions(LangFlag);
  txtComment->setText(TrimNull(pasted.sPartsName));
}

void VariableNamePrompt::SetCaptions(int16_t lang) {
  setWindowTitle(CaptionText(lang, "可変データの貼り付け", u"Paste of Variable Data"));
  Label1->setText(CaptionText(lang, "新しい変数名を入力してください。", u"Input the new Field name."));
  cmdCancel->setText(CaptionText(lang, "ｷｬﾝｾﾙ", u"Cancel"));
}

void VariableNamePrompt::okClicked() {
  // A name never takes more of its field than whole characters fill; it is tested as stored.
  const QString name = LeftAnsiBytes(txtComment->text().trimmed(), kNameBytes);
  if (name.isEmpty()) {
    ShowMessage(kNoNameMessage, kButtonsOk);
    txtComment->setFocus();
    return;
  }
  // OK pressed before Load has no document to check the name against.
  if (doc_ == nullptr) throw std::logic_error("name prompt used before Load");
  if (IsUniquePartsName(*doc_, kNoPart, name) == 0) {
    ShowMessage(kSameNameMessage, kButtonsOk);
    txtComment->setFocus();
    return;
  }
  NewName = name;
  accept();
}

void VariableNamePrompt::cancelClicked() { reject(); }

void VariableNamePrompt::reject() {
  // Both the Cancel button and Escape come through here, so either one leaves -1 for
  // StartVariableNamePrompt to read.
  Cancelled = -1;
  QDialog::reject();
}

int16_t StartVariableNamePrompt(const Document& doc, const PartsRec& pasted, QString& sRetData) {
  VariableNamePrompt prompt;
  prompt.Load(doc, pasted);
  RunModal(prompt);
  // An empty NewName also counts as cancelled, because only okClicked sets it, and only to a name
  // that is not empty.
  if (prompt.Cancelled == -1 || prompt.NewName.isEmpty()) {
    sRetData.clear();
    return -1;
  }
  sRetData = prompt.NewName;
  return 0;
}

}  // namespace qlt
