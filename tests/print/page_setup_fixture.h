#pragma once
// The page set-up dialog with scripted printers, a message recorder, private settings and a
// recorder of what OK asks of the editor's windows.

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "print/widgets/page_setup_dialog.h"
#include "print/page_setup_host.h"
#include "tests/support/fake_print_system.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"

namespace qlt::test {

// Records the calls of OK on the editor's windows, in order, as short texts, and the printers OK
// chose for new documents; new documents start with `newDocuments`.
class RecordingPageSetupHost : public PageSetupHost {
 public:
  RecordingPageSetupHost() : previous_(SetPageSetupHost(this)) {}
  ~RecordingPageSetupHost() override { SetPageSetupHost(previous_); }
  RecordingPageSetupHost(const RecordingPageSetupHost&) = delete;
  RecordingPageSetupHost& operator=(const RecordingPageSetupHost&) = delete;

  // The documents the editor's windows hold, and the one of the active window among them.
  std::vector<const Document*> windows;
  const Document* active = nullptr;
  // Those of the windows' documents that are open.
  std::vector<const Document*> open;
  std::vector<std::string> calls;
  PrinterSetup newDocuments;
  std::vector<PrinterSetup> chosen;

  PrinterSetup newDocumentPrinter() override { return newDocuments; }
  void newDocumentPrinterChosen(const PrinterSetup& printer) override { chosen.push_back(printer); }

  bool showsDocument(const Document& doc) override { return std::ranges::find(windows, &doc) != windows.end(); }
  bool hasOpenDocument() override {
    return std::ranges::any_of(windows, [this](const Document* doc) { return std::ranges::find(open, doc) != open.end(); });
  }
  const Document* activeDocument() override { return active; }
  void drawPageFrame(int32_t colour) override { calls.push_back(colour == kPageFrameErase ? "erase frame" : "draw frame"); }
  void clearCanvas() override { calls.push_back("clear"); }
  void setPicSize() override { calls.push_back("size"); }
  void redrawLayout() override { calls.push_back("redraw"); }
  void showOrientationMarker(int index) override { calls.push_back("marker " + std::to_string(index)); }
  void refillFontList() override { calls.push_back("fonts"); }

 private:
  PageSetupHost* previous_;
};

class PageSetupFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    InitMessages();
    InitDefaults();
    system_.add(QStringLiteral("Alpha"), {FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700, 500),
                                          FakePrintSystem::paper(QStringLiteral("Letter"), 1, 21590, 27940, 500),
                                          FakePrintSystem::paper(QStringLiteral("User Defined Size"), 256, 0, 0)});
    system_.add(QStringLiteral("Beta"), {FakePrintSystem::paper(QStringLiteral("A4"), 9, 21000, 29700),
                                         FakePrintSystem::paper(QStringLiteral("B5"), 13, 18200, 25700)})
        .port = QStringLiteral("ipp://beta");
    system_.add(QStringLiteral("Gamma"), {FakePrintSystem::paper(QStringLiteral("Roll"), 300, 5000, 3000),
                                          FakePrintSystem::paper(QStringLiteral("User Defined Size"), 256, 0, 0)});
    system_.add(QStringLiteral("Delta"), {FakePrintSystem::paper(QStringLiteral("Card"), 301, 9000, 5500),
                                          FakePrintSystem::paper(QStringLiteral("Tag"), 302, 4000, 2000)});
    system_.defaultName = QStringLiteral("Alpha");
  }
  void TearDown() override { ResetGlobals(); }

  const PageSetupControls& c() const { return dialog_.controls(); }

  // What a user's choice in a list does: the entry is selected, then its handler runs.
  static void Choose(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    emit list->activated(index);
  }

  // Types the text into the field, then leaves it for the next control.
  static void Enter(QLineEdit* field, const QString& text) {
    field->setText(text);
    Leave(field);
  }

  static void Leave(QLineEdit* field) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
  }

  // Presses the key of one character on the field; it is inserted unless filtered.
  static void Press(QLineEdit* field, QChar key) {
    const int code = key == QChar(8) ? int{Qt::Key_Backspace} : int{key.toUpper().unicode()};
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    QCoreApplication::sendEvent(field, &press);
  }

  PrivateFolders folders_;
  FakePrintSystem system_;
  RecordingMessageSink messages_;
  Document doc_;  // the document whose page the dialog sets up
  PageSetupDialog dialog_;
};

}  // namespace qlt::test
