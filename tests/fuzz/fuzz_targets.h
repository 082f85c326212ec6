#pragma once
// The fuzz targets: each reads any bytes as the file its reader opens and must come back,
// whatever the bytes, without a crash, a hang, a leak or runaway memory. libFuzzer drives them
// in the fuzzing build (scripts/fuzz.sh); the test build runs each over its seed corpus and its
// saved regression inputs (tests/fuzz/corpus/<name>, tests/fuzz/regressions/<name>).

#include <QByteArrayView>
#include <array>

namespace qlt::fuzz {

// A label document opened as the editor opens one.
void DocumentOpenTarget(QByteArrayView bytes);
// A label document as the open dialog previews the file the user selects: read into a document
// of its own, its pictures loaded, label 1 drawn as the thumbnail.
void FilePreviewTarget(QByteArrayView bytes);
// A page-setting file loaded into a document, whose preview page of label cells is then drawn.
void PageFileTarget(QByteArrayView bytes);
// A dot-font file loaded as the font of a text part, which is then drawn.
void DotFontTarget(QByteArrayView bytes);
// A metafile drawn by our own player for an image part of a few centimetres.
void WmfPlayerTarget(QByteArrayView bytes);
// A picture file (BMP, PCX, JPEG, GIF, PNG, metafile) read through the picture layer, whole
// and for an image part of a few centimetres.
void PictureLoaderTarget(QByteArrayView bytes);
// A PNG file read by our own row reader at sizes smaller than its own (half, all but a row and
// a column, a few pixels: the last pass of an interlaced file averaged, or every pass summed),
// and its chunks kept as GraphicsMagick gets them. The chunks' check sums are made right first,
// so that changed bytes reach the decoding instead of failing the check.
void PngRowsTarget(QByteArrayView bytes);
// The table of application identifiers (AI.INI) read as the text dialog reads it.
void AiIniTarget(QByteArrayView bytes);
// A queue's PPD driver read by the CUPS raster writer, which writes a page for it.
void RasterWriterTarget(QByteArrayView bytes);
// A label document opened as the editor opens one, its parts then drawn as the canvas draws
// them (their symbols made to size them first), as the preview window draws its page and as
// the printer's page is drawn.
void PartDrawingTarget(QByteArrayView bytes);
// A 1D symbol of any type, data and style (tests/fuzz/linear_symbol_input.h) made, rendered as a
// picture, and made again and painted on a small page.
void LinearSymbolTarget(QByteArrayView bytes);

// A font file whose glyphs our own PDF writer writes as a page's text.
void PdfTextTarget(QByteArrayView bytes);

// What a printer a queue forwards to answers when asked for its resolution and media (an IPP
// message), read as the program reads it.
void FarPrinterAnswerTarget(QByteArrayView bytes);

struct FuzzTarget {
  const char* name;
  void (*run)(QByteArrayView bytes);
};

// Every target by the name of its corpus folders.
inline constexpr std::array kFuzzTargets = {
    FuzzTarget{"document_open", DocumentOpenTarget}, FuzzTarget{"file_preview", FilePreviewTarget},
    FuzzTarget{"page_file", PageFileTarget},         FuzzTarget{"dot_font", DotFontTarget},
    FuzzTarget{"wmf_player", WmfPlayerTarget},       FuzzTarget{"picture_loader", PictureLoaderTarget},
    FuzzTarget{"ai_ini", AiIniTarget},             FuzzTarget{"raster_writer", RasterWriterTarget},
    FuzzTarget{"png_rows", PngRowsTarget},           FuzzTarget{"part_drawing", PartDrawingTarget},
    FuzzTarget{"linear_symbol", LinearSymbolTarget}, FuzzTarget{"pdf_text", PdfTextTarget},
    FuzzTarget{"far_printer_answer", FarPrinterAnswerTarget},
};

}  // namespace qlt::fuzz
