/*
 * Words where a printer's resolution came from and why a job on it is refused, in Japanese for
 * langFlag 0 and English otherwise. ResolutionOriginText handles each source that yields a usable
 * resolution and hands the unknown and mixed-class sources to ResolutionRefusalText, which gives
 * empty text for any other source.
 */
#include "print/resolution_texts.h"

#include <QStringList>

#include "platform/cups_print_system.h"

namespace qlt {

namespace {

// "ZA 300 dpi, ZB 203 dpi".
QString MembersText(const QList<MemberResolution>& members) {
  QStringList listed;
  // Each member gives its name and dpi, such as ZA 300 dpi, and the members are joined by a comma
  // and a space.
  for (const MemberResolution& member : members) listed << QStringLiteral("%1 %2 dpi").arg(member.name).arg(member.dpi);
  return listed.join(QStringLiteral(", "));
}

}  // namespace

QString ResolutionOriginText(const QString& printer, int dpi, const ResolutionOrigin& origin, int16_t langFlag) {
  const bool english = langFlag != 0;
  switch (origin.source) {
    case ResolutionSource::kDriver:
      return (english ? QStringLiteral("%1 dpi, the printer's own.") : QStringLiteral("%1 dpi (プリンタのドライバ)"))
          .arg(dpi);
    case ResolutionSource::kFarPrinter:
      return (english ? QStringLiteral("%1 dpi, as the printer it forwards to answers: %2")
                      : QStringLiteral("%1 dpi (転送先のプリンタに問い合わせ: %2)"))
          .arg(dpi)
          .arg(origin.from);
    case ResolutionSource::kSetting: {
      const QString text = (english ? QStringLiteral("%1 dpi, as %2 under [PrintServer] sets it.")
                                    : QStringLiteral("%1 dpi ([PrintServer] の %2 の設定)"))
                               .arg(dpi)
                               .arg(origin.from);
      // Why the printer it forwards to was not asked, in the print server's own words.
      return origin.problem.isEmpty() ? text : text + u' ' + origin.problem;
    }
    case ResolutionSource::kMember:
      return (english ? QStringLiteral("%1 dpi: the class's printers differ; its jobs go to %2, which takes them now.")
                      : QStringLiteral("%1 dpi (クラスのプリンタの解像度が異なるため、いま印刷できる %2 に送ります)"))
          .arg(dpi)
          .arg(origin.from);
    // The text names the [PrintServer] key for this printer that would set the resolution, as
    // QueueResolutionSetting gives it.
    case ResolutionSource::kAssumed:
      return (english ? QStringLiteral("%1 dpi assumed: nothing tells the printer's resolution. %2 under [PrintServer] "
                                       "sets it.")
                      : QStringLiteral("%1 dpi と仮定 (プリンタの解像度が分かりません。[PrintServer] の %2 で設定できます)"))
          .arg(dpi)
          .arg(QueueResolutionSetting(printer));
    case ResolutionSource::kUnknown:
    case ResolutionSource::kUnlikeMembers:
      break;
  }
  // Reached for kUnknown and kUnlikeMembers, which carry no usable resolution, so dpi goes unused
  // and the refusal text is returned.
  return ResolutionRefusalText(printer, origin, langFlag);
}

QString ResolutionRefusalText(const QString& printer, const ResolutionOrigin& origin, int16_t langFlag) {
  const bool english = langFlag != 0;
  if (origin.source == ResolutionSource::kUnknown) {
    const QString text =
        english ? QStringLiteral("The resolution of the printer \"%1\", which prints through %2, cannot be known (%3). "
                                 "Set the resolution as %4 under [PrintServer] in Quillet.ini.")
                : QStringLiteral("%2 経由で印刷するプリンタ「%1」の解像度が分かりません (%3)。Quillet.ini の "
                                 "[PrintServer] に %4 として解像度を設定してください。");
    // The placeholders are filled by number, so the Japanese text may put the queue name %2 before
    // the printer %1.
    return text.arg(printer, origin.from, origin.problem, QueueResolutionSetting(printer));
  }
  if (origin.source == ResolutionSource::kUnlikeMembers) {
    const QString text =
        english ? QStringLiteral("The class \"%1\" has printers of different resolutions (%2), and none of them takes "
                                 "jobs now: which one will print cannot be known.")
                : QStringLiteral("クラス「%1」のプリンタは解像度が異なり (%2)、いま印刷できるプリンタがないため、"
                                 "どのプリンタで印刷されるか分かりません。");
    // The members are listed with their dpi, as MembersText forms them.
    return text.arg(printer, MembersText(origin.members));
  }
  // Every other source names a resolution a job can be drawn at, so nothing is refused.
  return {};
}

}  // namespace qlt
