// Every part dialog opens with the keyboard on its first control, on the tab page shown, and
// never on OK (which stands outside the tabs), also when it gave the keyboard to a control of a
// page not shown; a control the dialog gave the keyboard itself, and shows, keeps it.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "core/widgets/first_control.h"
#include "dialogs/bar2d_dialog.h"
#include "dialogs/barcode_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/text_dialog.h"
#include "tests/dialogs/part_dialog_fixture.h"

namespace qlt::test {
namespace {

class FirstControlTest : public PartDialogFixture {};

// Whether the control lies on the page shown of every tab widget around it.
bool OnThePageShown(const QWidget* control) {
  for (const QWidget* at = control; at->parentWidget() != nullptr; at = at->parentWidget()) {
    // A tab's page lies in the tab widget's stack of pages.
    const auto* tabs = qobject_cast<const QTabWidget*>(at->parentWidget()->parentWidget());
    if (tabs != nullptr && tabs->indexOf(const_cast<QWidget*>(at)) >= 0 && tabs->currentWidget() != at) return false;
  }
  return true;
}

TEST_F(FirstControlTest, EveryPartDialogOpensOnItsFirstControl) {
  const struct {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> open;
  } dialogs[] = {
      {"text", [this] {
         auto dialog = std::make_unique<TextPartDialog>();
         dialog->Load(doc, -1, 0);
         return std::unique_ptr<QDialog>(std::move(dialog));
       }},
      {"barcode", [this] {
         auto dialog = std::make_unique<BarcodePartDialog>();
         dialog->Load(doc, -1);
         return std::unique_ptr<QDialog>(std::move(dialog));
       }},
      {"2D code", [this] {
         auto dialog = std::make_unique<Bar2DPartDialog>();
         dialog->Load(doc, -1);
         return std::unique_ptr<QDialog>(std::move(dialog));
       }},
      {"picture", [this] {
         auto dialog = std::make_unique<ImagePartDialog>();
         dialog->Load(doc, -1);
         return std::unique_ptr<QDialog>(std::move(dialog));
       }},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    const std::unique_ptr<QDialog> dialog = d.open();
    FocusFirstControl(*dialog);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    const QWidget* focus = dialog->focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(qobject_cast<const QPushButton*>(focus), nullptr) << focus->objectName().toStdString();
    EXPECT_TRUE(focus->isVisible()) << focus->objectName().toStdString();
    EXPECT_TRUE(OnThePageShown(focus)) << focus->objectName().toStdString();
  }
}

TEST_F(FirstControlTest, AControlGivenTheKeyboardKeepsIt) {
  ImagePartDialog dialog;
  dialog.Load(doc, -1);
  dialog.txtComment->setFocus();
  FocusFirstControl(dialog);
  dialog.show();
  EXPECT_EQ(dialog.focusWidget(), dialog.txtComment);
}

}  // namespace
}  // namespace qlt::test
