#include "editor/recovered_documents.h"

#include "render/document_file_host.h"
#include "core/document_folders.h"
#include "services/document_opening.h"
#include "services/document_saving.h"
#include "core/document.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/recovery_copies.h"
#include "content/recovery_question.h"
#include "core/recovery_offers.h"
#include "editor/editor_hosts.h"
#include "editor/bar_commands.h"
#include "editor/main_window.h"
#include "platform/message_box.h"

namespace qlt {

namespace {

// The copy read into a new window and made the document it was: its file, its title, its
// changes. Its window; null when it could not be read (the reason has been shown; the copy
// stays).
DocumentForm* OpenRecovered(MainWindow& main, const RecoveryCopy& copy) {
  if (main.freeDocumentNumber() < 0) {
    ShowMessage(0, kButtonsOk);
    return nullptr;
  }
  DocumentForm* window = main.NewDocument(false);
  if (window == nullptr) return nullptr;
  Document& doc = window->document();
  // Reading the copy is no opening of a document by the user: the folder the save box starts
  // in stays the one the document's own file or the user's last choice gives.
  const QString startFolder = copy.documentPath.isEmpty() ? DocumentSaveFolder(doc) : copy.documentPath;
  const int16_t result = OpenDocument(copy.copyPath, &doc, PictureDecoding::kWhenFirstDrawn);
  if (result != 0) {
    ReportOpenResult(result);
    return nullptr;
  }
  ShowOpenedDocument(main);
  doc.standForRecovered(copy.documentPath, copy.title);
  RememberDocumentFolder(startFolder);
  CurrentDocumentFileHost().setCaptionOf(doc, copy.title);
  return window;
}

// The copy read into the document's own window in place of what its file holds, standing for
// that file. False when it could not be read (the reason has been shown; the copy stays).
bool ReadRecoveredInPlace(MainWindow& main, Document& doc, const RecoveryCopy& copy) {
  // The window keeps the title its file was opened under, whichever program kept the copy.
  const QString title = doc.title();
  const int16_t result = OpenDocument(copy.copyPath, &doc, PictureDecoding::kWhenFirstDrawn);
  if (result != 0) {
    ReportOpenResult(result);
    return false;
  }
  doc.standForRecovered(copy.documentPath, title);
  CurrentDocumentFileHost().setCaptionOf(doc, title);
  ShowOpenedDocument(main);
  return true;
}

}  // namespace

void OfferCopiesOfOpenedDocument(MainWindow& main) {
  DocumentForm* window = CurrentDocumentForm(main);
  if (window == nullptr) return;
  Document& doc = window->document();
  for (const RecoveryCopy& copy : RecoveryCopiesOfFile(doc.path())) {
    const int16_t answer = AskAboutRecoveredDocument(copy);
    // Looked at again once answered: what is read is what was offered, this user's own copy,
    // left by no program still running.
    if (!RecoveryCopyUsable(copy) || RecoveryCopyInUse(copy)) continue;
    if (answer == kAnswerDiscard) {
      RemoveRecoveryCopy(copy);
      continue;
    }
    if (answer != kAnswerSave || !ReadRecoveredInPlace(main, doc, copy)) continue;
    // The window holds the copy now, asked about at the end like any document when its save
    // fails.
    RemoveRecoveryCopy(copy);
    ReportSaveResult(SaveDocument(doc, kSaveModeSave));
  }
}

void OfferRecoveredDocuments(MainWindow& main) {
  for (const RecoveryCopy& copy : RecoveryCopiesToOffer(RecoveryProgram::kEditor)) {
    const int16_t answer = AskAboutRecoveredDocument(copy);
    // Looked at again once answered: what is opened is what was offered, this user's own copy.
    if (!RecoveryCopyUsable(copy)) continue;
    if (answer == kAnswerDiscard) {
      RemoveRecoveryCopy(copy);
      continue;
    }
    DocumentForm* window = OpenRecovered(main, copy);
    if (window == nullptr) continue;
    RemoveRecoveryCopy(copy);
    if (answer == kAnswerSave) ReportSaveResult(SaveDocument(window->document(), kSaveModeSaveAs));
  }
}

}  // namespace qlt
