/*
 * Switches the process between Qt's own English texts and its installed Japanese translation by
 * installing or removing one translator, kept in a function-local static whose presence records
 * which texts are in use.
 */
#include "platform/toolkit_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace qlt {

namespace {

std::unique_ptr<QTranslator>& JapaneseTexts() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

void UseToolkitTexts(bool japanese) {
  std::unique_ptr<QTranslator>& installed = JapaneseTexts();
  if (japanese == (installed != nullptr)) return;
  if (!japanese) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    return;
  }
  auto translator = std::make_unique<QTranslator>();
  // A failed load installs nothing, so the English texts stay and a later call tries again.
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
}

}  // namespace qlt
