// A program for the link-chain test: opens a document through one entry of the editor and prints
// how many characters the linked text of its last part held once open, how far its resident
// memory rose above where it stood before and how many files the PDF printer wrote, "held
// <characters> growth <bytes> pdfs <files>", then a line "box: <text>" for each message shown.
//
//   link_chain_probe openbox <document>   the open box's preview of the document, as a click
//                                         on its entry draws it
//   link_chain_probe editor <document>    the editor started on the document (its canvas
//                                         drawn), the preview window of it, and one label
//                                         printed from the print window to the PDF printer
//
// Exits 0 when the entry did all of that, 1 when it did not, 2 on wrong arguments.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include "core/globals.h"
#include "core/parts_list.h"
#include "core/messages.h"
#include "editor/document_form.h"
#include "editor/main_bar.h"
#include "editor/shell_dialogs/document_file_dialog.h"
#include "platform/resources.h"
#include "platform/settings_store.h"
#include "print/widgets/preview_window.h"
#include "print/widgets/print_window.h"
#include "print/widgets/print_window_controls.h"
#include "tests/editor/opened_editor.h"
#include "tests/editor/recording_runner.h"
#include "tests/support/private_folders.h"
#include "tests/support/recording_message_sink.h"
#include "tests/support/resident_growth.h"
#include "tests/support/test_services.h"
#include "tests/support/wait_until.h"

namespace {

using namespace qlt;

// The characters of the linked text of the document's last part.
qsizetype LastLinkedText(const Document& doc) { return doc.part(CountParts(doc.partList()) - 1).sLinkText.size(); }

// The entry of the document clicked in the open box shown on its folder: whether a preview was
// drawn of it. `held` takes what the last part's linked text held.
bool PreviewInOpenBox(const QString& path, qsizetype& held) {
  FileReadDialog box;
  box.Load();
  box.selectFolder(QFileInfo(path).absolutePath());
  box.show();
  const QList<QListWidgetItem*> found = box.List1->findItems(QFileInfo(path).fileName(), Qt::MatchExactly);
  if (found.size() != 1) return false;
  box.List1->setCurrentItem(found.first());
  emit box.List1->itemClicked(found.first());
  held = LastLinkedText(box.preview());
  return box.previewPercent() > 0 && !box.Picture1->pixmap().isNull();
}

// The editor started on the document, its preview window shown and one label printed. `shown`
// takes the messages shown meanwhile.
bool OpenPreviewAndPrintInEditor(const QString& path, qsizetype& held, std::vector<MessageRequest>& shown) {
  test::OpenedEditor editor;
  if (!editor.open(path) || editor.main.currentDocument() == nullptr) return false;
  // The editor shows its own message boxes once started: these are recorded instead.
  test::RecordingMessageSink messages;
  QCoreApplication::processEvents();
  Document& doc = editor.main.currentDocument()->document();
  held = LastLinkedText(doc);
  {
    PreviewWindow preview(doc);
    preview.show();
    QCoreApplication::processEvents();
  }
  bool printed = false;
  test::RecordingRunner runner;
  runner.script = [&printed](QDialog& dialog) {
    auto* window = dynamic_cast<PrintWindow*>(&dialog);
    if (window == nullptr) return;
    window->controls().txtCount->setText(QStringLiteral("1"));
    window->startClicked();
    printed = test::WaitUntil([window] {
      QCoreApplication::processEvents();
      return !window->printing();
    });
    window->cancelClicked();
  };
  editor.main.bar().tool(QStringLiteral("mnuFile"), QStringLiteral("miFilePrint"))->trigger();
  shown = messages.shown;
  return printed && runner.shown == QStringList{QStringLiteral("frmPrint")};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: link_chain_probe openbox|editor <document>\n");
    return 2;
  }
  const QByteArray entry(argv[1]);
  if (entry != "openbox" && entry != "editor") return 2;
  UseShippedFontConfig();
  QApplication app(argc, argv);
  test::InstallTestServices();
  test::UsePrivateRuntimeFolder();
  test::PrivateFolders settings;
  QTemporaryDir pdf;
  if (!SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), pdf.path())) return 1;
  ResetGlobals();
  InitMessages();
  test::RecordingMessageSink messages;
  const QString path = QString::fromLocal8Bit(argv[2]);

  const test::ResidentGrowth growth;
  qsizetype held = 0;
  const bool done =
      entry == "openbox" ? PreviewInOpenBox(path, held) : OpenPreviewAndPrintInEditor(path, held, messages.shown);
  std::printf("held %lld growth %lld pdfs %lld\n", static_cast<long long>(held),
              static_cast<long long>(growth.growth()), static_cast<long long>(QDir(pdf.path()).entryList(QDir::Files).size()));
  for (const MessageRequest& shown : messages.shown) std::printf("box: %s\n", qPrintable(shown.text));
  return done && growth.resetWorked() ? 0 : 1;
}
