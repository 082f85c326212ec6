/*
 * Marks a parts copy by rebuilding the desktop clipboard's data with one private format added,
 * holding this process's id, and offers a clipboard picture only while that format is absent.
 */
#include "editor/commands/system_clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace qlt {

void MarkPartsCopy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // A new QMimeData, which setMimeData takes ownership of; the held formats, image and text are
  // copied into it first.
  auto* marked = new QMimeData;
  if (const QMimeData* held = clipboard->mimeData()) {
    for (const QString& format : held->formats()) marked->setData(format, held->data(format));
    if (held->hasImage()) marked->setImageData(held->imageData());
    if (held->hasText()) marked->setText(held->text());
  }
  marked->setData(QString::fromLatin1(kPartsCopyMimeType), QByteArray::number(QCoreApplication::applicationPid()));
  clipboard->setMimeData(marked);
}

bool ClipboardHoldsPictureToPaste() {
  const QMimeData* held = QGuiApplication::clipboard()->mimeData();
  return held != nullptr && held->hasImage() && !held->hasFormat(QString::fromLatin1(kPartsCopyMimeType));
}

QImage ClipboardPictureToPaste() {
  if (!ClipboardHoldsPictureToPaste()) return {};
  return qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
}

}  // namespace qlt
