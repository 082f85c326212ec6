#include "server/part_data.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "content/barcode_data_faults.h"
#include "content/dot_font.h"
#include "content/linked_data.h"
#include "content/linked_gs1_faults.h"
#include "content/part_gs1_data.h"
#include "content/numbering.h"
#include "content/parts_text.h"
#include "core/bar_types.h"
#include "core/cp932.h"
#include "core/document.h"
#include "core/document_printer.h"
#include "core/fixed_text.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/parts_list.h"
#include "core/user_language_text.h"
#include "platform/standard_descriptors.h"
#include "render/part_drawing_check.h"
#include "render/linked_data_refusal.h"
#include "render/symbol_refusal_reasons.h"
#include "symbology/bar2d_descriptor.h"
#include "symbology/datamatrix/datamatrix_gs1_data.h"
#include "symbology/key_rejection.h"
#include "symbology/matrix_size_tests.h"

namespace qlt::server {

namespace {

constexpr int kMaxLines = 50;
constexpr int kLineBytes = 100;
// The editor's messages for the refusals that give no reason of their own.
constexpr int16_t kWrongCounterMessage = 103;      // numbering characters the part cannot count
constexpr int16_t kWrongLinkSourceMessage = 107;   // data a part linked to the source cannot carry
constexpr int16_t kWrongPrintDataMessage = 122;    // "The print data are not correct."
constexpr int16_t kWrongDotFontTextMessage = 128;  // characters the dot font has not

bool NumberingFits(PartsRec& part, const QString& data) {
  if (part.iNumAutoStart == 1) part.dNumStart = GetNumStartPos(part.iNumPattern, data, part.iNumInput, part.sNumAlphabet);
  part.sNumMax = TrimNull(part.sNumMax);
  part.sNumReset = TrimNull(part.sNumReset);
  return CheckNumberingPram(part.iNumPattern, data, static_cast<int16_t>(part.dNumStart),
                            static_cast<int16_t>(part.dNumLength), part.iNumInput, part.sNumMax, part.sNumReset,
                            part.sNumSkip, part.sNumAlphabet) != 0;
}

// As the call answers only "-3", why it refuses, as the editor words it, goes to the standard
// error stream.
void TellRefusal(const QString& name, const QString& why) {
  TellStandardError(QStringLiteral("QltServer: PrintData refused the data of part \"%1\": %2\n").arg(name, why));
}

void TellRefusal(const QString& name, const BarDataFault& fault) {
  TellRefusal(name, MessageText(LangFlag, fault.message) + u' ' + fault.reason);
}

// Tells the refusal in the words of the editor's message, and why where there is more to say;
// false, as the refused call answers.
bool Refuse(const QString& name, int16_t message, const QString& why = QString()) {
  TellRefusal(name, why.isEmpty() ? MessageText(LangFlag, message) : MessageText(LangFlag, message) + u' ' + why);
  return false;
}

// A barcode's data is checked as everywhere data reaches a symbol, GS1 DataMatrix data by the
// one check of GS1 data; other data is checked character by character.
bool DataCharactersTaken(const PartsRec& part, const QString& name, const QString& data) {
  std::optional<BarDataFault> fault;
  if (part.iKind == PartKind::kBarcode) {
    fault = FindBarDataFault(part, data);
  } else if (CheckCodeChars(part, data) == -1) {
    return Refuse(name, kWrongPrintDataMessage,
                  UserText(u"このシンボルに使えない文字があります", u"a character this symbol cannot carry"));
  } else {
    fault = FindPartGs1Fault(part, data);
  }
  if (!fault) return true;
  TellRefusal(name, *fault);
  return false;
}

// The printer's resolution the symbols are tried at: that of the printer the document prints on,
// else a label printer's usual one.
int SymbolDpi(const Document& doc) {
  constexpr int kUsualLabelDpi = 300;
  const int dpi = DocumentPrinterDpi(doc);
  return dpi > 0 ? dpi : kUsualLabelDpi;
}

// Stores the data in the record by its kind and data mode, with its CP932 byte length where the
// record keeps one.
void StoreData(PartsRec& part, const QString& data) {
  const int16_t mode = part.iDataMode;
  const auto bytes = static_cast<int16_t>(std::min(AnsiLength(data), int{std::numeric_limits<int16_t>::max()}));
  switch (part.iKind) {
    case PartKind::kText:
      if (mode == DataMode::kLinked) {
        part.sLinkText = data;
      } else if (part.iMultiLine == 1) {
        SplitTextLines(part, data, mode == DataMode::kFixed ? 0 : 1);
      } else if (mode == DataMode::kFixed) {
        part.sLine[0] = data;
        part.iLineLen[0] = bytes;
      } else if (mode == DataMode::kVariable) {
        part.sVarLine[0] = data;
        part.iVarInLen[0] = bytes;
      }
      break;
    case PartKind::kBarcode:
      if (mode == DataMode::kFixed) {
        part.sBarData = data;
        part.iBarDataLen = bytes;
      } else if (mode == DataMode::kVariable) {
        // The print copy of variable data follows it, as the print grid keeps it.
        part.sBarVarData = part.sBarPrint = data;
        part.iBarVarLen = bytes;
      } else if (mode == DataMode::kLinked) {
        part.sBarLinkData = data;
      }
      break;
    case PartKind::kBar2D:
      if (mode == DataMode::kFixed) {
        part.sBar2DData = data;
        part.iBar2DDataLen = bytes;
      } else if (mode == DataMode::kVariable) {
        part.sBar2DVarData = part.sBar2DPrint = data;
        part.iBar2DPrintLen = bytes;
      } else if (mode == DataMode::kLinked) {
        part.sBar2DLinkData = data;
      }
      break;
    default:
      break;
  }
}

// Whether part n's symbol, and the symbol of every part linked to it, can still be made once it
// holds the data: the GS1 data the linked parts then join held to the one check of GS1 data,
// and each symbol made as a printed page makes it.
bool SymbolsCanBeMade(const Document& doc, int16_t n, const QString& name, const QString& data) {
  const int dpi = SymbolDpi(doc);
  PartsRec changed = doc.part(n);
  StoreData(changed, data);
  if (std::optional<QString> error = PartDrawingError(changed, dpi)) {
    TellRefusal(name, *error);
    return false;
  }
  if (changed.iLinkSource != 1) return true;
  const std::vector<PartsRec> parts = LinkedWith(doc.partList(), n, changed);
  if (const std::optional<LinkedGs1Fault> linked = FindLinkedGs1Fault(parts, changed.sPartsName)) {
    TellRefusal(name, linked->fault);
    return false;
  }
  // Linked data cut to what its part holds would print in part.
  if (std::optional<QString> cut = FindLinkedDataCutError(parts)) {
    TellRefusal(name, *cut);
    return false;
  }
  for (const PartsRec& part : parts) {
    if (part.iKind == PartKind::kEmpty) break;
    if (part.iDataMode != DataMode::kLinked) continue;
    if (std::optional<QString> error = PartDrawingError(part, dpi)) {
      TellRefusal(name, *error);
      return false;
    }
  }
  return true;
}

}  // namespace

int16_t FindPartByName(const Document& doc, const QString& name) {
  const int16_t count = CountParts(doc.partList());
  for (int16_t n = 0; n < count; ++n) {
    if (TrimNull(doc.part(n).sPartsName) == name) return n;
  }
  return -1;
}

int16_t HasCR(QStringView text) { return text.contains(u'\r') ? -1 : 0; }

int16_t CheckCodeChars(const PartsRec& part, QStringView text) {
  int16_t mode = 0;
  int16_t variant = 0;
  if (part.iKind == PartKind::kBarcode) {
    mode = part.iBarType;
    variant = part.iCode128Set;
  } else if (part.iKind == PartKind::kBar2D) {
    mode = part.iQrMode;
    // A negative kind, which only a damaged file holds, is checked against the QR sets.
    variant = part.iBar2DKind < 0 ? int16_t{0} : Bar2DKeyVariant(part.iBar2DKind);
  } else {
    return 0;
  }
  for (const QChar character : text) {
    const std::optional<int16_t> code = AnsiCode(character.unicode());
    if (!code || IsKeyRejected(part.iKind, mode, *code, variant) == 1) return -1;
  }
  return 0;
}

void SplitTextLines(PartsRec& part, QStringView text, int16_t set) {
  auto& lines = set == 0 ? part.sLine : part.sVarLine;
  auto& lengths = set == 0 ? part.iLineLen : part.iVarInLen;
  int j = 0;
  QString line;
  // A line keeps no carriage return and no more bytes than its field holds (never half a
  // double-byte character).
  const auto store = [&](QStringView stored) {
    lines[static_cast<std::size_t>(j)] = LeftAnsiBytes(stored, kLineBytes);
    lengths[static_cast<std::size_t>(j)] = static_cast<int16_t>(AnsiLength(lines[static_cast<std::size_t>(j)]));
    ++j;
  };
  for (const QChar character : text) {
    if (j == kMaxLines) break;
    if (character == u'\r') {
      store(line);
      line.clear();
      continue;
    }
    line += character;
    if (line == u"\n") line.clear();
  }
  if (!line.isEmpty() && j < kMaxLines) store(line);
  (set == 0 ? part.iLineCount : part.iVarCount) = static_cast<int16_t>(j);
  for (int k = j; k < kMaxLines; ++k) {
    lines[static_cast<std::size_t>(k)].clear();
    lengths[static_cast<std::size_t>(k)] = 0;
    if (set != 0) part.iVarLen[static_cast<std::size_t>(k)] = 0;
  }
}

QString JoinTextLines(const PartsRec& part, int16_t set) {
  const auto& lines = set == 0 ? part.sLine : part.sVarLine;
  const int16_t count = set == 0 ? part.iLineCount : part.iVarCount;
  QString joined;
  for (int k = 0; k < count && k < kMaxLines; ++k) joined += lines[static_cast<std::size_t>(k)] + QStringLiteral("\r\n");
  return joined;
}

QString ReadPrintData(const Document& doc, int16_t n) {
  const PartsRec& part = doc.part(n);
  if (part.iMultiLine == 1 && part.iKind == PartKind::kText) {
    return JoinTextLines(part, part.iDataMode == DataMode::kFixed ? 0 : 1);
  }
  QString text;
  int16_t bytes = 0;
  int16_t lines = 0;
  GetPartsText(doc.partList(), n, text, bytes, lines, PartsTextPurpose::kPrint, 0);
  return text;
}

bool CheckPrintData(Document& doc, int16_t n, const QString& name, const QString& data) {
  const PartsRec& part = std::as_const(doc).part(n);
  if (HasCR(data) == -1 && part.iMultiLine == 0) {
    return Refuse(name, kWrongPrintDataMessage,
                  UserText(u"1 行の部品のデータに改行があります", u"the part holds one line, and the data breaks it"));
  }
  if (part.iNumbering == 1) {
    // The library keeps no undo history; the start position found stays even when refused.
    bool fits = false;
    doc.editPart(n, UndoChoice::kNoStep, [&](PartsRec& numbered) { fits = NumberingFits(numbered, data); });
    if (!fits) return Refuse(name, kWrongCounterMessage);
  }
  PartsRec changed = part;
  StoreData(changed, data);
  if (part.iLinkSource == 1) {
    const std::optional<LinkSourceRefusal> refusal = FindLinkSourceRefusal(doc, data, name);
    if (refusal && refusal->result == -1) {
      return Refuse(name, kWrongLinkSourceMessage, LinkSourceRefusalReason(doc.partList(), n, changed, *refusal));
    }
  }
  if (!DataCharactersTaken(part, name, data)) return false;
  if (Bar2DKindIs(part.iBar2DKind, Bar2DFamily::kDataMatrix) &&
      TestMatrixSize(data, part.lDmSize_R, part.lDmSize_C, DataMatrixHoldsGs1(part, data)) == 0) {
    return Refuse(name, kWrongPrintDataMessage, MatrixSizeReason(changed, data).value_or(QString()));
  }
  if (part.iKind == PartKind::kText && part.iDotFont == 1 && CheckDotFontText(data) == -1) {
    return Refuse(name, kWrongDotFontTextMessage);
  }
  return SymbolsCanBeMade(doc, n, name, data);
}

void StorePrintData(Document& doc, int16_t n, const QString& data) {
  doc.editPart(n, UndoChoice::kNoStep, [&data](PartsRec& part) { StoreData(part, data); });
}

}  // namespace qlt::server
