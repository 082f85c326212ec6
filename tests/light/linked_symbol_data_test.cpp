// Data linked into a symbol or a text is never printed cut, through every program that prints a
// stored document: the library (FileName, PrintData, Start), the editor and QuilletLight (their
// open, the print window's grid and its start). Each row is a label stored on disk whose QR code,
// GS1 DataBar composite or text joins its data from texts linked into it. A QR code is drawn at
// the version its data needs, whatever version the part chose: data any version holds prints
// whole and reads back as the data given. Data no symbol of the part holds, and data past the
// most a part may hold (cut where it is joined: for a text, what its counted strings hold), are
// refused in words naming the part, the length given and the most it takes; nothing of them
// prints.

#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_edit.h"
#include "core/page_info.h"
#include "light/light_document.h"
#include "print/widgets/print_data_grid.h"
#include "print/widgets/print_window.h"
#include "server/server_job.h"
#include "services/document_opening.h"
#include "tests/content/text_part_lines.h"
#include "tests/server/keeping_job_printer.h"
#include "tests/server/server_fixture.h"
#include "tests/support/barcode_decoders.h"
#include "tests/support/document_writing.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/recording_message_sink.h"

namespace qlt::test {
namespace {

using namespace Qt::StringLiterals;

constexpr int16_t kQrModel2 = 1;
constexpr int16_t kMicroQr = 2;
constexpr int16_t kNumeric = 0;
constexpr int16_t kAlphanumeric = 1;
constexpr int16_t kKanji = 2;
constexpr int16_t kLevelL = 0;
constexpr int16_t kLevelM = 1;

// `count` characters of `alphabet`, round and round.
QString Characters(const QString& alphabet, qsizetype count) {
  QString text;
  for (qsizetype i = 0; i < count; ++i) text += alphabet[i % alphabet.size()];
  return text;
}
QString Digits(qsizetype count) { return Characters(u"0123456789"_s, count); }

// A text that is not printed, linked into the symbol.
PartsRec SourceText(const QString& name, int16_t order, const QString& line) {
  PartsRec part = MakePart(PartKind::kText, name, order, 100, 3000, 600, 200);
  part.sFontName = u"Arial"_s;
  part.dFontSize_X = part.dFontSize_Y = 8;
  part.iNoPrint = 1;
  part.iLinkSource = 1;
  SetFixedLines(part, {line});
  return part;
}

// The data split into texts of `piece` characters named T0, T1, ..., linked in that order into the
// symbol that follows them.
std::vector<PartsRec> LinkedInto(PartsRec symbol, const QString& data, qsizetype piece) {
  std::vector<PartsRec> parts;
  for (qsizetype at = 0; at < data.size(); at += piece) {
    const auto n = static_cast<int16_t>(parts.size());
    parts.push_back(SourceText(u"T%1"_s.arg(n), n, data.mid(at, piece)));
    symbol.sLinkName[static_cast<std::size_t>(n)] = u"T%1"_s.arg(n);
  }
  symbol.iOrder = static_cast<int16_t>(parts.size());
  symbol.iDataMode = DataMode::kLinked;
  parts.push_back(symbol);
  return parts;
}

// A printed text "TEXT" linking `times` times a hidden text "A", itself the data linked from
// texts of 100 characters as LinkedInto links them.
std::vector<PartsRec> TextLinkingTextTimes(const QString& data, int times) {
  PartsRec joined = SourceText(u"A"_s, 0, QString());
  joined.iLinkLineCount = 1;
  std::vector<PartsRec> parts = LinkedInto(joined, data, 100);
  PartsRec text = SourceText(u"TEXT"_s, static_cast<int16_t>(parts.size()), QString());
  text.iNoPrint = 0;
  text.iLinkSource = 0;
  text.iDataMode = DataMode::kLinked;
  text.iLinkLineCount = 1;
  for (int i = 0; i < times; ++i) text.sLinkName[static_cast<std::size_t>(i)] = u"A"_s;
  parts.push_back(text);
  return parts;
}

PartsRec Qr(const QString& name, int16_t kind, int16_t mode, int16_t level, int16_t versionIndex) {
  PartsRec part = MakePart(PartKind::kBar2D, name, 0, 100, 100, 0, 0);
  part.iBar2DKind = kind;
  part.iQrMode = mode;
  part.iErrLevel = level;
  part.iQrVersion = versionIndex;
  part.iCellSize = 1;  // the largest symbol read back within the printer's page
  return part;
}

PartsRec DataBarComposite(int16_t type) {
  PartsRec part = MakePart(PartKind::kBarcode, u"RSS"_s, 0, 100, 100, 0, 0);
  part.iBarType = type;
  part.bRssCom = 1;
  part.dNarrow = 2;
  part.dBarHeight = 720;
  part.iRssWidth = 2;
  part.iRssSepHeight = 2;
  part.iRssComHeight = 2;
  part.iRssSegments = 4;
  return part;
}

// GS1 composite data of exactly `written` characters as written, "@<FNC1>" seven of them: the
// linear data, "|", a batch and two internal fields whose ends are marked by runs of `run` FNC1 (a
// run marks one end), the last field filling what is left. The composite holds far fewer than its
// 338 characters.
QString CompositeData(const QString& linear, qsizetype written, qsizetype run) {
  const QString fnc1 = u"@<FNC1>"_s;
  QString data = linear + u"|10BATCH42"_s + fnc1.repeated(run) + u"91"_s + Characters(u"ABC"_s, 40) + fnc1.repeated(run);
  const qsizetype rest = written - data.size() - 2;
  return data + u"92"_s + Characters(u"XYZ"_s, rest);
}

// One program's print of the stored label: what the decoder read of the printed page (nothing
// when nothing printed or nothing was read), and the words of a refusal.
struct Printed {
  bool pagePrinted = false;
  std::optional<DecodedSymbol> read;
  QString refusal;
};

struct Row {
  const char* what;
  std::vector<PartsRec> parts;
  QString given;     // the data given to the part named "LAST" at print time; empty for none
  QString expected;  // the data the symbol must read back as; empty when it must be refused
  QString words;     // what the refusal must say
  QString format = u"QRCode"_s;  // the decoder's name of the symbol, empty where it reads none
};

class LinkedSymbolDataTest : public ServerFixture {
 protected:
  void SetUp() override {
    ServerFixture::SetUp();
    previous_ = server::SetServerJobPrinter(&printer_);
    printers_.add(u"Label"_s, {FakePrintSystem::paper(u"Roll"_s, 256, 5000, 5000)}).dpi = 300;
    printers_.defaultName = u"Label"_s;
    LangFlag = 1;
    InitMessages();
  }
  void TearDown() override {
    server::CurrentServerJob().end();
    server::SetServerJobPrinter(previous_);
    ServerFixture::TearDown();
  }

  QString store(const std::vector<PartsRec>& parts, int row) {
    Document doc;
    PutParts(doc, parts);
    EditPageInfo(doc, [](PageInfo& page) {
      page.sPriName = u"Label"_s;
      page.iPaperNo = 256;
      SetLabelGrid(page, 1, 1, 4320, 4320, 0, 0);
    });
    doc.setPath(dir_.filePath(u"row%1.qlt"_s.arg(row)));
    return WriteToItsPath(doc) == std::optional<int16_t>(0) ? doc.path() : QString();
  }

  // The first page of the printer's last job, read back; whether a new job printed one.
  Printed readBack(std::size_t jobsBefore, const QString& format) {
    Printed printed;
    if (printer_.jobs.size() == jobsBefore || printer_.jobs.back().empty()) return printed;
    printed.pagePrinted = true;
    printed.read = ReadWithZxing(printer_.jobs.back().front(), format);
    return printed;
  }

  Printed throughLibrary(const QString& path, const Row& row) {
    const std::size_t jobs = printer_.jobs.size();
    EXPECT_EQ(fileName(path), u"0"_s);
    if (!row.given.isEmpty()) {
      testing::internal::CaptureStderr();
      const QString answer = printData(u"LAST"_s, row.given);
      const QString told = QString::fromStdString(testing::internal::GetCapturedStderr());
      if (answer != u"0"_s) return {false, std::nullopt, told};
    }
    int16_t result = 99;
    if (QltPrint_Start(print_, 1, nullptr, nullptr, &result) != QLT_OK) return {false, std::nullopt, LastCallError().description};
    EXPECT_EQ(result, 0);
    return readBack(jobs, row.format);
  }

  // The print window of the document an edition opened: the data given in the grid's first row,
  // one label printed.
  Printed throughPrintWindow(Document& doc, const Row& row) {
    const std::size_t jobs = printer_.jobs.size();
    RecordingMessageSink boxes;
    PrintWindow window(doc, nullptr, PrintWindowSeams{nullptr, nullptr, &printer_});
    window.Load();
    window.controls().txtCount->setText(u"1"_s);
    if (!row.given.isEmpty()) window.grid().setCellText(3, 1, row.given);
    window.startClicked();
    Printed printed = readBack(jobs, row.format);
    for (const MessageRequest& box : boxes.shown) printed.refusal += box.text + u'\n';
    return printed;
  }

  QTemporaryDir dir_;
  FakePrintSystem printers_;
  KeepingJobPrinter printer_;
  JobPrinter* previous_ = nullptr;
};

TEST_F(LinkedSymbolDataTest, LinkedDataPrintsWholeOrIsRefusedInWordsThroughEveryProgram) {
  const QString kanji = Characters(u"漢字印刷日本語"_s, 80);
  const QString lastGiven = Digits(58);
  std::vector<PartsRec> printDataRow = LinkedInto(Qr(u"QR"_s, kQrModel2, kNumeric, kLevelM, 0), Digits(250), 50);
  {
    // The last source is per-print data, given at print time.
    PartsRec last = SourceText(u"LAST"_s, static_cast<int16_t>(printDataRow.size()), QString());
    last.iDataMode = DataMode::kVariable;
    last.sVarLine[0] = Digits(1);
    last.iVarLen[0] = 100;
    last.iVarCount = 1;
    PartsRec& qr = printDataRow.back();
    qr.sLinkName[5] = u"LAST"_s;
    printDataRow.insert(printDataRow.end() - 1, last);
    qr.iOrder = static_cast<int16_t>(printDataRow.size() - 1);
  }
  const QString composite516 = CompositeData(u"0950123454321"_s, 516, 30);
  const QString composite639 = CompositeData(u"0109501234543215"_s, 639, 38);
  const QString overComposite = u"0950123454321|91"_s + Characters(u"Q"_s, 88) + u"@<FNC1>92"_s +
                                Characters(u"R"_s, 88) + u"@<FNC1>93"_s + Characters(u"S"_s, 88) +
                                u"@<FNC1>94"_s + Characters(u"T"_s, 88);
  const Row rows[] = {
      {"numeric, 1-M, 347 digits", LinkedInto(Qr(u"QR"_s, kQrModel2, kNumeric, kLevelM, 0), Digits(347), 50), {},
       Digits(347), {}},
      {"alphanumeric, 1-M, 221 characters",
       LinkedInto(Qr(u"QR"_s, kQrModel2, kAlphanumeric, kLevelM, 0), Characters(u"AB1 C2-D3"_s, 221), 50), {},
       Characters(u"AB1 C2-D3"_s, 221), {}},
      {"numeric, 5-M, 1,859 digits", LinkedInto(Qr(u"QR"_s, kQrModel2, kNumeric, kLevelM, 4), Digits(1859), 50), {},
       Digits(1859), {}},
      {"kanji, 1-M, 80 characters", LinkedInto(Qr(u"QR"_s, kQrModel2, kKanji, kLevelM, 0), kanji, 10), {}, kanji, {}},
      {"numeric, 1-M, the last source given at print time: 308 digits", printDataRow, lastGiven,
       Digits(250) + lastGiven, {}},
      {"the dialog's defaults linked to four texts of 50 characters",
       LinkedInto(Qr(u"QR"_s, kQrModel2, kAlphanumeric, kLevelM, 0), Characters(u"LOT42ABCDEFGHIJ"_s, 200), 50), {},
       Characters(u"LOT42ABCDEFGHIJ"_s, 200), {}},
      {"one digit past what version 40 holds at level L",
       LinkedInto(Qr(u"QR"_s, kQrModel2, kNumeric, kLevelL, 0), Digits(7090), 100), {}, {},
       u"The picture of part \"QR\" could not be made: its data is more than the largest symbol holds: 7090 characters "
       u"given, at most 7089."_s},
      {"past the most a Micro QR code takes, cut where it is joined",
       LinkedInto(Qr(u"MQR"_s, kMicroQr, kNumeric, kLevelM, 0), Digits(300), 50), {}, {},
       u"The data linked into part \"MQR\" is 300 characters long: the part takes at most 30."_s},
      {"GS1 DataBar composite, 516 characters written",
       LinkedInto(DataBarComposite(BarType::kDataBarOmni), composite516, 50), {}, composite516, {}, {}},
      {"GS1 DataBar Expanded composite, 639 characters written",
       LinkedInto(DataBarComposite(BarType::kDataBarExpanded), composite639, 50), {}, composite639, {}, {}},
      {"a composite of more than its 338 characters",
       LinkedInto(DataBarComposite(BarType::kDataBarOmni), overComposite, 50), {}, {},
       u"this symbol carries at most 338 characters of GS1 data; 363 given"_s, {}},
      {"a text given the 16,384 characters a text holds", TextLinkingTextTimes(Digits(8192), 2), {}, Digits(16384),
       {}, {}},
      {"a text given more than a text holds, cut where it is joined", TextLinkingTextTimes(Digits(8192), 3), {}, {},
       u"The data linked into part \"TEXT\" is 24576 characters long: the part takes at most 16384."_s, {}},
  };
  int index = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "row " << index << ": " << row.what);
    const QString path = store(row.parts, index++);
    ASSERT_FALSE(path.isEmpty());
    const struct {
      const char* name;
      std::function<Printed()> print;
    } programs[] = {
        {"the library", [&] { return throughLibrary(path, row); }},
        {"the editor",
         [&] {
           Document doc;
           EXPECT_EQ(OpenDocument(path, &doc), 0);
           return throughPrintWindow(doc, row);
         }},
        {"QuilletLight",
         [&] {
           Document doc;
           EXPECT_EQ(light::OpenDocument(doc, path), 0);
           return throughPrintWindow(doc, row);
         }},
    };
    for (const auto& program : programs) {
      SCOPED_TRACE(program.name);
      const Printed printed = program.print();
      if (row.expected.isEmpty()) {
        EXPECT_FALSE(printed.pagePrinted) << "a symbol of other data than given";
        EXPECT_TRUE(printed.refusal.contains(row.words)) << printed.refusal.toStdString();
        continue;
      }
      EXPECT_TRUE(printed.refusal.isEmpty()) << printed.refusal.toStdString();
      ASSERT_TRUE(printed.pagePrinted);
      if (row.format.isEmpty()) continue;  // no reader reads a composite's 2D part, nor a text
      ASSERT_TRUE(printed.read.has_value());
      EXPECT_EQ(printed.read->text, row.expected);
    }
    // The composite's linked data is held whole, as it printed.
    if (row.format.isEmpty() && !row.expected.isEmpty() && row.parts.back().sPartsName == u"RSS"_s) {
      EXPECT_EQ(printData(u"RSS"_s), row.expected);
    }
  }
}

}  // namespace
}  // namespace qlt::test
