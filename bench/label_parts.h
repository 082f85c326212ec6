#pragma once
// The parts the benchmarks' documents are made of, built as the dialogs leave them, and the
// start of a benchmark's own document after the program's start-up steps.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/parts_rec.h"

namespace qlt {
class Document;
}

namespace qlt::bench {

// Millimetres in twips.
double Mm(double millimetres);

// A part of `kind` named `name` at (x, y) mm of w x h mm.
PartsRec NewPart(int16_t kind, const QString& name, double x, double y, double w, double h);

// Counts up by one a label in the last `digits` characters of the part's data.
void NumberLastDigits(PartsRec& part, const QString& data, int digits);

// A text of fixed lines; more than one makes it a multi-line text.
PartsRec TextPart(const QString& name, double x, double y, double w, double h, double points,
                  const QStringList& lines, const QString& font = QStringLiteral("Arial"));

// Code 128 with automatic code sets, `narrowDots` printer dots to a module, `heightMm` tall.
PartsRec Code128Part(const QString& name, double x, double y, const QString& data, double narrowDots = 3,
                     double heightMm = 10);

// A 2D code of `kind` (0 to 6) with modules of `cellDots` printer dots.
PartsRec TwoDPart(const QString& name, int16_t kind, double x, double y, const QString& data, int16_t cellDots = 4);

// Part n of the document being built as `build` changes it: no undo step, and the document not
// marked changed.
void BuildPart(Document& doc, int16_t n, const std::function<void(PartsRec&)>& build);

// Appends the part at the end of the document's list, drawn after the parts before it; its
// number, or -1 when the list is full.
int16_t Append(Document& doc, PartsRec part);

// Appends the picture part as the picture dialog leaves a new one: its picture (sPicPath)
// loaded and turned into the picture the printer draws, and stored with the document. False
// when the list is full or the picture could not be had.
bool AppendPicture(Document& doc, const PartsRec& picture);

// The document's page: one label of widthMm x heightMm a page, the paper the label, on
// `printer`.
void SetRollPage(Document& doc, const QString& printer, double widthMm, double heightMm);

// The resolution of the printer the document's page names, selected, recorded in the page as
// the page set-up records it.
void RecordPrinterDpi(Document& doc);
// Writes the document at `path`; false when it could not be written.
bool SaveBenchDocument(Document& doc, const QString& path);

// The caller's new document titled `title`, after the start-up steps (the message and escape
// tables loaded).
void StartDocument(Document& doc, const QString& title);

}  // namespace qlt::bench
