#pragma once
// The thumbnail of the custom open dialog: label 1 of the document the dialog has read the
// selected file into, at a percent of its real size. Its OLE objects show the pictures that the
// hidden tools form holds of them.

#include <QImage>
#include <QString>
#include <cstdint>

#include "core/page_info.h"

namespace qlt {

class Document;

// The percent at which the page's label, by its larger side, fills a box `boxTwips` wide; 0
// for a label of no size, which gives an empty thumbnail.
int16_t FilePreviewPercent(double boxTwips, const PageInfo& page);

// Draws label 1 of the document at `percent` on a white working picture of the label's size
// plus 100 twips each way (at the screen's resolution) and copies it to the top-left corner of
// `target`. 0 when it was drawn and copied, or when there is nothing to draw (a percent or a
// label of no size); -1 when a part could not be drawn, and then `target` is left as it was and
// `why`, when given, says which part and why where the drawing says it.
// The document's parts are left as they were, and so is every other document; its image parts'
// pictures are decoded on first use and kept with it, which is why it is not const.
int16_t DrawFilePreview(Document& doc, QImage& target, int16_t percent, QString* why = nullptr);

}  // namespace qlt
