#include <gtest/gtest.h>

#include <QUrl>

#include "platform/cups_print_system.h"
#include "platform/installed_print_system.h"
#include "platform/paper_numbers.h"
#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "tests/support/private_folders.h"

namespace qlt {
namespace {

TEST(PrintSystem, DeviceAddressesLoseUserNameAndPassword) {
  const std::pair<const char*, const char*> cases[] = {
      {"ipp://user:secret@printhost:631/printers/qv", "ipp://printhost:631/printers/qv"},
      {"smb://DOMAIN;me:pw@server/share", "smb://server/share"},
      {"socket://10.0.0.5:9100", "socket://10.0.0.5:9100"},
      {"usb://Maker/QV-450?serial=A@1", "usb://Maker/QV-450?serial=A@1"},
      {"lpd://a@b@host/queue", "lpd://host/queue"},
      {"cups-pdf:/", "cups-pdf:/"},
      {"", ""},
  };
  for (const auto& [given, expected] : cases) {
    EXPECT_EQ(StripUriCredentials(QString::fromLatin1(given)), QString::fromLatin1(expected)) << given;
  }
}

TEST(PrintSystem, ThePdfPrinterIsDescribedFromItsSettings) {
  test::PrivateFolders folders;
  const PrinterCapabilities defaults = PdfPrinter::capabilities();
  EXPECT_EQ(defaults.dpi, 300);
  EXPECT_EQ(defaults.defaultPaper, 9);
  ASSERT_FALSE(defaults.papers.isEmpty());
  EXPECT_EQ(defaults.papers.back().number, kUserPaperNumber);
  bool hasA4 = false;
  for (const PaperDescription& paper : defaults.papers) {
    hasA4 = hasA4 || (paper.name == "A4" && paper.number == 9 && paper.width == 21000 && paper.length == 29700);
  }
  EXPECT_TRUE(hasA4);
  EXPECT_FALSE(PdfPrinter::state().offline);

  SettingsStore::write("PdfPrinter", "Resolution", "600");
  SettingsStore::write("PdfPrinter", "Folder", folders.root());
  EXPECT_EQ(PdfPrinter::capabilities().dpi, 600);
  EXPECT_EQ(PdfPrinter::state().port, QUrl::fromLocalFile(folders.root()).toString());
  SettingsStore::write("PdfPrinter", "Resolution", "lots");
  EXPECT_EQ(PdfPrinter::resolution(), 300);
}

TEST(PrintSystem, ThePdfPrinterIsAlwaysInstalled) {
  test::PrivateFolders folders;
  InstalledPrintSystem machine;
  const QStringList names = machine.printerNames();
  ASSERT_FALSE(names.isEmpty());
  EXPECT_EQ(names.back(), PdfPrinter::name());
  EXPECT_FALSE(machine.defaultPrinterName().isEmpty());
  EXPECT_EQ(machine.jobs(PdfPrinter::name()), QList<PrintJob>());
  EXPECT_EQ(machine.capabilities(PdfPrinter::name())->dpi, 300);
}

TEST(PrintSystem, AnUnreachableServerHasNoPrinters) {
  test::PrivateFolders folders;
  CupsPrintSystem cups(folders.root() + QStringLiteral("/no-such.sock"));
  EXPECT_TRUE(cups.printerNames().isEmpty());
  EXPECT_TRUE(cups.defaultPrinterName().isEmpty());
  EXPECT_FALSE(cups.printerState(QStringLiteral("any")).has_value());
  EXPECT_FALSE(cups.capabilities(QStringLiteral("any")).has_value());
  EXPECT_FALSE(cups.jobs(QStringLiteral("any")).has_value());
}

}  // namespace
}  // namespace qlt
