#pragma once
// The check of GS1 element strings, one routine for every symbol that carries them (GS1-128,
// GS1 DataBar Expanded, the 2D part of a composite): application identifiers GS1 knows, each
// followed by data of its form (gs1_identifiers.h), an FNC1 after data whose length GS1 does not
// fix in advance when another identifier follows.

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

namespace qlt {

struct Gs1Fault {
  QString identifier;  // the identifier at fault ("01"); empty when none could be read
  QString reason;      // what is wrong, naming the identifier, in the language of LangFlag
};

// `text` is the element strings with `fnc1` standing for each FNC1 between them. Nothing when
// they are sound; otherwise the first fault.
std::optional<Gs1Fault> CheckGs1ElementString(QStringView text, QChar fnc1);

}  // namespace qlt
