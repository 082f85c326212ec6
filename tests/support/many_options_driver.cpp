#include "tests/support/many_options_driver.h"

namespace qlt::test {

QByteArray WithManyOptions(QByteArray ppd, int options, OptionCode code) {
  if (!ppd.endsWith('\n')) ppd += '\n';
  const QByteArray value = code == OptionCode::kNone ? "\"\"" : "\"<</cupsInteger1 1>>setpagedevice\"";
  ppd.reserve(ppd.size() + static_cast<qsizetype>(options) * (90 + value.size()));
  for (int i = 0; i < options; ++i) {
    const QByteArray name = "Many" + QByteArray::number(i).rightJustified(6, '0');
    ppd += "*OpenUI *" + name + "/Option " + QByteArray::number(i) + ": PickOne\n*Default" + name + ": A\n*" + name +
           " A: " + value + "\n*CloseUI: *" + name + "\n";
  }
  return ppd;
}

}  // namespace qlt::test
