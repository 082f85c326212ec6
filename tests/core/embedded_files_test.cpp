#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/document_list.h"
#include "render/document_preview.h"
#include "tests/support/document_writing.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "platform/work_folder.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/document_reading.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/file_bytes.h"
#include "core/page_edit.h"
#include "tests/support/resident_growth.h"

namespace qlt {
namespace {

using test::FakePrintSystem;

using test::FileBytes;
using test::WriteBytes;

QByteArray Block(const QByteArray& data) {
  char length[4];
  qToLittleEndian(static_cast<int32_t>(data.size()), length);
  return QByteArray(length, 4) + data;
}

// Picture bytes with every byte value, NULs and line ends among them.
QByteArray PictureBytes(char seed, int size) {
  QByteArray bytes;
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(seed + i * 7));
  return bytes;
}

class EmbeddedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitDefaults();
    system_.add("Office", {FakePrintSystem::paper("A4", 9, 21000, 29700)});
    system_.defaultName = QStringLiteral("Office");
  }
  void TearDown() override { ResetGlobals(); }

  // An image part named `name` carrying the picture file `bytes`, stored under a path of the
  // window numbered `slot`.
  PartsRec imagePart(int16_t slot, const QString& name, const QByteArray& bytes) {
    PartsRec part = test::MakePart(PartKind::kImage, name);
    part.sImagePath = StoredPicturePath(slot, name);
    part.embedded = bytes;
    return part;
  }

  PartsRec olePart(int16_t oleNo, const QByteArray& bytes) {
    PartsRec part = test::MakePart(PartKind::kOle, QStringLiteral("ole%1").arg(oleNo));
    part.iOleNo = oleNo;
    part.embedded = bytes;
    return part;
  }

  // The parts saved as the document's file `name`; its path.
  QString save(Document& doc, const std::vector<PartsRec>& parts, const QString& name) {
    EditPageInfo(doc, [&](PageInfo& page) {
      page.sPriName = u"Office";
      page.sPaperName = u"A4";
    });
    test::PutParts(doc, parts);
    doc.setPath(dir_.filePath(name));
    EXPECT_EQ(test::WriteToItsPath(doc), std::optional<int16_t>(0));
    return doc.path();
  }

  // Opens the file into `into` in a fresh program state.
  int16_t openFresh(Document& into, const QString& path) {
    ResetGlobals();
    InitDefaults();
    return test::ReadDocument(into, path);
  }

  // No numbered folder of the work folder, where pictures were once written, holds a file:
  // pictures read stay in memory.
  static void expectNoSlotFolderFiles() {
    for (int folder = 0; folder <= kLastNumberedFolder; ++folder) {
      EXPECT_TRUE(QDir(WorkFolder::slotPath(folder)).entryList(QDir::Files).isEmpty()) << "folder " << folder;
    }
  }
  static constexpr int kLastNumberedFolder = 10;

  QTemporaryDir dir_;
  test::PrivateFolders folders_;
  test::RecordingMessageSink sink_;
  test::FakeDocumentFileHost host_;
  FakePrintSystem system_;
};

TEST_F(EmbeddedFilesTest, ImageOleImageBlocksComeBackInOrder) {
  const QByteArray first = PictureBytes('\0', 3000);
  const QByteArray object = QByteArray("OLE object\0bytes", 16);
  const QByteArray second = PictureBytes('A', 777);
  const std::vector<PartsRec> parts = {imagePart(1, "a.bmp", first), olePart(4, object),
                                       test::MakePart(PartKind::kBox, "box"), imagePart(1, "b.jpg", second)};
  Document written;
  const QString path = save(written, parts, "three.qlt");
  const QByteArray records = EncodeDocumentRecords(written);
  EXPECT_EQ(FileBytes(path), records + Block(first) + Block(object) + Block(second));

  Document read;
  ASSERT_EQ(openFresh(read, path), 0);
  const PartsRec& a = read.part(0);
  const PartsRec& b = read.part(3);
  EXPECT_EQ(read.part(1).iOleNo, 0);
  EXPECT_EQ(read.part(1).embedded, object);
  EXPECT_EQ(a.embedded, first);
  EXPECT_EQ(b.embedded, second);
  EXPECT_EQ(a.sImagePath, StoredPicturePath(1, u"a.bmp"));
  EXPECT_EQ(b.sImagePath, StoredPicturePath(1, u"b.jpg"));
  EXPECT_EQ(a.iImageNo, 0);
  EXPECT_EQ(b.iImageNo, 1);
  expectNoSlotFolderFiles();

  // Saved again, the blocks are the same bytes.
  read.setPath(dir_.filePath("again.qlt"));
  ASSERT_EQ(test::WriteToItsPath(read), std::optional<int16_t>(0));
  EXPECT_TRUE(FileBytes(read.path()).endsWith(Block(first) + Block(object) + Block(second)));
}

// The paths stored beside the pictures are text: one that names a file outside or inside the
// work folder reads no file, on save as on open, and the parts without bytes give empty blocks.
TEST_F(EmbeddedFilesTest, StoredPathsReadNoFileAndPartsWithoutBytesGiveEmptyBlocks) {
  const QByteArray last = PictureBytes('z', 100);
  const QString secret = dir_.filePath("secret.bmp");
  WriteBytes(secret, "a file of the user's");
  PartsRec outside = imagePart(0, "x.bmp", QByteArray());
  outside.sImagePath = QStringLiteral("\\tmp\\..\\..\\etc\\passwd");
  outside.sPicPath = secret;
  PartsRec otherSlot = imagePart(0, "y.bmp", QByteArray());
  WriteBytes(WorkFolder::slotPath(5) + QStringLiteral("/y.bmp"), "slot 5 picture");
  otherSlot.sImagePath = StoredPicturePath(5, u"y.bmp");
  const std::vector<PartsRec> parts = {imagePart(0, "gone.bmp", QByteArray()), outside, otherSlot,
                                       imagePart(0, "last.bmp", last)};
  Document written;
  const QString path = save(written, parts, "missing.qlt");
  EXPECT_EQ(FileBytes(path), EncodeDocumentRecords(written) + Block({}) + Block({}) + Block({}) + Block(last));

  Document read;
  ASSERT_EQ(openFresh(read, path), 0);
  for (int16_t n = 0; n < 3; ++n) EXPECT_TRUE(read.part(n).embedded.isEmpty()) << n;
  EXPECT_EQ(read.part(1).sPicPath, secret) << "kept as read";
  EXPECT_EQ(read.part(1).sImagePath, outside.sImagePath);
  EXPECT_EQ(read.part(3).embedded, last);
}


TEST_F(EmbeddedFilesTest, DocumentWithoutPicturesEndsWithItsRecords) {
  Document written;
  const QString path =
      save(written, {test::MakePart(PartKind::kText, "t"), test::MakePart(PartKind::kLine, "l")}, "plain.qlt");
  EXPECT_EQ(FileBytes(path), EncodeDocumentRecords(written));
  Document read;
  ASSERT_EQ(openFresh(read, path), 0);
  expectNoSlotFolderFiles();
}

TEST_F(EmbeddedFilesTest, BlocksAreCheckedAgainstTheFileSize) {
  const QByteArray picture = PictureBytes('p', 64);
  Document written;
  const QString path = save(written, {imagePart(0, "p.bmp", picture), olePart(0, "object")}, "blocks.qlt");
  const QByteArray bytes = FileBytes(path);
  const qsizetype records = EncodeDocumentRecords(written).size();

  // Cut after the records: the blocks are missing, which is no error.
  WriteBytes(path, bytes.left(records));
  Document cut;
  ASSERT_EQ(openFresh(cut, path), 0);
  EXPECT_EQ(cut.part(0).embedded, QByteArray());
  EXPECT_EQ(cut.part(1).embedded, QByteArray());

  // A length running past the end, a negative one, a cut length field or cut data are errors.
  QByteArray tooLong = bytes;
  qToLittleEndian<int32_t>(65, tooLong.data() + records);
  QByteArray negative = bytes;
  qToLittleEndian<int32_t>(-1, negative.data() + records);
  for (const QByteArray& damaged : {tooLong, negative, bytes.left(records + 2), bytes.chopped(1)}) {
    WriteBytes(path, damaged);
    Document read;
    EXPECT_EQ(openFresh(read, path), -2);
    EXPECT_EQ(CountParts(read.partList()), 0);
  }
}

// A picture block that really is 2 GB (and an OLE block of 600 MB) is longer than a picture
// file may be: it stays in the document, the part's picture is missing, and the blocks after it
// still come out, a picture of a few megabytes among them, carried over in pieces.
TEST_F(EmbeddedFilesTest, BlocksLongerThanAPictureFileStayInTheDocument) {
  const QByteArray last = PictureBytes('L', 5 * 1024 * 1024 + 3);
  Document written;
  EditPageInfo(written, [&](PageInfo& page) {
    page.sPriName = u"Office";
    page.sPaperName = u"A4";
  });
  test::PutParts(written, {imagePart(0, "huge.bmp", QByteArray()), olePart(0, QByteArray()),
                           imagePart(0, "last.bmp", QByteArray())});
  const QString path = dir_.filePath("huge.qlt");
  {
    // The large blocks are holes in the file: they take no disk.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(EncodeDocumentRecords(written)) > 0);
    for (const qint64 length : {qint64{0x7FFFFFFF}, qint64{600} << 20}) {
      char field[4];
      qToLittleEndian(static_cast<int32_t>(length), field);
      ASSERT_EQ(file.write(field, 4), 4);
      ASSERT_TRUE(file.seek(file.pos() + length));
    }
    ASSERT_EQ(file.write(Block(last)), last.size() + 4);
  }

  const test::ResidentGrowth memory;
  Document read;
  ASSERT_EQ(openFresh(read, path), 0);
  EXPECT_TRUE(read.part(0).embedded.isEmpty());
  EXPECT_TRUE(read.part(1).embedded.isEmpty());
  EXPECT_EQ(read.part(2).embedded, last);

  QString comment;
  Document preview;
  ASSERT_EQ(LoadPreviewDocument(preview, path, comment), 0);
  EXPECT_TRUE(preview.part(0).embedded.isEmpty());
  EXPECT_EQ(preview.part(2).embedded, last);
  // Neither block was read: the last picture and the documents' copies of it are all that counts.
  EXPECT_LT(memory.growth(), int64_t{64} << 20);
}

TEST_F(EmbeddedFilesTest, OleObjectsAreRenumberedInPartOrder) {
  Document written;
  const QString path =
      save(written, {olePart(5, "fifth"), test::MakePart(PartKind::kBox, "b"), olePart(2, "second")}, "ole.qlt");
  Document read;
  ASSERT_EQ(openFresh(read, path), 0);
  EXPECT_EQ(read.part(0).iOleNo, 0);
  EXPECT_EQ(read.part(2).iOleNo, 1);
  EXPECT_EQ(read.part(0).embedded, QByteArray("fifth"));
  EXPECT_EQ(read.part(2).embedded, QByteArray("second"));
}

TEST_F(EmbeddedFilesTest, PreviewLoadsIntoItsOwnDocumentAndLeavesTheOpenOnesAlone) {
  const QByteArray picture = PictureBytes('q', 200);
  std::vector<PartsRec> parts = {olePart(0, "object"), imagePart(0, "pic.bmp", picture),
                                 test::MakePart(PartKind::kText, "after")};
  // Two open documents: the one saved as the file the preview reads, and another.
  Document saved;
  saved.setComment(QStringLiteral("preview comment"));
  const QString path = save(saved, parts, "preview.qlt");
  saved.setZoomRate(300);
  Document other;
  EditPageInfo(other, [&](PageInfo& page) { page.iDPI = 600; });
  other.setZoomRate(50);
  test::PutParts(other, {test::MakePart(PartKind::kBox, "three")});
  const std::vector<PartsRec> savedParts = test::PartsOf(saved);
  const std::vector<PartsRec> otherParts = test::PartsOf(other);
  const PageInfo savedPage = saved.pageInfo();
  const PageInfo otherPage = other.pageInfo();
  const auto expectOpenDocumentsUnchanged = [&] {
    EXPECT_EQ(FileLoading, 0);
    EXPECT_EQ(test::PartsOf(saved), savedParts);
    EXPECT_EQ(test::PartsOf(other), otherParts);
    EXPECT_EQ(saved.pageInfo(), savedPage);
    EXPECT_EQ(other.pageInfo(), otherPage);
    EXPECT_EQ(saved.zoomRate(), 300);
    EXPECT_EQ(other.zoomRate(), 50);
  };

  QString comment;
  Document preview;
  ASSERT_EQ(LoadPreviewDocument(preview, path, comment), 0);
  EXPECT_EQ(comment, QStringLiteral("preview comment"));
  expectOpenDocumentsUnchanged();

  EXPECT_EQ(CountParts(preview.partList()), 3);
  EXPECT_EQ(preview.part(2).sPartsName, QStringLiteral("after"));
  EXPECT_EQ(preview.zoomRate(), 100);
  EXPECT_EQ(preview.pageInfo().sPriName.text(), QStringLiteral("Office"));
  const PartsRec& image = preview.part(1);
  EXPECT_EQ(image.sImagePath, StoredPicturePath(0, u"pic.bmp")) << "as read";
  EXPECT_EQ(image.embedded, picture);
  expectNoSlotFolderFiles();
  // Its pictures are decoded as it is read, as every program decodes a document's pictures,
  // from the bytes it holds (bytes of no picture here: the blank picture); no window's are asked.
  EXPECT_FALSE(preview.pictures.picture(ImageArray::kDisp, image.iImageNo).isNull());
  EXPECT_EQ(host_.toolsControls.loadedImageControls, std::vector<int>{});
  EXPECT_TRUE(host_.windowControls.loadedImageControls.empty());
  EXPECT_TRUE(sink_.shown.empty());

  // A second preview replaces the first; a file that is not a document leaves it empty.
  WriteBytes(dir_.filePath("bad.qlt"), "not a document");
  EXPECT_EQ(LoadPreviewDocument(preview, dir_.filePath("bad.qlt"), comment), -2);
  EXPECT_EQ(CountParts(preview.partList()), 0);
  EXPECT_EQ(LoadPreviewDocument(preview, dir_.filePath("none.qlt"), comment), -1);
  expectOpenDocumentsUnchanged();
}

TEST_F(EmbeddedFilesTest, ListDocFilesNamesTheDocumentsOfAFolder) {
  QDir dir(dir_.path());
  for (const char* name : {"b.qlt", "A.QLT", "notes.txt", "c.qlt.bak"}) WriteBytes(dir.filePath(name), "x");
  dir.mkdir("folder.qlt");
  EXPECT_EQ(ListDocFiles(dir_.path() + QStringLiteral("/")), (QStringList{"A.QLT", "b.qlt"}));
  dir.mkdir("empty");
  EXPECT_TRUE(ListDocFiles(dir.filePath("empty")).isEmpty());
  EXPECT_TRUE(ListDocFiles(dir.filePath("no such folder")).isEmpty());
}

}  // namespace
}  // namespace qlt
