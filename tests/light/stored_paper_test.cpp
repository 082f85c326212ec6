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
//    it; nothing goes to the PDF printer;
// 5. a label stored for a printer this scheduler lacks, on a medium its default printer offers
//    (the corpus's GS1-128, set up for the user size of the printer "Corpus"): the printer alone
//    is swapped, named, and the label prints and reads back in every program, in the library
//    after PrinterName of the printer taken as well;
// 6. after a swap of the medium, the library's PrinterName of the same printer, of another that
//    lacks the medium and of the class whose job-taking member lacks it leaves Start refused, and
//    that of a printer offering the medium (the PDF printer, whose pages take any size, among
//    them) prints on it; the editions do not print on the class;
// 7. the print server frozen at load and answering again: the checks the load could not make are
//    made before the first print, which prints on the document's medium or is refused with words
//    that name it;
// 8. a label of the user size on printers that take no size of the user's choosing (DYMO queues
//    and the class whose job-taking member is one): PrinterName of its own queue, of another and
//    of the class does not put it on a larger paper, and the printer the load took alone, named
//    back after them, prints it on its own medium.
// The serial numbers stay wherever nothing prints. Screenshots of the windows stay in the build
// folder.

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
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
#include "light/document_dialog.h"
#include "light/light_document.h"
#include "light/light_window.h"
#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_window.h"
#include "server/server_job.h"
#include "services/document_opening.h"
#include "tests/editor/editor_fixture.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/cups_raster_pages.h"
#include "tests/support/document_writing.h"
#include "tests/support/environment_change.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/scripted_file_dialogs.h"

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
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"pdftoppm"_s, u"pdfinfo"_s}));
    test::UsePrivateRuntimeFolder();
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
    light_.reset();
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
  std::vector<test::CupsRasterPage> zplPages() { return queuePages(u"ZPL"_s); }

  // The pages of the jobs of `queue` (a stopped one, whose jobs stay) that no earlier call
  // returned, in the order they came.
  std::vector<test::CupsRasterPage> newPages(const QString& queue) {
    std::vector<test::CupsRasterPage> pages;
    for (const PrintJob& job : sortedJobs(queue)) {
      if (seenJobs_.contains(job.id)) continue;
      seenJobs_.insert(job.id);
      for (test::CupsRasterPage& page : test::ReadCupsRaster(cupsd_.spooledDocument(job.id))) pages.push_back(page);
    }
    return pages;
  }

  QList<PrintJob> sortedJobs(const QString& queue) {
    CupsPrintSystem cups(cupsd_.socket());
    QList<PrintJob> jobs = cups.jobs(queue).value_or(QList<PrintJob>());
    std::sort(jobs.begin(), jobs.end(), [](const PrintJob& a, const PrintJob& b) { return a.id < b.id; });
    return jobs;
  }

  // The print window of `doc` loaded as the editor's Print loads it, Print clicked: the boxes shown.
  static std::vector<MessageRequest> printInWindow(PrintWindow& window) {
    test::RecordingMessageSink sink;
    QTest::mouseClick(window.controls().cmdStart, Qt::LeftButton);
    return sink.shown;
  }

  // QuilletLight's window started on `path`, as the program starts for a command line: its boxes.
  std::vector<MessageRequest> startLight(const QString& path) {
    test::RecordingMessageSink sink;
    light_ = std::make_unique<light::LightWindow>(lightDialogs_, PrintWindowSeams{});
    light_->Load(path);
    light_->show();
    return sink.shown;
  }

  // The PDF printer's file of the label `name` holds one page whose GS1-128 reads `data`; it is
  // removed for the next print.
  void expectPdfLabel(const QString& name, const QString& data, const QString& shot) {
    const QString pdf = pdfFolder_.filePath(name + u".pdf"_s);
    ASSERT_EQ(test::PdfPages(pdf), 1) << pdf.toStdString();
    const QImage page = test::PdfPage(pdf, 1, 300);
    page.save(shot);
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(page, u"Code128"_s);
    ASSERT_TRUE(bars.has_value()) << shot.toStdString();
    EXPECT_EQ(bars->text, data);
    QFile::remove(pdf);
  }

  // The pages of the queue's jobs in the order they came, as the raster its driver would read.
  std::vector<test::CupsRasterPage> queuePages(const QString& queue) {
    QList<PrintJob> jobs = sortedJobs(queue);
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
  QSet<int> seenJobs_;
  test::ScriptedFileDialogs scriptedDialogs_;
  const light::DocumentDialogs lightDialogs_{scriptedDialogs_};
  std::unique_ptr<light::LightWindow> light_;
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

// 5. A printer this scheduler lacks, on a medium its default printer (the PDF printer) offers.
TEST_F(StoredPaperTest, APrinterSwappedAloneIsNamedAndPrintsOnTheSameMedium) {
  const QString name = u"ean128_gtin"_s;
  const QString gtin = u"0104912345678904"_s;
  const QString path = files_.filePath(name + u".qlt"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLET_CORPUS_DOCUMENTS "/") + name + u".qlt"_s, path));
  const auto expectMessage117 = [](const std::vector<MessageRequest>& shown) {
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, DesignedForPrinterText(u"Corpus"_s, 1));
    EXPECT_EQ(shown[1].number, 117);
  };

  // The editor: its open, its print window (which names the swap in a line read whole: the paper,
  // which has no name, by its size) and Print.
  {
    test::RecordingMessageSink sink;
    ASSERT_EQ(OpenDocument(path, nullptr), 0);
    expectMessage117(sink.shown);
  }
  Document& doc = host_.windows[0];
  const std::optional<PaperSwap> swap = SwapInForce(doc);
  ASSERT_TRUE(swap.has_value());
  EXPECT_TRUE(swap->sameMedium);
  EXPECT_EQ(swap->printer, PdfPrinter::name());
  {
    PrintWindow window(doc);
    window.Load();
    window.show();
    const QString line = window.controls().lblPaperSwap->text();
    EXPECT_EQ(line, u"This label is set up for the printer \"Corpus\", which is not installed here. Its labels will "
                    u"go on the same paper, 81.28 x 30.48 mm, on the printer \"Quillet PDF\"."_s);
    EXPECT_EQ(window.windowTitle(), u"Print \u2014 set up for \"Corpus\"; prints on \"Quillet PDF\""_s);
    window.grab().save(u"stored-paper-printer-alone-editor.png"_s);
    const std::vector<MessageRequest> shown = printInWindow(window);
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
  }
  expectPdfLabel(name, gtin, u"stored-paper-printer-alone-editor-label.png"_s);

  // QuilletLight: the same line in its window, and Print.
  expectMessage117(startLight(path));
  EXPECT_EQ(light_->controls().lblPaperSwap->text(), PaperSwapText(*swap, 1));
  light_->grab().save(u"stored-paper-printer-alone-light.png"_s);
  const std::vector<MessageRequest> shown = printInWindow(*light_);
  EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
  expectPdfLabel(name, gtin, u"stored-paper-printer-alone-light-label.png"_s);

  // The library lists the swap and prints.
  ASSERT_EQ(fileName(path), u"0"_s);
  EXPECT_TRUE(adjustedSettings().endsWith(u"PrinterName\tCorpus\t\tQuillet PDF"_s)) << adjustedSettings().toStdString();
  const LibraryPrint printed = startLabels(1);
  ASSERT_EQ(printed.status, QLT_OK) << printed.why.toStdString();
  EXPECT_EQ(printed.result, 0);
  expectPdfLabel(name, gtin, u"stored-paper-printer-alone-library-label.png"_s);
  // A service names the printer after each load: the one taken holds the label's size, so it
  // still prints there.
  ASSERT_EQ(formText(QltForm_PrinterName, PdfPrinter::name()), u"0"_s);
  const LibraryPrint again = startLabels(1);
  ASSERT_EQ(again.status, QLT_OK) << again.why.toStdString();
  expectPdfLabel(name, gtin, u"stored-paper-printer-alone-named-label.png"_s);
}

// 6. After a swap of the medium, a printer chosen that lacks the medium does not end it.
TEST_F(StoredPaperTest, PrinterNameOfAPrinterLackingTheMediumLeavesStartRefused) {
  const QString path = store(u"nine"_s, u"ZPL"_s, 400, kNineByNine, QSizeF(12960, 12960));
  ASSERT_FALSE(path.isEmpty());
  ASSERT_EQ(fileName(path), u"0"_s);
  const QStringList before = test::PartsData(document().document);
  // The printer it already has, another one, and the class whose member taking its jobs lacks it.
  for (const QString& printer : {u"ZPL"_s, u"DC"_s, u"MIX"_s}) {
    SCOPED_TRACE(printer.toStdString());
    ASSERT_EQ(formText(QltForm_PrinterName, printer), u"0"_s);
    const LibraryPrint refused = startLabels(2);
    EXPECT_EQ(refused.status, QLT_E_EXCEPTION);
    EXPECT_EQ(refused.error, 482);
    EXPECT_TRUE(refused.why.contains(kNineByNine) && refused.why.contains(u"\""_s + printer + u"\""_s))
        << refused.why.toStdString();
    EXPECT_TRUE(adjustedSettings().startsWith(QStringList{u"PaperName2"_s, kNineByNine, printer, QString()}.join(u'\t')))
        << adjustedSettings().toStdString();
    EXPECT_EQ(test::PartsData(document().document), before) << "the serial numbers stay";
  }
  EXPECT_TRUE(zplPages().empty());
  EXPECT_TRUE(QDir(pdfFolder_.path()).isEmpty());
  EXPECT_FALSE(QFile(classOutput()).size() > 0);
  // The PDF printer makes pages of any size: it offers the medium, and the labels print on it.
  ASSERT_EQ(formText(QltForm_PrinterName, PdfPrinter::name()), u"0"_s);
  EXPECT_TRUE(adjustedSettings().isEmpty()) << adjustedSettings().toStdString();
  const LibraryPrint printed = startLabels(1);
  ASSERT_EQ(printed.status, QLT_OK) << printed.why.toStdString();
  const QString pdf = pdfFolder_.filePath(u"nine.pdf"_s);
  ASSERT_EQ(test::PdfPages(pdf), 1);
  const std::optional<QRectF> box = test::PdfMediaBox(pdf, 1);
  ASSERT_TRUE(box.has_value());
  EXPECT_NEAR(box->width(), 648, 0.01);
  EXPECT_NEAR(box->height(), 648, 0.01);
}

// 8. A label of the user size, 2 x 1 inches, where no printer chosen by name may put it on a
// larger paper.
TEST_F(StoredPaperTest, AUserSizeLabelGoesOnNoLargerPaperWhateverPrinterIsNamed) {
  ASSERT_TRUE(cupsd_.addSampleQueue(u"DY"_s, u"dymo.ppd"_s, u"file:///dev/null"_s) &&
              cupsd_.run(u"cupsdisable"_s, {u"DY"_s}))
      << cupsd_.lastOutput().toStdString();
  // PrinterName of `printer`: Start refused naming it, the swap listed, the serials where they were.
  const auto expectRefusedOn = [this](const QString& printer) {
    SCOPED_TRACE(printer.toStdString());
    const QStringList before = test::PartsData(document().document);
    ASSERT_EQ(formText(QltForm_PrinterName, printer), u"0"_s);
    const LibraryPrint refused = startLabels(2);
    EXPECT_EQ(refused.status, QLT_E_EXCEPTION);
    EXPECT_EQ(refused.error, 482);
    EXPECT_TRUE(refused.why.contains(u"\""_s + printer + u"\""_s) && refused.why.contains(u"50.80 x 25.40 mm"_s))
        << refused.why.toStdString();
    EXPECT_TRUE(adjustedSettings().startsWith(u"PaperName2\t\t"_s + printer + u"\t"_s))
        << adjustedSettings().toStdString();
    EXPECT_EQ(test::PartsData(document().document), before) << "the serial numbers stay";
  };

  // Stored for a DYMO queue: the load takes its larger paper in the label's place, and neither that
  // queue, nor another DYMO one, nor the class whose job-taking member is DYMO offers the label.
  const QString dymo = store(u"dymo"_s, u"DY"_s, kUserPaperNumber, QString(), kTwoByOneTwips);
  ASSERT_FALSE(dymo.isEmpty());
  ASSERT_EQ(fileName(dymo), u"0"_s);
  EXPECT_EQ(startLabels(2).error, 482);
  for (const QString& printer : {u"DY"_s, u"DC"_s, u"MIX"_s}) expectRefusedOn(printer);

  // Stored for a printer this scheduler lacks: the ZPL queue, its default, takes sizes of the user's
  // choosing and is taken alone. Named back after a DYMO queue and the class, it prints the label
  // on its own 2 x 1 inch medium, as before them.
  test::EnvironmentChange environment;
  environment.set("LPDEST", "ZPL");
  const QString gone = store(u"gone"_s, u"Gone"_s, kUserPaperNumber, QString(), kTwoByOneTwips);
  ASSERT_FALSE(gone.isEmpty());
  ASSERT_EQ(fileName(gone), u"0"_s);
  EXPECT_EQ(adjustedSettings(), u"PaperName2\t\tZPL\t"_s + formText(QltForm_PaperName2, std::nullopt) +
                                    u"\nPrinterName\tGone\t\tZPL"_s);
  for (const QString& printer : {u"DC"_s, u"MIX"_s}) expectRefusedOn(printer);
  ASSERT_EQ(formText(QltForm_PrinterName, u"ZPL"_s), u"0"_s);
  const LibraryPrint printed = startLabels(2);
  ASSERT_EQ(printed.status, QLT_OK) << printed.why.toStdString();
  expectTwoByOneLabels(zplPages(), 2, u"stored-paper-user-size-named-back.png"_s);
  EXPECT_FALSE(QFile(classOutput()).size() > 0) << "nothing reached the DYMO member";
}

// 6. The class whose member taking its jobs lacks the medium: the editions stop naming them; the
// library prints once a printer that offers the medium is chosen.
TEST_F(StoredPaperTest, AClassMemberWithoutTheMediumIsNeverPrintedOnAndAPrinterWithItEndsTheSwap) {
  const int16_t number = ZplNumber(kTwoByOne);
  const QString path = store(u"class"_s, u"MIX"_s, number, kTwoByOne, kTwoByOneTwips);
  ASSERT_FALSE(path.isEmpty());
  for (const Opened& opened : openInEditions(path)) {
    SCOPED_TRACE(opened.program);
    const QStringList before = test::PartsData(*opened.doc);
    PrintWindow window(*opened.doc);
    window.Load();
    window.show();
    const std::vector<MessageRequest> shown = printInWindow(window);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.contains(u"\"MIX\""_s) && shown[0].text.contains(u"\"DC\""_s) &&
                shown[0].text.contains(kTwoByOne))
        << shown[0].text.toStdString();
    EXPECT_EQ(test::PartsData(*opened.doc), before) << "the serial numbers stay";
  }

  ASSERT_EQ(fileName(path), u"0"_s);
  ASSERT_EQ(formText(QltForm_PrinterName, u"MIX"_s), u"0"_s);
  EXPECT_EQ(startLabels(2).error, 482);
  EXPECT_FALSE(QFile(classOutput()).size() > 0) << "nothing reached the DYMO member";
  // The class's other member offers the medium: the swap ends there, and the labels print on it.
  ASSERT_EQ(formText(QltForm_PrinterName, u"ZC"_s), u"0"_s);
  EXPECT_TRUE(adjustedSettings().isEmpty()) << adjustedSettings().toStdString();
  EXPECT_EQ(formText(QltForm_PaperName2, std::nullopt), kTwoByOne);
  const LibraryPrint printed = startLabels(2);
  ASSERT_EQ(printed.status, QLT_OK) << printed.why.toStdString();
  expectTwoByOneLabels(queuePages(u"ZC"_s), 2, u"stored-paper-class-member-chosen.png"_s);
}

// 7. The print server frozen while the document is loaded, and answering before it prints.
struct LateCase {
  const char* name;
  int16_t paperNo;  // 0: a number this run gives another medium of the ZPL queue
  QString paperName;
  QSizeF pageTwips;
  bool prints;  // on the 2 x 1 inch medium; else refused, naming the 9 x 9 inch paper
};

void PrintTo(const LateCase& row, std::ostream* os) { *os << row.name; }

class LateServerTest : public StoredPaperTest, public ::testing::WithParamInterface<LateCase> {
 protected:
  // The ZPL queue's first medium of a run's own numbering that is not the label's.
  static int16_t OtherNumber() {
    for (const PaperEntry& entry : FillPaperTable(u"ZPL"_s)) {
      if (entry.number >= kFirstMediaNumber && entry.name != kTwoByOne) return entry.number;
    }
    return 0;
  }
};

TEST_P(LateServerTest, TheChecksTheLoadCouldNotMakeAreMadeBeforeThePrint) {
  const LateCase& row = GetParam();
  const int16_t paperNo = row.paperNo != 0 ? row.paperNo : OtherNumber();
  ASSERT_NE(paperNo, 0);
  const QString path = store(u"late"_s, u"ZPL"_s, paperNo, row.paperName, row.pageTwips);
  ASSERT_FALSE(path.isEmpty());
  const auto pid = static_cast<pid_t>(cupsd_.pid());
  stopped_ = ::kill(pid, SIGSTOP) == 0;
  ASSERT_TRUE(stopped_);

  // Each program loads it while the server is frozen; the editions say so.
  ASSERT_EQ(fileName(path), u"0"_s);
  {
    test::RecordingMessageSink sink;
    ASSERT_EQ(OpenDocument(path, nullptr), 0);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(sink.shown[0].text.contains(u"The print server does not answer"_s));
  }
  const std::vector<MessageRequest> lightOpened = startLight(path);
  ASSERT_EQ(lightOpened.size(), 1u);
  EXPECT_TRUE(lightOpened[0].text.contains(u"The print server does not answer"_s));
  ::kill(pid, SIGCONT);
  stopped_ = false;
  const QString shot = QStringLiteral("stored-paper-late-%1").arg(QLatin1String(row.name));

  // The library's first print.
  const QStringList before = test::PartsData(document().document);
  const LibraryPrint print = startLabels(2);
  if (row.prints) {
    ASSERT_EQ(print.status, QLT_OK) << print.why.toStdString();
    expectTwoByOneLabels(newPages(u"ZPL"_s), 2, shot + u"-library.png"_s);
  } else {
    EXPECT_EQ(print.error, 482);
    EXPECT_TRUE(print.why.contains(kNineByNine) && print.why.contains(u"\"ZPL\""_s)) << print.why.toStdString();
    EXPECT_EQ(test::PartsData(document().document), before) << "the serial numbers stay";
    EXPECT_TRUE(newPages(u"ZPL"_s).empty());
  }

  // The editor's print window, opened now: its printer and paper are checked as it opens.
  {
    test::RecordingMessageSink sink;
    PrintWindow window(host_.windows[0]);
    window.Load();
    window.show();
    window.grab().save(shot + u"-editor-window.png"_s);
    if (row.prints) {
      EXPECT_TRUE(sink.shown.empty());
      EXPECT_TRUE(window.controls().lblPaperSwap->isHidden());
      const std::vector<MessageRequest> shown = printInWindow(window);
      EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
      expectTwoByOneLabels(newPages(u"ZPL"_s), 1, shot + u"-editor.png"_s);
    } else {
      // What a load says, and the window names both papers before anything prints.
      ASSERT_EQ(sink.shown.size(), 2u);
      EXPECT_EQ(sink.shown[0].text, DesignedForPaperText(kNineByNine, 1));
      EXPECT_EQ(sink.shown[1].number, 114);
      EXPECT_TRUE(window.controls().lblPaperSwap->text().contains(kNineByNine));
    }
  }

  // QuilletLight's window, open all along: Print checks them first.
  const QStringList lightBefore = test::PartsData(light_->document());
  const std::vector<MessageRequest> shown = printInWindow(*light_);
  light_->grab().save(shot + u"-light-window.png"_s);
  if (row.prints) {
    EXPECT_TRUE(shown.empty()) << shown.front().text.toStdString();
    expectTwoByOneLabels(newPages(u"ZPL"_s), 1, shot + u"-light.png"_s);
  } else {
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, DesignedForPaperText(kNineByNine, 1));
    EXPECT_EQ(shown[1].number, 114);
    EXPECT_TRUE(shown[2].text.contains(kNineByNine) && shown[2].text.contains(u"Nothing was printed"_s))
        << shown[2].text.toStdString();
    EXPECT_TRUE(light_->controls().lblPaperSwap->text().contains(kNineByNine));
    EXPECT_EQ(test::PartsData(light_->document()), lightBefore) << "the serial numbers stay";
    EXPECT_TRUE(newPages(u"ZPL"_s).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Papers, LateServerTest,
    ::testing::Values(LateCase{"AnotherNumber", 0, u"custom_2x1in_2x1in"_s, kTwoByOneTwips, true},
                      LateCase{"KnownName", 999, kTwoByOne, kTwoByOneTwips, true},
                      LateCase{"NobodyOffers", 400, kNineByNine, QSizeF(12960, 12960), false}),
    [](const ::testing::TestParamInfo<LateCase>& row) { return row.param.name; });

}  // namespace
}  // namespace qlt
