// The two printer-model dialogs of the print-only edition on a document's page record: what
// they load, show, store and remember.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "core/document.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "core/settings_values.h"
#include "light/device_dialog.h"
#include "light/q450_setting_dialog.h"
#include "core/page_edit.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

// The dialogs read and write this fixture's document, and each test starts and ends with
// ResetGlobals(), so a LangFlag set by one test does not carry into the next.
class PrinterModelDialogsTest : public testing::Test {
 protected:
  PrinterModelDialogsTest() {
    ResetGlobals();
    // Known page values for later checks: the Cancel test expects speed 2 and peel 15 untouched,
    // and the value boxes show them as "50" and "1.5".
    PageInfo page = doc.pageInfo();
    page.iPrintSpeed = 2;
    page.iPrintDensity = 100;
    page.iPeelPosi = 15;
    doc.setPageInfo(page);
  }
  ~PrinterModelDialogsTest() override { ResetGlobals(); }

  // Sets the three send flags that decide which rows the Q450 dialog shows.
  void SetFlags(uint8_t speed, uint8_t density, uint8_t peel) {
    EditPageInfo(doc, [&](PageInfo& page) {
      page.bPrintSpeed = speed;
      page.bPrintDensity = density;
      page.bPeelPosi = peel;
    });
  }

  // Declared before doc, so it is built first and destroyed last.
  test::PrivateFolders folders;
  Document doc;
};

// Dialog state comes from the page flags: bFunction 1 checks the Q450 box and bPeelPosi 1 checks
// the peel box.
TEST_F(PrinterModelDialogsTest, TheDeviceDialogSwitchesTheFiveFlagsOnOkOnly) {
  EditPageInfo(doc, [&](PageInfo& page) {
    page.bFunction = 1;
    page.bPeelPosi = 1;
  });
  // Makes the dialogs show English text, so the titles can be compared.
  LangFlag = 1;
  {
    light::DeviceDialog dialog(doc);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Device setting"));
    EXPECT_EQ(dialog.chkQ450->text(), QStringLiteral("Custom setting for Q450 "));
    EXPECT_TRUE(dialog.chkQ450->isChecked());
    EXPECT_TRUE(dialog.chkPeelPosi_L->isChecked());
    EXPECT_FALSE(dialog.chkLabelPitch_L->isChecked());
    dialog.chkQ450->setChecked(false);
    dialog.chkLabelPitch_L->setChecked(true);
    dialog.CancelButton->click();
    EXPECT_EQ(doc.pageInfo().bFunction, 1) << "Cancel stores nothing";
  }
  light::DeviceDialog dialog(doc);
  dialog.chkQ450->setChecked(false);
  dialog.chkLabelPitch_L->setChecked(true);
  dialog.chkPrintDensity_L->setChecked(true);
  // OK stores each box as its flag. Here Q450 is unchecked (0), label pitch and density are
  // checked (1), speed is still 0 and peel is still 1, giving {0, 1, 0, 1, 1}.
  dialog.OKButton->click();
  const PageInfo& page = doc.pageInfo();
  EXPECT_EQ((std::vector<int>{page.bFunction, page.bLabelPitch, page.bPrintSpeed, page.bPrintDensity, page.bPeelPosi}),
            (std::vector<int>{0, 1, 0, 1, 1}));
}

TEST_F(PrinterModelDialogsTest, RowsShowByTheirSendFlagsAndOkRemembersOnlyTheValuesSent) {
  struct Case {
    const char* name;
    uint8_t speed, density, peel;
    const char* speedSetting;  // what OK leaves in the settings (empty: nothing)
  };
  const Case cases[] = {
      {"no flag", 0, 0, 0, ""},
      {"speed only", 1, 0, 0, "5"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    SetFlags(row.speed, row.density, row.peel);
    light::Q450SettingDialog dialog(doc);
    // isVisible() is false for every widget until its window is shown, so the row checks need
    // show().
    dialog.show();
    EXPECT_EQ(dialog.speed.slider->isVisible(), row.speed == 1);
    EXPECT_FALSE(dialog.density.slider->isVisible());
    EXPECT_FALSE(dialog.peel.value->isVisible());
    EXPECT_TRUE(dialog.OKButton->isVisible());
    // Both sliders are moved whatever the flags. The page stores both values, but the settings
    // keep only the speed, and only when its flag is set: "5" in the second case, nothing in the
    // first.
    dialog.speed.slider->setValue(5);
    dialog.density.slider->setValue(90);
    dialog.OKButton->click();
    EXPECT_EQ(doc.pageInfo().iPrintSpeed, 5);
    EXPECT_EQ(doc.pageInfo().iPrintDensity, 90) << "hidden rows are stored too";
    EXPECT_EQ(ReadSettingText(kSettingSpeed.name), QLatin1String(row.speedSetting));
    EXPECT_TRUE(ReadSettingText(kSettingDensity.name).isEmpty());
    EXPECT_TRUE(ReadSettingText(kSettingPeelPosi.name).isEmpty());
  }
}

TEST_F(PrinterModelDialogsTest, ValueBoxesFollowTheSlidersAndCancelKeepsEverything) {
  // All three flags set, so every row is shown.
  SetFlags(1, 1, 1);
  light::Q450SettingDialog dialog(doc);
  EXPECT_EQ(dialog.speed.value->text(), QStringLiteral("50"));
  EXPECT_EQ(dialog.peel.value->text(), QStringLiteral("1.5"));
  struct Case {
    int peel;
    const char* text;
  };
  // Peel slider units are tenths, shown with one decimal: 3 reads "0.3", and the ends -200 and 200
  // read "-20" and "20".
  for (const Case& row : {Case{-200, "-20"}, Case{3, "0.3"}, Case{200, "20"}}) {
    dialog.peel.slider->setValue(row.peel);
    EXPECT_EQ(dialog.peel.value->text(), QLatin1String(row.text)) << row.peel;
  }
  dialog.speed.slider->setValue(6);
  EXPECT_EQ(dialog.speed.value->text(), QStringLiteral("150"));
  // A density of 101 turns the value red, and 100 turns it black again.
  dialog.density.slider->setValue(101);
  EXPECT_EQ(dialog.density.value->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  dialog.density.slider->setValue(100);
  EXPECT_EQ(dialog.density.value->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  dialog.CancelButton->click();
  EXPECT_EQ(doc.pageInfo().iPrintSpeed, 2);
  EXPECT_EQ(doc.pageInfo().iPeelPosi, 15);
  EXPECT_TRUE(ReadSettingText(kSettingSpeed.name).isEmpty());
}

}  // namespace
}  // namespace qlt
