/*
 * Loads the embedded ISO code list once into three sets, and answers each question by exact string
 * membership.
 */
#include "symbology/gs1/gs1_iso_codes.h"

#include <QSet>
#include <QString>

#include "symbology/gs1/gs1_table_texts.h"

namespace qlt {

namespace {

struct IsoCodes {
  QSet<QString> countryNumbers;
  QSet<QString> countryAlpha2;
  QSet<QString> currencyNumbers;
};

// "country 392 JP Japan", "currency 392 JPY Yen".
const IsoCodes& Codes() {
  // Built once, on first use. Lines of fewer than three words are passed over, as are lines whose
  // first word is neither "country" nor "currency".
  static const IsoCodes codes = [] {
    IsoCodes read;
    const QString text = QString::fromUtf8(kGs1IsoCodesText);
    for (const QStringView line : QStringView(text).split(u'\n')) {
      const QList<QStringView> words = line.split(u' ', Qt::SkipEmptyParts);
      if (words.size() < 3) continue;
      if (words[0] == u"country") {
        // A country line feeds two separate sets, so its numeric code and its two letters are each
        // checked alone, not as a pair.
        read.countryNumbers.insert(words[1].toString());
        read.countryAlpha2.insert(words[2].toString());
      } else if (words[0] == u"currency") {
        read.currencyNumbers.insert(words[1].toString());
      }
    }
    return read;
  }();
  return codes;
}

}  // namespace

bool IsIsoCountryNumber(QStringView threeDigits) { return Codes().countryNumbers.contains(threeDigits.toString()); }

bool IsIsoCountryAlpha2(QStringView twoLetters) { return Codes().countryAlpha2.contains(twoLetters.toString()); }

bool IsIsoCurrencyNumber(QStringView threeDigits) { return Codes().currencyNumbers.contains(threeDigits.toString()); }

}  // namespace qlt
