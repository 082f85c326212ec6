/*
 * Converts between UPC-E numbers and the eleven-digit UPC-A numbers they abbreviate. ExpandUpcE
 * picks the zero-filling form from the last of the six digits. CompressToUpcE tries the forms in
 * turn, and each UPC-E number it returns expands back to its input.
 */
#include "symbology/ean_upc/upc_e_numbers.h"

#include <initializer_list>

namespace qlt {

namespace {

// Concatenates the pieces in order.
QString Joined(std::initializer_list<QStringView> pieces) {
  QString text;
  for (const QStringView piece : pieces) text += piece;
  return text;
}

}  // namespace

QString ExpandUpcE(QStringView numberSystemAndSix) {
  const QStringView ns = numberSystemAndSix.left(1);
  const QStringView d = numberSystemAndSix.mid(1);  // six digits after the number system
  // Input needs the number system plus six digits; the sixth digit picks the form. Example:
  // "0123453" ends in 3, so "123", five zeros and "45" give "01230000045".
  switch (d[5].unicode()) {
    case u'0':
    case u'1':
    case u'2':
      // Example: "0123452" gives "0", "12", "2", "0000", "345", which is "01220000345".
      return Joined({ns, d.left(2), d.mid(5, 1), u"0000", d.mid(2, 3)});
    case u'3':
      return Joined({ns, d.left(3), u"00000", d.mid(3, 2)});
    case u'4':
      return Joined({ns, d.left(4), u"00000", d.mid(4, 1)});
    default:
      return Joined({ns, d.left(5), u"0000", d.mid(5, 1)});
  }
}

QString CompressToUpcE(QStringView upcA) {
  // Only eleven digits in number system 0 or 1 can compress; any other input yields empty.
  if (upcA.size() != 11 || (upcA[0] != u'0' && upcA[0] != u'1')) return {};
  const QStringView ns = upcA.left(1);
  const QStringView maker = upcA.mid(1, 5);
  const QStringView item = upcA.mid(6, 5);
  // The forms in the order the symbology tries them: the first that fits is the number's own.
  const QStringView makerEnd = maker.mid(2);
  // Example: "01220000345" has maker "12200" and item "00345", so it compresses to "0123452", the
  // input of the example in ExpandUpcE.
  if ((makerEnd == u"000" || makerEnd == u"100" || makerEnd == u"200") && item.left(2) == u"00") {
    return Joined({ns, maker.left(2), item.mid(2), maker.mid(2, 1)});
  }
  if (maker.mid(3) == u"00" && item.left(3) == u"000") return Joined({ns, maker.left(3), item.mid(3), u"3"});
  if (maker[4] == u'0' && item.left(4) == u"0000") return Joined({ns, maker.left(4), item.mid(4), u"4"});
  // The item's last digit must be 5 to 9, because ExpandUpcE reads a final 0 to 4 as one of the
  // forms above.
  if (item.left(4) == u"0000" && item[4] >= u'5') return Joined({ns, maker, item.mid(4)});
  return {};
}

}  // namespace qlt
