#include "core/help_pages.h"

#include "core/globals.h"
#include "platform/help_viewer.h"

namespace qlt {

namespace {

// The windows by their names; where one name serves several faces, the window names its face
// by a key of its own ("dlgText.dotFont"). Panels inside a window come before it, so that F1
// in the numbering panel of a dialog opens the numbering page, not the dialog's.
constexpr HelpTopic kTopics[] = {
    // The editor.
    {u"frmMain", u"main_window.html"},
    {u"frmDocument", u"document_window.html"},
    {u"dlgInput", u"document_window.html#pasted-names"},
    {u"frmOption", u"options.html"},
    {u"frmAbout", u"options.html#about"},
    {u"dlgFileVer", u"files.html#file-information"},
    {u"dlgRead", u"files.html#open-box"},
    {u"dlgWrite", u"files.html#save-box"},
    // The part dialogs and their panels.
    {u"framNumbering", u"numbering.html"},
    {u"framLink", u"links.html"},
    {u"framDateFrmat", u"dates.html"},
    {u"dlgText", u"text_dialog.html"},
    {u"dlgText.dotFont", u"dot_font.html"},
    {u"dlgText.assist", u"ean128_assist.html"},
    {u"dlgBarcode", u"barcode_dialog.html"},
    {u"frmBarFont", u"barcode_dialog.html#details"},
    {u"dlgRSSHelp", u"barcode_dialog.html#composite"},
    {u"dlgQrcode", u"code2d_dialog.html"},
    {u"dlgLine", u"line_dialog.html"},
    {u"dlgDraw", u"box_circle_dialog.html"},
    {u"dlgImage", u"image_dialog.html"},
    {u"dlgScanSource", u"image_dialog.html#scanner"},
    {u"frmMultiLine", u"multi_line.html"},
    {u"dlgCtrl", u"control_codes.html"},
    // Printing.
    {u"framFunction", u"page_setup.html#printer-model"},
    {u"frmPage", u"page_setup.html"},
    {u"frmPrint", u"print_window.html"},
    {u"frmPreview", u"preview.html"},
    // QuilletLight: its main window is the print window with a menu bar.
    {u"frmPrint.light", u"light.html"},
    {u"dlgDevice", u"page_setup.html#printer-model"},
    {u"dlgQ450Setting", u"page_setup.html#printer-model"},
};

}  // namespace

std::span<const HelpTopic> HelpTopics() { return kTopics; }

QString HelpPageFor(QStringView key) {
  if (key.isEmpty()) return {};
  for (const HelpTopic& topic : kTopics) {
    if (topic.key == key) return topic.page.toString();
  }
  return {};
}

QString MessageHelpPage(int number) {
  return number < 0 ? QStringLiteral("messages.html#other") : QStringLiteral("messages.html#m%1").arg(number);
}

bool ShowHelpPage(QStringView place, const std::function<void(const QString& path)>& tellMissing) {
  const qsizetype hash = place.indexOf(u'#');
  const QStringView page = hash < 0 ? place : place.first(hash);
  const QString anchor = hash < 0 ? QString() : place.sliced(hash + 1).toString();
  const QString path = HelpFilePath(LangFlag, page);
  // The file is named, so that a manual left out of an installation can be found; it is told
  // too when the desktop has no program for web pages (later, when the desktop says so).
  const auto tell = [path, tellMissing] { tellMissing(path); };
  if (CallHtmlHelp(path, anchor, tell)) return true;
  tell();
  return false;
}

}  // namespace qlt
