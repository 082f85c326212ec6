/*
 * Checks where the printer buttons of the page setup dialog send the desktop: a queue's page on
 * the local CUPS web interface at port 631, built from the printer name, or, for the PDF printer,
 * the folder it writes to. OpenedPages catches the URLs handed to QDesktopServices, so the test
 * can compare them without starting a browser.
 */
#include <QDesktopServices>
#include <QFileInfo>
#include <QPushButton>
#include <QUrl>

#include "platform/pdf_printer.h"
#include "platform/settings_store.h"
#include "print/printer_pages.h"
#include "tests/print/page_setup_fixture.h"
#include "tests/support/unwritable_folder.h"

namespace qlt {
namespace {

// Takes the pages the desktop is asked to open, so that no browser or file manager starts.
class OpenedPages : public QObject {
  Q_OBJECT

 public:
  // Routes http and file URLs to the slot named open, and the object must outlive the
  // registration.
  OpenedPages() {
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("file")}) {
      QDesktopServices::setUrlHandler(scheme, this, "open");
    }
  }
  // Unregisters both schemes so that later tests never call into a destroyed object.
  ~OpenedPages() override {
    for (const QString& scheme : {QStringLiteral("http"), QStringLiteral("file")}) {
      QDesktopServices::unsetUrlHandler(scheme);
    }
  }

  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

TEST(PrinterPagesTest, QueuePageWithTheNameEncoded) {
  EXPECT_EQ(PrinterPageUrl(QStringLiteral("Label_Printer")).toString(),
            QStringLiteral("http://localhost:631/printers/Label_Printer"));
  // Space, slash, question mark, hash and a non-ASCII letter are all percent-encoded inside one
  // path segment (é as its UTF-8 bytes %C3%A9), so none of them starts a query or fragment.
  const QUrl odd = PrinterPageUrl(QStringLiteral("a b/c?d#é"));
  EXPECT_EQ(odd.toEncoded(), QByteArray("http://localhost:631/printers/a%20b%2Fc%3Fd%23%C3%A9"));
  EXPECT_EQ(odd.host(), QStringLiteral("localhost"));
  EXPECT_EQ(odd.fragment(), QString());
}

using PrinterPagesDialogTest = test::PageSetupFixture;

TEST_F(PrinterPagesDialogTest, PropertiesAndQueueOpenThePrintersPage) {
  system_.add(PdfPrinter::name(), {});
  const QString labels = folders_.root() + QStringLiteral("/Documents/labels");
  SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), labels);
  OpenedPages opened;
  InitPageInfo(doc_, QStringLiteral("Beta"), 9);
  dialog_.Load(doc_);
  // The properties and job buttons both open the chosen queue's page; with the PDF printer chosen,
  // properties opens its folder as a file URL instead.
  c().cmdProperty->click();
  c().cmdJob->click();
  Choose(c().cmbPrinter, PdfPrinter::name());
  c().cmdProperty->click();
  ASSERT_EQ(opened.urls.size(), 3);
  EXPECT_EQ(opened.urls[0], QUrl(QStringLiteral("http://localhost:631/printers/Beta")));
  EXPECT_EQ(opened.urls[1], opened.urls[0]);
  EXPECT_EQ(opened.urls[2], QUrl::fromLocalFile(labels));
  EXPECT_TRUE(QFileInfo(labels).isDir()) << "the PDF printer's folder is made to be shown";
  EXPECT_TRUE(messages_.shown.empty());

  // A folder that cannot be made is told, naming it and the cause.
  ASSERT_FALSE(test::UnwritableFolder().isEmpty()) << "this machine has no folder that refuses new files";
  const QString locked = test::UnwritableFolder() + QStringLiteral("/labels");
  SettingsStore::write(QStringLiteral("PdfPrinter"), QStringLiteral("Folder"), locked);
  // With LangFlag set to 1, the error is expected in the English wording compared below.
  LangFlag = 1;
  c().cmdProperty->click();
  // No URL is handed out when the folder cannot be made.
  EXPECT_EQ(opened.urls.size(), 3);
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, QStringLiteral("Cannot open the folder %1: permission denied").arg(locked));
}

}  // namespace
}  // namespace qlt

#include "printer_pages_test.moc"
