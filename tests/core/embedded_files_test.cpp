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
#include "core/document_open.h"
#include "core/document_preview.h"
#include "core/document_save.h"
#include "core/document_slots.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "core/temp_files.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/file_bytes.h"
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
  // slot.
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

  QString saveSlot(int16_t slot, const std::vector<PartsRec>& parts, const QString& name) {
    DocInUse[slot] = 1;
    PageInfos[slot].sPriName = u"Office";
    PageInfos[slot].sPaperName = u"A4";
    test::PutPartsInSlot(slot, parts);
    DocPath[slot] = dir_.filePath(name);
    EXPECT_EQ(SaveDocument(slot, kSaveModeSave), std::optional<int16_t>(0));
    return DocPath[slot];
  }

  // Opens the file into a fresh program state.
  int16_t openFresh(const QString& path) {
    ResetGlobals();
    InitDefaults();
    return OpenDocument(path);
  }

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
  const QString path = saveSlot(1, parts, "three.qlt");
  const QByteArray records = EncodeDocumentRecords(1);
  EXPECT_EQ(FileBytes(path), records + Block(first) + Block(object) + Block(second));

  ASSERT_EQ(openFresh(path), 0);
  const int16_t slot = DocNo;
  const PartsRec& a = Parts(slot, 0);
  const PartsRec& b = Parts(slot, 3);
  EXPECT_EQ(Parts(slot, 1).iOleNo, 0);
  EXPECT_EQ(Parts(slot, 1).embedded, object);
  EXPECT_EQ(a.embedded, first);
  EXPECT_EQ(b.embedded, second);
  EXPECT_EQ(a.sImagePath, StoredPicturePath(1, u"a.bmp"));
  EXPECT_EQ(b.sImagePath, StoredPicturePath(1, u"b.jpg"));
  EXPECT_EQ(a.iImageNo, 0);
  EXPECT_EQ(b.iImageNo, 1);
  EXPECT_TRUE(QDir(SlotFolder(slot)).entryList(QDir::Files).isEmpty()) << "no picture goes to a file";

  // Saved again, the blocks are the same bytes.
  DocPath[slot] = dir_.filePath("again.qlt");
  ASSERT_EQ(SaveDocument(slot, kSaveModeSave), std::optional<int16_t>(0));
  EXPECT_TRUE(FileBytes(DocPath[slot]).endsWith(Block(first) + Block(object) + Block(second)));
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
  WriteBytes(SlotFolder(5) + QStringLiteral("/y.bmp"), "slot 5 picture");
  otherSlot.sImagePath = StoredPicturePath(5, u"y.bmp");
  const std::vector<PartsRec> parts = {imagePart(0, "gone.bmp", QByteArray()), outside, otherSlot,
                                       imagePart(0, "last.bmp", last)};
  const QString path = saveSlot(0, parts, "missing.qlt");
  EXPECT_EQ(FileBytes(path), EncodeDocumentRecords(0) + Block({}) + Block({}) + Block({}) + Block(last));

  ASSERT_EQ(openFresh(path), 0);
  for (int16_t n = 0; n < 3; ++n) EXPECT_TRUE(Parts(DocNo, n).embedded.isEmpty()) << n;
  EXPECT_EQ(Parts(DocNo, 1).sPicPath, secret) << "kept as read";
  EXPECT_EQ(Parts(DocNo, 1).sImagePath, outside.sImagePath);
  EXPECT_EQ(Parts(DocNo, 3).embedded, last);
}


TEST_F(EmbeddedFilesTest, DocumentWithoutPicturesEndsWithItsRecords) {
  const QString path = saveSlot(0, {test::MakePart(PartKind::kText, "t"), test::MakePart(PartKind::kLine, "l")},
                                "plain.qlt");
  EXPECT_EQ(FileBytes(path), EncodeDocumentRecords(0));
  ASSERT_EQ(openFresh(path), 0);
  EXPECT_TRUE(QDir(SlotFolder(DocNo)).entryList(QDir::Files).isEmpty());
}

TEST_F(EmbeddedFilesTest, BlocksAreCheckedAgainstTheFileSize) {
  const QByteArray picture = PictureBytes('p', 64);
  const QString path = saveSlot(0, {imagePart(0, "p.bmp", picture), olePart(0, "object")}, "blocks.qlt");
  const QByteArray bytes = FileBytes(path);
  const qsizetype records = EncodeDocumentRecords(0).size();

  // Cut after the records: the blocks are missing, which is no error.
  WriteBytes(path, bytes.left(records));
  ASSERT_EQ(openFresh(path), 0);
  EXPECT_EQ(Parts(DocNo, 0).embedded, QByteArray());
  EXPECT_EQ(Parts(DocNo, 1).embedded, QByteArray());

  // A length running past the end, a negative one, a cut length field or cut data are errors.
  QByteArray tooLong = bytes;
  qToLittleEndian<int32_t>(65, tooLong.data() + records);
  QByteArray negative = bytes;
  qToLittleEndian<int32_t>(-1, negative.data() + records);
  for (const QByteArray& damaged : {tooLong, negative, bytes.left(records + 2), bytes.chopped(1)}) {
    WriteBytes(path, damaged);
    EXPECT_EQ(openFresh(path), -2);
    EXPECT_EQ(CountParts(0), 0);
  }
}

// A picture block that really is 2 GB (and an OLE block of 600 MB) is longer than a picture
// file may be: it stays in the document, the part's picture is missing, and the blocks after it
// still come out, a picture of a few megabytes among them, carried over in pieces.
TEST_F(EmbeddedFilesTest, BlocksLongerThanAPictureFileStayInTheDocument) {
  const QByteArray last = PictureBytes('L', 5 * 1024 * 1024 + 3);
  PageInfos[0].sPriName = u"Office";
  PageInfos[0].sPaperName = u"A4";
  test::PutPartsInSlot(0, {imagePart(0, "huge.bmp", QByteArray()), olePart(0, QByteArray()),
                           imagePart(0, "last.bmp", QByteArray())});
  const QString path = dir_.filePath("huge.qlt");
  {
    // The large blocks are holes in the file: they take no disk.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.write(EncodeDocumentRecords(0)) > 0);
    for (const qint64 length : {qint64{0x7FFFFFFF}, qint64{600} << 20}) {
      char field[4];
      qToLittleEndian(static_cast<int32_t>(length), field);
      ASSERT_EQ(file.write(field, 4), 4);
      ASSERT_TRUE(file.seek(file.pos() + length));
    }
    ASSERT_EQ(file.write(Block(last)), last.size() + 4);
  }

  const test::ResidentGrowth memory;
  ASSERT_EQ(openFresh(path), 0);
  EXPECT_TRUE(Parts(DocNo, 0).embedded.isEmpty());
  EXPECT_TRUE(Parts(DocNo, 1).embedded.isEmpty());
  EXPECT_EQ(Parts(DocNo, 2).embedded, last);

  QString comment;
  Document preview;
  ASSERT_EQ(LoadPreviewDocument(preview, path, comment), 0);
  EXPECT_TRUE(preview.part(0).embedded.isEmpty());
  EXPECT_EQ(preview.part(2).embedded, last);
  // Neither block was read: the last picture and the documents' copies of it are all that counts.
  EXPECT_LT(memory.growth(), int64_t{64} << 20);
}

TEST_F(EmbeddedFilesTest, OleObjectsAreRenumberedInPartOrder) {
  const QString path =
      saveSlot(2, {olePart(5, "fifth"), test::MakePart(PartKind::kBox, "b"), olePart(2, "second")}, "ole.qlt");
  ASSERT_EQ(openFresh(path), 0);
  EXPECT_EQ(Parts(DocNo, 0).iOleNo, 0);
  EXPECT_EQ(Parts(DocNo, 2).iOleNo, 1);
  EXPECT_EQ(Parts(DocNo, 0).embedded, QByteArray("fifth"));
  EXPECT_EQ(Parts(DocNo, 2).embedded, QByteArray("second"));
  EXPECT_EQ(host_.windowControls.loadedOleControls, std::vector<int>{1});
}

TEST_F(EmbeddedFilesTest, PreviewLoadsIntoItsOwnDocumentAndLeavesEverySlotAlone) {
  const QByteArray picture = PictureBytes('q', 200);
  std::vector<PartsRec> parts = {olePart(0, "object"), imagePart(0, "pic.bmp", picture),
                                 test::MakePart(PartKind::kText, "after")};
  DocComment[0] = QStringLiteral("preview comment");
  const QString path = saveSlot(0, parts, "preview.qlt");

  // Open documents in slots 0 and 3; slot 3 is current.
  ZoomRate[0] = 300;
  PageInfos[3].iDPI = 600;
  ZoomRate[3] = 50;
  test::PutPartsInSlot(3, {test::MakePart(PartKind::kBox, "three")});
  DocNo = 3;
  const std::vector<PartsRec> slot0 = test::PartsOfSlot(0);
  const std::vector<PartsRec> slot3 = test::PartsOfSlot(3);
  const PageInfo page0 = PageInfos[0];
  const PageInfo page3 = PageInfos[3];
  // Every slot as it was, the preview's old one included.
  const auto expectSlotsUnchanged = [&] {
    EXPECT_EQ(DocNo, 3);
    EXPECT_EQ(FileLoading, 0);
    EXPECT_EQ(test::PartsOfSlot(0), slot0);
    EXPECT_EQ(test::PartsOfSlot(3), slot3);
    EXPECT_EQ(PageInfos[0], page0);
    EXPECT_EQ(PageInfos[3], page3);
    EXPECT_EQ(ZoomRate[0], 300);
    EXPECT_EQ(ZoomRate[3], 50);
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (slot == 0 || slot == 3) continue;
      EXPECT_EQ(CountParts(static_cast<int16_t>(slot)), 0) << "slot " << slot;
    }
  };

  QString comment;
  Document preview;
  ASSERT_EQ(LoadPreviewDocument(preview, path, comment), 0);
  EXPECT_EQ(comment, QStringLiteral("preview comment"));
  expectSlotsUnchanged();
  EXPECT_EQ(SlotOfDocument(preview), -1);

  EXPECT_EQ(CountParts(preview.partList()), 3);
  EXPECT_EQ(preview.part(2).sPartsName, QStringLiteral("after"));
  EXPECT_EQ(preview.zoomRate, 100);
  EXPECT_EQ(preview.pageInfo.sPriName.text(), QStringLiteral("Office"));
  const PartsRec& image = preview.part(1);
  EXPECT_EQ(image.sImagePath, StoredPicturePath(0, u"pic.bmp")) << "as read";
  EXPECT_EQ(image.embedded, picture);
  EXPECT_TRUE(QDir(SlotFolder(kScratchSlot)).entryList(QDir::Files).isEmpty());
  // Its pictures are decoded when it is drawn, from the bytes it holds: no window's are asked.
  EXPECT_TRUE(host_.loadedImages.empty());
  EXPECT_TRUE(host_.rebuiltImages.empty());
  EXPECT_TRUE(preview.pictures.isEmpty());
  EXPECT_EQ(host_.toolsControls.loadedImageControls, std::vector<int>{});
  EXPECT_TRUE(host_.windowControls.loadedImageControls.empty());
  EXPECT_TRUE(sink_.shown.empty());

  // A second preview replaces the first; a file that is not a document leaves it empty.
  WriteBytes(dir_.filePath("bad.qlt"), "not a document");
  EXPECT_EQ(LoadPreviewDocument(preview, dir_.filePath("bad.qlt"), comment), -2);
  EXPECT_EQ(CountParts(preview.partList()), 0);
  EXPECT_EQ(LoadPreviewDocument(preview, dir_.filePath("none.qlt"), comment), -1);
  expectSlotsUnchanged();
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
