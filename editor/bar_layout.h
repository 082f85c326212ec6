#pragma once
// The fixed layout of the main window's menus and tool bars (barMain): its bands, the tools
// each band holds in order, separators, tools that exist but are never shown, combo boxes, and
// the Japanese and English text of every tool appearance (a caption in the menus and the
// pop-up, a tooltip on the tool bars).

#include <QKeySequence>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qlt {

enum class BandKind { kMenuBar, kDropDown, kToolbar, kPopup };

// Bits of ToolAppearance::flags.
inline constexpr uint8_t kToolSeparator = 1;  // a separator stands before the tool
inline constexpr uint8_t kToolHidden = 2;     // exists and keeps its state but is never drawn
inline constexpr uint8_t kToolCombo = 4;      // a combo box with an edit text and a list
inline constexpr uint8_t kToolCheckable = 8;  // can be checked: pressed as a button, ticked in a menu

struct ToolAppearance {
  const char* name;
  const char16_t* japanese;  // null: the tool gets no text
  const char16_t* english;
  uint8_t flags = 0;
  const char* opens = nullptr;  // the drop-down band the entry opens

  // The same text in both languages: set once, never by the language switch.
  bool fixedText() const;
  bool hasText() const { return japanese != nullptr; }
  QString text(int16_t langFlag) const;
};

struct BandLayout {
  const char* name;
  BandKind kind;
  std::vector<ToolAppearance> tools;
};

// Every band, in the order the language switch visits them: the menu bar, the drop-downs and
// the pop-up, then the four tool bars.
std::span<const BandLayout> BarLayout();

// Tool names whose enabled state follows another tool's: the Format menu's dialog entries
// follow their Insert entries, the pop-up's paste-at-pointer follows paste.
struct EnabledCoupling {
  const char* follower;
  const char* leader;
};
std::span<const EnabledCoupling> EnabledCouplings();

// The keys of the commands that the document window's keys also reach (Ctrl+N, Ctrl+C, F4,
// Delete, the new-part keys...): shown beside the menu entries and taken wherever the main
// window has the keyboard, in the notation of QKeySequence; several keys of one command are
// separated by "; ", the first shown in the menus.
struct ToolKey {
  const char* tool;
  const char* key;
};
std::span<const ToolKey> ToolKeys();

// The desktop's standard keys of the file commands (New, Open, Save, Print, Close): each command
// takes the keys the platform has for it, less any key that ToolKeys gives another command
// (Quit's Ctrl+Q inserts a 2D code, so File > End has none).
struct StandardToolKey {
  const char* tool;
  QKeySequence::StandardKey key;
};
std::span<const StandardToolKey> StandardToolKeys();

}  // namespace qlt
