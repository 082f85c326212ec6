#pragma once
// The settings of line, box, circle and image parts moved between their records in a document
// and their dialogs by control name. The line dialog ("dlgLine") holds a start
// and an end point; the box and circle dialog ("dlgDraw") a position and a size, rounded
// corners and a fill; the image dialog ("dlgImage") the picture, its rotation, position and
// size. Lengths show in the user's unit at 100 %.

#include <QString>
#include <cstdint>

#include "dialogs/part_form.h"

namespace qlt {

class Document;
struct PartsRec;

// Part n into the line dialog or the box and circle dialog, told apart by the form's name.
void SetDrawPramToDlg(const PartForm& dialog, const Document& doc, int16_t n);

// The line dialog or the box and circle dialog into a part's record.
void GetDrawPramFromDlg(const PartForm& dialog, PartsRec& part);

// Image part n into the image dialog; the preview shows the part's picture in the work folder,
// the file label the name of the file the picture was chosen from.
void SetImagePramToDlg(const PartForm& dialog, const Document& doc, int16_t n);

// The picture file of the image dialog: the one chosen in it (its file label's text), else the
// part's own working picture.
QString ChosenPictureFile(const PartForm& dialog);

// A new image part: at the visible top-left corner of the canvas, size 0, read from a file.
void SetNewImagePram(const PartForm& dialog);

// The image dialog into a part's record (the size before the turn; 0 x 0 when the initial size
// is asked for again).
void GetImagePramFromDlg(const PartForm& dialog, PartsRec& part);

}  // namespace qlt
