// One file read by every program that opens documents: the editor, QuilletLight, the automation
// library and the open box's preview each get the same document, field by field, whatever the
// file needs after its read (old barcodes moved, a font replaced, pictures decoded, linked data
// recomputed). What only a window keeps (its number, whether it is open, its dialogs' memories)
// is not the document's and is not compared.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/document_printer.h"
#include "core/startup_defaults.h"
#include "light/light_document.h"
#include "render/document_preview.h"
#include "render/image_part_pictures.h"
#include "server/document_loading.h"
#include "services/document_opening.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "tests/core/old_document_writer.h"
#include "tests/support/document_parts.h"
#include "tests/support/document_writing.h"
#include "tests/support/every_kind_document.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

void PutOfficePage(PageInfo& page) {
  page.sPriName = u"Office";
  page.sPortName = u"usb://office";
  page.sPaperName = u"A4";
  page.iPaperNo = 9;
  page.iDPI = 300;
}

// A one-line text in `font`, 12 points.
PartsRec TextPart(const QString& font, const QString& line) {
  PartsRec text = test::MakePart(PartKind::kText, QStringLiteral("T"), 2, 100, 100, 900, 300);
  text.sFontName = font;
  text.dFontSize_Y = 12;
  text.iLineCount = 1;
  text.sLine[0] = line;
  text.iLineLen[0] = static_cast<int16_t>(line.size());
  return text;
}

// A document of version 1.07, whose 1D barcodes are placed a quiet zone further than now: one
// plain and one turned a quarter, beside a text.
QString WriteOldDocument(const QString& folder) {
  PartsRec plain = test::Code128Part(QStringLiteral("B1"), 0, 1000, 2000, QStringLiteral("12345"), 144);
  PartsRec turned = test::Code128Part(QStringLiteral("B2"), 1, 3000, 2000, QStringLiteral("ABC"), 144);
  turned.iRotation = 90;
  const PartsRec text = TextPart(QStringLiteral("Arial"), QStringLiteral("old"));
  PageInfo page;
  PutOfficePage(page);
  const QString path = folder + QStringLiteral("/old.qlt");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(test::OldDocumentWriter(1.07f).document(QStringLiteral("01.07"), 100, QString(), page,
                                                     {plain, turned, text}));
  return path;
}

// A current document whose text asks for a font no machine has.
QString WriteMissingFontDocument(const QString& folder) {
  Document doc;
  EditPageInfo(doc, PutOfficePage);
  test::AppendPart(doc, TextPart(QStringLiteral("No Such Font Anywhere"), QStringLiteral("font")));
  doc.setPath(folder + QStringLiteral("/font.qlt"));
  return test::WriteToItsPath(doc) == std::optional<int16_t>(0) ? doc.path() : QString();
}

// A current document with a part of every kind: a picture to decode, linked and per-print data.
QString WriteEveryKindDocument(const QString& folder) {
  Document doc;
  EditPageInfo(doc, PutOfficePage);
  test::PutEveryKindDocument(doc, test::WriteEveryKindPicture(folder));
  doc.setPath(folder + QStringLiteral("/every.qlt"));
  return test::WriteToItsPath(doc) == std::optional<int16_t>(0) ? doc.path() : QString();
}

// The pictures of the image parts, as decoded for the document's printer.
void ExpectSamePictures(const Document& read, const Document& expected, const char* row) {
  for (int n = 0; n <= expected.upperBound(); ++n) {
    const PartsRec& part = expected.part(n);
    if (part.iKind != PartKind::kImage) continue;
    for (const ImageArray array : {ImageArray::kDef, ImageArray::kDisp}) {
      EXPECT_EQ(read.pictures.picture(array, part.iImageNo), expected.pictures.picture(array, part.iImageNo))
          << row << " part " << n;
      EXPECT_EQ(read.pictures.decodedFor(array, part.iImageNo), expected.pictures.decodedFor(array, part.iImageNo))
          << row << " part " << n;
    }
  }
}

void ExpectSameDocument(const Document& read, const Document& expected, const char* row) {
  ASSERT_EQ(read.upperBound(), expected.upperBound()) << row;
  for (int n = 0; n <= expected.upperBound(); ++n) {
    EXPECT_TRUE(read.part(n) == expected.part(n)) << row << " part " << n;
  }
  EXPECT_TRUE(read.pageInfo() == expected.pageInfo()) << row;
  EXPECT_EQ(read.zoomRate(), expected.zoomRate()) << row;
  EXPECT_EQ(read.title(), expected.title()) << row;
  EXPECT_EQ(read.path(), expected.path()) << row;
  EXPECT_EQ(read.comment(), expected.comment()) << row;
  EXPECT_EQ(read.isChanged(), expected.isChanged()) << row;
  EXPECT_TRUE(read.file() == expected.file()) << row;
  EXPECT_TRUE(read.fileInfo() == expected.fileInfo()) << row;
  ExpectSamePictures(read, expected, row);
}

// Where each program's open leaves the document it read.
struct Program {
  const char* name;
  std::function<const Document*(const QString& path)> open;
};

TEST(EveryProgramReadsAlike, OneFileGivesTheSameDocumentThroughEveryOpen) {
  test::PrivateFolders folders;
  test::RecordingMessageSink sink;
  FakePrintSystem system;
  system.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)}).dpi = 300;
  system.defaultName = QStringLiteral("Office");
  ResetGlobals();
  InitDefaults();
  InitCtrlCodeTable();
  QTemporaryDir dir;

  // Each file with what the steps after its read must have done.
  struct File {
    const char* row;
    QString path;
    std::function<bool(const Document&)> stepsDone;
  };
  const File files[] = {
      {"0: version 1.07, barcodes to move", WriteOldDocument(dir.path()),
       [](const Document& doc) { return doc.part(0).dPosi_X > 1000 && doc.part(1).dPosi_Y > 2000; }},
      {"1: a text whose font is missing", WriteMissingFontDocument(dir.path()),
       [](const Document& doc) { return doc.part(0).sFontName != QStringLiteral("No Such Font Anywhere"); }},
      {"2: every kind, a picture to decode", WriteEveryKindDocument(dir.path()),
       [](const Document& doc) { return !doc.pictures.isEmpty(); }},
  };

  for (const File& file : files) {
    SCOPED_TRACE(file.row);
    ASSERT_FALSE(file.path.isEmpty());
    test::FakeDocumentFileHost host;
    Document lightDocument;
    Document libraryDocument;
    Document preview;
    const Program programs[] = {
        {"the editor", [&](const QString& path) -> const Document* {
           // A document named on the command line gets a window of its own, whose canvas
           // decodes each picture before it first draws it.
           if (OpenDocument(path, nullptr, PictureDecoding::kWhenFirstDrawn) != 0) return nullptr;
           Document& doc = host.windows[0];
           for (int n = 0; n <= doc.upperBound(); ++n) {
             if (std::as_const(doc).part(n).iKind == PartKind::kImage) LoadMissingImagePicture(doc, static_cast<int16_t>(n), DocumentPrinterDpi(doc));
           }
           return &doc;
         }},
        {"QuilletLight", [&](const QString& path) -> const Document* {
           return light::OpenDocument(lightDocument, path) == 0 ? &lightDocument : nullptr;
         }},
        {"the library", [&](const QString& path) -> const Document* {
           return server::LoadDocument(libraryDocument, path) == 0 ? &libraryDocument : nullptr;
         }},
        {"the open box's preview", [&](const QString& path) -> const Document* {
           QString comment;
           return LoadPreviewDocument(preview, path, comment) == 0 ? &preview : nullptr;
         }},
    };
    const Document* first = nullptr;
    for (const Program& program : programs) {
      SCOPED_TRACE(program.name);
      const Document* read = program.open(file.path);
      ASSERT_NE(read, nullptr);
      if (first == nullptr) {
        EXPECT_TRUE(file.stepsDone(*read)) << file.row;
        first = read;
        continue;
      }
      ExpectSameDocument(*read, *first, file.row);
    }
  }
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
