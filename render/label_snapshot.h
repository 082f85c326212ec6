#pragma once
// What a drawing of a document's labels works from, taken once: a copy of its page
// record and of its parts (held at 100 %), with the pictures of its image and OLE parts, the
// dot fonts of its dot-font texts and the printer and screen resolutions its pictures are made
// at. A print run's snapshot has its symbols sized from their data as the run begins, or the
// whole label turned by 180 degrees when the page record asks for it. Drawing reads the
// snapshot and never the document: the document, its zoom and its turn are never touched by
// drawing, and one snapshot may be drawn on several threads at once.

#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "content/dot_font.h"
#include "core/page_info.h"
#include "core/parts_list.h"
#include "render/two_d_pictures.h"

namespace qlt {

class Document;

// What a snapshot is taken for.
enum class SnapshotUse {
  kPrint,    // a print run: symbols sized from their data, the label turned when it prints turned
  kPreview,  // the previews: dot-font texts marked for a rebuild sized from label 1's data
  // The open box's thumbnail: as a preview; a document that no window shows has the pictures of
  // its OLE objects from the hidden tools form.
  kThumbnail,
};

struct LabelSnapshot {
  PageInfo page;
  // The document's list at 100 %, ended by a blank record.
  std::vector<PartsRec> parts;
  // Pass 1: the parts printed, in drawing order (iOrder, then list position).
  std::vector<int16_t> order;
  // Pass 2: the boxes and ellipses in invert mode that are printed, in list order.
  std::vector<int16_t> inverted;
  // Whether a label computes data of its own: numbered or linked parts.
  bool labelsDiffer = false;
  // The picture each image part shows and prints (turned with the label), by iImageNo.
  std::map<int16_t, QImage> images;
  // The image parts whose pictures were refused, by iImageNo, with the pixels the label's
  // pictures would have taken together, past what they may hold (kMaxLabelPicturePixels).
  // Drawing one fails.
  std::map<int16_t, int64_t> refusedImages;
  // The picture of each OLE object that its window holds, by iOleNo.
  std::map<int16_t, QImage> olePictures;
  // The font of each dot-font text's font name; a name without a font is missing.
  std::map<QString, DotFontFace> dotFonts;
  // The printer's resolution (0 when it cannot be asked) and the screen's pixel.
  int printerDpi = 0;
  float screenTwipsPerPixelX = 15.0f;
  float screenTwipsPerPixelY = 15.0f;

  // The resolutions the snapshot's pictures are made at; nothing without a printer.
  std::optional<PictureResolution> pictureResolution() const;
  // The length of the printer's dot in twips; 0 without a printer.
  float printerTwipsPerDot() const;
};

// The snapshot of the document. An image part whose picture is missing (or was decoded for fewer
// pixels than it needs now at `pictureDpi`, the resolution the snapshot is drawn at; 0 for the
// printer's) has it made from its bytes first, as every drawing of it does: that is all the
// snapshot changes in the document.
LabelSnapshot TakeLabelSnapshot(Document& doc, SnapshotUse use, double pictureDpi = 0);

// The records one label is drawn from: the snapshot's, the numbered parts holding their data
// for the label and the linked parts recomputed from it for printing. A snapshot whose labels
// do not differ is used as it is.
class LabelRecords {
 public:
  LabelRecords(const LabelSnapshot& snapshot, int32_t label);
  LabelRecords(const LabelRecords&) = delete;
  LabelRecords& operator=(const LabelRecords&) = delete;

  PartList parts() const { return parts_; }

 private:
  std::vector<PartsRec> own_;
  PartList parts_;
};

}  // namespace qlt
