// The box shown at open when the print server does not answer says why in the interface's
// language: in Japanese, the print server's failure is told in Japanese too, with its name and
// what was asked (it was told in English inside the Japanese box); in English as before.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/document.h"
#include "core/document_load_checks.h"
#include "core/globals.h"
#include "core/page_info.h"
#include "platform/cups_print_system.h"
#include "platform/pdf_printer.h"
#include "platform/print_system.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

TEST(SilentPrintServerWords, TheBoxSaysWhyInTheInterfacesLanguage) {
  test::PrivateFolders folders;
  ResetGlobals();
  QTemporaryDir dir;
  // A print server named by a socket nothing listens on.
  const QString socket = dir.filePath(QStringLiteral("none.sock"));
  CupsPrintSystem cups(socket);
  PrintSystem* const before = SetPrintSystem(&cups);
  Document doc;
  PageInfo page = doc.pageInfo();
  page.sPriName = u"ZPL";
  doc.setPageInfo(page);
  struct Row {
    int16_t language;
    QString why;
  };
  const Row rows[] = {
      {0, QStringLiteral("プリントサーバー「%1」は動作していないか、接続できません（問い合わせ: プリンタの一覧）。").arg(socket)},
      {1, QStringLiteral("The print server \"%1\" is not running or cannot be reached (asked for its printers).").arg(socket)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.language);
    LangFlag = row.language;
    // The checks of a document just read, as the programs open it.
    const LoadFindings found = CheckReadDocument(doc, 6.0f, {});
    ASSERT_TRUE(found.silentPrintServer.has_value());
    EXPECT_EQ(*found.silentPrintServer, row.why);
    const QString box = SilentPrintServerText(QStringLiteral("ZPL"), QStringLiteral("2 x 1 in"), *found.silentPrintServer,
                                              row.language);
    if (row.language == 0) {
      // Nothing English is left but the names (the built-in printer's among them).
      QString words = box;
      words.remove(socket).remove(QStringLiteral("ZPL")).remove(QStringLiteral("2 x 1 in")).remove(PdfPrinter::name());
      EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")))) << box.toStdString();
    }
  }
  SetPrintSystem(before);
  ResetGlobals();
}

}  // namespace
}  // namespace qlt
