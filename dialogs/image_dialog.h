#pragma once
// The image part dialog (dlgImage): creates a picture part in the current document or edits
// one. The picture comes from a picture file chosen in the open box or from a scanner; the
// dialog also sets the reading resolution of a new picture, whether it is drawn transparently,
// its position and size (or its own size again), its rotation, its name, lock and no-print. On
// OK the picture is copied into the document's folder of the work folder and shown.
//
// While the dialog exists, the picture last scanned in it is the scanned picture a part with a
// scanner source takes (render/scanned_picture.h). The dialog is made, loaded with Load, then
// shown; tests load it and run its handlers without showing it.

#include <QDialog>
#include <QImage>
#include <QLabel>
#include <array>
#include <cstdint>

#include "dialogs/option_buttons.h"
#include "dialogs/part_form.h"
#include "render/scanned_picture.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qlt {

class Document;
struct PartsRec;

// The preview of the picture (LEAD1): the picture fitted into the box, its proportions kept.
class PicturePreview : public QLabel {
 public:
  explicit PicturePreview(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class ImagePartDialog : public QDialog, public ScannedPictureSource {
 public:
  explicit ImagePartDialog(QWidget* parent = nullptr);
  ~ImagePartDialog() override;

  // The loading sequence for part iPartsNum of `doc` (-1: a new part).
  void Load(Document& doc, int16_t iPartsNum);

  PartForm form() { return PartForm(*this); }
  int16_t iPartsNum() const { return iPartsNum_; }

  // Captions in Japanese (0) or English (any other value).
  void SetCaptions(int16_t lang);

  // Handlers.
  void sourceChosen(int source);
  void browseClicked();
  void scannerChoiceClicked();
  void scanClicked();
  void okClicked();

  // ScannedPictureSource.
  QImage scannedPicture() const override { return scanned_; }

  // The controls.
  QGroupBox* framImageWay;
  OptionArray optImageWay;
  QGroupBox* framImage;
  QPushButton* btnRef;
  QLabel* lblImageFile;
  QGroupBox* framTwain;
  QPushButton* cmdTwainChoice;
  QPushButton* cmdTwainStart;
  QGroupBox* framDrawMode;
  OptionArray optDispMode;
  QLabel* Label1;
  PicturePreview* LEAD1;
  QLabel* Label2;
  QLineEdit* txtDpi;
  QLabel* Label3;
  QGroupBox* framLocation;
  QLineEdit* txtStartX;
  QLineEdit* txtStartY;
  QLineEdit* txtSizeX;
  QLineEdit* txtSizeY;
  QComboBox* cmbRotation;
  QCheckBox* chkFormat;
  QCheckBox* chkRock;
  QCheckBox* chkPrint;
  QLabel* lblComment;
  QLineEdit* txtComment;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  std::array<QLabel*, 2> lblPartsUnit{};

 private:
  void buildControls();
  // OK's checks of the picture file and the name; false after the message that stops OK.
  bool fileFound();
  void storePart(PartsRec& part, int16_t partNo);

  Document* doc_ = nullptr;
  int16_t iPartsNum_ = -1;
  ScannedPictureSource* previousSource_;
  QString scanner_;  // the device chosen as the source; empty: the first one found
  QImage scanned_;
};

// Opens the image dialog modally for part iPartsNum of `doc` (-1: a new part) and returns when it
// has closed.
void StartImagePartsDisp(Document& doc, int16_t iPartsNum);

}  // namespace qlt
