#pragma once
// A document file read as every program opens it, the open box's preview included: the read
// (core/document_read.h) with barcode data lengths counted after their escapes resolve, then
// the one routine that makes a document read ready to show and print. What a program shows
// around it (captions, menus, status bar, canvas, busy pointer, messages) is its own, after the
// document is ready.

#include <QString>
#include <cstdint>
#include <memory>

#include "core/document_load_checks.h"
#include "core/document_read.h"

namespace qlt {

class Document;

// The context every program reads documents with: the lengths of barcode data counted after
// their escape notation is resolved.
ReadContext ProgramReadContext();

// What follows a read in every program: the document model's checks and steps
// (CheckReadDocument), then the linked data recomputed, the data texts of the parts brought up
// to date and the pictures of the image parts decoded and sized (or left for their first
// drawing, as `options` says). What the checks found is the answer, for the program to tell.
LoadFindings PrepareReadDocument(Document& doc, float version, const LoadOptions& options);

struct OpenedDocument {
  std::unique_ptr<Document> document;  // null when the file could not be read
  int16_t error = 0;                   // as ReadDocument's
  LoadFindings findings;               // what the checks found, for a document read
  QString refusal;                     // as ReadDocument's: why a document read whole was refused
};

// ReadDocument with ProgramReadContext, then PrepareReadDocument.
OpenedDocument OpenDocumentFile(const QString& path, const LoadOptions& options = {});

}  // namespace qlt
