#pragma once
// The printer-model settings of a job as the options of a driver that has a row in the
// label-driver table (label_driver_table.h): each setting the row names goes to its option as
// the value the queue offers nearest to the one the row computes. A setting that lands on
// another value than the row computes is reported, never changed silently.

#include <QList>
#include <QString>
#include <optional>

#include "platform/control_text_job_options.h"
#include "platform/label_driver_table.h"
#include "platform/printer_model_sink.h"

namespace qlt {

// A setting sent as another value than the row computes from it.
struct AdjustedSetting {
  QString controlFont;  // which setting
  QString controlText;  // its value as the document sends it
  QString option;       // the driver's option
  QString asked;        // the value the row computes
  QString sent;         // the nearest value the queue offers

  bool operator==(const AdjustedSetting&) const = default;
};

struct DriverJobOptions {
  QList<JobOption> options;
  QList<AdjustedSetting> adjusted;
};

// The setting a control text stands for, in the table's units: the speed position in mm/s
// (25 a step), the density in percent, the peel position and the label pitch (tenths of a
// millimetre) in millimetres. Nothing for another font or a text that is no number.
std::optional<double> ControlTextSetting(QStringView controlFont, const QString& text);

// For each control font in order, the last text sent in it, as the option its rule names with
// the value nearest the rule's among those the queue offers: its listed choices (words, or
// numbers) or a whole number within its range. A setting without a rule, or whose option the
// queue does not offer, gives no option.
DriverJobOptions DriverSettingOptions(const QList<ControlText>& texts, const DriverSettingsRow& row,
                                      const QList<QueueOption>& offered);

}  // namespace qlt
