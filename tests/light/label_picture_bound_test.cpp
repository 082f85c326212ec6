// Stored labels of pictures that once took minutes and gigabytes, opened through every program in
// a process of its own (picture_load_probe), which then draws or prints them as the program
// first does: 40 parts of an 8000 x 8000 PNG (71 s and 7.6 GB through the library's FileName
// before their bound), and a large metafile turned by an angle that is no quarter turn (164 s
// sheared through the picture library). Each finishes well within a minute and half a gigabyte:
// the pictures are refused where they pass the label's bound, before any is decoded, with words
// that name the part, the pixels and the bound, and the turned metafile shows the blank picture
// without being turned. And the labels of camera photos and logos that users make, which the
// bound lets print.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "bench/picture_label_documents.h"
#include "core/fixed_text.h"
#include "platform/settings_store.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/picture_labels.h"
#include "tests/support/private_folders.h"
#include "tests/support/required_tools.h"

namespace qlt::test {
namespace {

// Far more than any of them takes now (about 12 s for the large pictures under the sanitizers on
// a busy machine, 2 s for the metafile): a probe past it hangs.
constexpr int kHangMilliseconds = 120000;
constexpr long long kMostBytes = 500LL << 20;

// The resolution the pages are read back at, and how far a pixel of a picture's colour may stray
// from it there.
constexpr int kPageDpi = 50;
constexpr int kColourSlack = 40;

struct Outcome {
  bool finished = false;
  bool refused = false;
  QString words;
  long long peak = -1;
};

Outcome Probe(const QString& entry, const QString& document) {
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // What the sanitizer keeps of freed memory to find later uses of it is no memory of the
  // program's: kept small, the probe holds what the program would.
  const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     asan + (asan.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("quarantine_size_mb=16"));
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(PICTURE_LOAD_PROBE), {entry, document});
  Outcome outcome;
  outcome.finished = probe.waitForFinished(kHangMilliseconds) && probe.exitCode() == 0;
  if (!outcome.finished) {
    probe.kill();
    probe.waitForFinished();
    return outcome;
  }
  for (const QString& line : QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n')) {
    if (line.startsWith(QStringLiteral("refused "))) {
      outcome.refused = true;
      outcome.words = line.mid(8);
    } else if (line.startsWith(QStringLiteral("peak "))) {
      outcome.peak = line.mid(5).toLongLong();
    }
  }
  return outcome;
}

// The label's pictures are counted at the resolution each program draws them at: the library,
// QuilletLight and the open box read them for the printer's 300 dpi, where the forty take
// 55,884,960 pixels together and each is refused at once, before any is decoded, in words that
// name the part drawn first, the pixels and the most a label takes; the editor's canvas at
// 100 % shows far fewer pixels, and shows them all.
// The pixels of each picture drawn on the PDF's pages, as pdfimages lists them.
std::vector<QSize> PdfImageSizes(const QString& pdf) {
  QProcess list;
  list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
  list.waitForFinished(kHangMilliseconds);
  std::vector<QSize> sizes;
  // After two lines of heading: page, number, type, width, height, ...
  const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  for (qsizetype i = 2; i < lines.size(); ++i) {
    const QStringList fields = lines[i].simplified().split(u' ');
    if (fields.size() > 4) sizes.emplace_back(fields[3].toInt(), fields[4].toInt());
  }
  return sizes;
}

// The part's size in dots of a printer of `dpi`.
QSize DotsAt(const PartsRec& part, int dpi) {
  const auto dots = [dpi](double twips) { return static_cast<int>(std::ceil(std::round(twips) / 1440 * dpi)); };
  return {dots(part.dSize_W), dots(part.dSize_H)};
}

// The share of the page's pixels within `twips` (from the page's corner, cut to the page) that
// are of `colour`.
double ShareInColour(const QImage& page, const QRectF& twips, QColor colour) {
  const double perTwip = kPageDpi / 1440.0;
  const QRect pixels = QRect(QPoint(qCeil(twips.left() * perTwip), qCeil(twips.top() * perTwip)),
                             QPoint(qFloor(twips.right() * perTwip) - 1, qFloor(twips.bottom() * perTwip) - 1))
                           .intersected(page.rect());
  if (pixels.isEmpty()) return 0;
  int inColour = 0;
  for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
      const QColor pixel = page.pixelColor(x, y);
      inColour += std::abs(pixel.red() - colour.red()) <= kColourSlack &&
                  std::abs(pixel.green() - colour.green()) <= kColourSlack &&
                  std::abs(pixel.blue() - colour.blue()) <= kColourSlack;
    }
  }
  return static_cast<double>(inColour) / (static_cast<double>(pixels.width()) * pixels.height());
}

TEST(LabelPictureBound, EveryProgramRefusesLargePicturesPastTheBoundAndShowsATurnNoPictureTakes) {
  const PrivateFolders folders;
  QTemporaryDir dir;
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), dir.path()));
  const QByteArray large = SquarePicturePng(8000);
  // In either language: the part, the pixels the label's pictures would take, the most they may.
  const QStringList fortyRefused = {QStringLiteral("PIC1"), QStringLiteral("55,884,960"), QStringLiteral("50,331,648")};
  const struct {
    const char* what;
    std::vector<PartsRec> parts;
    std::map<QString, QStringList> refused;  // what the words of each program that refuses it hold
  } documents[] = {
      /* 1 */ {"forty large pictures", PictureLabelParts(40, large),
               {{QStringLiteral("library"), fortyRefused},
                {QStringLiteral("light"), fortyRefused},
                {QStringLiteral("openbox"), fortyRefused}}},
      /* 2 */ {"a turned metafile", {TurnedMetafilePart()}, {}},
  };
  int row = 0;
  for (const auto& document : documents) {
    ++row;
    const QString path = dir.filePath(QStringLiteral("label%1.qlt").arg(row));
    ASSERT_TRUE(WriteA4Label(path, document.parts));
    for (const char* entry : {"library", "light", "editor", "openbox"}) {
      SCOPED_TRACE(testing::Message() << "document " << row << " (" << document.what << ") through " << entry);
      const Outcome outcome = Probe(QLatin1String(entry), path);
      ASSERT_TRUE(outcome.finished);
      EXPECT_GT(outcome.peak, 0);
      EXPECT_LT(outcome.peak, kMostBytes);
      const auto refused = document.refused.find(QLatin1String(entry));
      EXPECT_EQ(outcome.refused, refused != document.refused.end()) << outcome.words.toStdString();
      if (outcome.refused && refused != document.refused.end()) {
        for (const QString& held : refused->second) {
          EXPECT_TRUE(outcome.words.contains(held)) << outcome.words.toStdString();
        }
      }
    }
  }
}

// The labels users make of camera photos and logos, each stored as a document and printed by
// the library at 300 and 600 dpi: each prints, every picture is in the PDF at no fewer pixels
// than its part takes at the printer's resolution (its own, when it has fewer), and its colour
// covers its part on the page.
TEST(LabelPictureBound, OrdinaryPictureLabelsPrintWithTheirPictures) {
  QUILLET_REQUIRE_TOOL(MissingPrograms({QStringLiteral("pdfimages"), QStringLiteral("pdftoppm")}));
  const PrivateFolders folders;
  QTemporaryDir dir;
  const QString pdfFolder = dir.filePath(QStringLiteral("pdf"));
  ASSERT_TRUE(QDir().mkpath(pdfFolder));
  ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdfFolder));
  // Made once: every label that shows a picture shares its bytes.
  const bench::LabelPictures pictures = bench::MakeLabelPictures();
  const std::map<const char*, std::pair<QSize, QColor>> shown = {
      {pictures.photo24.constData(), {QSize(4000, 6000), bench::kPhoto24Colour}},
      {pictures.photo12.constData(), {QSize(4000, 3000), bench::kPhoto12Colour}},
      {pictures.drawing.constData(), {QSize(6000, 4000), bench::kDrawingColour}},
  };
  for (const bench::PictureLabel& label : bench::OrdinaryPictureLabels(pictures)) {
    const QString path = dir.filePath(label.name + QStringLiteral(".qlt"));
    ASSERT_TRUE(bench::WritePictureLabel(label, path));
    for (const int dpi : {300, 600}) {
      SCOPED_TRACE(testing::Message() << label.name.toStdString() << " at " << dpi << " dpi");
      ASSERT_TRUE(SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Resolution"), QString::number(dpi)));
      const Outcome outcome = Probe(QStringLiteral("library"), path);
      ASSERT_TRUE(outcome.finished);
      ASSERT_FALSE(outcome.refused) << outcome.words.toStdString();
      const QFileInfoList written = QDir(pdfFolder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
      ASSERT_EQ(written.size(), 1);
      const QString pdf = written.first().filePath();
      const std::vector<QSize> images = PdfImageSizes(pdf);
      ASSERT_FALSE(images.empty());
      const QImage page = PdfPage(pdf, 1, kPageDpi);
      ASSERT_FALSE(page.isNull());
      for (const PartsRec& part : label.parts) {
        const auto& [own, colour] = shown.at(part.embedded.constData());
        const QSize needed = part.dSize_W == 0 ? own : DotsAt(part, dpi).boundedTo(own);
        EXPECT_TRUE(std::any_of(images.begin(), images.end(), [&](QSize image) {
          return image.width() >= needed.width() - 1 && image.height() >= needed.height() - 1;
        })) << TrimNull(part.sPartsName).toStdString() << " needs " << needed.width() << " x " << needed.height();
        const QSize size = part.dSize_W == 0 ? own * (1440.0 / dpi) : QSize(qRound(part.dSize_W), qRound(part.dSize_H));
        EXPECT_GT(ShareInColour(page, QRectF(QPointF(part.dPosi_X, part.dPosi_Y), QSizeF(size)), colour), 0.5)
            << TrimNull(part.sPartsName).toStdString();
      }
      QFile::remove(pdf);
    }
  }
}

}  // namespace
}  // namespace qlt::test
