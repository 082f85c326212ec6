/*
 * Switches the main bar's document tools on or off as a block, from fixed lists of band and tool
 * names that the bar looks up one pair at a time. It also shows or hides the menu bar and tool
 * bars together. The file information tool also needs a document with a known file date and time.
 * Undo and Redo sit in a list of their own, touched only when disabling.
 */
#include "editor/menu_enabling.h"

#include <QAction>
#include <span>

#include "core/document.h"
#include "core/globals.h"
#include "editor/main_bar.h"

namespace qlt {

namespace {

struct BandTool {
  const char* band;
  const char* tool;
};

// Every tool that follows `enabled` directly, in the order they are set.
constexpr BandTool kFileTools[] = {
    {"mnuFile", "miFileClose"},    {"mnuFile", "miFileSave"},         {"mnuFile", "miFileSaveAs"},
    {"mnuFile", "miFileSaveAll"},  {"mnuFile", "miFilePageSetup"},    {"mnuFile", "miFilePrintPreview"},
    {"mnuFile", "miFilePrint"},    {"mnuFile", "miFileLink"},
};
// Insert Text and Insert Gaiji are listed twice, under mnuInsert and bndInsert, because each
// band's copy of a tool is looked up and set on its own.
constexpr BandTool kEditAndLaterTools[] = {
    {"mnuEdit", "miEditCut"},          {"mnuEdit", "miEditCopy"},          {"mnuEdit", "miEditPaste"},
    {"mnuEdit", "miEditClear"},        {"mnuEdit", "miSelectAll"},         {"mnuInsert", "miInsertText"},
    {"bndInsert", "miInsertText"},     {"mnuInsert", "miInsertGaiji"},     {"bndInsert", "miInsertGaiji"},
    {"mnuInsert", "miInsertBarcode"},  {"mnuInsert", "miInsertEanAssist"}, {"mnuInsert", "miInsertPicture"},
    {"mnuInsert", "miInsertQRCode"},   {"mnuInsert", "miInsertPDF417"},    {"mnuInsert", "miInsertLine"},
    {"mnuInsert", "miInsertBox"},      {"mnuInsert", "miInsertCircle"},    {"mnuInsert", "miInsertObject"},
    {"mnuFormat", "miStatusFront"},    {"mnuFormat", "miStatusBack"},      {"mnuFormat", "miStatusRolLeft"},
    {"mnuFormat", "miStatusRolRight"}, {"mnuFormat", "miStatAlignLeft"},   {"mnuFormat", "miStatAlignCenter"},
    {"mnuFormat", "miStatusAlignRight"}, {"bndStandard", "miZoom"},        {"bndFormText", "miBold"},
    {"bndFormText", "miItalic"},       {"bndFormText", "miUnderline"},     {"bndFormText", "miLRLeft"},
    {"bndFormText", "miLRRight"},      {"bndFormText", "miLRCenter"},      {"bndFormText", "miLRJustify"},
    {"bndFormText", "miUDUpper"},      {"bndFormText", "miUDLower"},       {"bndFormText", "miUDCenter"},
    {"bndFormText", "miFont"},         {"bndFormText", "miFontSize"},      {"mnuWindow", "miWCascade"},
    {"mnuWindow", "miWTile"},
};

constexpr BandTool kFileInfo[] = {{"mnuFile", "miFileInfo"}};
constexpr BandTool kUndoRedo[] = {{"mnuEdit", "miEditUndo"}, {"mnuEdit", "miEditRedo"}};

void SetTools(MainBar& bar, std::span<const BandTool> tools, bool enabled) {
  for (const BandTool& entry : tools) bar.tool(QLatin1String(entry.band), QLatin1String(entry.tool))->setEnabled(enabled);
}

}  // namespace

void SetMenuEnabled(MainBar& bar, int16_t enabled, const Document* doc) {
  // Any nonzero value enables, so -1 and 1 act alike.
  const bool on = enabled != 0;
  SetTools(bar, kFileTools, on);
  // A null document, or one whose sFileDateTime is empty, leaves the information tool disabled
  // even while the rest are enabled.
  const bool fileKnown = doc != nullptr && !doc->fileInfo().sFileDateTime.isEmpty();
  SetTools(bar, kFileInfo, on && fileKnown);
  // Enabling leaves Undo and Redo as they were.
  if (!on) SetTools(bar, kUndoRedo, false);
  SetTools(bar, kEditAndLaterTools, on);
}

void SetBandsProperty(MainBar& bar, int16_t value) {
  // Any nonzero value shows all five bands, as in SetMenuEnabled.
  for (const char* band : {"mnuMain", "bndInsert", "bndStatus", "bndStandard", "bndFormText"}) {
    bar.setBandVisible(QLatin1String(band), value != 0);
  }
}

}  // namespace qlt
