// Label documents stored on disk and opened by the editor, QuilletLight and the automation
// library (FileName), on a private scheduler (tests/support/private_cupsd.h) with a stopped ZPL
// queue, whose jobs stay for the test to read, and a class of an idle DYMO queue and a disabled
// ZPL queue; the settings are fresh, so that no paper number of another run is kept:
// 1. a 2 x 1 inch label set up for a 9 x 9 inch medium nobody offers: the editions tell it and
//    their print window and preview name both papers; the library refuses to print, naming the
//    medium, the printer and the paper it would use, lists the swap in AdjustedSettings and prints
//    on the paper its caller then chooses;
// 2. the 2 x 1 inch label on the class, whose member that offers the medium is disabled: the
//    DYMO member is not used for it without a word;
// 3. the label naming its medium as another machine's queue names it, under a number that this
//    run gives another medium: found by its size, it prints on 144 x 72 points, every label
//    decoded;
// 4. the print server down or frozen at load: the document keeps its printer and paper, the
//    editions say that the print server does not answer, and what needs the server fails naming
//    it; nothing goes to the PDF printer.
// The serial numbers stay wherever nothing prints. Screenshots of the windows stay in the build
// folder.

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>

#include "bench/queue_label.h"
#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/globals.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "core/paper_swap.h"
#include "core/printer_query.h"
#include "core/startup_defaults.h"
#include "light/light_document.h"
#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/settings_store.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_window.h"
#include "server/server_job.h"
#include "services/document_opening.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/document_writing.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

const QString kTwoByOne = u"custom_2x1in_2x1in_borderless"_s;  // the 2 x 1 inch medium, as the ZPL driver lists it
const QString kNineByNine = u"custom_9x9in_9x9in"_s;
const QSizeF kTwoByOneTwips(2880, 1440);
constexpr int kDpi = 203;

// One program's open of a stored file: the document it holds and the boxes it showed.
struct Opened {
  const char* program;
  Document* doc = nullptr;
  std::vector<MessageRequest> shown;
};

class StoredPaperTest : public test::ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(cupsd_.failure());
    InitDefaults();
    LangFlag = 1;
    ASSERT_TRUE(SettingsStore::write(u"PrintServer"_s, u"Timeout"_s, u"2"_s));
    ASSERT_TRUE(SettingsStore::write(u"PdfPrinter"_s, u"Folder"_s, pdfFolder_.path()));
    const auto zpl = [this](const QString& queue, const QString& device) {
      return cupsd_.addSampleQueue(queue, u"zebra.ppd"_s, device) &&
             cupsd_.run(u"lpadmin"_s, {u"-p"_s, queue, u"-o"_s, u"Resolution=203dpi"_s}).has_value();
    };
    // The class: its ZPL member disabled, its DYMO member idle and printing into a file.
    ASSERT_TRUE(zpl(u"ZPL"_s, u"file:///dev/null"_s) && cupsd_.run(u"cupsdisable"_s, {u"ZPL"_s}) &&
                zpl(u"ZC"_s, u"file:///dev/null"_s) &&
                cupsd_.addSampleQueue(u"DC"_s, u"dymo.ppd"_s, u"file://"_s + classOutput()) &&
                cupsd_.run(u"lpadmin"_s, {u"-p"_s, u"ZC"_s, u"-c"_s, u"MIX"_s}) &&
                cupsd_.run(u"lpadmin"_s, {u"-p"_s, u"DC"_s, u"-c"_s, u"MIX"_s}) &&
                cupsd_.run(u"cupsenable"_s, {u"MIX"_s}) && cupsd_.run(u"cupsaccept"_s, {u"MIX"_s}) &&
                cupsd_.run(u"cupsdisable"_s, {u"ZC"_s}))
        << cupsd_.lastOutput().toStdString();
    cupsd_.becomeDefaultServer();
    scope_.emplace(&printers_);
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    if (stopped_) ::kill(static_cast<pid_t>(cupsd_.pid()), SIGCONT);
    scope_.reset();
    ServerFixture::TearDown();
  }

  QString classOutput() const { return cupsd_.folder() + u"/class-member.out"_s; }

  // The queue label of the print benchmark stored at `name`.qlt, set up on `printer` for the
  // paper `paperName`, number `paperNo`, of the page `pageTwips`.
  QString store(const QString& name, const QString& printer, int16_t paperNo, const QString& paperName,
                QSizeF pageTwips) {
    Document doc;
    if (!bench::MakeQueueLabel(doc, printer)) return {};
    EditPageInfo(doc, [&](PageInfo& page) {
      page.iPaperNo = paperNo;
      page.sPaperName = paperName;
      page.lPaperSize_W = static_cast<int32_t>(pageTwips.width());
      page.lPaperSize_H = static_cast<int32_t>(pageTwips.height());
      page.iDPI = kDpi;
    });
    doc.setPath(files_.filePath(name + u".qlt"_s));
    return test::WriteToItsPath(doc) == std::optional<int16_t>(0) ? doc.path() : QString();
  }

  // The number this run gives the ZPL queue's paper `name`.
  static int16_t ZplNumber(const QString& name) { return FindNameTable(FillPaperTable(u"ZPL"_s), name); }

  // The file opened by the editor (a window of its own) and by QuilletLight.
  std::vector<Opened> openInEditions(const QString& path) {
    std::vector<Opened> opened;
    {
      test::RecordingMessageSink sink;
      const int16_t result = OpenDocument(path, nullptr, PictureDecoding::kWhenFirstDrawn);
      EXPECT_EQ(result, 0) << "the editor";
      opened.push_back({"the editor", &host_.windows[0], sink.shown});
    }
    {
      test::RecordingMessageSink sink;
      EXPECT_EQ(light::OpenDocument(lightDocument_, path), 0) << "QuilletLight";
      opened.push_back({"QuilletLight", &lightDocument_, sink.shown});
    }
    return opened;
  }

  // The library's Start of `labels` labels: the status, and the error's description when it failed.
  struct LibraryPrint {
    QltStatus status = QLT_OK;
    int16_t result = 99;
    int32_t error = 0;
    QString why;
  };
  LibraryPrint startLabels(int32_t labels) {
    LibraryPrint print;
    const int16_t countLabels = 1;
    print.status = QltPrint_Start(print_, labels, &countLabels, nullptr, &print.result);
    if (print.status != QLT_OK) {
      QltErrorInfo info{};
      QltLastError(&info);
      print.error = info.number;
      char* description = nullptr;
      QltLastErrorDescription(&description);
      print.why = test::TakeText(description);
    }
    return print;
  }

  QString formText(QltStatus (*member)(QltObject*, const char*, char**), const std::optional<QString>& value,
                   QltStatus* status = nullptr) {
    char* result = nullptr;
    const QByteArray utf8 = value.value_or(QString()).toUtf8();
    const QltStatus got = member(form_, value ? utf8.constData() : nullptr, &result);
    if (status != nullptr) *status = got;
    return got == QLT_OK ? test::TakeText(result).trimmed() : QString();
  }

  QString adjustedSettings() {
    char* result = nullptr;
    EXPECT_EQ(QltPrint_AdjustedSettings(print_, &result), QLT_OK);
    return test::TakeText(result);
  }

  // The pages of the ZPL queue's jobs in the order they came, as the raster its driver would read.
  std::vector<test::CupsRasterPage> zplPages() {
    CupsPrintSystem cups(cupsd_.socket());
    QList<PrintJob> jobs = cups.jobs(u"ZPL"_s).value_or(QList<PrintJob>());
    std::sort(jobs.begin(), jobs.end(), [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
    std::vector<test::CupsRasterPage> pages;
    for (const PrintJob& job : jobs) {
      for (test::CupsRasterPage& page : test::ReadCupsRaster(cupsd_.spooledDocument(job.id))) pages.push_back(page);
    }
    return pages;
  }

  // Every page is the 2 x 1 inch medium, and its Code 128 reads the serials from SN-000001 on.
  void expectTwoByOneLabels(const std::vector<test::CupsRasterPage>& pages, std::size_t count, const QString& shot) {
    ASSERT_EQ(pages.size(), count);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE(i + 1);
      EXPECT_NEAR(pages[i].paper.width(), 144, 0.01);
      EXPECT_NEAR(pages[i].paper.height(), 72, 0.01);
      EXPECT_EQ(pages[i].dpi, kDpi);
      if (i == 0) pages[i].dots.save(shot);
      const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(pages[i].dots, u"Code128"_s);
      ASSERT_TRUE(bars.has_value()) << shot.toStdString();
      EXPECT_EQ(bars->text, bench::QueueSerial(static_cast<int>(i) + 1));
    }
  }

  // The titles of the print window and the preview of `doc`, each grabbed into `shot`-print.png
  // and `shot`-preview.png.
  static QStringList windowTitles(Document& doc, const QString& shot) {
    PrintWindow print(doc);
    print.Load();
    print.show();
    print.grab().save(shot + u"-print.png"_s);
    PreviewWindow preview(doc);
    preview.show();
    preview.grab().save(shot + u"-preview.png"_s);
    const QStringList titles{print.windowTitle(), preview.windowTitle()};
    preview.close();
    print.close();
    return titles;
  }

  test::PrivateCupsd cupsd_;
  InstalledPrintSystem printers_;
  std::optional<test::PrintSystemScope> scope_;
  test::FakeDocumentFileHost host_;
  Document lightDocument_;
  QTemporaryDir files_;
  QTemporaryDir pdfFolder_;
  bool stopped_ = false;
};

// 1. A medium nobody offers.
TEST_F(StoredPaperTest, AMediumNobodyOffersIsNamedAndTheLibraryPrintsOnlyOnAChosenPaper) {
  const QString path = store(u"nine"_s, u"ZPL"_s, 400, kNineByNine, QSizeF(12960, 12960));
  ASSERT_FALSE(path.isEmpty());

  for (const Opened& opened : openInEditions(path)) {
    SCOPED_TRACE(opened.program);
    ASSERT_EQ(opened.shown.size(), 2u);
    EXPECT_EQ(opened.shown[0].text, DesignedForPaperText(kNineByNine, 1));
    EXPECT_EQ(opened.shown[1].number, 114);
    const std::optional<PaperSwap> swap = SwapInForce(*opened.doc);
    ASSERT_TRUE(swap.has_value());
    EXPECT_EQ(swap->designedPaper, kNineByNine);
    EXPECT_EQ(swap->printer, u"ZPL"_s);
    // The print window and the preview name the document's paper and the one the labels go on.
    const QStringList titles =
        windowTitles(*opened.doc, QStringLiteral("stored-paper-nine-%1").arg(opened.doc == &lightDocument_));
    for (const QString& title : titles) {
      EXPECT_TRUE(title.contains(kNineByNine) && title.contains(swap->paper) && title.contains(u"ZPL"_s))
          << title.toStdString();
    }
  }

  ASSERT_EQ(fileName(path), u"0"_s);
  // The paper taken, as the printer names it (PaperName2 answers as much of it as the page record
  // holds).
  ASSERT_TRUE(document().document.paperSwap().has_value());
  const QString taken = document().document.paperSwap()->paper;
  EXPECT_TRUE(taken.startsWith(formText(QltForm_PaperName2, std::nullopt))) << taken.toStdString();
  EXPECT_EQ(adjustedSettings().toStdString(),
            QStringList({u"PaperName2"_s, kNineByNine, u"ZPL"_s, taken}).join(u'\t').toStdString());
  const QStringList before = test::PartsData(document().document);
  const LibraryPrint refused = startLabels(2);
  EXPECT_EQ(refused.status, QLT_E_EXCEPTION);
  EXPECT_EQ(refused.error, 482);
  EXPECT_TRUE(refused.why.contains(kNineByNine) && refused.why.contains(u"228.60 x 228.60 mm"_s) &&
              refused.why.contains(u"\"ZPL\""_s) && refused.why.contains(taken) && refused.why.contains(u"PaperName2"_s))
      << refused.why.toStdString();
  EXPECT_EQ(test::PartsData(document().document), before) << "the serial numbers stay";
  EXPECT_TRUE(zplPages().empty());

  // The caller chooses the 2 x 1 inch paper: the labels print on it.
  ASSERT_EQ(formText(QltForm_PaperName2, kTwoByOne), u"0"_s);
  const LibraryPrint printed = startLabels(2);
  ASSERT_EQ(printed.status, QLT_OK) << printed.why.toStdString();
  EXPECT_EQ(printed.result, 0);
  expectTwoByOneLabels(zplPages(), 2, u"stored-paper-nine-chosen.png"_s);
}

// 2. A class whose member that offers the medium is disabled.
TEST_F(StoredPaperTest, AClassMemberWithoutTheMediumIsNotUsedForItWithoutAWord) {
  const int16_t number = ZplNumber(kTwoByOne);
  ASSERT_GE(number, kFirstMediaNumber);
  const QString path = store(u"class"_s, u"MIX"_s, number, kTwoByOne, kTwoByOneTwips);
  ASSERT_FALSE(path.isEmpty());

  for (const Opened& opened : openInEditions(path)) {
    SCOPED_TRACE(opened.program);
    ASSERT_EQ(opened.shown.size(), 2u);
    EXPECT_EQ(opened.shown[0].text, DesignedForPaperText(kTwoByOne, 1));
    EXPECT_EQ(opened.shown[1].number, 114);
    const QStringList titles =
        windowTitles(*opened.doc, QStringLiteral("stored-paper-class-%1").arg(opened.doc == &lightDocument_));
    for (const QString& title : titles) {
      EXPECT_TRUE(title.contains(kTwoByOne) && title.contains(u"MIX"_s)) << title.toStdString();
    }
  }

  ASSERT_EQ(fileName(path), u"0"_s);
  const QStringList before = test::PartsData(document().document);
  const LibraryPrint refused = startLabels(2);
  EXPECT_EQ(refused.error, 482);
  EXPECT_TRUE(refused.why.contains(kTwoByOne) && refused.why.contains(u"\"MIX\""_s)) << refused.why.toStdString();
  EXPECT_EQ(test::PartsData(document().document), before) << "the serial numbers stay";
  EXPECT_FALSE(QFile(classOutput()).size() > 0) << "nothing reached the DYMO member";
}

// 3. A medium named as another machine names it, under a number this run gives another medium.
TEST_F(StoredPaperTest, TheMediumIsFoundByItsSizeWithoutAKeptNumber) {
  // The ZPL queue's first medium of a run's own numbering that is not the label's.
  int16_t otherNumber = 0;
  for (const PaperEntry& entry : FillPaperTable(u"ZPL"_s)) {
    if (entry.number >= kFirstMediaNumber && entry.name != kTwoByOne) {
      otherNumber = entry.number;
      break;
    }
  }
  ASSERT_NE(otherNumber, 0);
  const QString path = store(u"elsewhere"_s, u"ZPL"_s, otherNumber, u"custom_2x1in_2x1in"_s, kTwoByOneTwips);
  ASSERT_FALSE(path.isEmpty());

  for (const Opened& opened : openInEditions(path)) {
    SCOPED_TRACE(opened.program);
    EXPECT_TRUE(opened.shown.empty());
    EXPECT_EQ(opened.doc->pageInfo().iPaperNo, ZplNumber(kTwoByOne));
    EXPECT_FALSE(opened.doc->paperSwap().has_value());
  }
  // The editor's print window prints it on its medium.
  test::ScriptedRun window;
  window.pages = false;
  window.count = u"1"_s;
  test::RunOnInstalledPrinter(host_.windows[0], window);
  ASSERT_TRUE(window.failures.isEmpty()) << window.failures.join(u'\n').toStdString();
  expectTwoByOneLabels(zplPages(), 1, u"stored-paper-elsewhere-editor.png"_s);

  ASSERT_EQ(fileName(path), u"0"_s);
  EXPECT_EQ(formText(QltForm_PaperName2, std::nullopt), kTwoByOne);
  EXPECT_TRUE(adjustedSettings().isEmpty());
  const LibraryPrint printed = startLabels(2);
  ASSERT_EQ(printed.status, QLT_OK) << printed.why.toStdString();
  std::vector<test::CupsRasterPage> pages = zplPages();
  ASSERT_EQ(pages.size(), 3u);
  pages.erase(pages.begin());
  expectTwoByOneLabels(pages, 2, u"stored-paper-elsewhere-library.png"_s);
}

// 4. A print server that is down or frozen when the document is loaded.
struct SilentCase {
  const char* name;
  bool frozen;  // stopped (SIGSTOP) rather than ended
};

class SilentServerTest : public StoredPaperTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentServerTest, TheDocumentKeepsItsPrinterAndPaperAndWhatNeedsTheServerNamesIt) {
  const int16_t number = ZplNumber(kTwoByOne);
  const QString path = store(u"silent"_s, u"ZPL"_s, number, kTwoByOne, kTwoByOneTwips);
  ASSERT_FALSE(path.isEmpty());
  const auto pid = static_cast<pid_t>(cupsd_.pid());
  if (GetParam().frozen) {
    stopped_ = ::kill(pid, SIGSTOP) == 0;
  } else {
    ::kill(pid, SIGKILL);
  }
  const QString socket = cupsd_.socket();

  for (const Opened& opened : openInEditions(path)) {
    SCOPED_TRACE(opened.program);
    ASSERT_EQ(opened.shown.size(), 1u);
    const QString& box = opened.shown[0].text;
    EXPECT_TRUE(box.contains(u"The print server does not answer"_s) && box.contains(socket) &&
                box.contains(u"\"ZPL\""_s) && box.contains(kTwoByOne))
        << box.toStdString();
    EXPECT_NE(opened.shown[0].number, 117);
    EXPECT_EQ(opened.doc->pageInfo().sPriName.text(), u"ZPL"_s);
    EXPECT_EQ(opened.doc->pageInfo().iPaperNo, number);
    EXPECT_FALSE(opened.doc->paperSwap().has_value());
    // A print fails naming the print server, and the serials stay.
    const QStringList before = test::PartsData(*opened.doc);
    test::ScriptedRun window;
    window.pages = false;
    window.count = u"2"_s;
    test::RunOnInstalledPrinter(*opened.doc, window);
    ASSERT_EQ(window.failures.size(), 1);
    EXPECT_TRUE(window.failures.front().contains(socket)) << window.failures.front().toStdString();
    EXPECT_TRUE(window.printed.isEmpty());
    EXPECT_EQ(test::PartsData(*opened.doc), before);
  }

  ASSERT_EQ(fileName(path), u"0"_s);
  EXPECT_EQ(formText(QltForm_PrinterName, std::nullopt), u"ZPL"_s);
  EXPECT_EQ(formText(QltForm_PaperName2, std::nullopt), kTwoByOne);
  QltStatus status = QLT_OK;
  formText(QltForm_PrinterName, u"ZPL"_s, &status);
  EXPECT_EQ(status, QLT_E_EXCEPTION) << "not -2: the server cannot say whether it has the printer";
  QltErrorInfo info{};
  QltLastError(&info);
  EXPECT_EQ(info.number, 482);
  EXPECT_TRUE(QString::fromUtf8(info.description).contains(socket)) << info.description;
  const QStringList before = test::PartsData(document().document);
  const LibraryPrint refused = startLabels(2);
  EXPECT_EQ(refused.error, 482);
  EXPECT_TRUE(refused.why.contains(socket)) << refused.why.toStdString();
  EXPECT_EQ(test::PartsData(document().document), before) << "the serial numbers stay";
  EXPECT_TRUE(QDir(pdfFolder_.path()).isEmpty()) << "nothing went to the PDF printer";
}

INSTANTIATE_TEST_SUITE_P(Servers, SilentServerTest,
                         ::testing::Values(SilentCase{"Down", false}, SilentCase{"Frozen", true}),
                         [](const ::testing::TestParamInfo<SilentCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qlt
