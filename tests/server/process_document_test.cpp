// Every Quillet object of a process works on the process' one document: two objects, three, and
// an object made after the others were released see the document a FileName loaded through any
// of them, the data set through any, its page setting and offsets, and the job any of them
// opened, which a Start through another prints into.

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "services/document_saving.h"
#include "server/server_job.h"
#include "tests/server/keeping_job_printer.h"
#include "tests/server/server_fixture.h"
#include "tests/support/fake_print_system.h"
#include "core/page_edit.h"
#include "tests/support/raster_ink.h"

namespace qlt {
namespace {

using test::TakeText;

// A document of one text part named `name` whose data is `data` and a serial number "SRC" from
// 0001, two labels a page, written to `path`: the path, or the empty text when it could not be
// written.
QString WriteDocument(const QString& path, const QString& name, const QString& data) {
  Document doc;
  PartsRec part = test::MakePart(PartKind::kText, name);
  test::SetFixedLines(part, {data});
  test::PutParts(doc, {part, test::SerialNumberText(1)});
  EditPageInfo(doc, [&](PageInfo& page) { test::SetLabelGrid(page, 1, 2, 600, 300, 0, 100); });
  EditPageInfo(doc, [&](PageInfo& page) {
    page.sPriName = QStringLiteral("Label");
    page.iPaperNo = 256;
    page.iOrientation = 1;
  });
  doc.setPath(path);
  return SaveDocument(doc, kSaveModeSave) == std::optional<int16_t>(0) ? path : QString();
}

// One client object with its form, parts and print objects, made through the class factory.
struct Client {
  QltObject* quillet = nullptr;
  QltObject* form = nullptr;
  QltObject* parts = nullptr;
  QltObject* print = nullptr;

  bool make() {
    QltClassFactory* factory = nullptr;
    return DllGetClassObject(QLT_CLSID_QUILLET, &factory) == QLT_OK &&
           factory->vtbl->CreateInstance(factory, &quillet) == QLT_OK && QltQuillet_qltForm(quillet, &form) == QLT_OK &&
           QltQuillet_qltParts(quillet, &parts) == QLT_OK && QltQuillet_qltPrint(quillet, &print) == QLT_OK;
  }
  void release() {
    for (QltObject** object : {&print, &parts, &form, &quillet}) {
      if (*object != nullptr) (*object)->vtbl->Release(*object);
      *object = nullptr;
    }
  }

  QString fileName(const QString* path = nullptr) const {
    char* result = nullptr;
    const QByteArray utf8 = path != nullptr ? path->toUtf8() : QByteArray();
    EXPECT_EQ(QltForm_FileName(form, path != nullptr ? utf8.constData() : nullptr, &result), QLT_OK);
    return TakeText(result);
  }
  QString printerName() const {
    char* result = nullptr;
    EXPECT_EQ(QltForm_PrinterName(form, nullptr, &result), QLT_OK);
    return TakeText(result);
  }
  QString printData(const char* name, const char* data = nullptr) const {
    char* result = nullptr;
    EXPECT_EQ(QltParts_PrintData(parts, name, data, &result), QLT_OK);
    return TakeText(result);
  }
};

class ProcessDocumentTest : public test::ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    previous_ = server::SetServerJobPrinter(&printer_);
    printers_.add(QStringLiteral("Label"), {test::FakePrintSystem::paper("Roll", 256, 5000, 5000)}).dpi = 1440;
    printers_.defaultName = QStringLiteral("Label");
    first_ = WriteDocument(dir_.filePath(QStringLiteral("first.qlt")), QStringLiteral("Name"), QStringLiteral("one"));
    second_ = WriteDocument(dir_.filePath(QStringLiteral("second.qlt")), QStringLiteral("Other"),
                            QStringLiteral("two"));
    ASSERT_FALSE(first_.isEmpty());
    ASSERT_FALSE(second_.isEmpty());
  }
  void TearDown() override {
    for (Client& client : others_) client.release();
    server::CurrentServerJob().drop();
    server::SetServerJobPrinter(previous_);
    ServerFixture::TearDown();
  }

  // The fixture's object and `count` - 1 more, made now.
  std::vector<Client> objects(std::size_t count) {
    std::vector<Client> made{Client{quillet_, form_, parts_, print_}};
    while (made.size() < count) {
      others_.emplace_back();
      EXPECT_TRUE(others_.back().make());
      made.push_back(others_.back());
    }
    return made;
  }

  QTemporaryDir dir_;
  QString first_;
  QString second_;
  test::FakePrintSystem printers_;
  test::KeepingJobPrinter printer_;
  JobPrinter* previous_ = nullptr;
  std::vector<Client> others_;
};

// What every object of `objects` reads: the path loaded, the printer, the part's data and the
// serial number, each the same through every object.
void ExpectEveryObjectReads(const std::vector<Client>& objects, const QString& path, const char* part,
                            const char* data, const char* serial, int row) {
  for (std::size_t n = 0; n < objects.size(); ++n) {
    SCOPED_TRACE(testing::Message() << "row " << row << ", object " << n + 1);
    EXPECT_EQ(objects[n].fileName(), path);
    EXPECT_EQ(objects[n].printerName(), QStringLiteral("Label"));
    EXPECT_EQ(objects[n].printData(part), QLatin1String(data));
    EXPECT_EQ(objects[n].printData("SRC"), QLatin1String(serial));
  }
}

// Two and three objects: a FileName through any of them, data set through any, and a job opened
// through one that the others print into and end; one job throughout.
TEST_F(ProcessDocumentTest, TwoAndThreeObjectsShareTheDocumentItsDataAndItsOpenJob) {
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  for (const std::size_t count : {std::size_t{2}, std::size_t{3}}) {
    const int row = static_cast<int>(count);
    std::vector<Client> objects = this->objects(count);
    Client& last = objects.back();
    // Loaded through the last object made, seen through every one.
    ASSERT_EQ(last.fileName(&first_), QStringLiteral("0"));
    ExpectEveryObjectReads(objects, first_, "Name", "one", "0001", row);
    // Data set through the first, read through every one.
    EXPECT_EQ(objects.front().printData("Name", "three"), QStringLiteral("0"));
    ExpectEveryObjectReads(objects, first_, "Name", "three", "0001", row);

    // A job opened through the first: every other object's Start2 prints into it, and the last
    // ends it; the serials run on through the one job.
    const std::size_t jobs = printer_.jobs.size();
    int16_t result = 99;
    ASSERT_EQ(QltPrint_Start(objects.front().print, 1, &pages, &keepOpen, &result), QLT_OK);
    ExpectEveryObjectReads(objects, first_, "Name", "three", "0003", row);
    for (std::size_t n = 1; n < objects.size(); ++n) {
      SCOPED_TRACE(n);
      ASSERT_EQ(QltPrint_PrintNewPage(objects[n].print), QLT_OK);
      ASSERT_EQ(QltPrint_Start2(objects[n].print, &result), QLT_OK);
      EXPECT_EQ(result, 0);
    }
    EXPECT_TRUE(server::CurrentServerJob().isOpen());
    ASSERT_EQ(QltPrint_PrintEnd(last.print), QLT_OK);
    ASSERT_EQ(printer_.jobs.size(), jobs + 1) << "row " << row << ": one job, whichever object printed";
    EXPECT_EQ(printer_.jobs.back().size(), count) << "row " << row << ": a page from each object";
    const char* serial = count == 2 ? "0005" : "0007";
    ExpectEveryObjectReads(objects, first_, "Name", "three", serial, row);

    // Another document loaded through the middle one is every object's.
    ASSERT_EQ(objects[count / 2].fileName(&second_), QStringLiteral("0"));
    ExpectEveryObjectReads(objects, second_, "Other", "two", "0001", row);
    for (const Client& object : objects) EXPECT_EQ(object.printData("Name"), QStringLiteral("-2")) << row;
  }
}

// An object made after the others were released sees the document they loaded, with its data,
// serials and print offsets, and the job one of them left open: while another object lives, its
// Start prints into that job and ends it; once every object was released, the last release sent
// the job, and its Start prints a job of its own.
TEST_F(ProcessDocumentTest, AnObjectMadeAfterOthersWereReleasedStillSeesTheDocumentAndItsJob) {
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  ASSERT_EQ(objects(2).back().fileName(&first_), QStringLiteral("0"));
  ASSERT_EQ(others_.back().printData("Name", "kept"), QStringLiteral("0"));
  ASSERT_EQ(QltPrint_Position(others_.back().print, 100, 0, &result), QLT_OK);

  struct Row {
    int number;
    bool allReleased;       // the fixture's object too: no object was alive in between
    const char* serialSeen;  // by the new object, after the job's page of two labels
  };
  const Row rows[] = {{1, false, "0003"}, {2, true, "0007"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    if (others_.empty() || others_.back().quillet == nullptr) {
      others_.emplace_back();
      ASSERT_TRUE(others_.back().make());
    }
    // A job opened through another object, which is then released.
    ASSERT_EQ(QltPrint_Start(others_.back().print, 1, &pages, &keepOpen, &result), QLT_OK);
    const std::size_t jobs = printer_.jobs.size();
    const int finished = printer_.finished;
    for (Client& client : others_) client.release();
    if (row.allReleased) {
      for (QltObject* object : {print_, parts_, form_, quillet_}) object->vtbl->Release(object);
      quillet_ = form_ = parts_ = print_ = nullptr;
      EXPECT_FALSE(server::CurrentServerJob().isOpen());
      EXPECT_EQ(printer_.finished, finished + 1) << "the last release sends the job left open";
    }
    others_.emplace_back();
    Client& later = others_.back();
    ASSERT_TRUE(later.make());
    EXPECT_EQ(later.fileName(), first_);
    EXPECT_EQ(later.printerName(), QStringLiteral("Label"));
    EXPECT_EQ(later.printData("Name"), QStringLiteral("kept"));
    EXPECT_EQ(later.printData("SRC"), QLatin1String(row.serialSeen));
    EXPECT_EQ(server::CurrentServerJob().isOpen(), !row.allReleased);
    ASSERT_EQ(QltPrint_Start(later.print, 1, &pages, nullptr, &result), QLT_OK);
    EXPECT_EQ(printer_.jobs.size(), jobs + (row.allReleased ? 1 : 0)) << "into the job left open, when one is";
    EXPECT_EQ(printer_.finished, finished + (row.allReleased ? 2 : 1));
    EXPECT_FALSE(server::CurrentServerJob().isOpen());
  }

  // The offsets set through the first object released are the later object's: without them its
  // labels lie 100 twips further left.
  Client& later = others_.back();
  ASSERT_EQ(QltPrint_Position(later.print, 0, 0, &result), QLT_OK);
  ASSERT_EQ(QltPrint_Start(later.print, 1, &pages, nullptr, &result), QLT_OK);
  const std::size_t last = printer_.jobs.size() - 1;
  EXPECT_EQ(test::InkBox(printer_.jobs[last - 1].front()).left() - test::InkBox(printer_.jobs[last].front()).left(),
            100);
}

// Nothing any object does writes the document's file: data, printing, sizes, pictures, offsets
// and the release of every object leave it as it was.
TEST_F(ProcessDocumentTest, TheDocumentsFileIsNeverWritten) {
  QFile file(first_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  file.close();
  const QDateTime written = QFileInfo(first_).lastModified();
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  int16_t result = 99;
  const std::vector<Client> objects = this->objects(2);
  ASSERT_EQ(objects.back().fileName(&first_), QStringLiteral("0"));
  EXPECT_EQ(objects.front().printData("Name", "changed"), QStringLiteral("0"));
  EXPECT_EQ(QltParts_Visible(parts_, "SRC", 0, &result), QLT_OK);
  EXPECT_EQ(QltParts_TTFont(parts_, "Name", 12, 0, nullptr, &result), QLT_OK);
  EXPECT_EQ(QltPrint_Position(print_, 50, 50, &result), QLT_OK);
  EXPECT_EQ(QltPrint_Start(print_, 2, &pages, &keepOpen, &result), QLT_OK);
  EXPECT_EQ(QltPrint_PrintEnd(objects.back().print), QLT_OK);
  for (Client& client : others_) client.release();
  TearDown();
  quillet_ = form_ = parts_ = print_ = nullptr;
  previous_ = server::SetServerJobPrinter(&printer_);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), bytes);
  EXPECT_EQ(QFileInfo(first_).lastModified(), written);
}

}  // namespace
}  // namespace qlt
