/*
 * Turns a job's control texts into driver job options. For each control font, the last text sent
 * in it becomes a setting value, the row's rule for that font maps the value to a target, and the
 * target is matched to the nearest value that the named queue option offers. Word rules choose
 * among the rule's words; numeric rules scale and shift the setting, then choose among the
 * option's numeric choices or a clamped whole number. Each value sent becomes a JobOption, and one
 * that differs from the computed value by more than kSameValue is also recorded as an
 * AdjustedSetting.
 */
#include "platform/driver_setting_options.h"

#include <cmath>
#include <limits>

namespace qlt {

namespace {

// A speed position times this gives mm/s: position 4 gives 100 mm/s.
constexpr double kSpeedPerPosition = 25;  // mm/s
// Peel and pitch texts count tenths: "35" gives 3.5 mm.
constexpr double kTenthsPerMillimetre = 10;
// Below this the value computed and the value offered are the same number.
constexpr double kSameValue = 1e-6;

// Returns the first offered option with exactly that name, as a pointer into `offered` that is
// valid only while that list lives unchanged.
const QueueOption* OptionNamed(const QList<QueueOption>& offered, const QString& name) {
  for (const QueueOption& option : offered) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Prints values within kSameValue of zero as "0", so a rounding residue such as -1e-12 never shows
// in a report. Otherwise uses six significant digits: 2.5 gives "2.5".
QString NumberText(double value) { return QString::number(std::abs(value) < kSameValue ? 0.0 : value, 'g', 6); }

struct Choice {
  QString text;
  double value = 0;
};

// The choice nearest `target` (the first of equals); nothing when there is none.
std::optional<Choice> Nearest(const QList<Choice>& choices, double target) {
  std::optional<Choice> best;
  double distance = std::numeric_limits<double>::infinity();
  for (const Choice& choice : choices) {
    // The strict comparison keeps the earlier of equals: choices 10 and 20 with target 15 both lie
    // 5 away, so 10 stays.
    if (std::abs(choice.value - target) < distance) {
      distance = std::abs(choice.value - target);
      best = choice;
    }
  }
  return best;
}

// The numbers an option takes: its choices that are numbers, or the whole number nearest the
// target within its range.
QList<Choice> NumberChoices(const QueueOption& option, double target) {
  QList<Choice> choices;
  for (const QString& text : option.choices) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok) choices.append({text, value});
  }
  // A range counts only when both bounds are set. For target 7.6 and range 0..5, the target rounds
  // to 8 and clamps to 5, giving "5".
  if (option.minimum && option.maximum) {
    const double whole = std::clamp(std::round(target), static_cast<double>(*option.minimum),
                                    static_cast<double>(*option.maximum));
    choices.append({QString::number(static_cast<long long>(whole)), whole});
  }
  return choices;
}

}  // namespace

std::optional<double> ControlTextSetting(QStringView controlFont, const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok) return std::nullopt;
  if (controlFont == kSpeedControlFont) return value * kSpeedPerPosition;
  if (controlFont == kDensityControlFont) return value;
  if (controlFont == kPeelControlFont || controlFont == kPitchControlFont) return value / kTenthsPerMillimetre;
  return std::nullopt;
}

DriverJobOptions DriverSettingOptions(const QList<ControlText>& texts, const DriverSettingsRow& row,
                                      const QList<QueueOption>& offered) {
  DriverJobOptions result;
  // Index i pairs kControlFonts[i] with row.rules[i], so both must list the fonts in the same
  // order.
  for (std::size_t i = 0; i < kControlFonts.size(); ++i) {
    const QStringView font = kControlFonts[i];
    const QString* last = nullptr;
    for (const ControlText& text : texts) {
      if (text.fontName == font) last = &text.text;
    }
    const std::optional<DriverSettingRule>& rule = row.rules[i];
    if (last == nullptr || !rule) continue;
    const std::optional<double> setting = ControlTextSetting(font, *last);
    const QueueOption* option = OptionNamed(offered, rule->option);
    if (!setting || option == nullptr) continue;

    std::optional<Choice> asked;
    std::optional<Choice> sent;
    // `asked` looks at every word of the rule, so the report names the row's own pick. `sent`
    // looks only at the words the queue lists; when the queue lists none, `sent` stays empty and
    // the setting is dropped.
    if (!rule->wordChoices.isEmpty()) {
      QList<Choice> all;
      QList<Choice> taken;
      for (const auto& [word, value] : rule->wordChoices) {
        all.append({word, value});
        if (option->choices.contains(word)) taken.append({word, value});
      }
      asked = Nearest(all, *setting);
      sent = Nearest(taken, *setting);
    } else {
      // For example, a setting of 50 with factor 0.2 and offset 0 gives a target of 10.
      const double target = *setting * rule->factor + rule->offset;
      asked = Choice{NumberText(target), target};
      sent = Nearest(NumberChoices(*option, target), target);
    }
    // Both branches set `asked` whenever `sent` exists, because the word list is not empty, so
    // reading asked below is defined.
    if (!sent) continue;
    result.options.append({rule->option, sent->text});
    // Values are compared, not texts, so "10" sent for a computed 10.0 is not reported.
    if (std::abs(sent->value - asked->value) > kSameValue) {
      result.adjusted.append({font.toString(), *last, rule->option, asked->text, sent->text});
    }
  }
  return result;
}

}  // namespace qlt
