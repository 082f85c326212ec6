#pragma once
// The pictures of the image parts of one document (Document::pictures), by the part's iImageNo: the picture
// as loaded (picDefImage) and the picture as shown and printed, turned by the part's rotation
// (picDispImage). The picture makers put them here; the printer, the previews, the thumbnail
// and the document windows take them from here, so that drawing a document needs no window.
// A picture decoded smaller than its file (to the pixels its part needed) keeps those pixels
// beside it, so that a part that grows can have it decoded again. A picture that would take a
// label's pictures past what they may hold together is refused: the store holds none for it, and
// says so, until a picture is set for that image number again.

#include <QImage>
#include <QSize>
#include <cstdint>
#include <map>

namespace qlt {

// The two pictures of an image part.
enum class ImageArray { kDef, kDisp };

class PictureStore {
 public:
  // The picture of image number `imageNo`; null when there is none.
  QImage picture(ImageArray array, int16_t imageNo) const;
  // The pixels the picture was decoded for; empty when it holds its file's own size or there
  // is none.
  QSize decodedFor(ImageArray array, int16_t imageNo) const;
  void setPicture(ImageArray array, int16_t imageNo, const QImage& picture, QSize decodedFor = {});
  // Lets go of both pictures of the image number, which was refused: the pictures of its label
  // would have taken `labelPixels` together. Whether it was, and those pixels (0 when it was not).
  void refuse(int16_t imageNo, int64_t labelPixels);
  bool isRefused(int16_t imageNo) const { return refused_.contains(imageNo); }
  int64_t refusedPixels(int16_t imageNo) const;
  // Whether the store holds no picture at all.
  bool isEmpty() const { return def_.empty() && disp_.empty(); }
  void clear();

 private:
  struct Held {
    QImage picture;
    QSize decodedFor;
  };
  const std::map<int16_t, Held>& held(ImageArray array) const { return array == ImageArray::kDef ? def_ : disp_; }

  std::map<int16_t, Held> def_;
  std::map<int16_t, Held> disp_;
  std::map<int16_t, int64_t> refused_;
};

}  // namespace qlt
