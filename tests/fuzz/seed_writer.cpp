// Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>/) from the fixtures
// of the other tests: documents of every part kind and of older layouts with their pictures, a
// page-setting file, dot fonts, metafiles, a picture in every format we read, PNG files of
// every kind our row reader takes, a 1D symbol of every symbology and a font of cubic outlines;
// and, among the regression inputs (tests/fuzz/regressions/<target>/), the symbols that asked for
// more than any picture may hold, alone or together on a label, pictures past a label's bound or
// turned by no quarter turn, 2D codes beyond a float, a glyph of more points than a font subset
// holds, and a printer's answer nested past its bound. Run it by hand when a fixture or a file
// layout changes; the corpora are kept in the repository.

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <cstdio>
#include <limits>

#include "core/document.h"
#include "core/document_file_writer.h"
#include "core/embedded_files.h"
#include "core/globals.h"
#include "core/page_file.h"
#include "core/page_info.h"
#include "core/startup_defaults.h"
#include "platform/ipp_answer_bounds.h"
#include "platform/resources.h"
#include "tests/core/old_document_writer.h"
#include "tests/platform/picture/large_png.h"
#include "tests/fuzz/linear_symbol_input.h"
#include "tests/platform/picture/picture_fixtures.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/cff_font.h"
#include "tests/support/crowded_label.h"
#include "tests/support/every_kind_document.h"
#include "tests/support/far_printer_answers.h"
#include "tests/support/oversized_symbols.h"
#include "tests/support/picture_labels.h"

namespace qlt::fuzz {
namespace {

using test::WmfBuilder;

const QString kCorpus = QStringLiteral(QUILLET_FUZZ_INPUTS "/corpus");
const QString kRegressions = QStringLiteral(QUILLET_FUZZ_INPUTS "/regressions");

bool Write(const QString& target, const QString& name, const QByteArray& bytes, const QString& inputs = kCorpus) {
  const QString folder = inputs + u'/' + target;
  QDir().mkpath(folder);
  QFile file(folder + u'/' + name);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

PageInfo TwoByThreePage() {
  qlt::Document blank;
  InitPageInfo(blank, QStringLiteral("Quillet PDF"), 9);
  PageInfo page = blank.pageInfo();
  page.iLaNum_P = 3;
  page.iLaNum_L = 2;
  page.lLabelSize_W = 2835;
  page.lLabelSize_H = 1417;
  page.lPosition_L = page.lPosition_T = 567;
  page.lPosiSpace_LR = page.lPosiSpace_TB = 283;
  return page;
}

// The sample picture, run-length coded: a few hundred bytes.
QByteArray SmallBitmap() { return test::Rle8Bitmap(test::kSampleWidth, test::kSampleHeight, test::kSampleBlock); }

// One part of every kind, the data modes taken in turn.
std::vector<PartsRec> EveryKind() {
  std::vector<PartsRec> parts;
  for (const int16_t kind : test::kFixtureKinds) {
    const auto index = static_cast<int>(parts.size());
    parts.push_back(test::FixturePart(kind, static_cast<int16_t>(index % 3), index));
  }
  int16_t imageNo = 0;
  for (PartsRec& part : parts) {
    if (part.iKind == PartKind::kImage) part.iImageNo = imageNo++;
  }
  return parts;
}

// The parts, each image part carrying the next picture, each OLE part some object bytes.
QByteArray DocumentBytes(const PageInfo& page, const std::vector<PartsRec>& parts,
                         const std::vector<QByteArray>& pictures) {
  qlt::Document doc;
  doc.setPageInfo(page);
  test::PutParts(doc, parts);
  QBuffer blocks;
  blocks.open(QIODevice::WriteOnly);
  std::size_t picture = 0;
  for (const PartsRec& part : parts) {
    if (part.iKind == PartKind::kImage) {
      (void)AppendEmbeddedBlock(blocks, pictures[picture++ % pictures.size()]);
    } else if (part.iKind == PartKind::kOle) {
      (void)AppendEmbeddedBlock(blocks, QByteArray("OLE object bytes"));
    }
  }
  return EncodeDocumentRecords(doc) + blocks.data();
}

// A label as users make them: a text, a barcode, a QR code, a box and two pictures.
std::vector<PartsRec> SmallLabel() {
  std::vector<PartsRec> parts;
  PartsRec text = test::MakePart(PartKind::kText, QStringLiteral("TEXT"), 0, 100, 100, 1500, 300);
  text.sFontName = QStringLiteral("Arial");
  text.dFontSize_X = text.dFontSize_Y = 12;
  test::SetFixedLines(text, {QStringLiteral("Label 品名"), QStringLiteral("second line")});
  parts.push_back(text);
  PartsRec barcode = test::FixturePart(PartKind::kBarcode, DataMode::kFixed, 1);
  parts.push_back(barcode);
  parts.push_back(test::FixturePart(PartKind::kBar2D, DataMode::kFixed, 2, 0));
  PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("BOX"), 3, 50, 50, 2700, 1300);
  box.dLineWidth = 1;
  parts.push_back(box);
  for (int16_t n = 0; n < 2; ++n) {
    PartsRec image = test::MakePart(PartKind::kImage, QStringLiteral("IMG%1").arg(n), 4 + n, 1800, 100 + 600 * n, 900, 450);
    image.iImageNo = n;
    parts.push_back(image);
  }
  return parts;
}

void WriteDocuments() {
  const PageInfo page = TwoByThreePage();
  const std::vector<QByteArray> pictures = {SmallBitmap(), test::SampleMetafile().bytes()};
  std::vector<PartsRec> oldParts;
  for (const int16_t kind : {PartKind::kText, PartKind::kBarcode, PartKind::kBox}) {
    PartsRec part = test::FixturePart(kind, DataMode::kFixed, static_cast<int>(oldParts.size()));
    part.iLineCount = 2;
    oldParts.push_back(part);
  }
  const QByteArray small = DocumentBytes(page, SmallLabel(), pictures);
  const QByteArray rich = DocumentBytes(page, EveryKind(), pictures);
  const QByteArray v127 = test::OldDocumentWriter(1.27f).document("01.27", 100, "c", page, oldParts);
  const QByteArray v030 = test::OldDocumentWriter(0.3f).document("00.30", 100, "", page, oldParts);
  for (const QString& target :
       {QStringLiteral("document_open"), QStringLiteral("file_preview"), QStringLiteral("part_drawing")}) {
    Write(target, QStringLiteral("small_label.qlt"), small);
    Write(target, QStringLiteral("every_kind.qlt"), rich);
    Write(target, QStringLiteral("version_1_27.qlt"), v127);
    Write(target, QStringLiteral("version_0_30.qlt"), v030);
  }
}

// The label of every kind of part drawn in every way, its symbols at every quarter turn.
void WriteEverySymbol() {
  ResetGlobals();
  InitDefaults();
  qlt::Document doc;
  InitPageInfo(doc, QStringLiteral("Quillet PDF"), 9);
  test::PutEveryKindDocument(doc, QString());
  Write(QStringLiteral("part_drawing"), QStringLiteral("every_symbol.qlt"), EncodeDocumentRecords(doc));
}

// Each oversized symbol alone on a label, for the open box and the drawing path.
void WriteOversizedSymbols() {
  for (const test::OversizedSymbol& symbol : test::OversizedSymbols()) {
    const QByteArray document = DocumentBytes(TwoByThreePage(), {symbol.part}, {});
    for (const QString& target : {QStringLiteral("file_preview"), QStringLiteral("part_drawing")}) {
      Write(target, QLatin1String(symbol.name) + QStringLiteral(".qlt"), document, kRegressions);
    }
  }
}

// The labels of many symbols that pass the bound on what a label's symbols cost together, by
// their pictures and by their modules (20 of the largest DataMatrix: 13 pass it), for the open
// box and the drawing path.
void WriteCrowdedLabels() {
  const QByteArray crowded = DocumentBytes(TwoByThreePage(), test::CrowdedLabelParts(), {});
  const QByteArray dense = DocumentBytes(TwoByThreePage(), test::DenseLabelParts(20), {});
  for (const QString& target : {QStringLiteral("file_preview"), QStringLiteral("part_drawing")}) {
    Write(target, QStringLiteral("datamatrix_100_parts_near_the_picture_bound.qlt"), crowded, kRegressions);
    Write(target, QStringLiteral("datamatrix_20_parts_of_144_by_144_modules.qlt"), dense, kRegressions);
  }
}

// The label of a large metafile turned by an angle that is no quarter turn, which once took
// minutes and gigabytes, for the open, the open box and the drawing path; and 2D codes placed
// beyond what a float holds, for the drawing path. (Pictures past the bound on what a label's
// pictures hold together are the light tests' own: to reach it, three of them are decoded
// whole, longer than a fuzz run grants one input under its instrumentation.)
void WritePictureLabels() {
  const PartsRec turned = test::TurnedMetafilePart();
  const QByteArray metafile = DocumentBytes(TwoByThreePage(), {turned}, {turned.embedded});
  for (const QString& target :
       {QStringLiteral("document_open"), QStringLiteral("file_preview"), QStringLiteral("part_drawing")}) {
    Write(target, QStringLiteral("metafile_turned_29696_degrees.qlt"), metafile, kRegressions);
  }
  for (const int16_t kind : {int16_t{3}, int16_t{5}}) {
    PartsRec code = test::OversizedSymbols().front().fitting;
    code.iBar2DKind = kind;
    code.dPosi_X = -1e39;
    SetGeometryFromSize(code);
    Write(QStringLiteral("part_drawing"),
          kind == 3 ? QStringLiteral("datamatrix_beyond_a_float.qlt") : QStringLiteral("pdf417_beyond_a_float.qlt"),
          DocumentBytes(TwoByThreePage(), {code}, {}), kRegressions);
  }
}

// Fonts of cubic outlines for the PDF writer's text: a small one, and among the regression
// inputs one whose glyph becomes more points than a TrueType glyph holds. That glyph is made of
// few tall curves rather than many small ones: the font library grows its outline a few points
// at a time, which under AddressSanitizer copies the whole outline each time, so a glyph of
// 21,000 points in the font took 35 s to read there.
void WritePdfFonts() {
  const auto font = [](const QPainterPath& glyph, int advance) {
    return test::MakeCffFont(QStringLiteral("Quillet Bands"),
                             {{u'A', glyph, advance}, {u'B', test::PlainSquare(), 700}});
  };
  Write(QStringLiteral("pdf_text"), QStringLiteral("cff_square_and_two_bands.otf"),
        font(test::WavyBands(2), test::kWavyBandWidth + 80));
  Write(QStringLiteral("pdf_text"), QStringLiteral("cff_glyph_of_1000_tall_curves.otf"),
        font(test::TallCurves(1000), 24080), kRegressions);
}

// A 1D symbol of every symbology with its line, in their kinds and turns.
void WriteLinearSymbols() {
  const auto style = [](int narrow, int wide, int height, int rotation, int humanMode) {
    LinearStyle made;
    made.narrow = narrow;
    made.wide = wide;
    made.height = height;
    made.rotation = rotation;
    made.humanMode = humanMode;
    made.fontHeight = -24;
    made.face = fuzz::kLinearFaces[0];
    made.dpi = 300;
    return made;
  };
  LinearStyle withCheck = style(2, 5, 60, 0, 1);
  withCheck.check = withCheck.showCheck = withCheck.showStartStop = true;
  LinearStyle bearers = style(2, 5, 60, 90, 3);
  bearers.bearer = bearers.check = true;
  LinearStyle gs1 = style(2, 2, 60, 0, 2);
  gs1.humanText = QStringLiteral("(01)04912345678904");
  LinearStyle evenBars = style(2, 2, 60, 180, 1);
  evenBars.evenBars = evenBars.showCheck = true;
  LinearStyle japanese = style(3, 3, 40, 270, 1);
  japanese.face = fuzz::kLinearFaces[1];
  struct Seed {
    const char* name;
    fuzz::LinearInput input;
  };
  const Seed seeds[] = {
      {"code39.bin", {{.symbology = LinearSymbology::Code39}, QStringLiteral("QUILLET-39"), withCheck, {10, 10}}},
      {"codabar.bin",
       {{.symbology = LinearSymbology::Codabar, .start = u'A', .stop = u'B'}, QStringLiteral("40156"), withCheck, {}}},
      {"itf_bearers.bin", {{.symbology = LinearSymbology::Itf}, QStringLiteral("123456"), bearers, {5, 5}}},
      {"industrial25.bin", {{.symbology = LinearSymbology::Industrial25}, QStringLiteral("1234"), style(2, 5, 60, 0, 1), {}}},
      {"code93.bin", {{.symbology = LinearSymbology::Code93}, QStringLiteral("QUILLET93"), style(2, 2, 60, 0, 3), {}}},
      {"code128_gs1.bin",
       {{.symbology = LinearSymbology::Code128, .variant = 2}, QStringLiteral("@<FNC1>0104912345678904"), gs1, {}}},
      {"code128_japanese_face.bin",
       {{.symbology = LinearSymbology::Code128, .variant = 1}, QStringLiteral("Quillet 128"), japanese, {}}},
      {"ean13_add_on.bin",
       {{.symbology = LinearSymbology::EanUpc, .variant = 12, .addOnDigits = 5}, QStringLiteral("49012345678912345"),
        evenBars, {}}},
      {"upce.bin", {{.symbology = LinearSymbology::EanUpc, .variant = 6}, QStringLiteral("0123456"), style(2, 2, 60, 0, 1), {}}},
      {"ean8.bin", {{.symbology = LinearSymbology::EanUpc, .variant = 8}, QStringLiteral("4901234"), style(2, 2, 60, 0, 1), {}}},
  };
  for (const auto& [name, input] : seeds) Write(QStringLiteral("linear_symbol"), QLatin1String(name), fuzz::WriteLinearInput(input));

  // What once overflowed the layouts, and a symbol of a terabyte.
  constexpr int kLargestInt = std::numeric_limits<int>::max();
  LinearStyle widestEan = style(kLargestInt, 1, 60, 0, 1);
  LinearStyle widestBearers = style(kLargestInt, kLargestInt, 60, 0, 0);
  widestBearers.bearer = true;
  LinearStyle smallestLine = style(2, 5, 60, 0, 1);
  smallestLine.fontHeight = std::numeric_limits<int>::min();
  LinearStyle terabyte = style(32768, 32768, 32768, 0, 0);
  terabyte.bearer = true;
  const Seed reproducers[] = {
      {"ean13_bars_of_the_largest_int.bin",
       {{.symbology = LinearSymbology::EanUpc, .variant = 12}, QStringLiteral("490123456789"), widestEan, {}}},
      {"itf_bearers_of_the_largest_int.bin", {{.symbology = LinearSymbology::Itf}, QStringLiteral("1234"), widestBearers, {}}},
      {"line_of_the_smallest_int.bin", {{.symbology = LinearSymbology::Code39}, QStringLiteral("AB"), smallestLine, {}}},
      {"code128_beyond_every_extent.bin",
       {{.symbology = LinearSymbology::Code128, .variant = 1}, QString(8000, u'A'), style(32768, 1, 20, 0, 0), {}}},
      {"itf_bearers_of_a_terabyte.bin", {{.symbology = LinearSymbology::Itf}, QStringLiteral("1234"), terabyte, {}}},
  };
  for (const auto& [name, input] : reproducers) {
    Write(QStringLiteral("linear_symbol"), QLatin1String(name), fuzz::WriteLinearInput(input), kRegressions);
  }
}

void WritePageFiles() {
  qlt::Document doc;
  doc.setPageInfo(TwoByThreePage());
  const QString path = kCorpus + QStringLiteral("/page_file/two_by_three.pgi");
  QDir().mkpath(kCorpus + QStringLiteral("/page_file"));
  WritePageFile(path, doc);
}

void WriteDotFonts() {
  Write(QStringLiteral("dot_font"), QStringLiteral("default.dft"),
        FileBytes(ResourcesFolder() + QStringLiteral("/dotfonts/Default.dft")));
  // 2 x 2 dots, every glyph a block.
  QByteArray font = "Small,2,2\r\n";
  for (int code = 32; code <= 126; ++code) font += "[" + QByteArray::number(code) + "]\r\n11\r\n11\r\n";
  Write(QStringLiteral("dot_font"), QStringLiteral("small.dft"), font);
}

std::vector<std::pair<QString, QByteArray>> Metafiles() {
  WmfBuilder shapes(100, 100, 96);
  shapes.windowOrg(0, 0).windowExt(100, 100);
  shapes.pen(0, 3, 0x0000FF).select(0).brush(0, 0xFF0000).select(1).rectangle(10, 10, 40, 40);
  shapes.saveDc().brush(2, 0x00FF00, 3).select(2).ellipse(50, 10, 90, 40).restoreDc(-1);
  shapes.polygon({{10, 60}, {40, 60}, {25, 90}}).remove(2);
  shapes.pen(1, 0, 0).select(2).moveTo(50, 95).lineTo(95, 95);

  QStringEncoder cp932("windows-31j");
  WmfBuilder text(400, 100, 96);
  text.mapMode(8).windowOrg(0, 0).windowExt(400, 100);
  text.font(-40, 128, cp932.encode(QStringLiteral("ＭＳ ゴシック"))).select(0);
  text.backMode(2).backColour(0x808080).textColour(0x000000).textAlign(0x18);
  text.textOut(10, 50, cp932.encode(QStringLiteral("日本語")));
  text.extTextOut(10, 90, "II", 6, QRect(0, 60, 400, 40), {30, 30});

  QImage bitmap(2, 2, QImage::Format_RGB32);
  bitmap.fill(Qt::red);
  WmfBuilder dib(100, 50, 96);
  dib.windowOrg(0, 0).windowExt(100, 50);
  dib.stretchDib(QRect(0, 0, 40, 40), bitmap).stretchDib(QRect(60, 0, 20, 40), bitmap, 0x008800C6);

  return {{QStringLiteral("sample.wmf"), test::SampleMetafile().bytes()},
          {QStringLiteral("shapes.wmf"), shapes.bytes()},
          {QStringLiteral("text.wmf"), text.bytes()},
          {QStringLiteral("bitmaps.wmf"), dib.bytes()}};
}

void WritePictures() {
  for (const auto& [name, bytes] : Metafiles()) {
    Write(QStringLiteral("wmf_player"), name, bytes);
    Write(QStringLiteral("picture_loader"), name, bytes);
  }
  QDir().mkpath(kCorpus + QStringLiteral("/picture_loader"));
  for (const test::FormatCase& format : test::FormatCases()) {
    if (QByteArrayView(format.name).startsWith("wmf")) continue;  // the metafiles above
    format.write(kCorpus + QStringLiteral("/picture_loader/") + QLatin1String(format.name));
  }
}

// PNG files of every colour type and depth our row reader takes, in rows and interlaced.
// What printers a queue forwards to answer: a label printer's, and the hostile answers that once
// made the program wrap a resolution or keep every medium named (scaled down from tens of
// thousands, as the tests and the benchmark ask them of a scripted printer).
void WriteFarPrinterAnswers() {
  const QString target = QStringLiteral("far_printer_answer");
  test::FarAnswerScript label;
  label.sizeRange = true;
  Write(target, QStringLiteral("label_printer_203dpi.ipp"), test::FarPrinterAnswerBytes(label));
  for (const int dpi : {10, 20000, 65836}) {
    test::FarAnswerScript resolution;
    resolution.dpi = dpi;
    Write(target, QStringLiteral("resolution_%1_dpi.ipp").arg(dpi), test::FarPrinterAnswerBytes(resolution),
          kRegressions);
  }
  test::FarAnswerScript names;
  names.mediaNames = 2000;
  names.databaseEntries = 0;
  Write(target, QStringLiteral("media_names_2000.ipp"), test::FarPrinterAnswerBytes(names), kRegressions);
  test::FarAnswerScript database;
  database.mediaNames = 300;
  database.databaseEntries = 400;
  Write(target, QStringLiteral("media_database_300x400.ipp"), test::FarPrinterAnswerBytes(database), kRegressions);
  // Collections nested as deep as an answer may nest them; and nested 8,000 deep, which ran the
  // parse out of stack: left open, the parse's descent is all it takes.
  test::FarAnswerScript nested;
  nested.nestedCollections = 2;
  nested.nestingDepth = kDeepestIppCollection;
  Write(target, QStringLiteral("collections_nested_%1_deep.ipp").arg(kDeepestIppCollection),
        test::FarPrinterAnswerBytes(nested));
  nested.nestedCollections = 1;
  nested.nestingDepth = 8000;
  nested.nestingClosed = false;
  Write(target, QStringLiteral("collection_nested_8000_deep_left_open.ipp"), test::FarPrinterAnswerBytes(nested),
        kRegressions);
}

void WritePngRows() {
  const struct {
    const char* name;
    QImage::Format format;
  } kinds[] = {{"grey.png", QImage::Format_Grayscale8}, {"grey16.png", QImage::Format_Grayscale16},
               {"palette.png", QImage::Format_Indexed8}, {"rgb.png", QImage::Format_RGB32},
               {"rgba.png", QImage::Format_ARGB32},     {"mono.png", QImage::Format_Mono}};
  for (const auto& kind : kinds) {
    QImage picture = test::SamplePicture(kind.format);
    if (kind.format == QImage::Format_ARGB32) picture.setPixel(40, 20, qRgba(0, 0, 0, 0));
    if (kind.format == QImage::Format_Indexed8) picture.setColor(255, qRgba(0, 0, 0, 0));  // a tRNS chunk
    Write(QStringLiteral("png_rows"), QLatin1String(kind.name), test::Encoded(picture, "PNG"));
  }
  const auto grey = [](int x, int y) { return static_cast<png_byte>(x * 11 + y * 5); };
  Write(QStringLiteral("png_rows"), QStringLiteral("interlaced.png"), test::GreyPng(37, 23, grey, true));
  Write(QStringLiteral("png_rows"), QStringLiteral("interlaced_tiny.png"), test::GreyPng(3, 2, grey, true));
}

}  // namespace
}  // namespace qlt::fuzz

int main(int argc, char** argv) {
  qlt::UseShippedFontConfig();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qlt::ResetGlobals();
  qlt::InitDefaults();
  qlt::fuzz::WriteDocuments();
  qlt::fuzz::WriteEverySymbol();
  qlt::fuzz::WriteOversizedSymbols();
  qlt::fuzz::WriteCrowdedLabels();
  qlt::fuzz::WritePictureLabels();
  qlt::fuzz::WritePdfFonts();
  qlt::fuzz::WriteLinearSymbols();
  qlt::fuzz::WritePageFiles();
  qlt::fuzz::WriteDotFonts();
  qlt::fuzz::WritePictures();
  qlt::fuzz::WritePngRows();
  qlt::fuzz::WriteFarPrinterAnswers();
  std::puts("seeds written to " QUILLET_FUZZ_INPUTS "/corpus");
  return 0;
}
