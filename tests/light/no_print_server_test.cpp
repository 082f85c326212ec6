// A machine with no print server set up at all (no CUPS_SERVER, no client settings file, no
// scheduler's configuration in the CUPS server root, here an empty folder): only the built-in PDF
// printer. A label stored on another machine for its printer "Corpus" (the corpus's GS1-128 of a
// GTIN) opens in the editor and in QuilletLight with the box naming that printer and message 117,
// loads silently through the library, and prints on the PDF printer in each, its symbol read back
// from the PDF; the library's PrinterName of a printer nobody has answers "-2". A scheduler
// installed but not running keeps the refusal of a print server that does not answer. A label
// whose GS1 symbols break a pairing rule warns once in a print window, not at each Print, Preview
// and Close.
// A label printer's medium stored in the file under that printer's own paper number, with its
// name and size, prints on a page of its size in each program: the PDF printer's pages take any
// size. The box of a scheduler installed but not running names a paper without a name by its size
// and says that another printer prints now.
// Screenshots of the windows stay in the build folder.

#include <cups/cups.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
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
#include "core/startup_defaults.h"
#include "light/document_dialog.h"
#include "light/light_hosts.h"
#include "light/light_window.h"
#include "platform/file_dialogs.h"
#include "platform/installed_print_system.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "print/widgets/print_window.h"
#include "services/document_opening.h"
#include "tests/editor/editor_fixture.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_writing.h"
#include "tests/support/environment_change.h"
#include "tests/support/fake_document_file_host.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/required_tools.h"
#include "tests/support/scripted_file_dialogs.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

const QString kLabel = u"ean128_gtin"_s;
const QString kDesignedPrinter = u"Corpus"_s;
const QString kGtin = u"0104912345678904"_s;

// The CUPS client forgets the server it found, so that it looks again in the environment.
struct ForgottenCupsServer {
  ForgottenCupsServer() { cupsSetServer(nullptr); }
  ~ForgottenCupsServer() { cupsSetServer(nullptr); }
  ForgottenCupsServer(const ForgottenCupsServer&) = delete;
  ForgottenCupsServer& operator=(const ForgottenCupsServer&) = delete;
};

// QuilletLight's window as the program sets it up: its own file host and dialogs, in place for
// the window's life and put back after it.
class LightProgram {
 public:
  LightProgram() : previousHost_(SetDocumentFileHost(&host_)), previousDialogs_(SetFileDialogs(&scripted_)) {
    host_.followWindow(&*window);
  }
  ~LightProgram() {
    window.reset();
    SetFileDialogs(previousDialogs_);
    SetDocumentFileHost(previousHost_);
  }
  LightProgram(const LightProgram&) = delete;
  LightProgram& operator=(const LightProgram&) = delete;

 private:
  light::LightDocumentFileHost host_;
  test::ScriptedFileDialogs scripted_;
  const light::DocumentDialogs dialogs_{scripted_};
  DocumentFileHost* previousHost_;
  FileDialogs* previousDialogs_;

 public:
  std::optional<light::LightWindow> window{std::in_place, dialogs_, PrintWindowSeams{}};
};

class NoPrintServerTest : public test::ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    QUILLET_REQUIRE_TOOL(test::MissingPrograms({u"pdftoppm"_s, u"pdfinfo"_s}));
    test::UsePrivateRuntimeFolder();
    ASSERT_TRUE(serverRoot_.isValid() && home_.isValid() && files_.isValid() && pdfFolder_.isValid());
    environment_.set("CUPS_SERVERROOT", QFile::encodeName(serverRoot_.path()));
    environment_.set("HOME", QFile::encodeName(home_.path()));
    environment_.unset("CUPS_SERVER");
    forgotten_.emplace();
    scope_.emplace(&printers_);
    InitDefaults();
    LangFlag = 1;
    ASSERT_TRUE(SettingsStore::write(u"PdfPrinter"_s, u"Folder"_s, pdfFolder_.path()));
    path_ = copyOfCorpus(kLabel);
    ASSERT_FALSE(path_.isEmpty());
  }

  // A copy of the corpus's document `name`, as QuilletLight writes its document back when it
  // ends; empty when it cannot be made.
  QString copyOfCorpus(const QString& name) {
    const QString path = files_.filePath(name + u".qlt"_s);
    return QFile::copy(QStringLiteral(QUILLET_CORPUS_DOCUMENTS "/") + name + u".qlt"_s, path) ? path : QString();
  }
  void TearDown() override {
    scope_.reset();
    forgotten_.reset();
    ServerFixture::TearDown();
  }

  // The PDF printer's file of the label holds one page whose GS1-128 reads the GTIN; it is
  // removed for the next print.
  void expectPrintedOnPdf(const char* program) {
    SCOPED_TRACE(program);
    const QString pdf = pdfFolder_.filePath(kLabel + u".pdf"_s);
    ASSERT_EQ(test::PdfPages(pdf), 1) << pdf.toStdString();
    const QImage page = test::PdfPage(pdf, 1, 300);
    page.save(QStringLiteral("no-print-server-%1.png").arg(QString::fromLatin1(program).replace(u' ', u'-')));
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(page, u"Code128"_s);
    ASSERT_TRUE(bars.has_value());
    EXPECT_EQ(bars->text, kGtin);
    QFile::remove(pdf);
  }

  // The boxes of an edition's open: the printer the label was designed for, then message 117.
  static void expectMessage117(const std::vector<MessageRequest>& shown) {
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, DesignedForPrinterText(kDesignedPrinter, 1));
    EXPECT_EQ(shown[1].number, 117);
  }

  // The print window names the printer the label was set up for and the one it prints on, in a
  // line of its own as well as in its title.
  static void expectSwapNamed(PrintWindow& window, const QString& shot) {
    const QLabel* line = window.controls().lblPaperSwap;
    EXPECT_FALSE(line->isHidden());
    for (const QString& text : {line->text(), window.windowTitle()}) {
      EXPECT_TRUE(text.contains(u"\"Corpus\""_s) && text.contains(u"\"Quillet PDF\""_s)) << text.toStdString();
    }
    window.grab().save(shot);
  }

  test::EnvironmentChange environment_;
  std::optional<ForgottenCupsServer> forgotten_;
  QTemporaryDir serverRoot_;
  QTemporaryDir home_;
  QTemporaryDir files_;
  QTemporaryDir pdfFolder_;
  InstalledPrintSystem printers_;
  std::optional<test::PrintSystemScope> scope_;
  QString path_;
};

TEST_F(NoPrintServerTest, TheLibraryLoadsTheLabelOnThePdfPrinterSilentlyAndPrintsIt) {
  test::RecordingMessageSink sink;
  ASSERT_EQ(fileName(path_), u"0"_s);
  EXPECT_TRUE(sink.shown.empty());
  char* text = nullptr;
  ASSERT_EQ(QltForm_PrinterName(form_, nullptr, &text), QLT_OK);
  EXPECT_EQ(test::TakeText(text), PdfPrinter::name());
  // A printer nobody has is no printer: -2, the printer kept.
  ASSERT_EQ(QltForm_PrinterName(form_, "NoSuchPrinter", &text), QLT_OK);
  EXPECT_EQ(test::TakeText(text), u"-2"_s);
  EXPECT_EQ(page().sPriName.text(), PdfPrinter::name());
  // The printer alone was taken in place of the file's: it is listed, and the label prints.
  ASSERT_EQ(QltPrint_AdjustedSettings(print_, &text), QLT_OK);
  EXPECT_EQ(test::TakeText(text), u"PaperName2\t\tQuillet PDF\tUser Defined Size\n"
                                  u"PrinterName\tCorpus\t\tQuillet PDF"_s);
  int16_t result = -99;
  ASSERT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  expectPrintedOnPdf("the library");
}

TEST_F(NoPrintServerTest, TheEditorSaysMessage117AndPrintsOnThePdfPrinter) {
  test::FakeDocumentFileHost host;
  test::RecordingMessageSink sink;
  ASSERT_EQ(OpenDocument(path_, nullptr), 0);
  expectMessage117(sink.shown);
  Document& doc = host.windows[0];
  EXPECT_EQ(doc.pageInfo().sPriName.text(), PdfPrinter::name());

  // The editor's Print: its print window, and a click on Print.
  PrintWindow window(doc);
  window.Load();
  window.show();
  expectSwapNamed(window, u"no-print-server-editor.png"_s);
  sink.shown.clear();
  QTest::mouseClick(window.controls().cmdStart, Qt::LeftButton);
  EXPECT_TRUE(sink.shown.empty()) << sink.shown.front().text.toStdString();
  expectPrintedOnPdf("the editor");
}

TEST_F(NoPrintServerTest, QuilletLightSaysMessage117AndPrintsOnThePdfPrinter) {
  test::RecordingMessageSink sink;
  {
    LightProgram light;
    light::LightWindow& window = *light.window;
    window.Load(path_);
    window.show();
    expectMessage117(sink.shown);
    EXPECT_EQ(window.document().pageInfo().sPriName.text(), PdfPrinter::name());
    expectSwapNamed(window, u"no-print-server-light.png"_s);
    sink.shown.clear();
    QTest::mouseClick(window.controls().cmdStart, Qt::LeftButton);
    EXPECT_TRUE(sink.shown.empty()) << sink.shown.front().text.toStdString();
    expectPrintedOnPdf("QuilletLight");
  }
}

// The queue label of the label-printer benchmark, stored for the ZPL queue "Zebra" under a number
// of that printer's (nothing on this machine gave it out) with the 2 x 1 inch medium's name and size.
TEST_F(NoPrintServerTest, AStoredLabelMediumPrintsOnAPageOfItsSizeInEveryProgram) {
  const QString medium = u"custom_2x1in_2x1in"_s;
  Document stored;
  ASSERT_TRUE(bench::MakeQueueLabel(stored, u"Zebra"_s));
  EditPageInfo(stored, [&medium](PageInfo& page) {
    page.iPaperNo = 300;
    page.sPaperName = medium;
    page.lPaperSize_W = 2880;
    page.lPaperSize_H = 1440;
  });
  stored.setPath(files_.filePath(u"queue.qlt"_s));
  ASSERT_EQ(test::WriteToItsPath(stored), std::optional<int16_t>(0));
  const QString pdf = pdfFolder_.filePath(u"queue.pdf"_s);
  // One 2 x 1 inch page, its Code 128 the first serial; removed for the next print.
  const auto expectTwoByOnePage = [&pdf](const char* program) {
    SCOPED_TRACE(program);
    ASSERT_EQ(test::PdfPages(pdf), 1) << pdf.toStdString();
    const std::optional<QRectF> box = test::PdfMediaBox(pdf, 1);
    ASSERT_TRUE(box.has_value());
    EXPECT_NEAR(box->width(), 144, 0.01);
    EXPECT_NEAR(box->height(), 72, 0.01);
    const QImage page = test::PdfPage(pdf, 1, 300);
    page.save(QStringLiteral("no-print-server-medium-%1.png").arg(QString::fromLatin1(program).replace(u' ', u'-')));
    const std::optional<test::DecodedSymbol> bars = test::ReadWithZxing(page, u"Code128"_s);
    ASSERT_TRUE(bars.has_value());
    EXPECT_EQ(bars->text, bench::QueueSerial(1));
    QFile::remove(pdf);
  };
  // The printer alone was swapped: the editions say so (no word of the paper), and print.
  const auto expectPrinterBoxOnly = [](const std::vector<MessageRequest>& shown) {
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, DesignedForPrinterText(u"Zebra"_s, 1));
    EXPECT_EQ(shown[1].number, 117);
  };

  ASSERT_EQ(fileName(stored.path()), u"0"_s);
  char* text = nullptr;
  ASSERT_EQ(QltForm_PaperName2(form_, nullptr, &text), QLT_OK);
  EXPECT_EQ(test::TakeText(text).trimmed(), medium);
  ASSERT_EQ(QltPrint_AdjustedSettings(print_, &text), QLT_OK);
  EXPECT_TRUE(test::TakeText(text).endsWith(u"PrinterName\tZebra\t\tQuillet PDF"_s));
  int16_t result = -99;
  ASSERT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_OK);
  EXPECT_EQ(result, 0);
  expectTwoByOnePage("the library");

  test::FakeDocumentFileHost host;
  {
    test::RecordingMessageSink sink;
    ASSERT_EQ(OpenDocument(stored.path(), nullptr), 0);
    expectPrinterBoxOnly(sink.shown);
  }
  {
    PrintWindow window(host.windows[0]);
    window.Load();
    window.show();
    test::RecordingMessageSink sink;
    QTest::mouseClick(window.controls().cmdStart, Qt::LeftButton);
    EXPECT_TRUE(sink.shown.empty()) << sink.shown.front().text.toStdString();
  }
  expectTwoByOnePage("the editor");

  test::RecordingMessageSink sink;
  LightProgram light;
  light::LightWindow& window = *light.window;
  window.Load(stored.path());
  window.show();
  expectPrinterBoxOnly(sink.shown);
  sink.shown.clear();
  QTest::mouseClick(window.controls().cmdStart, Qt::LeftButton);
  EXPECT_TRUE(sink.shown.empty()) << sink.shown.front().text.toStdString();
  expectTwoByOnePage("QuilletLight");
}

// A scheduler installed (its settings in the CUPS server root) that does not run is a print server
// that does not answer, not the absence of one: the library keeps the label's printer and refuses
// to print, and a printer it cannot ask for is no "-2". The editor's box names the label's paper,
// which has no name, by its size, and says that another printer prints now.
TEST_F(NoPrintServerTest, AnInstalledSchedulerThatDoesNotRunKeepsTheRefusal) {
  QFile settings(serverRoot_.filePath(u"cupsd.conf"_s));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.close();
  {
    test::FakeDocumentFileHost host;
    test::RecordingMessageSink sink;
    ASSERT_EQ(OpenDocument(path_, nullptr), 0);
    ASSERT_EQ(sink.shown.size(), 1u);
    const QString& box = sink.shown[0].text;
    EXPECT_TRUE(box.contains(u"The print server does not answer"_s) &&
                box.contains(u"its paper 81.28 x 30.48 mm."_s) && !box.contains(u"\"\""_s) &&
                box.contains(u"another printer chosen for the label (the built-in \"Quillet PDF\", for one) prints now"_s))
        << box.toStdString();
  }
  ASSERT_EQ(fileName(path_), u"0"_s);
  char* text = nullptr;
  ASSERT_EQ(QltForm_PrinterName(form_, nullptr, &text), QLT_OK);
  EXPECT_EQ(test::TakeText(text), kDesignedPrinter);
  text = nullptr;
  EXPECT_EQ(QltForm_PrinterName(form_, "NoSuchPrinter", &text), QLT_E_EXCEPTION);
  test::TakeText(text);
  int16_t result = -99;
  EXPECT_EQ(QltPrint_Start(print_, 1, nullptr, nullptr, &result), QLT_E_EXCEPTION);
  QltErrorInfo info{};
  QltLastError(&info);
  EXPECT_EQ(info.number, 482);
  EXPECT_TRUE(QDir(pdfFolder_.path()).isEmpty()) << "nothing went to the PDF printer";
}

// The corpus's GS1-128 of a batch with no item on its label: Print, Preview and Close of one
// print window warn of its pairing once; another window of the label warns once again.
TEST_F(NoPrintServerTest, ThePairingWarningComesOnceForALabelInAPrintWindow) {
  const QString label = u"gs1128_batch_alone"_s;
  const QString path = copyOfCorpus(label);
  ASSERT_FALSE(path.isEmpty());
  const auto warnings = [](const test::RecordingMessageSink& sink) {
    return std::count_if(sink.shown.begin(), sink.shown.end(), [](const MessageRequest& shown) {
      return shown.text.startsWith(u"GS1 pairing (judged over all the symbols of the label): part \"BAR\""_s);
    });
  };
  test::FakeDocumentFileHost host;
  {
    test::RecordingMessageSink sink;
    ASSERT_EQ(OpenDocument(path, nullptr), 0);
  }
  Document& doc = host.windows[0];
  for (int window = 1; window <= 2; ++window) {
    SCOPED_TRACE(window);
    test::RecordingMessageSink sink;
    PrintWindow print(doc);
    int previews = 0;
    print.showPreview = [&previews](int32_t) { ++previews; };
    print.Load();
    print.show();
    for (QPushButton* button : {print.controls().cmdStart, print.controls().cmdPreview, print.controls().cmdStart,
                                print.controls().cmdPreview, print.controls().cmdCancel}) {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(previews, 2);
    EXPECT_TRUE(QFile::exists(pdfFolder_.filePath(label + u".pdf"_s)));
    EXPECT_EQ(warnings(sink), 1);
  }

  // QuilletLight's window, its Print and Preview.
  {
    test::RecordingMessageSink sink;
    LightProgram light;
    light::LightWindow& window = *light.window;
    int previews = 0;
    window.showPreview = [&previews](int32_t) { ++previews; };
    window.Load(path);
    window.show();
    for (QPushButton* button : {window.controls().cmdStart, window.controls().cmdPreview, window.controls().cmdStart}) {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(warnings(sink), 1);
  }
}

}  // namespace
}  // namespace qlt
