// A service used while its slot is still on the fallback is reported once in a debug build:
// once until a service is installed again, never while one is installed, and never in a
// release build.

#include <gtest/gtest.h>

#include "platform/service_slot.h"
#include "tests/support/recorded_warnings.h"

namespace qlt {
namespace {

struct Clock {
  virtual ~Clock() = default;
};

TEST(ServiceSlot, AFallbackIsReportedOnceUntilAServiceIsInstalledAgain) {
  enum class Before { kNothing, kInstall, kRestore };
  struct Step {
    const char* name;
    Before before;
    qsizetype reportsAfter;
  };
  const qsizetype once = kReportsServiceFallbacks ? 1 : 0;
  const Step steps[] = {
      {"first use of the fallback", Before::kNothing, once},
      {"second use of the fallback", Before::kNothing, once},
      {"use of an installed service", Before::kInstall, once},
      {"the fallback restored and used", Before::kRestore, 2 * once},
  };
  test::RecordedWarnings warnings;
  ServiceSlot<Clock> slot("wallClock");
  Clock fallback;
  Clock installed;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.before == Before::kInstall) slot.replace(&installed);
    if (step.before == Before::kRestore) slot.replace(nullptr);
    EXPECT_EQ(&slot.orFallback(fallback), step.before == Before::kInstall ? &installed : &fallback);
    EXPECT_EQ(warnings.containing(QStringLiteral("wallClock")).size(), step.reportsAfter);
  }
}

}  // namespace
}  // namespace qlt
