#pragma once
// QR code capacities: symbol size and the number of characters each version holds, by QR kind
// (0 model 1, 1 model 2, 2 Micro QR), data mode and error-correction level; and the two ways
// the QR dialog and the data-length rule read it.

#include <QStringList>
#include <array>
#include <cstdint>

namespace qlt {

inline constexpr int kQrCapRecords = 101;   // version index 0 to 100 (version number - 1)
inline constexpr int kQrCapBlockWords = 17;  // size, then 4 modes x 4 levels
inline constexpr int kQrCapKinds = 3;

// Record = version index; word k * 17 + 0 is the size in modules (0 = no such version), word
// k * 17 + 1 + mode * 4 + level a capacity in characters. Modes: 0 numeric, 1 alphanumeric,
// 2 kanji, 3 byte. Levels: 0 L, 1 M, 2 Q, 3 H. Unfilled words are 0.
inline std::array<std::array<int16_t, kQrCapKinds * kQrCapBlockWords>, kQrCapRecords> QrCapTable{};

// Fills the model 1, model 2 and Micro QR blocks.
void InitQrCapTable();

// The table word of a kind, mode, level and version index; 0 for arguments outside the table.
int16_t QrCapacity(int16_t kind, int16_t mode, int16_t level, int16_t versionIndex);

// The QR dialog's version list: "01", "02", ... while the next version has a size (kinds 0 and
// 1), "M1" to "M4" for Micro QR; empty for other kinds.
QStringList QrVersionList(int16_t kind);

// The longest data a QR part may hold: the capacity of its kind, mode, level and version, except
// that byte mode takes the byte capacity of the kind's last version at the part's level.
int16_t QrMaxDataLength(int16_t kind, int16_t mode, int16_t level, int16_t versionIndex);

// The capacity of the kind's largest version in the mode at the level; 0 where it has none.
int16_t QrLargestCapacity(int16_t kind, int16_t mode, int16_t level);

// The most characters a symbol of the kind carries at its largest version and the level (level L
// where the kind has no such level): in bytes for byte mode, else in digits, which every other
// mode holds fewer of. A symbol is drawn at the version its data needs, whatever version a part
// chose.
int16_t QrMostCharacters(int16_t kind, int16_t mode, int16_t level);

}  // namespace qlt
