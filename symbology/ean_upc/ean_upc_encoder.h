#pragma once
// EAN-13 (JAN-13), EAN-8 (JAN-8), UPC-A and UPC-E with the 2- and 5-digit add-ons. The check
// digit is the symbology's own and is always computed; a main part that already carries it
// must carry the right one. The human-readable digits are placed by module ranges, as the
// symbology lays them out (leading and trailing digits outside the guards).

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "symbology/linear/bar_pattern.h"

namespace qlt {

// The kinds, numbered by their digit counts (not LinearType's kind codes).
enum class EanUpcKind { UpcE = 6, Ean8 = 8, UpcA = 12, Ean13 = 13 };

struct DigitGroup {
  enum class Place {
    Under,         // within [firstModule, endModule) of the bars
    LeftOutside,   // ends before firstModule
    RightOutside,  // starts after endModule
    AddOn          // over the add-on bars [firstModule, endModule)
  };
  QString text;
  int firstModule = 0;
  int endModule = 0;
  Place place = Place::Under;
};

struct EanUpcSymbol {
  BarPattern pattern;  // main bars, then (with an add-on) the separation and the add-on bars
  QString digits;      // the main digits with the check digit
  QString addOn;
  int addOnFirstModule = -1;  // -1 without an add-on
  std::vector<DigitGroup> groups;
};

// main: the digits without the check digit (UPC-E: number system "0" or "1" and six digits in
// the form of its UPC-A number, upc_e_numbers.h), or with a correct one. addOn: "", two or five digits. showCheck: the check digit appears in
// the groups. Nothing when the digits do not fit the kind.
std::optional<EanUpcSymbol> EncodeEanUpc(EanUpcKind kind, QStringView main, QStringView addOn, bool showCheck);

// Module count of the gap between the main symbol and its add-on.
inline constexpr int kAddOnSeparation = 9;

}  // namespace qlt
