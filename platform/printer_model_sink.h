#pragma once
// The settings of the maker's label printers (print speed, print density, peel position, label
// pitch) travel as short texts written in four control fonts after a page. Such a text is a
// printer setting, never visible text: the printer hands it to a printer-model sink, a recorder
// in tests and, for a print queue, a collector whose texts become job options where the queue
// offers matching options (control_text_job_options.h).

#include <QString>
#include <QStringView>
#include <array>

namespace qlt {

inline constexpr QStringView kSpeedControlFont = u"IS_ES_CTRL";
inline constexpr QStringView kDensityControlFont = u"IS_ED_CTRL";
inline constexpr QStringView kPeelControlFont = u"IS_PP_CTRL";
inline constexpr QStringView kPitchControlFont = u"IS_LP_CTRL";

// In the order in which the printer tests them and the renderer sends them.
inline constexpr std::array<QStringView, 4> kControlFonts = {kSpeedControlFont, kDensityControlFont,
                                                             kPeelControlFont, kPitchControlFont};

// True for the four control font names (exact, case-sensitive).
bool IsControlFontName(QStringView fontName);

// One text written in a control font after page `page` (from 1) of a job.
struct ControlText {
  int page = 0;
  QString fontName;
  QString text;

  bool operator==(const ControlText&) const = default;
};

class PrinterModelSink {
 public:
  virtual ~PrinterModelSink() = default;
  virtual void controlText(const ControlText& text) = 0;
};

}  // namespace qlt
