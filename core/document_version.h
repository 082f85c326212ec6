#pragma once
// The version text of label documents and the versions at which their layout changed. A
// document carries the version of the program that wrote it; the reader takes the text's
// number and reads the layout of that version.

#include <QString>
#include <QStringView>

namespace qlt {

// The version this program writes: 1.289, the text "01.289".
inline constexpr int kProgramMajorVersion = 1;
inline constexpr int kProgramMinorVersion = 289;

inline constexpr int kVersionTextBytes = 16;

// The version as the main windows' captions show it: the major number, a point, the minor
// number with at least two digits ("1.289").
QString ProgramVersionText();

// The program's version text as documents carry it: major and minor number with at least two
// digits each, a point between them, filled with blanks to 16 characters.
QString DocumentVersionText();

// The number at the start of a version text, in single precision; 0 when it starts with none.
float DocumentVersion(QStringView versionText);

// A document whose version is below a gate holds the older layout; one whose version equals
// the gate holds the newer one.
namespace VersionGate {
inline constexpr float kPageRecord = 0.13f;      // older page blocks are not read
inline constexpr float kBarcodeDots = 0.24f;     // barcode gap and narrow width were twips
inline constexpr float kLinkEntries = 0.32f;     // ten link entries, numbering always present
inline constexpr float kPartComment = 1.0f;      // part comment; numbering by condition
inline constexpr float kDocComment = 1.02f;      // document comment in the header
inline constexpr float kDrawingOrder = 1.04f;    // iOrder stored
inline constexpr float kNumAlphabet = 1.06f;     // custom alphabet and decimal link flags
inline constexpr float kCode128Set = 1.08f;      // code set also for type 17; barcodes not shifted
inline constexpr float kNumberRange = 1.2f;      // sNumMax and sNumReset stored
inline constexpr float kCountedTexts = 1.28f;    // counted texts in the text block
inline constexpr float kSlantMode = 1.281f;      // slant allowance of the newest layout
inline constexpr float kTurnKeepsCorner = 1.283f;  // the label turn keeps a resized symbol's corner
}  // namespace VersionGate

}  // namespace qlt
