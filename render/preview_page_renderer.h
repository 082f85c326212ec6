#pragma once
// The preview window's drawing: the first page of a snapshot of a document as the
// printer's page lays it out, at a zoom, on a picture at the screen's resolution, and label 1
// alone for the bitmap export. The zoom is a parameter of the drawing: the document, its zoom
// and its numbered and linked parts are left as they are.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringView>
#include <cstdint>

#include "core/page_info.h"
#include "render/cell_walker.h"
#include "render/label_snapshot.h"

namespace qlt {

class Document;

// The zoom percent that a zoom list entry ("175%") starts with, to the nearest integer with
// ties to even; 0 when it starts with no number.
int16_t PreviewZoom(QStringView zoomText);

// The page's cells in twips at `zoom`: each length of the page record times zoom / 100, to the
// nearest twip with ties to even.
CellGrid PreviewCellGrid(const PageInfo& page, int16_t zoom);

// Draws the snapshot's first page of cells on a white picture of `pixels` (the printable area
// at the zoom), each outlined in blue dots, ending after label printCount when that is above 0.
// A part that cannot be drawn (a symbol its data cannot make) is left out, and `error`, when
// given, gets the description that names the first such part (empty when every part was drawn).
QImage DrawPreviewPage(const LabelSnapshot& snapshot, QSize pixels, int16_t zoom, int32_t printCount,
                       QString* error = nullptr);

// Label 1 of the snapshot alone at the zoom, without an outline, its top-left corner at the
// picture's: the label's size at the zoom in screen pixels. An empty picture for a label of no
// size. `error` as for DrawPreviewPage.
QImage DrawPreviewLabel(const LabelSnapshot& snapshot, int16_t zoom, QString* error = nullptr);

// DrawPreviewPage and DrawPreviewLabel of a snapshot of the document taken for the previews,
// the pointer an hourglass meanwhile.
QImage ReDrawPreview(Document& doc, QSize pixels, int16_t zoom, int32_t printCount, QString* error = nullptr);
QImage SavePreview(Document& doc, int16_t zoom, QString* error = nullptr);

// Saves SavePreview's picture to `path` as a BMP file. A label with a part that cannot be drawn
// shows the error that names the part, and a picture that cannot be saved shows message 53;
// either leaves no file and answers false.
bool SavePreviewBitmap(Document& doc, const QString& path, int16_t zoom);

}  // namespace qlt
