#pragma once
// Asking the user about documents that hold changes before they are closed or the program ends:
// Save, Don't save or Cancel for each, in the user's language.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>

namespace qlt {

class Document;

// The question about a document, naming it by its title, in `language` (0 Japanese, 1 English), and the
// words of its three buttons.
QString SaveChangesQuestion(const QString& title, int language);
QStringList SaveChangesButtons(int language);

// Asks about the document when it holds changes: Save saves it as Save does (Save As for a
// document never saved). True when the caller may go on (nothing to ask, saved, or Don't
// save); false when the user cancelled, the save failed or was cancelled, or nobody answered.
bool AskToSaveChanges(Document& doc);

// Brings the window of a document to the front; the editor's main window does.
using BringToFront = std::function<void(const Document& doc)>;

// AskToSaveChanges for every open document that holds changes, in turn, each brought to the
// front first (when `bringToFront` is given); false at the first that must stay.
bool AskToSaveAllChanges(std::span<Document* const> documents, const BringToFront& bringToFront);

}  // namespace qlt
