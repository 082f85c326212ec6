#include <gtest/gtest.h>

#include "platform/control_text_job_options.h"

namespace qlt {
namespace {

using namespace Qt::StringLiterals;

// A queue of a driver for the maker's printers: speed as choices, density and peel position as
// ranges, no label pitch.
QList<QueueOption> MakerQueue() {
  return {{u"IS_ES_CTRL"_s, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}, {}, {}},
          {u"IS_ED_CTRL"_s, {}, 10, 105},
          {u"IS_PP_CTRL"_s, {}, -200, 200},
          {u"PageSize"_s, {u"A4"_s}, {}, {}}};
}

TEST(ControlTextJobOptionsTest, OfferedOptionsTakeTheLastTextOfTheirFont) {
  const QList<ControlText> texts = {{1, u"IS_ES_CTRL"_s, u"2"_s},   {1, u"IS_ED_CTRL"_s, u"100"_s},
                                    {1, u"IS_PP_CTRL"_s, u"0"_s},   {1, u"IS_LP_CTRL"_s, u"500"_s},
                                    {2, u"IS_ES_CTRL"_s, u"3"_s},   {2, u"IS_PP_CTRL"_s, u"-15"_s}};
  const QList<JobOption> expected = {
      {u"IS_ES_CTRL"_s, u"3"_s}, {u"IS_ED_CTRL"_s, u"100"_s}, {u"IS_PP_CTRL"_s, u"-15"_s}};
  EXPECT_EQ(ControlTextJobOptions(texts, MakerQueue()), expected);
}

TEST(ControlTextJobOptionsTest, ValuesOrNamesTheQueueDoesNotOfferAreLeftOut) {
  const QList<ControlText> texts = {{1, u"IS_ES_CTRL"_s, u"7"_s},
                                    {1, u"IS_ED_CTRL"_s, u"106"_s},
                                    {1, u"IS_PP_CTRL"_s, u"0.5"_s},
                                    {1, u"PageSize"_s, u"A4"_s}};
  EXPECT_TRUE(ControlTextJobOptions(texts, MakerQueue()).isEmpty());
  // Names are matched exactly.
  const QList<QueueOption> lowerCase = {{u"is_es_ctrl"_s, {u"2"_s}, {}, {}}};
  EXPECT_TRUE(ControlTextJobOptions({{1, u"IS_ES_CTRL"_s, u"2"_s}}, lowerCase).isEmpty());
  EXPECT_TRUE(ControlTextJobOptions({{1, u"IS_ES_CTRL"_s, u"2"_s}}, {}).isEmpty());
}

TEST(ControlTextJobOptionsTest, OnlyTheFourControlFontsAreControlFonts) {
  for (const QStringView font : kControlFonts) EXPECT_TRUE(IsControlFontName(font));
  EXPECT_FALSE(IsControlFontName(u"is_es_ctrl"));
  EXPECT_FALSE(IsControlFontName(u"Arial"));
}

}  // namespace
}  // namespace qlt
