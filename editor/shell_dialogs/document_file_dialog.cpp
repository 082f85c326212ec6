/*
 * Builds the custom read and write boxes on a shared base: a folder tree over a file-system model
 * that holds only folders and drives, and List1, which holds ListDocFiles of the chosen folder.
 * StartCustum builds a box, and RunBox puts the start folder into path, calls Load (captions and
 * fields, then showStartFolder), runs the box modally and copies path back to the caller.
 * AcceptFile fills path and accepts; reject empties it. The read box draws the selected entry's
 * label into Picture1 and shows its comment, while the write box copies the entry's name and
 * comment into its fields.
 */
#include "editor/shell_dialogs/document_file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/document_list.h"
#include "render/document_preview.h"
#include "core/document_save.h"
#include "core/globals.h"
#include "core/messages.h"
#include "dialogs/field_filter.h"
#include "dialogs/modal_runner.h"
#include "platform/file_name_extension.h"
#include "platform/message_box.h"
#include "platform/screen_metrics.h"
#include "render/file_preview.h"

namespace qlt {

namespace {

// Side of the square preview, in twips; PreviewPixels turns it into screen pixels.
constexpr double kPreviewTwips = 3000;
// Used both as the character limit and the byte limit of the comment field.
constexpr int kCommentBytes = 40;

// Loads a box on the start folder `sFilePath`, runs it and leaves its path in `sFilePath`.
template <typename Box>
void RunBox(Box& dialog, QString& sFilePath) {
  // Must come before Load, whose showStartFolder reads path to choose the tree's folder.
  dialog.path = sFilePath;
  dialog.Load();
  RunModal(dialog);
  // Holds the folder joined with the entry after OK, or empty after Cancel or the close box.
  sFilePath = dialog.path;
}

// Adds 0.5 before truncating, so the result is rounded: at 9 twips per pixel, 3000 / 9 + 0.5 =
// 333.83, which gives 333 pixels.
int PreviewPixels() { return static_cast<int>(kPreviewTwips / static_cast<double>(TwipsPerPixelX()) + 0.5); }

QString Joined(const QString& folder, const QString& name) {
  // Adds no second slash after a root folder: "/" and "a.qlt" give "/a.qlt", while "/home" and
  // "a.qlt" give "/home/a.qlt".
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// A box of text built from literal words, in the language of LangFlag.
int16_t ShowText(const QString& japanese, const QString& english, MessageIcon icon, int16_t buttons) {
  MessageRequest request;
  // LangFlag 0 takes the first text; any other value takes the second.
  request.text = LangFlag == 0 ? japanese : english;
  request.caption = kMessageBoxCaption.toString();
  request.icon = icon;
  request.buttons = buttons;
  // Returns the sink's answer, which callers compare with an answer constant such as kAnswerOk.
  return CurrentMessageSink().show(request);
}

// The path as the save routine writes it: with the document extension, or the file the folder
// holds with it in another case.
QString SavedPath(const QString& path) { return CompletedFileName(path, u"qlt"); }

}  // namespace

DocumentFileDialog::DocumentFileDialog(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  folders_ = new QFileSystemModel(this);
  // Only folders and drives, without "." and "..": the documents of a folder are shown in List1,
  // not in the tree.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // Starts the model on the file-system root, so index() can find any folder path given later.
  folders_->setRootPath(QDir::rootPath());
  FolderTreeview1 = new QTreeView(this);
  FolderTreeview1->setObjectName(QStringLiteral("FolderTreeview1"));
  FolderTreeview1->setModel(folders_);
  // Column 0 is the name; the model's other columns are hidden, leaving a plain folder tree.
  for (int column = 1; column < folders_->columnCount(); ++column) FolderTreeview1->hideColumn(column);
  FolderTreeview1->setHeaderHidden(true);
  FolderTreeview1->setFixedWidth(220);
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setAutoDefault(false);
  // OK goes through the subclass's AcceptFile, which may refuse and leave the box open.
  connect(OKButton, &QPushButton::clicked, this, [this] { AcceptFile(); });
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(List1, &QListWidget::itemClicked, this, [this] { List1Clicked(); });
  // Keyboard moves in the list preview entries as clicks do; row -1, which clearing or unselecting
  // the list gives, is ignored.
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) List1Clicked();
  });
  // The tree opens on the user's home folder when no start folder is given.
  FolderTreeview1->setCurrentIndex(folders_->index(QDir::homePath()));
  // Connected after the home folder is made current, so the list stays empty until a folder is
  // chosen by the user or by showStartFolder.
  connect(FolderTreeview1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { folderChanged(); });
}

// Each subclass constructor calls this once, after it has made its own widgets; the final
// QVBoxLayout is installed on the dialog itself.
void DocumentFileDialog::layOut(QLayout* column, QWidget* beside) {
  auto* top = new QHBoxLayout;
  top->addWidget(FolderTreeview1);
  top->addLayout(column, 1);
  if (beside != nullptr) top->addWidget(beside, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKButton);
  buttons->addWidget(CancelButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
}

QString DocumentFileDialog::selectedFolder() const {
  const QModelIndex current = FolderTreeview1->currentIndex();
  return current.isValid() ? folders_->filePath(current) : QString();
}

void DocumentFileDialog::selectFolder(const QString& folder) {
  // cleanPath strips a trailing slash, so "/home/user/docs/" matches the model's
  // "/home/user/docs". A folder the model cannot find leaves the tree and list as they were.
  const QModelIndex index = folders_->index(QDir::cleanPath(folder));
  if (!index.isValid()) return;
  FolderTreeview1->setCurrentIndex(index);
  FolderTreeview1->scrollTo(index);
  // Called directly because setCurrentIndex signals nothing when the folder is already current,
  // and the list must be filled anyway.
  folderChanged();
}

QString DocumentFileDialog::selectedEntry() const {
  const QListWidgetItem* item = List1->currentItem();
  return item != nullptr ? item->text() : QString();
}

void DocumentFileDialog::showStartFolder() {
  // With no start folder, the tree stays on the home folder and the list stays empty.
  if (path.isEmpty()) return;
  selectFolder(path);
}

void DocumentFileDialog::folderChanged() {
  // Keeps clear, addItems and setCurrentRow from firing currentRowChanged, and so List1Clicked,
  // while the list is rebuilt.
  const QSignalBlocker quiet(List1);
  List1->clear();
  List1->addItems(ListDocFiles(selectedFolder()));
  List1->setCurrentRow(-1);  // nothing is chosen until the user picks an entry
}

void DocumentFileDialog::reject() {
  // Cancel, Esc and the close box alike: nothing was chosen.
  path.clear();
  QDialog::reject();
}

FileReadDialog::FileReadDialog(QWidget* parent) : DocumentFileDialog(parent) {
  setObjectName(QStringLiteral("dlgRead"));
  Picture1 = new QLabel(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // Square, PreviewPixels on each side, the same size the preview image is drawn at.
  Picture1->setFixedSize(PreviewPixels(), PreviewPixels());
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A white background fills the preview area while it is cleared or before the first preview.
  Picture1->setAutoFillBackground(true);
  QPalette white = Picture1->palette();
  white.setColor(QPalette::Window, Qt::white);
  Picture1->setPalette(white);
  lblComment = new QLabel(this);
  lblComment->setObjectName(QStringLiteral("lblComment"));
  lblComment->setFrameShape(QFrame::Box);
  QFont gothic(QStringLiteral("ＭＳ ゴシック"));
  gothic.setPointSize(9);
  lblComment->setFont(gothic);
  // One text line plus 6 pixels, so the label keeps its height while the comment is empty.
  lblComment->setMinimumHeight(lblComment->fontMetrics().height() + 6);
  // Only the read box opens an entry on double-click.
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { AcceptFile(); });

  auto* right = new QVBoxLayout;
  right->addWidget(List1, 1);
  right->addWidget(Label2);
  right->addWidget(lblComment);
  layOut(right, Picture1);
  // Height is the preview plus 120 pixels for the buttons and margins; the width is fixed.
  setFixedSize(760, PreviewPixels() + 120);
}

void FileReadDialog::StartCustum(QString& sFilePath) {
  FileReadDialog dialog;
  RunBox(dialog, sFilePath);
}

void FileReadDialog::Load() {
  SetCaptions(LangFlag);
  // Forgotten on each load, so the first click previews even an entry with the same name as
  // before.
  lastPreviewed_.clear();
  showStartFolder();
}

void FileReadDialog::SetCaptions(int16_t lang) {
  setWindowTitle(lang == 0 ? QStringLiteral("ファイル読み込み") : QStringLiteral("File Read"));
  Label2->setText(lang == 0 ? QStringLiteral("コメント") : QStringLiteral("Comment"));
  CancelButton->setText(lang == 0 ? QStringLiteral("ｷｬﾝｾﾙ") : QStringLiteral("Cancel"));
}

void FileReadDialog::List1Clicked() {
  const QString entry = selectedEntry();
  // A click that comes while a preview loads waits for it: the preview that ends then follows
  // the entry selected by then.
  if (entry.isEmpty() || busy_ != 0 || entry == lastPreviewed_) return;
  // Example: the user picks a.qlt, then moves to b.qlt during processEvents. The nested call
  // returns on busy_, a.qlt is drawn, and at the end b.qlt differs from lastPreviewed_, so the
  // recursive call previews it.
  busy_ = 1;
  QString comment;
  LoadPreviewDocument(preview_, Joined(selectedFolder(), entry), comment);
  lblComment->setText(comment);
  Picture1->clear();
  // Lets the cleared picture and the new comment appear before drawing; other clicks can arrive
  // here too.
  QCoreApplication::processEvents();
  // The scale at which the page of preview_ fits kPreviewTwips, kept for previewPercent.
  percent_ = FilePreviewPercent(kPreviewTwips, preview_.pageInfo());
  // The picture is the label's size and white where the drawing leaves it empty.
  QImage picture(Picture1->size(), QImage::Format_RGB32);
  picture.fill(Qt::white);
  DrawFilePreview(preview_, picture, percent_);
  Picture1->setPixmap(QPixmap::fromImage(picture));
  lastPreviewed_ = entry;
  busy_ = 0;
  if (selectedEntry() != lastPreviewed_) List1Clicked();
}

void FileReadDialog::AcceptFile() {
  const QString entry = selectedEntry();
  const QString folder = selectedFolder();
  // OK or a double-click while a preview is being drawn is ignored, not kept for later.
  if (entry.isEmpty() || busy_ != 0 || folder.isEmpty()) return;
  path = Joined(folder, entry);
  accept();
}

FileWriteDialog::FileWriteDialog(Document& saved, QWidget* parent) : DocumentFileDialog(parent), saved_(saved) {
  setObjectName(QStringLiteral("dlgWrite"));
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  txtFile = new QLineEdit(this);
  txtFile->setObjectName(QStringLiteral("txtFile"));
  txtComment = new QLineEdit(this);
  txtComment->setObjectName(QStringLiteral("txtComment"));
  // The file keeps 40 bytes of comment: a character that would not fit whole is refused.
  Filter(txtComment).setMaxLength(kCommentBytes);
  // Both limits apply: neither more than 40 characters nor more than 40 bytes.
  Filter(txtComment).setMaxBytes(kCommentBytes);
  SelectOnFocus(txtFile);
  SelectOnFocus(txtComment);

  auto* fields = new QGridLayout;
  fields->addWidget(Label1, 0, 0);
  fields->addWidget(txtFile, 0, 1);
  fields->addWidget(Label2, 1, 0);
  fields->addWidget(txtComment, 1, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(List1, 1);
  right->addLayout(fields);
  layOut(right, nullptr);
  setFixedSize(600, 360);
}

void FileWriteDialog::StartCustum(QString& sFilePath, Document& saved) {
  // The box holds a reference to `saved`, which lives in the caller for the whole modal run.
  FileWriteDialog dialog(saved);
  RunBox(dialog, sFilePath);
}


void FileWriteDialog::Load() {
  SetCaptions(LangFlag);
  // The name field starts with the proposed name of the document being saved, and the comment with
  // its current comment.
  txtFile->setText(ProposedDocumentName(saved_));
  txtComment->setText(saved_.comment());
  showStartFolder();
}

void FileWriteDialog::SetCaptions(int16_t lang) {
  setWindowTitle(lang == 0 ? QStringLiteral("ファイル書き込み") : QStringLiteral("File Write"));
  Label1->setText(lang == 0 ? QStringLiteral("ファイル名") : QStringLiteral("File Name"));
  Label2->setText(lang == 0 ? QStringLiteral("コメント") : QStringLiteral("Comment"));
  CancelButton->setText(lang == 0 ? QStringLiteral("ｷｬﾝｾﾙ") : QStringLiteral("Cancel"));
}

void FileWriteDialog::List1Clicked() {
  const QString entry = selectedEntry();
  // Unlike the read box there is no busy guard; each selection reads its file again.
  if (entry.isEmpty()) return;
  txtFile->setText(entry);
  // Lets the new name show before the file is read.
  QCoreApplication::processEvents();
  QString comment;
  LoadPreviewDocument(preview_, Joined(selectedFolder(), entry), comment);
  // Picking an existing file proposes its comment, so saving over it keeps that comment unless it
  // is edited.
  txtComment->setText(comment);
  QCoreApplication::processEvents();
}

void FileWriteDialog::AcceptFile() {
  const QString name = txtFile->text();
  const QString folder = selectedFolder();
  // With an empty name or no chosen folder, OK does nothing and the box stays open.
  if (name.isEmpty() || folder.isEmpty()) return;
  // A "/" would put the file into a subfolder of the chosen one, so the name is refused with a
  // message and the box stays open.
  if (name.contains(u'/')) {
    ShowText(QStringLiteral("ファイル名に「/」は使えません。"), QStringLiteral("A file name can not contain \"/\"."),
             MessageIcon::Exclamation, kButtonsOk);
    return;
  }
  const QString chosen = Joined(folder, name);
  // The check uses the completed path, so a name typed without the extension is checked as the
  // file that will be written.
  const QString saved = SavedPath(chosen);
  const QString savedName = QFileInfo(saved).fileName();
  // Only an Ok answer continues; Cancel or closing the question keeps the box open with the name
  // unchanged.
  if (QFileInfo::exists(saved) &&
      ShowText(QStringLiteral("「%1」は既にあります。上書きしますか？").arg(savedName),
               QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(savedName),
               MessageIcon::Question, kButtonsOkCancel) != kAnswerOk) {
    return;
  }
  // path keeps the name as typed, without the completion used for the check.
  path = chosen;
  // The comment reaches the document only on OK; Cancel leaves the document's comment as it was.
  saved_.setComment(txtComment->text());
  accept();
}

}  // namespace qlt
