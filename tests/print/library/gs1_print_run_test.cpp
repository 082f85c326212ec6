// A print run holds each label's GS1 data to the one check of GS1 data before the label is drawn:
// numbered, linked, typed at print time or stored, the run stops before the first label whose
// element strings GS1 refuses, with words naming the part, the label, the identifier and the
// right check digit; the job is dropped, and the serial numbers stay at the first label not
// printed.

#include <gtest/gtest.h>

#include <QStringList>
#include <utility>

#include "core/bar_types.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "print/print_job.h"
#include "symbology/bar_type_names.h"
#include "tests/print/library/print_run_fixture.h"
#include "tests/render/render_fixture.h"
#include "tests/support/document_parts.h"
#include "tests/support/recording_message_sink.h"

namespace qlt {
namespace {

using test::AppendPart;
using test::MakePart;
using test::RecordingMessageSink;
using namespace Qt::StringLiterals;

class Gs1PrintRunTest : public test::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    InitMessages();
    LangFlag = 1;
    SetBarTypeNames(1);
    test::AddDocumentPrinter(printers_, doc_);
    PageInfo page = doc_.pageInfo();
    page.iLaNum_P = 1;
    page.iLaNum_L = 1;
    page.lLabelSize_W = 4320;
    page.lLabelSize_H = 2160;
    page.lPosition_L = 144;
    page.lPosition_T = 144;
    doc_.setPageInfo(page);
  }

  // The run of three labels, one a page.
  void run() {
    run_ = test::ScriptedRun();
    run_.count = QStringLiteral("3");
    run_.pages = false;
    jobPrinter_ = test::RecordingJobPrinter();
    data_ = test::FilledPrintData(doc_);
    test::StartRun(run_, data_, jobPrinter_);
  }

  test::ScriptedRun run_;
  PrintDataSet data_{doc_};
  test::RecordingJobPrinter jobPrinter_;
};

PartsRec Ean128(const QString& name, const QString& data) {
  PartsRec part = MakePart(PartKind::kBarcode, name, 0, 144, 144, 0, 0);
  part.iBarType = BarType::kEan128;
  part.iCode128Set = CodeSet::kAuto;
  part.dNarrow = 2;
  part.dBarHeight = 576;
  part.sBarData = data;
  part.iBarDataLen = static_cast<int16_t>(data.size());
  return part;
}

PartsRec Numbered(PartsRec part, double start, double length) {
  test::SetSerialNumbering(part, start, length, QStringLiteral("0"), QString(static_cast<int>(length), u'9'));
  return part;
}

// "The print data are not correct." (or the DataBar message) and the words of the label.
QString Stopped(int16_t message, const QString& words) { return MessageText(1, message) + u'\n' + words; }

TEST_F(Gs1PrintRunTest, TheRunStopsBeforeTheFirstLabelWhoseGs1DataIsRefused) {
  // The SSCC of the issue counting on its serial reference: label 1 is right, label 2 is not.
  const PartsRec sscc = Numbered(Ean128(QStringLiteral("SSCC"), QStringLiteral("00095012340000000015")), 16, 4);
  PartsRec expanded = Numbered(Ean128(QStringLiteral("EXP"), QStringLiteral("0109501234543215" "10LOT7")), 15, 2);
  expanded.iBarType = BarType::kDataBarExpanded;
  expanded.iRssWidth = 2;
  expanded.iRssSepHeight = 2;
  PartsRec matrix = MakePart(PartKind::kBar2D, QStringLiteral("DM"), 0, 144, 144, 0, 0);
  matrix.iBar2DKind = Bar2DKind::kDataMatrixSquare;
  matrix.iQrMode = 3;
  matrix.iCellSize = 4;
  matrix.iDmFunc = 1;
  matrix.sBar2DData = QStringLiteral("0109501234543215" "10LOT7");
  matrix = Numbered(matrix, 15, 2);
  // An EAN-128 linked to a numbered Code 128.
  PartsRec source = Numbered(Ean128(QStringLiteral("SRC"), QStringLiteral("0109501234543215")), 16, 1);
  source.iBarType = BarType::kCode128;
  source.iLinkSource = 1;
  source.iNoPrint = 1;
  PartsRec linked = Ean128(QStringLiteral("LINKED"), QString());
  linked.iDataMode = DataMode::kLinked;
  linked.sLinkName[0] = QStringLiteral("SRC");
  struct Case {
    const char* what;
    std::vector<PartsRec> parts;
    std::vector<int> sent;
    QString failure;
  };
  const Case cases[] = {
      {"a numbered SSCC", {sscc}, {1, 2},
       Stopped(122, u"Part \"SSCC\", label 2: (00): the check digit should be 2, not 5"_s)},
      {"a numbered GS1 DataBar Expanded", {expanded}, {1, 2},
       Stopped(5, u"Part \"EXP\", label 2: (01): the check digit should be 5, not 6"_s)},
      {"a numbered GS1 DataMatrix", {matrix}, {1, 2},
       Stopped(122, u"Part \"DM\", label 2: (01): the check digit should be 5, not 6"_s)},
      {"an EAN-128 linked to a numbered source", {source, linked}, {1, 2},
       Stopped(122, u"Part \"LINKED\", label 2: (01): the check digit should be 5, not 6"_s)},
      {"a stored EAN-128 of a wrong check digit", {Ean128(QStringLiteral("STORED"), QStringLiteral("0109501234543213"))},
       {1}, Stopped(122, u"Part \"STORED\", label 1: (01): the check digit should be 5, not 3"_s)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearAllParts(doc_);
    for (const PartsRec& part : c.parts) AppendPart(doc_, part);
    const QStringList before = test::PartsData(doc_);
    RecordingMessageSink sink;
    run();
    EXPECT_EQ(run_.failures, QStringList{c.failure});
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, c.failure);
    EXPECT_EQ(run_.sent, c.sent) << "the run stops on the page of the label refused";
    EXPECT_TRUE(run_.printed.isEmpty());
    EXPECT_FALSE(jobPrinter_.finished) << "the job is dropped";
    EXPECT_EQ(test::PartsData(doc_), before) << "the serials stay at the first label not printed";
  }
}

// Labels whose GS1 data is sound print and move the serials on.
TEST_F(Gs1PrintRunTest, SoundGs1DataOnEveryLabelPrintsAndMovesTheSerialsOn) {
  AppendPart(doc_, Numbered(Ean128(QStringLiteral("SER"), QStringLiteral("0109501234543215" "21S001")), 20, 3));
  RecordingMessageSink sink;
  run();
  EXPECT_TRUE(run_.failures.isEmpty()) << run_.failures.join(u'\n').toStdString();
  EXPECT_EQ(jobPrinter_.pages.size(), 3u);
  EXPECT_TRUE(jobPrinter_.finished);
  EXPECT_EQ(std::as_const(doc_).part(0).sBarData, QStringLiteral("0109501234543215" "21S004"));
}

}  // namespace
}  // namespace qlt
