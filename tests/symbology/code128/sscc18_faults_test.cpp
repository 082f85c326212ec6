// The check digit of an SSCC-18 part is judged in the same words whether the data is typed or
// printed (numbered, linked, given at print time).

#include <gtest/gtest.h>

#include "core/bar_types.h"
#include "core/globals.h"
#include "core/parts_rec.h"
#include "symbology/bar_type_descriptor.h"

namespace qlt {
namespace {

TEST(Sscc18Faults, TypedAndPrintedDataGetTheSameWords) {
  struct Row {
    int number;
    int language;
    const char16_t* data;
  };
  const Row rows[] = {{1, 1, u"340123451234567891"}, {2, 0, u"340123451234567891"}, {3, 1, u"000000000000000001"}};
  const BarTypeDescriptor* sscc = FindBarType(BarType::kSscc18);
  ASSERT_NE(sscc, nullptr);
  ASSERT_NE(sscc->dataFault, nullptr);
  ASSERT_NE(sscc->gs1Reading, nullptr);
  PartsRec part;
  part.iBarType = BarType::kSscc18;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    LangFlag = static_cast<int16_t>(row.language);
    const QString data = QString::fromUtf16(row.data);
    const std::optional<BarDataFault> typed = sscc->dataFault(part, data, EscapeJudgement::kNewData);
    const std::optional<Gs1Fault> printed = sscc->gs1Reading(part, data).fault;
    ASSERT_TRUE(typed.has_value());
    ASSERT_TRUE(printed.has_value());
    EXPECT_EQ(typed->reason, printed->reason);
    EXPECT_EQ(printed->identifier, QStringLiteral("00"));
  }
  LangFlag = 0;
}

}  // namespace
}  // namespace qlt
