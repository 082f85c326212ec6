#pragma once
// The label the label-printer queue benchmark prints (and the tests of that queue): 2 x 1
// inches on a roll, a heading, the serial as Code 128 and a QR code of a link ending in the
// serial, both counting up by one a label from SN-000001.

#include <QString>

namespace qlt {
class Document;
}  // namespace qlt

namespace qlt::bench {

QString QueueSerial(int label);
QString QueueLink(int label);

// Makes the label in the caller's new document, printed on `queue`. False when a part could not
// be added.
bool MakeQueueLabel(Document& doc, const QString& queue);

}  // namespace qlt::bench
