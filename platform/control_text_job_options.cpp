#include "platform/control_text_job_options.h"

namespace qlt {

namespace {

bool TakesValue(const QueueOption& option, const QString& value) {
  if (option.choices.contains(value)) return true;
  if (!option.minimum || !option.maximum) return false;
  bool whole = false;
  const int number = value.toInt(&whole);
  return whole && number >= *option.minimum && number <= *option.maximum;
}

const QueueOption* OptionNamed(const QList<QueueOption>& offered, QStringView name) {
  for (const QueueOption& option : offered) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

QList<JobOption> ControlTextJobOptions(const QList<ControlText>& texts, const QList<QueueOption>& offered) {
  QList<JobOption> options;
  for (const QStringView font : kControlFonts) {
    const QString* last = nullptr;
    for (const ControlText& text : texts) {
      if (text.fontName == font) last = &text.text;
    }
    const QueueOption* option = OptionNamed(offered, font);
    if (last != nullptr && option != nullptr && TakesValue(*option, *last)) {
      options.append({font.toString(), *last});
    }
  }
  return options;
}

}  // namespace qlt
