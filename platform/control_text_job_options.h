#pragma once
// A print queue takes no control fonts: the printer-model settings of a job reach it as job
// options, where the queue offers an option named after the control font (as a driver of the
// maker's printers names its settings) that takes the value sent. Nothing is sent to a queue
// that does not offer such an option or value, so no queue ever receives a value it does not
// know.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/printer_model_sink.h"

namespace qlt {

// An option a queue offers for its jobs, with the values it takes: listed choices, or whole
// numbers from minimum to maximum.
struct QueueOption {
  QString name;
  QStringList choices;
  std::optional<int> minimum;
  std::optional<int> maximum;
};

struct JobOption {
  QString name;
  QString value;

  bool operator==(const JobOption&) const = default;
};

// The job options of a job's control texts, in the order of the control fonts: for each font,
// the last text sent in it as the value of the offered option of the font's name (exact,
// case-sensitive), when the option takes that text (one of its choices, exactly, or a whole
// number within its range). Texts in other fonts, and texts without such an option or value,
// give no option.
QList<JobOption> ControlTextJobOptions(const QList<ControlText>& texts, const QList<QueueOption>& offered);

}  // namespace qlt
