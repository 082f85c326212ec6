// Shows the editor's own dialogs on the display it is given (an Xvfb server started by the
// screenshot test, at one scale), in Japanese and in English: the custom open box previewing a
// document, the save box, the options, the About box, the file information, a message box (the
// question at the end) and the standard open and save boxes; writes for each a PNG and a JSON
// list of its controls and texts (dialog_shot.h).
//
//   shell_dialogs_shot <output folder>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <memory>

#include "core/document.h"
#include "core/document_file_writer.h"
#include "services/document_saving.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/page_info.h"
#include "editor/program_icon.h"
#include "editor/shell_dialogs/about_dialog.h"
#include "editor/shell_dialogs/document_file_dialog.h"
#include "editor/shell_dialogs/file_info_dialog.h"
#include "editor/shell_dialogs/option_dialog.h"
#include "platform/file_dialogs.h"
#include "platform/widgets/file_dialog_boxes.h"
#include "platform/widgets/message_box_dialog.h"
#include "tests/support/dialog_shot.h"
#include "tests/support/document_fixtures.h"
#include "tests/support/fake_print_system.h"

namespace {

using namespace qlt;

// A label of 60 x 40 mm with a box and a circle, written to `path`.
bool WriteSample(const QString& path) {
  Document sample;
  PageInfo page = sample.pageInfo();
  page.sPriName = u"Label";
  page.iDPI = 300;
  page.iLaNum_P = 1;
  page.iLaNum_L = 1;
  page.lLabelSize_W = 3402;
  page.lLabelSize_H = 2268;
  sample.setPageInfo(page);
  PartsRec box = test::MakePart(PartKind::kBox, QStringLiteral("BOX"), 0, 150, 150, 3100, 1950);
  box.dLineWidth = 30;
  PartsRec circle = test::MakePart(PartKind::kCircle, QStringLiteral("CIRCLE"), 1, 600, 500, 1200, 1200);
  circle.dLineWidth = 30;
  test::PutParts(sample, {box, circle});
  sample.setComment(QStringLiteral("出荷ラベル"));
  sample.setPath(path);
  return SaveDocument(sample, kSaveModeSave) == std::optional<int16_t>(0);
}

bool ShootAll(const QString& folder, int16_t language) {
  test::StartShotState(language);
  // The document the save box saves.
  Document edited;
  edited.setTitle(QStringLiteral("form1"));
  edited.setComment(QStringLiteral("comment"));
  const QString documents = folder + QStringLiteral("/documents");
  if (!QDir().mkpath(documents) || !WriteSample(documents + QStringLiteral("/sample.qlt"))) return false;

  FileReadDialog read;
  read.path = documents;
  read.Load();
  read.List1->setCurrentRow(0);
  FileWriteDialog write(edited);
  write.path = documents;
  write.Load();
  OptionDialog options(QCoreApplication::applicationDirPath());
  AboutDialog about;
  FileInfoDialog info({QStringLiteral("01.289          "), 2560, QStringLiteral("2004/05/13 15:23:07")});
  // The question at the end, as ShowMessage asks it.
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(NumberedMessage(119, kButtonsOkCancel), nullptr);
  FileDialogRequest request;
  request.filter = kDocumentFileFilter.toString();
  request.fileName = documents + QStringLiteral("/form1.qlt");
  const std::unique_ptr<QFileDialog> standardOpen = MakeFileDialog(request, false, nullptr);
  const std::unique_ptr<QFileDialog> standardSave = MakeFileDialog(request, true, nullptr);
  return test::ShootWindow(read, folder, language) && test::ShootWindow(write, folder, language) &&
         test::ShootWindow(options, folder, language) && test::ShootWindow(about, folder, language) &&
         test::ShootWindow(info, folder, language) && test::ShootWindow(*box, folder, language, QStringLiteral("119")) &&
         test::ShootWindow(*standardOpen, folder, language) && test::ShootWindow(*standardSave, folder, language);
}

}  // namespace

int main(int argc, char** argv) {
  return qlt::test::ShotProgramMain(argc, argv, [](const QString& folder) {
    QApplication::setWindowIcon(qlt::ProgramIcon());
    qlt::test::FakePrintSystem printers;
    printers.add(QStringLiteral("Label")).dpi = 300;
    printers.defaultName = QStringLiteral("Label");
    for (const int16_t language : qlt::test::kShotLanguages) {
      if (!ShootAll(folder, language)) return false;
    }
    qlt::ResetGlobals();
    return true;
  });
}
