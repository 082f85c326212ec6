#pragma once
// The editor with one new document open in window 0, on a 100 x 50 mm label of the test printer,
// and the parts a test puts in it drawn on its window's canvas.

#include <QPointF>
#include <gtest/gtest.h>
#include <vector>

#include "core/document.h"
#include "core/page_info.h"
#include "editor/document_form.h"
#include "editor/start_app.h"
#include "platform/screen_metrics.h"
#include "tests/editor/editor_fixture.h"
#include "tests/support/document_fixtures.h"

namespace qlt::test {

class DocumentWindowTest : public EditorTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartApp(*main, false, QString()));
    main->NewDocument(false);
    PageInfo page = window().document().pageInfo();
    page.sPriName = QStringLiteral("Label Printer");
    page.lLabelSize_W = 5669;
    page.lLabelSize_H = 2835;
    window().document().setPageInfo(page);
  }
  DocumentForm& window() { return *main->documentWindow(0); }
  Document& doc() { return window().document(); }
  // The parts in the window's document (at 100 %) shown at the zoom, the canvas sized and
  // repainted whole.
  void put(const std::vector<PartsRec>& parts, int16_t zoom = 100) {
    PutParts(window().document(), parts);
    window().document().setZoomRate(zoom);
    window().SetPicSize(100);
    window().Cls();
    window().RedrawLayout();
  }
  // The canvas pixel of a point in twips at 100 %, at the window's zoom.
  QPointF pixel(double x, double y) {
    const double zoom = doc().zoomRate() / 100.0;
    return QPointF(x * zoom / TwipsPerPixelX(), y * zoom / TwipsPerPixelY());
  }
};

}  // namespace qlt::test
