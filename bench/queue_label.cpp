/*
 * Builds the queue benchmark's 2 x 1 inch roll label, appending its heading, Code 128 and QR parts
 * in that order.
 */
#include "bench/queue_label.h"

#include "bench/label_parts.h"
#include "core/document.h"

namespace qlt::bench {

namespace {

constexpr int16_t kQrModel2 = 1;

}  // namespace

// Pads the number to six digits: label 42 gives SN-000042.
QString QueueSerial(int label) { return QStringLiteral("SN-%1").arg(label, 6, 10, QLatin1Char('0')); }
QString QueueLink(int label) { return QStringLiteral("https://example.com/p/") + QueueSerial(label); }

bool MakeQueueLabel(Document& doc, const QString& queue) {
  StartDocument(doc, QStringLiteral("Queue labels"));
  SetRollPage(doc, queue, 50.8, 25.4);
  PartsRec bars = Code128Part(QStringLiteral("Serial"), 2, 6, QueueSerial(1), 2, 12);
  // Both symbols start from label 1's text, with the six digits after SN- as the count.
  NumberLastDigits(bars, QueueSerial(1), 6);
  PartsRec qr = TwoDPart(QStringLiteral("Link"), kQrModel2, 38, 6, QueueLink(1), 2);
  NumberLastDigits(qr, QueueLink(1), 6);
  const PartsRec text = TextPart(QStringLiteral("Heading"), 2, 1, 40, 4, 9, {QStringLiteral("QUILLET PARTS")});
  for (const PartsRec& part : {text, bars, qr}) {
    if (Append(doc, part) < 0) return false;
  }
  return true;
}

}  // namespace qlt::bench
