#include "print/widgets/page_setup_dialog.h"

#include <QStringList>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <algorithm>

#include "core/widgets/list_width.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/key_filters.h"
#include "core/messages.h"
#include "core/page_edit.h"
#include "core/page_layout_preview.h"
#include "core/page_values_check.h"
#include "core/printer_query.h"
#include "core/settings_values.h"
#include "core/units.h"
#include "core/vb_number.h"
#include "core/widgets/first_control.h"
#include "core/widgets/control_routines.h"
#include "core/widgets/up_down_buttons.h"
#include "platform/message_box.h"
#include "platform/paper_numbers.h"
#include "platform/resources.h"
#include "print/widgets/dialog_geometry.h"
#include "print/widgets/page_file_boxes.h"
#include "print/widgets/page_info_transfer.h"
#include "print/page_setup_host.h"
#include "print/page_setup_values.h"
#include "print/widgets/preview_picture.h"
#include "print/printer_model_settings.h"
#include "print/printer_pages.h"
#include "print/resolution_texts.h"

namespace qlt {

namespace {

constexpr int16_t kMessageTooManyPapers = 136;
constexpr int16_t kMessageReleaseSetting = 143;
constexpr int16_t kMessageNoSuchPrinter = 117;

bool IsUserPaper(const QLabel* paperNo) { return Val(paperNo->text()) == kUserPaperNumber; }

// The orientation marker of the document window for a page record: -1 for none.
int OrientationMarker(const PageInfo& page) {
  if (page.iOrientation != 1 && page.iOrientation != 2) return -1;
  return (page.iReversal == 0 ? 0 : 2) + page.iOrientation - 1;
}

// The lines of `text` not yet in `told`, which takes them.
QString NotToldBefore(const QString& text, QSet<QString>& told) {
  QStringList untold;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    if (!told.contains(line)) untold << line;
    told.insert(line);
  }
  return untold.join(u'\n');
}

}  // namespace

PageSetupDialog::PageSetupDialog(QWidget* parent) : QDialog(parent), c_(BuildPageSetupControls(this)) {
  setUpNumberFields();
  connectHandlers();
}

bool StartPageDisp(Document& doc) {
  PageSetupDialog dialog;
  dialog.Load(doc);
  if (const QScreen* screen = dialog.screen()) {
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  }
  FocusFirstControl(dialog);
  dialog.exec();
  return dialog.cancelFlag() == -1;
}



void PageSetupDialog::Load(Document& doc) {
  doc_ = &doc;
  iCancelFlag_ = 0;
  iLoadFlag_ = 1;
  unloading_ = false;
  startRecord_ = doc_->pageInfo();
  mediaLeftOutTold_.clear();

  // A record that was never set up starts with the program's printer for new documents, which
  // the dialog also works with while the record's printer is not installed.
  const PrinterSetup newDocuments = CurrentPageSetupHost().newDocumentPrinter();
  sStartPrinter_ = newDocuments.deviceName;
  iStartPaperNo_ = newDocuments.paperSize;
  printer_ = newDocuments;
  printer_.orientation = 1;
  papers_ = PaperTable{};

  QString name = doc_->pageInfo().sPriName.text();
  if (name.isEmpty()) name = newDocuments.deviceName;
  c_.cmbPrinter->clear();
  c_.cmbPrinter->addItems(InstalledPrinters());
  c_.cmbPrinter->setCurrentIndex(-1);
  int printer = FindListIndex(c_.cmbPrinter, name);
  if (printer < 0 && c_.cmbPrinter->count() > 0) {
    // A record made on another machine: work with the printer for new documents, and say so.
    ShowMessage(kMessageNoSuchPrinter, kButtonsOk);
    printer = std::max(0, FindListIndex(c_.cmbPrinter, newDocuments.deviceName));
  }
  if (printer >= 0) choosePrinterEntry(printer);

  c_.cmbFunction->clear();
  c_.cmbFunction->addItem(kPrinterModelName.toString());
  chooseModel(0);

  SetPageTexts(this, c_, LangFlag);
  ShowPageInfo(*this, *doc_);

  const PageInfo& page = doc_->pageInfo();
  if (page.bPrintSpeed == 1) refreshSpeed();
  if (page.bPrintDensity == 1) refreshDensity();
  if (page.bPeelPosi == 1) refreshPeelPosi();
  iLoadFlag_ = 0;
}

void PageSetupDialog::connectHandlers() {
  connect(c_.cmbPrinter, &QComboBox::activated, this, [this] { printerChosen(); });
  connect(c_.cmdUpdate, &QPushButton::clicked, this, [this] { printerChosen(); });
  connect(c_.CoPaper, &QComboBox::activated, this, [this] { paperChosen(); });
  for (int i = 0; i < 2; ++i) {
    connect(c_.OpOrientation[i], &QRadioButton::clicked, this, [this, i] { orientationChosen(i); });
  }
  connect(c_.chkPaperSize, &QCheckBox::toggled, this, [this] { userPaperSizeClicked(); });
  connect(c_.cmbLabel, &QPushButton::clicked, this, [this] { setLabelToPrintRange(); });
  connect(c_.chkJobChk, &QCheckBox::toggled, this, [this] { jobCheckClicked(); });
  connect(c_.cmdRead, &QPushButton::clicked, this, [this] { readSettings(); });
  connect(c_.cmdSave, &QPushButton::clicked, this, [this] { storeSettings(); });
  connect(c_.cmdProperty, &QPushButton::clicked, this, [this] { showPrinterProperties(); });
  connect(c_.cmdJob, &QPushButton::clicked, this, [this] { showPrintQueue(); });
  connect(c_.cmdOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(c_.cmdCancel, &QPushButton::clicked, this, [this] { cancelClicked(); });

  connect(c_.chkFunction, &QCheckBox::toggled, this, [this] { functionClicked(); });
  connect(c_.cmbFunction, &QComboBox::activated, this, [this] { modelClicked(); });
  connect(c_.chkLabelPitch, &QCheckBox::toggled, this, [this] { pitchItemClicked(); });
  connect(c_.chkPrintSpeed, &QCheckBox::toggled, this, [this] { speedItemClicked(); });
  connect(c_.chkPrintDensity, &QCheckBox::toggled, this, [this] { densityItemClicked(); });
  connect(c_.chkPeelPosi, &QCheckBox::toggled, this, [this] { peelItemClicked(); });
  connect(c_.sldSpeed, &QSlider::valueChanged, this, [this] { refreshSpeed(); });
  connect(c_.sldDensity, &QSlider::valueChanged, this, [this] { refreshDensity(); });
  connect(c_.sldPeelPosi, &QSlider::valueChanged, this, [this] { refreshPeelPosi(); });
}

void PageSetupDialog::setUpNumberFields() {
  // The label pitch is filtered and bounded like the other lengths, so that what is stored
  // always fits its 16-bit field.
  const NumberField table[] = {
      {PageBox::txtLaNum_P, 0, true, true},   {PageBox::txtLaNum_L, 0, true, true},
      {PageBox::txtLWidth, 1, true, true},    {PageBox::txtLHeight, 1, true, true},
      {PageBox::txtPoTop, 3, true, true},     {PageBox::txtPoLeft, 3, true, true},
      {PageBox::txtPoTBSpace, 1, true, true}, {PageBox::txtPoLRSpace, 1, true, true},
      {PageBox::txtPWidth, 1, true, true},    {PageBox::txtPHeight, 1, true, true},
      {PageBox::txtJobCnt, 0, false, false},  {PageBox::txtLPitch, 1, true, true},
  };
  for (const NumberField& field : table) {
    QLineEdit* box = c_.box(field.box);
    fields_.insert(box, field);
    box->installEventFilter(this);
    if (field.redrawOnStep) {
      connect(c_.spin(field.box), &UpDownButtons::stepped, this, [this] { DrawPageLayout(*this); });
    }
  }
}

bool PageSetupDialog::eventFilter(QObject* watched, QEvent* event) {
  const auto field = fields_.constFind(watched);
  if (field == fields_.cend()) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      SelectAllText(static_cast<QWidget*>(watched));
      break;
    case QEvent::FocusOut: {
      // Leaving the field for another control, not the window losing the focus to a box.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) fieldLeft(*field);
      break;
    }
    case QEvent::KeyPress: {
      const QString typed = static_cast<QKeyEvent*>(event)->text();
      // Keys without a character (arrows, Delete, Tab, Enter) are not typing.
      if (typed.size() != 1 || (typed[0].unicode() < 32 && typed[0].unicode() != 8)) break;
      int16_t key = typed[0].unicode() < 128 ? static_cast<int16_t>(typed[0].unicode()) : int16_t{0};
      KeyNumeric(key, field->keyMode);
      if (key == 0) return true;
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void PageSetupDialog::fieldLeft(const NumberField& field) {
  // Closing moves the focus out of the field; that is not the user leaving it.
  if (unloading_) return;
  CheckPageValues(*this);
  if (field.redrawOnLeave) DrawPageLayout(*this);
}

bool PageSetupDialog::event(QEvent* event) {
  const bool result = QDialog::event(event);
  // Shown as well as activated: without a window manager a window may never be activated.
  const bool shown = event->type() == QEvent::WindowActivate || event->type() == QEvent::Show;
  if (shown && !unloading_) DrawPageLayout(*this);
  return result;
}

void PageSetupDialog::choosePrinterEntry(int index) {
  c_.cmbPrinter->setCurrentIndex(index);
  printerChosen();
}

void PageSetupDialog::choosePaperEntry(int index) {
  c_.CoPaper->setCurrentIndex(index);
  paperChosen();
}

void PageSetupDialog::chooseOrientation(int index) {
  c_.OpOrientation[index]->setChecked(true);
  orientationChosen(index);
}

void PageSetupDialog::chooseModel(int index) {
  c_.cmbFunction->setCurrentIndex(index);
  modelClicked();
}

int PageSetupDialog::paperRows(bool warn) const {
  int rows = 0;
  while (rows < kPaperTableEntries && !papers_[rows].name.isEmpty()) ++rows;
  if (rows == kPaperTableEntries && warn) ShowMessage(kMessageTooManyPapers, kButtonsOk);
  return rows;
}

void PageSetupDialog::printerChosen() {
  EditPageInfo(*doc_, [this](PageInfo& named) { named.sPriName = c_.cmbPrinter->currentText(); });
  const int chosen = c_.CoPaper->currentIndex();
  const int16_t remembered = chosen >= 0 && chosen < kPaperTableEntries ? papers_[chosen].number : int16_t{0};
  // A printer that is not installed leaves the one chosen before.
  if (const std::optional<PrinterSetup> selected = SelectDocPrinter(*doc_)) printer_ = *selected;
  papers_ = FillPaperTable(c_.cmbPrinter->currentText());

  c_.CoPaper->clear();
  const int rows = paperRows(true);
  for (int row = 0; row < rows; ++row) c_.CoPaper->addItem(papers_[row].name);
  FitListToEntries(*c_.CoPaper);
  c_.CoPaper->setCurrentIndex(-1);
  // Media left out of the list for sizes no printer has are told where papers are chosen, each
  // once while the dialog is open: a printer chosen again lists the same papers.
  if (const QString leftOut = NotToldBefore(MediaLeftOut(c_.cmbPrinter->currentText()), mediaLeftOutTold_);
      !leftOut.isEmpty()) {
    ShowWarningBox(leftOut);
  }

  const PageInfo& page = doc_->pageInfo();
  if (page.lLabelSize_W == 0 && page.lLabelSize_H == 0) InitPageInfo(*doc_, sStartPrinter_, iStartPaperNo_);

  // The paper chosen before when this printer has it, else the user size, else the first.
  for (int row = 0, last = paperRows(true); row < last; ++row) {
    if (papers_[row].number == remembered) choosePaperEntry(row);
  }
  if (c_.CoPaper->currentIndex() < 0) {
    for (int row = 0; row < rows; ++row) {
      if (papers_[row].number == kUserPaperNumber) choosePaperEntry(row);
    }
  }
  if (c_.CoPaper->currentIndex() < 0 && c_.CoPaper->count() > 0) choosePaperEntry(0);

  c_.lblStatus->setText(GetPrinterPort(printer_.deviceName));
  showResolution();
  DrawPageLayout(*this);
}

void PageSetupDialog::showResolution() {
  const QString& name = printer_.deviceName;
  const std::optional<ResolutionOrigin> origin = PrinterResolutionOrigin(name);
  c_.lblResolution->setText(origin ? ResolutionOriginText(name, PrinterDpi(name), *origin, LangFlag) : QString());
}

void PageSetupDialog::paperChosen() {
  const int row = c_.CoPaper->currentIndex();
  if (row < 0 || row >= kPaperTableEntries) return;
  SetPrinterPaper(printer_, papers_[row].number);
  c_.lblPaperNo->setText(QString::number(printer_.paperSize));
  printer_.orientation = c_.OpOrientation[0]->isChecked() ? 1 : 2;
  showPaperSize();
  DrawPageLayout(*this);
  const bool userPaper = IsUserPaper(c_.lblPaperNo);
  c_.cmbLabel->setVisible(!userPaper);
  c_.chkPaperSize->setVisible(userPaper);
}

void PageSetupDialog::showPaperSize() {
  const QSizeF page = PrinterPageSize(printer_);
  EditPageInfo(*doc_, [&page](PageInfo& record) {
    record.lPaperSize_W = ToInt32(page.width());
    record.lPaperSize_H = ToInt32(page.height());
  });
  const QSizeF printable = PrinterScaleSize(printer_);
  c_.lblPWidth->setText(SizeCaptionText(page.width(), UnitFlag));
  c_.lblPHeight->setText(SizeCaptionText(page.height(), UnitFlag));
  c_.lblPWidth2->setText(SizeCaptionText(printable.width(), UnitFlag));
  c_.lblPHeight2->setText(SizeCaptionText(printable.height(), UnitFlag));
}

void PageSetupDialog::orientationChosen(int index) {
  const QPixmap picture(ResourcesFolder() + (index == 0 ? QStringLiteral("/A.bmp") : QStringLiteral("/A2.bmp")));
  if (!picture.isNull()) c_.picPreview->setPixmap(picture);
  printer_.orientation = index == 0 ? 1 : 2;
  showPaperSize();
  DrawPageLayout(*this);
}

void PageSetupDialog::userPaperSizeClicked() {
  if (!IsUserPaper(c_.lblPaperNo)) return;
  if (c_.chkPaperSize->isChecked()) {
    c_.frPaper2->show();
    c_.txtPWidth->setText(c_.txtLWidth->text());
    c_.txtPHeight->setText(c_.txtLHeight->text());
  } else {
    c_.frPaper2->hide();
  }
  DrawPageLayout(*this);
}

void PageSetupDialog::setLabelToPrintRange() {
  c_.txtLWidth->setText(c_.lblPWidth2->text());
  c_.txtLHeight->setText(c_.lblPHeight2->text());
  // Labels are placed from the paper's corner: the label starts at the driver's near margins,
  // so that it lies on the printable area.
  const QMarginsF margins = PrinterMargins(printer_);
  c_.txtPoLeft->setText(SizeCaptionText(margins.left(), UnitFlag));
  c_.txtPoTop->setText(SizeCaptionText(margins.top(), UnitFlag));
  DrawPageLayout(*this);
}

void PageSetupDialog::jobCheckClicked() {
  const bool on = c_.chkJobChk->isChecked();
  c_.txtJobCnt->setEnabled(on);
  c_.udJobCnt->setEnabled(on);
}

void PageSetupDialog::readSettings() {
  LoadPageFile(*doc_);
  ShowPageInfo(*this, *doc_);
  printer_.orientation = 1;
  DrawPageLayout(*this);
}

void PageSetupDialog::storeSettings() {
  StorePageInfo(*this, *doc_);
  SavePageFile(*doc_);
}

void PageSetupDialog::showPrinterProperties() { OpenPrinterPage(c_.cmbPrinter->currentText()); }

void PageSetupDialog::showPrintQueue() { OpenPrinterPage(printer_.deviceName); }

void PageSetupDialog::okClicked() {
  CheckPageValues(*this);
  // A user size no printer prints is refused: the dialog stays for the user to change it.
  if (const std::optional<QString> refusal = TypedUserPaperRefusal(*this, *doc_)) {
    ShowTextBox(*refusal, MessageIcon::Stop, kButtonsOk);
    return;
  }
  // Labels cut by the paper's edge are the user's choice to keep, never a surprise on paper.
  const QSizeF overflow = LabelOverflow(*this);
  const QMarginsF inMargins = LabelsInMargins(*this);
  QStringList cuts;
  if (overflow.width() > 0 || overflow.height() > 0) cuts << LabelOverflowText(overflow, UnitFlag, LangFlag);
  if (!inMargins.isNull()) cuts << LabelsInMarginsText(inMargins, UnitFlag, LangFlag);
  if (!cuts.isEmpty()) {
    MessageRequest request;
    request.text = cuts.join(u'\n') + u'\n' + KeepPageSettingText(LangFlag);
    request.caption = kMessageBoxCaption.toString();
    request.icon = MessageIcon::Exclamation;
    request.buttons = kButtonsOkCancel;
    if (CurrentMessageSink().show(request) != kAnswerOk) return;
  }
  // A document no window holds is always its owner's to keep. One that a window holds is kept
  // while any document is open, and set up through the active window when it is that one.
  PageSetupHost& host = CurrentPageSetupHost();
  const bool shown = host.showsDocument(*doc_);
  const Document* active = shown ? host.activeDocument() : nullptr;
  const bool kept = !shown || host.hasOpenDocument();
  if (kept && (active == nullptr || active == doc_)) {
    // With a window, the active document is this one.
    const bool window = active != nullptr;
    const PageInfo& page = doc_->pageInfo();
    // The typed size, read as millimetres whatever the unit, against the size before OK.
    const int32_t width = ToInt32(MmToTwips(static_cast<float>(Val(c_.txtLWidth->text()))));
    const int32_t height = ToInt32(MmToTwips(static_cast<float>(Val(c_.txtLHeight->text()))));
    if (width == page.lLabelSize_W && height == page.lLabelSize_H) {
      if (window) host.drawPageFrame(kPageFrameErase);
      StorePageInfo(*this, *doc_);
      if (window) {
        host.setPicSize();
        host.drawPageFrame(kPageFrameDraw);
      }
    } else {
      if (window) host.clearCanvas();
      StorePageInfo(*this, *doc_);
      if (window) {
        host.setPicSize();
        host.redrawLayout();
      }
    }
    if (window) host.showOrientationMarker(OrientationMarker(page));
    QCoreApplication::processEvents();
    host.refillFontList();
  } else if (kept) {
    StorePageInfo(*this, *doc_);
  }
  // The dialog worked on the document's page record as the user chose; what the record holds now
  // is the user's edit of the record the dialog started from.
  const PageInfo chosen = doc_->pageInfo();
  doc_->setPageInfo(startRecord_);
  doc_->editPageInfo([&chosen](PageInfo& page) { page = chosen; });
  host.newDocumentPrinterChosen(printer_);
  writeDefaults();
  unloading_ = true;
  QDialog::accept();
}

void PageSetupDialog::writeDefaults() {
  // Lengths go in millimetres, the unit a new page record reads them in.
  WriteSettingText(kSettingLabelW.name, MillimetreSettingText(c_.txtLWidth->text(), UnitFlag));
  WriteSettingText(kSettingLabelH.name, MillimetreSettingText(c_.txtLHeight->text(), UnitFlag));
  // The items as the user left them, which is what the edited record now holds.
  if (c_.chkLabelPitch->isChecked()) {
    WriteSettingText(kSettingPitch.name, MillimetreSettingText(c_.txtLPitch->text(), UnitFlag));
  }
  if (c_.chkPrintSpeed->isChecked()) WriteSettingText(kSettingSpeed.name, QString::number(c_.sldSpeed->value()));
  if (c_.chkPrintDensity->isChecked()) {
    WriteSettingText(kSettingDensity.name, QString::number(c_.sldDensity->value()));
  }
  if (c_.chkPeelPosi->isChecked()) {
    WriteSettingText(kSettingPeelPosi.name, QString::number(c_.sldPeelPosi->value()));
  }
}

void PageSetupDialog::cancelClicked() {
  iCancelFlag_ = -1;
  // Nothing chosen in the dialog outlives a Cancel.
  doc_->setPageInfo(startRecord_);
  unloading_ = true;
  QDialog::reject();
}

void PageSetupDialog::reject() { cancelClicked(); }

void PageSetupDialog::confirmRelease(QCheckBox* box) {
  if (iLoadFlag_ != 0 || box->isChecked()) return;
  if (ShowMessage(kMessageReleaseSetting, kButtonsOkCancel) == kAnswerCancel) box->setChecked(true);
}

void PageSetupDialog::functionClicked() {
  confirmRelease(c_.chkFunction);
  ShowFunctionFrame();
}

void PageSetupDialog::modelClicked() { ShowFunctionFrame(); }

void PageSetupDialog::ShowFunctionFrame() {
  if (!c_.chkFunction->isChecked()) {
    c_.framQ450->hide();
    return;
  }
  if (c_.cmbFunction->currentIndex() != 0) return;
  c_.framQ450->show();
  for (QCheckBox* item : {c_.chkLabelPitch, c_.chkPrintSpeed, c_.chkPrintDensity, c_.chkPeelPosi}) {
    item->setChecked(true);
  }
}

void PageSetupDialog::showItem(QCheckBox* box, std::initializer_list<QWidget*> controls) {
  confirmRelease(box);
  const bool on = box->isChecked();
  for (QWidget* control : controls) control->setVisible(on);
}

void PageSetupDialog::pitchItemClicked() {
  showItem(c_.chkLabelPitch, {c_.lblLblSize[2], c_.lblUnit[10], c_.txtLPitch, c_.udLPitch, c_.lblkolon_L});
}

void PageSetupDialog::speedItemClicked() {
  showItem(c_.chkPrintSpeed, {c_.sldSpeed, c_.lblSpeed, c_.Label6});
  refreshSpeed();
}

void PageSetupDialog::densityItemClicked() {
  showItem(c_.chkPrintDensity, {c_.sldDensity, c_.lblDensity, c_.Label7});
  refreshDensity();
}

void PageSetupDialog::peelItemClicked() {
  showItem(c_.chkPeelPosi, {c_.sldPeelPosi, c_.lblPeelPosi, c_.Label8});
  refreshPeelPosi();
}

void PageSetupDialog::refreshSpeed() { c_.lblSpeed->setText(SpeedValueText(c_.sldSpeed->value())); }

void PageSetupDialog::refreshDensity() {
  const int position = c_.sldDensity->value();
  c_.lblDensity->setText(DensityValueText(position));
  QPalette palette = c_.lblDensity->palette();
  palette.setColor(QPalette::WindowText, DensityShownRed(position) ? QColor(255, 0, 0) : QColor(0, 0, 0));
  c_.lblDensity->setPalette(palette);
}

void PageSetupDialog::refreshPeelPosi() { c_.lblPeelPosi->setText(PeelValueText(c_.sldPeelPosi->value())); }

QString PageSetupDialog::text(PageBox box) const { return c_.box(box)->text(); }

void PageSetupDialog::setText(PageBox box, const QString& text) { c_.box(box)->setText(text); }

QString PageSetupDialog::caption(PageCaption label) const { return c_.caption(label)->text(); }

void PageSetupDialog::setCaption(PageCaption label, const QString& text) { c_.caption(label)->setText(text); }

int16_t PageSetupDialog::paperNumber() const {
  const int row = c_.CoPaper->currentIndex();
  return row >= 0 && row < kPaperTableEntries ? papers_[row].number : int16_t{0};
}

int PageSetupDialog::paperSizeCheck() const { return c_.chkPaperSize->isChecked() ? 1 : 0; }

QSizeF PageSetupDialog::previewFrameSize() const {
  return QSizeF(c_.frPreview->width() * kTwipsPerPixel, c_.frPreview->height() * kTwipsPerPixel);
}

QPaintDevice& PageSetupDialog::resetPreview(const QRectF& place) {
  c_.piPreview->move(TwipsToPixels(place.left()), TwipsToPixels(place.top()));
  return c_.piPreview->reset(QSize(TwipsToPixels(place.width()), TwipsToPixels(place.height())));
}

}  // namespace qlt
