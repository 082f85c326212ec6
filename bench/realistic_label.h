#pragma once
// The label the print-run benchmark prints: a shipping label of 100 x 60 mm on a roll (one
// label a page, the paper the label's size) for the built-in PDF printer, with a heading of
// two lines, a serial number, the serial as Code 128, a QR code of a link ending in the serial,
// a DataMatrix of a fixed item number, the company's picture and a frame. The serial counts up
// by one a label in all three parts that carry it.

#include <QString>

namespace qlt {
class Document;
}  // namespace qlt

namespace qlt::bench {

// A small colour picture (a logo) written as PNG into `folder`; its path, empty on failure.
QString WriteLogoPicture(const QString& folder);

// Makes the label in the caller's new document, on the PDF printer, with `picture` for its
// picture part. The message and escape tables are loaded first, as at start-up. False when a
// part could not be added or the picture not loaded.
bool MakeRealisticLabel(Document& doc, const QString& picture);

// The same kind of label on a sheet: A4 with 3 x 4 labels of 60 x 60 mm, whose heading has a
// Japanese line, made as MakeRealisticLabel makes its label.
bool MakeRealisticSheet(Document& doc, const QString& picture);

// The sheet's label with a banner and a stamp, whose every label needs the pixels below its
// parts: a box inverting the heading (white letters on black) and the logo combined with AND
// over the serial number.
bool MakeBannerSheet(Document& doc, const QString& picture);

}  // namespace qlt::bench
