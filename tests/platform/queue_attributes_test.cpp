// What a queue says of itself, read within bounds (platform/queue_attributes.h), is made into the
// media, defaults and supported values the CUPS client library makes of the same answer
// (cupsCopyDestInfo and the media calls on it, asked here for comparison only): for queues of
// every sample driver of CUPS, the PDF printer's driver and a queue without one, on a private
// scheduler.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/cups_connection.h"
#include "platform/queue_attributes.h"
#include "tests/support/private_cupsd.h"
#include "tests/support/private_folders.h"
#include "tests/support/required_tools.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

QString SizeText(const cups_size_t& size) {
  return u"%1 %2x%3 L%4 R%5 T%6 B%7"_s.arg(QString::fromUtf8(size.media))
      .arg(size.width)
      .arg(size.length)
      .arg(size.left)
      .arg(size.right)
      .arg(size.top)
      .arg(size.bottom);
}

QString ValueText(ipp_attribute_t* attribute) {
  if (attribute == nullptr) return u"(none)"_s;
  char text[4096];
  ippAttributeString(attribute, text, sizeof text);
  return QString::fromUtf8(text);
}

TEST(QueueAttributes, AreWhatTheClientLibraryMakesOfTheSameAnswer) {
  const QString pdfDriver = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
  QUILLET_REQUIRE_TOOL(test::MissingFile(pdfDriver, u"cups-pdf"_s));
  test::PrivateFolders folders;
  test::PrivateCupsd cupsd;
  QUILLET_REQUIRE_TOOL(cupsd.failure());
  QStringList queues;
  for (const QString& driver : {u"zebra"_s, u"zebraep2"_s, u"zebracpl"_s, u"dymo"_s, u"intelbar"_s, u"laserjet"_s,
                                u"deskjet"_s, u"epson9"_s, u"okidata9"_s}) {
    ASSERT_TRUE(cupsd.addSampleQueue(driver, driver + u".ppd"_s, u"file:///dev/null"_s)) << cupsd.lastOutput().toStdString();
    queues << driver;
  }
  ASSERT_TRUE(cupsd.run(u"lpadmin"_s, {u"-p"_s, u"PDF"_s, u"-E"_s, u"-v"_s, u"cups-pdf:/"_s, u"-P"_s, pdfDriver}) &&
              cupsd.run(u"lpadmin"_s, {u"-p"_s, u"RAW"_s, u"-E"_s, u"-v"_s, u"file:///dev/null"_s}))
      << cupsd.lastOutput().toStdString();
  queues << u"PDF"_s << u"RAW"_s;

  CupsConnection connection(cupsd.socket());
  ASSERT_NE(connection.http(), nullptr);
  for (const QString& queue : queues) {
    SCOPED_TRACE(queue.toStdString());
    const CupsDestination named(connection, queue);
    ASSERT_NE(named.dest(), nullptr);
    const QByteArray uri = named.option("printer-uri-supported").toUtf8();
    const std::unique_ptr<QueueAttributes> ours = QueueAttributes::ask(connection, uri);
    ASSERT_NE(ours, nullptr) << connection.failure(u"for the queue"_s).toStdString();
    cups_dinfo_t* library = cupsCopyDestInfo(connection.http(), named.dest());
    ASSERT_NE(library, nullptr);

    QStringList theirs;
    const int count = cupsGetDestMediaCount(connection.http(), named.dest(), library, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
      cups_size_t size{};
      if (cupsGetDestMediaByIndex(connection.http(), named.dest(), library, i, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        theirs << SizeText(size);
      }
    }
    QStringList mine;
    for (const cups_size_t& size : ours->media()) mine << SizeText(size);
    EXPECT_EQ(mine, theirs);
    if (queue != u"RAW"_s) {
      EXPECT_FALSE(mine.isEmpty());
    }

    cups_size_t fallback{};
    const bool hasDefault =
        cupsGetDestMediaDefault(connection.http(), named.dest(), library, CUPS_MEDIA_FLAGS_DEFAULT, &fallback) != 0;
    const std::optional<cups_size_t> ourDefault = ours->defaultMedium();
    EXPECT_EQ(ourDefault.has_value(), hasDefault);
    if (ourDefault && hasDefault) {
      EXPECT_EQ(SizeText(*ourDefault), SizeText(fallback));
    }

    for (const char* option : {"media", "printer-resolution", "job-creation-attributes"}) {
      SCOPED_TRACE(option);
      EXPECT_EQ(ValueText(ours->supported(option)),
                ValueText(cupsFindDestSupported(connection.http(), named.dest(), library, option)));
      EXPECT_EQ(ValueText(ours->byDefault(option)),
                ValueText(cupsFindDestDefault(connection.http(), named.dest(), library, option)));
    }
    cupsFreeDestInfo(library);
  }
}

}  // namespace
}  // namespace qlt
