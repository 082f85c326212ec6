#pragma once
// What the page set-up dialog's OK needs of the editor around it: the active document window
// (its slot, canvas, label outline, size, orientation markers) and the font list of the tool
// bar. The editor installs its own; without one no document window is active and nothing is
// drawn.

#include <cstdint>
#include <optional>

namespace qlt {

// Colours of the label outline on the canvas (red + 256 * green + 65536 * blue).
inline constexpr int32_t kPageFrameErase = 0xFFFFFF;  // white
inline constexpr int32_t kPageFrameDraw = 0xFF0000;   // blue

class PageSetupHost {
 public:
  virtual ~PageSetupHost() = default;

  // The slot (the window's `Tag`) of the main window's active document window; nothing when
  // no document window is active. The calls below address that window.
  virtual std::optional<int16_t> activeDocumentSlot() = 0;
  // DrawPageFrame(piclayout, colour): the outline of the current document's label.
  virtual void drawPageFrame(int32_t colour) = 0;
  // piclayout.Cls: the canvas cleared before a full repaint.
  virtual void clearCanvas() = 0;
  // SetPicSize(slot): the canvas sized to the slot's label at the document's zoom.
  virtual void setPicSize(int16_t slot) = 0;
  // RedrawLayout: the whole canvas with all parts.
  virtual void redrawLayout() = 0;
  // Hides the orientation markers picOrient(0) to picOrient(3), then shows marker `index`;
  // -1 shows none.
  virtual void showOrientationMarker(int index) = 0;

  // SetFontList on the tool miFont of the band bndFormText: the current printer's fonts.
  virtual void refillFontList() = 0;
};

// No document window and no tool bar.
class NullPageSetupHost : public PageSetupHost {
 public:
  std::optional<int16_t> activeDocumentSlot() override { return std::nullopt; }
  void drawPageFrame(int32_t) override {}
  void clearCanvas() override {}
  void setPicSize(int16_t) override {}
  void redrawLayout() override {}
  void showOrientationMarker(int) override {}
  void refillFontList() override {}
};

// The host in force; never null.
PageSetupHost& CurrentPageSetupHost();

// Installs a host (nullptr restores the one without windows) and returns the one it replaces.
// The caller keeps ownership.
PageSetupHost* SetPageSetupHost(PageSetupHost* host);

}  // namespace qlt
