// A document stored at any zoom is read into memory at 100 % and written back: to the byte when
// nothing moved, and with the geometry memory holds where something did.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>
#include <bit>
#include <cmath>
#include <string>

#include "core/document_file_reader.h"
#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/globals.h"
#include "core/zoom.h"
#include "tests/support/recording_undo_history.h"
#include "tests/support/document_fixtures.h"

namespace qlt {
namespace {

constexpr int kZoomOffset = 18;  // the header's zoom: after the last part index and the version
constexpr int16_t kMovedPart = 3;
constexpr double kMove = 144.3;  // twips at 100 %

// The fixture document as a file stored at `zoom`: its values are the stored ones as they
// stand, steps of a tenth of a twip that few zooms convert exactly.
QByteArray StoredDocument(int16_t zoom) {
  std::vector<PartsRec> parts = test::RichDocumentParts();
  for (std::size_t n = 0; n < parts.size(); ++n) {
    PartsRec& part = parts[n];
    part.dPosi_X = 100.1 + 377.7 * static_cast<double>(n);
    part.dPosi_Y = 50.3 + 91.9 * static_cast<double>(n % 7);
    part.dSize_W = part.iKind == PartKind::kLine ? -1000.7 : 1440.9 - static_cast<double>(n);
    part.dSize_H = 333.3 + static_cast<double>(n);
    SetGeometryFromSize(part);
  }
  parts[1].dPrevPosi_X = 7.7;  // an old file's copy that no longer follows its edges
  Document doc;
  test::PutParts(doc, parts);
  doc.setZoomRate(100);  // written as they stand
  QByteArray bytes = EncodeDocumentRecords(doc);
  qToLittleEndian(zoom, bytes.data() + kZoomOffset);
  return bytes;
}

int16_t Read(const QByteArray& bytes, DocumentContents& contents) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return ReadDocumentContents(buffer, contents);
}

// What an editor holds after opening the file into the document.
void Open(Document& doc, const QByteArray& bytes) {
  DocumentContents contents;
  ASSERT_EQ(Read(bytes, contents), 0);
  test::PutParts(doc, {contents.parts.begin(), contents.parts.end()});
  doc.setZoomRate(contents.header.zoom);
  doc.setComment(contents.header.comment);
  doc.setPageInfo(contents.page);
}

void Move(Document& doc, int16_t n, double dx) {
  doc.editPart(n, UndoChoice::kStep, [dx](PartsRec& part) {
    part.dPosi_X += dx;
    SetGeometryFromSize(part);
  });
}

bool SameBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

constexpr double PartsRec::* kGeometry[] = {&PartsRec::dPosi_X,     &PartsRec::dPosi_Y,      &PartsRec::dPosi_X2,
                                            &PartsRec::dPosi_Y2,    &PartsRec::dSize_W,      &PartsRec::dSize_H,
                                            &PartsRec::dPrevPosi_X, &PartsRec::dPrevPosi_Y, &PartsRec::dPrevPosi_X2,
                                            &PartsRec::dPrevPosi_Y2};

PartsRec WithoutGeometry(PartsRec part) {
  for (const auto field : kGeometry) part.*field = 0;
  return part;
}

enum class Edit { kUnchanged, kMoved, kZoomChanged, kMovedAndBack, kMoveUndone };

const char* Name(Edit edit) {
  switch (edit) {
    case Edit::kUnchanged: return "unchanged";
    case Edit::kMoved: return "one part moved";
    case Edit::kZoomChanged: return "zoom changed";
    case Edit::kMovedAndBack: return "part moved and moved back";
    case Edit::kMoveUndone: return "undo of a move";
  }
  return "";
}

class ZoomedRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

TEST_F(ZoomedRoundTripTest, ReadAndWrittenBackAtEveryZoom) {
  const int16_t zooms[] = {25, 50, 75, 100, 150, 200, 300, 400, 600, 33, 66, 110};
  const Edit edits[] = {Edit::kUnchanged, Edit::kMoved, Edit::kZoomChanged, Edit::kMovedAndBack, Edit::kMoveUndone};
  int row = 0;
  for (const int16_t zoom : zooms) {
    for (const Edit edit : edits) {
      ++row;
      SCOPED_TRACE("row " + std::to_string(row) + ": zoom " + std::to_string(zoom) + ", " + Name(edit));
      const QByteArray file = StoredDocument(zoom);
      Document doc;
      Open(doc, file);
      const std::vector<PartsRec> opened = test::PartsOf(doc);
      const int16_t savedZoom = edit == Edit::kZoomChanged ? static_cast<int16_t>(zoom == 200 ? 75 : 200) : zoom;
      switch (edit) {
        case Edit::kUnchanged: break;
        case Edit::kMoved: Move(doc, kMovedPart, kMove); break;
        case Edit::kZoomChanged: doc.setZoomRate(savedZoom); break;
        case Edit::kMovedAndBack: {
          // Dragged away and back to where it lay: the same place at 100 %.
          const double x = doc.part(kMovedPart).dPosi_X;
          Move(doc, kMovedPart, kMove);
          Move(doc, kMovedPart, x - doc.part(kMovedPart).dPosi_X);
          break;
        }
        case Edit::kMoveUndone: {
          // Undo keeps the steps of documents a window shows.
          test::RecordingUndoHistory windows{&doc};
          Move(doc, kMovedPart, kMove);
          ASSERT_EQ(windows.steps().size(), 1u);
          windows.undo();
          break;
        }
      }
      const std::vector<PartsRec> held = test::PartsOf(doc);
      const QByteArray saved = EncodeDocumentRecords(doc);
      if (edit == Edit::kUnchanged || edit == Edit::kMovedAndBack || edit == Edit::kMoveUndone) {
        EXPECT_EQ(saved, file);
        continue;
      }

      // Read back, the geometry is what memory held: to the bit at 100 %, else within a
      // conversion's last bits.
      DocumentContents back;
      ASSERT_EQ(Read(saved, back), 0);
      EXPECT_EQ(back.header.zoom, savedZoom);
      ASSERT_EQ(back.parts.size(), held.size());
      for (std::size_t n = 0; n < held.size(); ++n) {
        SCOPED_TRACE("part " + std::to_string(n));
        EXPECT_EQ(WithoutGeometry(back.parts[n]), WithoutGeometry(held[n]));
        for (const auto field : kGeometry) {
          const double want = held[n].*field;
          const double got = back.parts[n].*field;
          if (savedZoom == 100) {
            EXPECT_TRUE(SameBits(got, want)) << got << " " << want;
          } else {
            EXPECT_NEAR(got, want, std::abs(want) * 1e-12);
          }
        }
        // A part that did not move keeps its stored values while the zoom is the file's.
        const bool kept = edit == Edit::kMoved && n != static_cast<std::size_t>(kMovedPart);
        if (kept) {
          for (std::size_t v = 0; v < 10; ++v) {
            EXPECT_TRUE(SameBits(back.parts[n].asRead.stored[v], opened[n].asRead.stored[v])) << "value " << v;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace qlt
