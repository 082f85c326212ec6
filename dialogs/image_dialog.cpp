/*
 * The dialog for an image part. The constructor builds the controls, installs the dialog as the
 * scanned-picture source (the destructor restores the previous one), sets input filters on the
 * position, resolution and name boxes, and wires the buttons to the handlers. Load must run before
 * OK, because it stores the document and part number that okClicked and storePart use; a negative
 * part number means a new part. The picture comes from a file chosen in the open box or from a
 * scanner capture kept in scanned_, and the preview shows it fitted to its box. On OK the
 * position, file and name checks run first; then CommitPart is given storePart to fill the record,
 * the window's image controls are reloaded, and a picture past the print bound is reported.
 */
#include "dialogs/image_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "core/document.h"
#include "core/document_printer.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/part_controls.h"
#include "core/part_kind_names.h"
#include "core/parts_list.h"
#include "core/startup_defaults.h"
#include "core/vb_number.h"
#include "dialogs/common_fields.h"
#include "dialogs/common_transfer.h"
#include "dialogs/dialog_controls.h"
#include "dialogs/document_window.h"
#include "dialogs/field_filter.h"
#include "dialogs/graphic_transfer.h"
#include "dialogs/modal_runner.h"
#include "dialogs/part_commit.h"
#include "dialogs/part_dialog_frames.h"
#include "dialogs/scanner_source_dialog.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/picture/picture_file.h"
#include "platform/scanner/scanner.h"
#include "render/image_part_pictures.h"
#include "render/print_error_texts.h"
#include "render/work_picture_paths.h"
#include "symbology/part_size_swap.h"

namespace qlt {

namespace {

// Message numbers passed to ShowMessage for each case in which OK or a scan stops.
enum Message : int16_t {
  kSameNameMessage = 105,
  kNoScannerMessage = 108,
  kScanFailedMessage = 109,
  kNoFileMessage = 113,
  kFileMissingMessage = 118,
};

// Index of the optImageWay option that reads a picture file; any other index is the scanner
// source.
constexpr int kFileSource = 0;
// Both the width and the maximum length of the resolution box, so at most four digits (up to
// 9999).
constexpr int kDpiChars = 4;
// The name box is limited to 16 characters and also to 16 bytes, so text with multi-byte
// characters is cut shorter.
constexpr int kNameChars = 16;
// Fixed size of the preview box; its width is also the minimum width of the file name label.
constexpr QSize kPreviewSize(200, 150);

// Caption rows keyed by control name, each with its Japanese and English text; the English degree
// unit is blank.
constexpr CaptionRow kCaptions[] = {
    {"framImageWay", "イメージファイルの読み込み方法", u"Reading Mode"},
    {"optImageWay(0)", "イメージファイルを読み込む", u"Read Image File"},
    {"optImageWay(1)", "TWAINから取り込む", u"Capture from TWAIN"},
    {"framImage", "イメージファイルの選択", u"Select Image File"},
    {"btnRef", "参照", u"Browse"},
    {"framTwain", "TWAINより取り込み", u"Capture from TWAIN"},
    {"cmdTwainChoice", "Twainソース選択", u"Select TWAIN Source"},
    {"cmdTwainStart", "取込", u"Capture"},
    {"Label1", "プレビュー", u"Preview"},
    {"lblComment", "変数名", u"Variable Name"},
    {"chkFormat", "初期サイズに戻す", u"Size Reset"},
    {"framLocation", "印字位置", u"Position"},
    {"lblLocation", "印字開始座標 ( X , Y )", u"Starting Position(X , Y)"},
    {"Label15", "枠の大きさ( 幅 , 高さ )", u"Rectangle Size(Width , Height)"},
    {"lblRotation", "回転角度", u"Direction"},
    {"lblRotationUnit", "度", u""},
    {"chkRock", "レイアウトをロックする", u"Layout Lock"},
    {"chkPrint", "このパーツを印刷しない", u"Not Print"},
    {"btnCancel", "キャンセル", u"Cancel"},
    {"Label2", "読み込み解像度", u"Reading resolution"},
    {"framDrawMode", "表示モード", u"Display mode"},
    {"optDispMode(0)", "透過", u"Transparent"},
    {"optDispMode(1)", "非透過", u"Opaque"},
};

// Every format the pictures are read in (platform/picture/picture_file.h), which a file's
// content tells whatever its name: "All files" reaches those named otherwise.
const QString kPictureFilter = QStringLiteral(
    "Image file(*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.wmf;*.pcx)|*.bmp; *.jpg; *.jpeg; *.png; *.gif; *.wmf; *.pcx|"
    "Bitmap(*.bmp)|*.bmp|JPEG(*.jpg;*.jpeg)|*.jpg; *.jpeg|PNG(*.png)|*.png|GIF(*.gif)|*.gif|Metafile(*.wmf)|*.wmf|"
    "PCX(*.pcx)|*.pcx|All files(*.*)|*.*");

// Quarter turns exchange a part's width and height on the page: 90 or 270 gives true, while 0 or
// 180 gives false.
bool IsTurned(int16_t rotation) { return rotation == 90 || rotation == 270; }

}  // namespace

// The preview keeps the control name LEAD1, a fixed size and a sunken panel frame.
PicturePreview::PicturePreview(QWidget* parent) : QLabel(parent) {
  setObjectName(QStringLiteral("LEAD1"));
  setFixedSize(kPreviewSize);
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
}

// Only the frame is painted through QFrame, so QLabel never draws the pixmap at its own size; the
// picture is scaled into contentsRect with its proportions kept and centred. Example: in a 200×150
// room, a 400×100 picture becomes 200×50 and is drawn 50 pixels down.
void PicturePreview::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  const QPixmap shown = pixmap();
  // When there is no picture, such as after a file that could not be read, only the frame shows.
  if (shown.isNull()) return;
  const QRect room = contentsRect();
  const QSize fitted = shown.size().scaled(room.size(), Qt::KeepAspectRatio);
  QPainter painter(this);
  painter.drawPixmap(QRect(room.topLeft() + QPoint((room.width() - fitted.width()) / 2, (room.height() - fitted.height()) / 2),
                           fitted),
                     shown);
}

// The return value of SetScannedPictureSource is kept so that the destructor can put it back;
// while the dialog lives, scannedPicture() answers for scanned parts.
ImagePartDialog::ImagePartDialog(QWidget* parent) : QDialog(parent), previousSource_(SetScannedPictureSource(this)) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The controls must exist before the filters and handlers below refer to them.
  buildControls();
  SetUpLengthFields({txtStartX, txtStartY, txtSizeX, txtSizeY});
  // Only the start coordinates are clamped to the label when focus leaves them; the size boxes get
  // only the length setup.
  ClampOnLeaving(txtStartX, Axis::kX);
  ClampOnLeaving(txtStartY, Axis::kY);
  // The resolution box takes digits only, at most four of them, and selects its text on focus.
  Filter(txtDpi).setMaxLength(kDpiChars);
  Filter(txtDpi).setCharTest(NumericKeys(0));
  SelectOnFocus(txtDpi);
  // The name is limited by both characters and bytes, and only characters the document can store
  // are kept.
  Filter(txtComment).setMaxLength(kNameChars);
  Filter(txtComment).setMaxBytes(kNameChars);
  KeepStorableOnly(txtComment);
  SelectOnFocus(txtComment);

  // Choosing a source option enables its frame; each button runs its handler, and Cancel rejects
  // the dialog.
  optImageWay.onChosen([this](int source) { sourceChosen(source); });
  connect(btnRef, &QPushButton::clicked, this, [this] { browseClicked(); });
  connect(cmdTwainChoice, &QPushButton::clicked, this, [this] { scannerChoiceClicked(); });
  connect(cmdTwainStart, &QPushButton::clicked, this, [this] { scanClicked(); });
  connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

// Puts back the scanned-picture source that was in place before this dialog was built.
ImagePartDialog::~ImagePartDialog() { SetScannedPictureSource(previousSource_); }

void ImagePartDialog::buildControls() {
  setObjectName(QStringLiteral("dlgImage"));
  auto* content = new QWidget(this);

  framImageWay = Named<QGroupBox>(content, "framImageWay");
  optImageWay = OptionArray(QStringLiteral("optImageWay"), 2, framImageWay);
  auto* ways = new QVBoxLayout(framImageWay);
  ways->addWidget(optImageWay[0]);
  ways->addWidget(optImageWay[1]);

  framImage = Named<QGroupBox>(content, "framImage");
  // Both source frames start disabled, and sourceChosen enables the one that matches the chosen
  // option.
  framImage->setEnabled(false);
  btnRef = Named<QPushButton>(framImage, "btnRef");
  // With autoDefault off, focus on these buttons does not make them the default button that Enter
  // presses.
  btnRef->setAutoDefault(false);
  lblImageFile = Named<QLabel>(framImage, "lblImageFile");
  lblImageFile->setFrameShape(QFrame::Panel);
  lblImageFile->setFrameShadow(QFrame::Sunken);
  lblImageFile->setMinimumWidth(kPreviewSize.width());
  auto* file = new QHBoxLayout(framImage);
  file->addWidget(lblImageFile, 1);
  file->addWidget(btnRef);

  framTwain = Named<QGroupBox>(content, "framTwain");
  framTwain->setEnabled(false);
  cmdTwainChoice = Named<QPushButton>(framTwain, "cmdTwainChoice");
  cmdTwainStart = Named<QPushButton>(framTwain, "cmdTwainStart");
  for (QPushButton* button : {cmdTwainChoice, cmdTwainStart}) button->setAutoDefault(false);
  auto* twain = new QHBoxLayout(framTwain);
  twain->addWidget(cmdTwainChoice);
  twain->addWidget(cmdTwainStart);
  twain->addStretch(1);

  framDrawMode = Named<QGroupBox>(content, "framDrawMode");
  optDispMode = OptionArray(QStringLiteral("optDispMode"), 2, framDrawMode);
  // The transparent display mode is checked until Load or the user changes it.
  optDispMode[0]->setChecked(true);
  auto* display = new QHBoxLayout(framDrawMode);
  display->addWidget(optDispMode[0]);
  display->addWidget(optDispMode[1]);
  display->addStretch(1);

  Label2 = Named<QLabel>(content, "Label2");
  txtDpi = Named<QLineEdit>(content, "txtDpi");
  SizeForCharacters(txtDpi, kDpiChars);
  Label3 = Named<QLabel>(content, "Label3");
  // The unit label has no caption row, so its text is set here once.
  Label3->setText(QStringLiteral("dpi"));
  auto* dpi = new QHBoxLayout;
  dpi->addWidget(Label2);
  dpi->addWidget(txtDpi);
  dpi->addWidget(Label3);
  dpi->addStretch(1);

  Label1 = Named<QLabel>(content, "Label1");
  LEAD1 = new PicturePreview(content);

  // The shared location frame provides the position, size and rotation controls; its two unit
  // labels are filled by Load according to UnitFlag.
  const LocationControls location = BuildLocationFrame(content, 0, true);
  framLocation = location.framLocation;
  txtStartX = location.txtStartX;
  txtStartY = location.txtStartY;
  txtSizeX = location.txtSizeX;
  txtSizeY = location.txtSizeY;
  cmbRotation = location.cmbRotation;
  lblPartsUnit = location.units;

  chkFormat = Named<QCheckBox>(content, "chkFormat");
  chkRock = Named<QCheckBox>(content, "chkRock");
  chkPrint = Named<QCheckBox>(content, "chkPrint");
  lblComment = Named<QLabel>(content, "lblComment");
  txtComment = Named<QLineEdit>(content, "txtComment");
  auto* name = new QHBoxLayout;
  name->addWidget(lblComment);
  name->addWidget(txtComment, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(framImageWay);
  left->addWidget(framImage);
  left->addWidget(framTwain);
  left->addWidget(framDrawMode);
  left->addLayout(dpi);
  left->addLayout(name);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(Label1);
  right->addWidget(LEAD1);
  right->addWidget(framLocation);
  right->addWidget(chkFormat);
  right->addWidget(chkRock);
  right->addWidget(chkPrint);
  right->addStretch(1);
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->addLayout(left, 1);
  columns->addLayout(right);

  const DialogButtons buttons = BuildDialogButtons(this, content, false);
  btnOK = buttons.btnOK;
  btnCancel = buttons.btnCancel;
}

// The window title is the image part's kind name in the given language, and the control captions
// follow from kCaptions.
void ImagePartDialog::SetCaptions(int16_t lang) {
  setWindowTitle(PartKindName(PartKind::kImage, lang));
  ApplyCaptions(this, kCaptions, lang);
}

// Stores the document and part number for the handlers, shows a wait cursor while loading, and
// fills the controls from defaults (new part) or from the stored part. A stored resolution of 0
// shows the printer's: with a 300 dpi printer, 0 shows "300", while a stored 600 shows "600".
void ImagePartDialog::Load(Document& doc, int16_t iPartsNum) {
  doc_ = &doc;
  iPartsNum_ = iPartsNum;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  SetCaptions(LangFlag);
  SetRotationList(cmbRotation);
  const PartForm dialog = form();
  const QString printerDpi = QString::number(DocumentPrinterDpi(doc));
  // A new part starts at the printer's resolution, and the user may still change it.
  if (iPartsNum_ < 0) {
    SetNewImagePram(dialog);
    txtDpi->setEnabled(true);
    txtDpi->setText(printerDpi);
  } else {
    const int16_t stored = std::as_const(doc).part(iPartsNum_).iImageOpt2;
    txtDpi->setText(stored == 0 ? printerDpi : QString::number(stored));
    SetImagePramToDlg(dialog, doc, iPartsNum_);
    // The resolution a picture was read at stays with it.
    txtDpi->setEnabled(false);
  }
  // UnitFlag 0 selects the first unit name; any other value selects the second.
  for (QLabel* unit : lblPartsUnit) unit->setText(UnitNames[static_cast<std::size_t>(UnitFlag == 0 ? 0 : 1)]);
  QApplication::restoreOverrideCursor();
}

// Enables the file frame for the file option and the scanner frame for any other option.
void ImagePartDialog::sourceChosen(int source) {
  framImage->setEnabled(source == kFileSource);
  framTwain->setEnabled(source != kFileSource);
}

// A cancelled open box changes nothing. Otherwise the picture is read, bounded to the preview's
// content size; a picture that fails to load clears the preview, but the chosen path is still
// shown in the label.
void ImagePartDialog::browseClicked() {
  FileDialogRequest request;
  request.title = QStringLiteral("File Open");
  request.filter = kPictureFilter;
  const std::optional<QString> chosen = CurrentFileDialogs().showOpen(request);
  if (!chosen) return;
  // Decoded no larger than the preview shows it.
  const QImage picture = LoadPicture(*chosen, 0, LEAD1->contentsRect().size());
  LEAD1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  lblImageFile->setText(*chosen);
}

// With no scanner found, the message is shown and scanner_ is kept. Otherwise the chooser starts
// from the current choice, and cancelling it also keeps scanner_.
void ImagePartDialog::scannerChoiceClicked() {
  const std::vector<ScannerDevice> devices = CurrentScanner().devices();
  if (devices.empty()) {
    ShowMessage(kNoScannerMessage, kButtonsOk);
    return;
  }
  if (const std::optional<QString> chosen = ChooseScannerSource(devices, scanner_)) scanner_ = *chosen;
}

// With no device chosen, the first device found is used. With no device at all, or an empty
// capture, the scan-failed message is shown and the previous scanned_ and preview stay unchanged.
void ImagePartDialog::scanClicked() {
  QString device = scanner_;
  if (device.isEmpty()) {
    const std::vector<ScannerDevice> devices = CurrentScanner().devices();
    if (!devices.empty()) device = devices.front().name;
  }
  const QImage picture = device.isEmpty() ? QImage() : CurrentScanner().capture(device);
  if (picture.isNull()) {
    ShowMessage(kScanFailedMessage, kButtonsOk);
    return;
  }
  // This is the picture scannedPicture() hands out while this dialog is the source.
  scanned_ = picture;
  LEAD1->setPixmap(QPixmap::fromImage(picture));
}

// For the scanner source this returns true without any check. For the file source: an empty path
// stops OK and focuses Browse; the part's own stored path passes without checking the disk; a path
// inside the program folder stops OK; otherwise the file must exist on disk.
bool ImagePartDialog::fileFound() {
  if (optImageWay.chosen() != kFileSource) return true;
  const QString path = ChosenPictureFile(form());
  if (path.isEmpty()) {
    ShowMessage(kNoFileMessage, kButtonsOk);
    FocusIfEnabled(btnRef);
    return false;
  }
  // A part left with the picture it has keeps it; a path from the program's folder names no file
  // a user chose.
  if (iPartsNum_ >= 0 && path == std::as_const(*doc_).part(iPartsNum_).sPicPath) return true;
  if (IsProgramFolderPath(path)) {
    ShowMessage(kFileMissingMessage, kButtonsOk);
    return false;
  }
  if (QFileInfo(path).isFile()) return true;
  ShowMessage(kFileMissingMessage, kButtonsOk);
  FocusIfEnabled(btnRef);
  return false;
}

// Using the dialog before Load is a logic error. The position is clamped first, then a part slot
// is taken; with no slot the dialog closes as cancelled. The file and name checks each keep the
// dialog open after their message. An empty name is allowed, but a name another part uses is not.
void ImagePartDialog::okClicked() {
  if (doc_ == nullptr) throw std::logic_error("part dialog used before Load");
  Document& doc = *doc_;
  ClampPositionField(txtStartX, Axis::kX);
  ClampPositionField(txtStartY, Axis::kY);
  const int16_t partNo = PartSlotForOk(doc, iPartsNum_);
  if (partNo < 0) {
    reject();
    return;
  }
  if (!fileFound()) return;
  const QString name = txtComment->text().trimmed();
  if (!name.isEmpty() && IsUniquePartsName(doc, partNo, name) == 0) {
    ShowMessage(kSameNameMessage, kButtonsOk);
    FocusIfEnabled(txtComment);
    return;
  }
  PartCommit commit;
  commit.partNo = partNo;
  commit.newPart = iPartsNum_ < 0;
  // CommitPart is given storePart as the step that fills the record in the chosen slot.
  commit.store = [this](PartsRec& part, int16_t n) { storePart(part, n); };
  CommitPart(doc, commit);
  // The window's picture elements follow the document's image parts, the new one among them.
  if (PartControlArrays* controls = ActiveDocumentWindow().imageControls()) LoadImageControls(*controls, doc);
  // A picture the label cannot print is said at once, not first at the print: the part keeps
  // its size and shows where it is.
  const PartsRec& stored = std::as_const(doc).part(partNo);
  // The bound error is only reported: the dialog still accepts and the part stays as stored.
  if (const std::optional<int64_t> pixels = PrintedPicturesPastBound(doc, stored)) {
    ShowErrorBox(PictureBoundErrorText(stored, partNo, *pixels));
  }
  accept();
}

// Fills the record from the dialog. A blank resolution box means the printer's resolution;
// otherwise the box is read as a number, so "600" gives 600. The value is stored in iImageOpt2 and
// is also the resolution used to load the picture.
void ImagePartDialog::storePart(PartsRec& part, int16_t partNo) {
  const bool newPart = iPartsNum_ < 0;
  // An empty resolution is the printer's.
  Document& doc = *doc_;
  const double dpi = txtDpi->text().trimmed().isEmpty() ? DocumentPrinterDpi(doc) : Val(txtDpi->text());
  part.iImageOpt2 = ToInt16(dpi);
  part.iKind = PartKind::kImage;
  // A new part takes the lowest image number not used in the part list, and its order is its slot.
  if (newPart) {
    // The document does not hold the new part until the edit ends.
    part.iImageNo = LowestFreeImageNo(std::as_const(doc).partList());
    part.iOrder = partNo;
  }
  // The path before the dialog's values are applied, used to detect a file chosen anew.
  const QString shown = part.sPicPath;
  GetImagePramFromDlg(form(), part);
  // A file chosen anew is read into the part; else the part keeps the picture it carries.
  const QString chosen = part.sPicPath;
  const int16_t windowNumber = ActiveDocumentWindow().number();
  // Only the file source (iImageWay 0) copies a picture, and only for a new part or a changed
  // path; a scanned or unchanged picture is not copied again.
  if (part.iImageWay == 0 && (newPart || chosen != shown)) TakePictureFile(doc, part, chosen, windowNumber);
  LoadImageParts(doc, part, dpi, windowNumber);
  // The size is passed through SwapPartSize only for a new part or a size reset, and only at 90 or
  // 270 degrees.
  if ((newPart || chkFormat->isChecked()) && IsTurned(part.iRotation)) SwapPartSize(part);
  // The bitmap is rebuilt last, after the size and rotation are final.
  RebuildImageBitmap(doc, part);
}

// The dialog lives on the stack for a single modal run, and Load must precede RunModal.
void StartImagePartsDisp(Document& doc, int16_t iPartsNum) {
  ImagePartDialog dialog;
  dialog.Load(doc, iPartsNum);
  RunModal(dialog);
}

}  // namespace qlt
