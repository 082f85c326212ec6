#include "core/page_info.h"

#include "core/document.h"
#include "core/settings_values.h"
#include "core/units.h"
#include "core/vb_number.h"

namespace qlt {

namespace {

// A length setting in millimetres, in whole twips.
double SettingTwips(const NumericSetting& setting) {
  return MmToTwips(static_cast<float>(ReadNumericSetting(setting)));
}

}  // namespace

void ClearPageInfo(Document& doc) { doc.setPageInfo(PageInfo{}); }

void InitPageInfo(Document& doc, const QString& printerName, int16_t paperNo) {
  PageInfo page = doc.pageInfo();
  page.sPriName = printerName;
  page.iPaperNo = paperNo;
  page.iLaNum_P = 1;
  page.iLaNum_L = 1;
  // A setting that is not a number takes its default, so the record is always whole.
  page.lLabelSize_W = ToInt32(SettingTwips(kSettingLabelW));
  page.lLabelSize_H = ToInt32(SettingTwips(kSettingLabelH));
  page.iPrintSpeed = ToInt16(ReadNumericSetting(kSettingSpeed));
  page.iPrintDensity = ToInt16(ReadNumericSetting(kSettingDensity));
  page.iPeelPosi = ToInt16(ReadNumericSetting(kSettingPeelPosi));
  page.iLabelPitch = ToInt16(SettingTwips(kSettingPitch));
  page.iOrientation = 1;
  page.lPosition_T = 0;
  page.lPosition_L = 0;
  page.lPosiSpace_TB = 0;
  page.lPosiSpace_LR = 0;
  page.bJobCnt = 1;
  doc.setPageInfo(page);
}

}  // namespace qlt
