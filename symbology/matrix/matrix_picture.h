#pragma once
// A matrix symbol as a picture: every module a square of moduleDots x moduleDots dots, dark
// modules in the colour, light modules and the quiet zone (in modules) white.

#include <QColor>
#include <QImage>
#include <QSize>

#include "platform/run_picture.h"
#include "symbology/matrix/module_matrix.h"

namespace qlt {

// A null image when the matrix is empty, the module size is not positive or the picture would
// be larger than a picture may be (platform/picture/picture_limits.h), known before any memory
// is asked for it. `margin` adds white dots right of and below the quiet zone.
QImage DrawModuleMatrix(const ModuleMatrix& matrix, int moduleDots, int quietZone,
                        const QColor& colour = Qt::black, QSize margin = QSize(0, 0));

// The size of the picture DrawModuleMatrix draws; an empty size when it draws none.
QSize ModuleMatrixPictureSize(const ModuleMatrix& matrix, int moduleDots, int quietZone, QSize margin = QSize(0, 0));

// The same picture as the runs of its dark modules, a row of modules a band, in the colour the
// picture shows them in; a null picture when DrawModuleMatrix draws none.
RunPicture ModuleMatrixRuns(const ModuleMatrix& matrix, int moduleDots, int quietZone,
                            const QColor& colour = Qt::black, QSize margin = QSize(0, 0));

}  // namespace qlt
