#pragma once
// The check of GS1 element strings, one routine for every symbol that carries them (GS1-128,
// GS1 DataBar Expanded, the 2D part of a composite): application identifiers GS1 knows, each
// followed by data of its form with the checks GS1 names for it (gs1_identifiers.h,
// gs1_linters.h), an FNC1 after data whose length GS1 does not fix in advance when another
// identifier follows, none repeated with other data: what keeps a symbol from carrying other data
// than meant, which stops a print. How GS1 pairs identifiers (each one's required companions
// present, none it excludes) is a rule about the item, judged over all the symbols of a label,
// and only warned of. It is the one check of GS1 data: the encoding library is not asked to
// judge it again. Each routine takes time in proportion to its input.

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace qlt {

struct Gs1Fault {
  QString identifier;  // the identifier at fault ("01"); empty when none could be read
  QString reason;      // what is wrong, naming the identifier, in the language of LangFlag
};

// One element string: an identifier and its data.
struct Gs1Element {
  QString identifier;
  QString data;
};

struct Gs1Reading {
  std::vector<Gs1Element> elements;  // those read before a fault, all of them without one
  std::optional<Gs1Fault> fault;
};

// `text` is the element strings with `fnc1` standing for each FNC1 between them, each one checked
// alone: a known identifier and data of its form.
Gs1Reading ReadGs1ElementStrings(QStringView text, QChar fnc1);

// An identifier that stands twice with other data.
std::optional<Gs1Fault> CheckGs1Repeats(const std::vector<Gs1Element>& elements);

// The identifiers of one item's element strings together (all the symbols of its label): each
// one's required companions present, none it excludes.
std::optional<Gs1Fault> CheckGs1Pairing(const std::vector<Gs1Element>& elements);

// The element strings of one symbol read and held to the checks of one symbol (not the
// pairing): the fault, if any, and the elements read.
Gs1Reading CheckGs1ElementString(QStringView text, QChar fnc1);

// Data longer than `most` characters (an "@<FNC1>" counting as the one it stands for): more than
// any symbol of the kind carries, refused before it is read.
std::optional<Gs1Fault> Gs1LengthFault(QStringView data, qsizetype most);

// Why data that begins with @<FNC1> twice is refused by a symbol that begins with an FNC1 of its
// own (GS1-128, GS1 DataMatrix), where the first is taken as the symbol's.
Gs1Fault DoubledLeadingFnc1Fault();

}  // namespace qlt
