#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "core/globals.h"
#include "core/widgets/interface_language.h"
#include "core/widgets/up_down_buttons.h"
#include "print/widgets/dialog_geometry.h"
#include "print/widgets/print_data_grid.h"
#include "print/widgets/print_window_controls.h"

namespace qlt {

namespace {

// The window, in twips.
constexpr int kWindowWidth = 9090;
constexpr int kWindowHeight = 5700;

constexpr int kButtonHeight = 375;
constexpr int kLabelHeight = 255;

constexpr int kLargestCount = 99999;


QLabel* Bordered(QLabel* label) {
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

QAction* Tool(QWidget* band, const char* name) {
  auto* tool = new QAction(band);
  tool->setObjectName(QString::fromLatin1(name));
  band->addAction(tool);
  return tool;
}

QMenu* Band(QMenuBar* bar, const char* name, const char* toolName, QAction*& tool) {
  auto* band = new QMenu(bar);
  band->setObjectName(QString::fromLatin1(name));
  tool = bar->addMenu(band);
  tool->setObjectName(QString::fromLatin1(toolName));
  return band;
}

PrintMenuBar BuildMenuBar(QDialog* dialog) {
  PrintMenuBar m{};
  m.barPrint = new QMenuBar(dialog);
  m.barPrint->setObjectName(QStringLiteral("barPrint"));
  m.mnuFile = Band(m.barPrint, "mnuFile", "toolFile", m.toolFile);
  m.miFileOpen = Tool(m.mnuFile, "miFileOpen");
  m.miFilePageSetup = Tool(m.mnuFile, "miFilePageSetup");
  m.miFilePrintPreview = Tool(m.mnuFile, "miFilePrintPreview");
  m.miFilePrint = Tool(m.mnuFile, "miFilePrint");
  m.miFileExit = Tool(m.mnuFile, "miFileExit");
  m.mnuTools = Band(m.barPrint, "mnuTools", "toolTools", m.toolTools);
  m.miToolOption = Tool(m.mnuTools, "miToolOption");
  m.mnuHelp = Band(m.barPrint, "mnuHelp", "toolHelp", m.toolHelp);
  m.miHTopics = Tool(m.mnuHelp, "miHTopics");
  m.miHContents = Tool(m.mnuHelp, "miHContents");
  m.miHAbout = Tool(m.mnuHelp, "miHAbout");
  // The print commands wait for the window to load.
  for (QAction* tool : {m.miFilePageSetup, m.miFilePrintPreview, m.miFilePrint}) tool->setEnabled(false);
  return m;
}

}  // namespace

// A few controls are a little narrower, wider or lower than the window was drawn, so that no
// control's box runs under its neighbour's and every caption fits: the grid ends above the
// buttons below it, the start frame below the multi-line button, the start captions before
// their lists, the printer and paper captions before their values, the count options before
// the count box and the count box before its buttons; the control-code button takes its
// English caption.
PrintWindowControls BuildPrintWindowControls(QDialog* dialog, const PrintDataGrid& grid) {
  PrintWindowControls c{};
  dialog->setObjectName(QStringLiteral("frmPrint"));
  dialog->setWindowTitle(QStringLiteral("Print"));
  dialog->setFont(InterfaceFont(LangFlag));
  dialog->setFixedSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight));
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  // The grid and its buttons.
  PlaceTwips(grid.vaSpread(), 120, 60, 8835, 3585);
  PlaceTwips(grid.cmdUp(), 60, 3780, 1035, kButtonHeight);
  PlaceTwips(grid.cmdDown(), 60, 4200, 1035, kButtonHeight);
  PlaceTwips(grid.cmdDispChg(), 1320, 3780, 915, kButtonHeight);
  PlaceTwips(grid.cmdMulti(), 4440, 3660, 1155, kButtonHeight);
  PlaceTwips(grid.cmbCtrlIn(), 5700, 3660, 1215, kButtonHeight);
  PlaceTwips(grid.cmdUndo(), 6960, 3660, 1995, kButtonHeight);
  grid.cmdMulti()->setEnabled(false);
  grid.cmbCtrlIn()->setEnabled(false);

  c.cmdPage = Make<QPushButton>(dialog, "cmdPage", 60, 4620, 1275, kButtonHeight);
  c.cmdPage->setEnabled(false);
  c.cmdJob = Make<QPushButton>(dialog, "cmdJob", 1380, 4620, 1035, kButtonHeight);

  c.framStart = Make<QGroupBox>(dialog, "framStart", 2520, 4050, 2295, 945);
  c.lblStartY = Make<QLabel>(c.framStart, "lblStartY", 120, 300, 675, 195);
  c.cmbStartY = Make<QComboBox>(c.framStart, "cmbStartY", 870, 240, 1305, 300);
  c.lblStartX = Make<QLabel>(c.framStart, "lblStartX", 120, 660, 735, 195);
  c.cmbStartX = Make<QComboBox>(c.framStart, "cmbStartX", 870, 600, 1305, 300);

  c.framCount = Make<QGroupBox>(dialog, "framCount", 4860, 4080, 2835, 795);
  c.optPage[0] = Make<QRadioButton>(c.framCount, "optPage(0)", 180, 240, 1680, 195);
  c.optPage[1] = Make<QRadioButton>(c.framCount, "optPage(1)", 180, 480, 1680, 255);
  c.optPage[0]->setChecked(true);
  c.txtCount = Make<QLineEdit>(c.framCount, "txtCount", 1860, 360, 540, 270);
  c.txtCount->setAlignment(Qt::AlignRight);
  c.txtCount->setMaxLength(5);
  c.txtCount->setText(QStringLiteral("1"));
  c.udCount = Make<UpDownButtons>(c.framCount, "udCount", 2400, 360, 240, 270);
  c.udCount->setBuddy(c.txtCount);
  c.udCount->setRange(1, kLargestCount);
  c.udCount->setIncrement(1);

  c.cmdStart = Make<QPushButton>(dialog, "cmdStart", 7920, 4140, 1095, kButtonHeight);
  c.cmdStart->setEnabled(false);
  // Enter prints, wherever the key has no meaning of its own (the grid and the count box have).
  c.cmdStart->setDefault(true);
  c.cmdPreview = Make<QPushButton>(dialog, "cmdPreview", 7920, 4620, 1095, kButtonHeight);
  c.cmdPreview->setEnabled(false);
  c.cmdCancel = Make<QPushButton>(dialog, "cmdCancel", 7920, 5100, 1095, kButtonHeight);

  c.lblPrint = Make<QLabel>(dialog, "lblPrint", 120, 5070, 1965, kLabelHeight);
  c.lblPriName = Bordered(Make<QLabel>(dialog, "lblPriName", 2100, 5040, 2415, kLabelHeight));
  c.lblPaper = Make<QLabel>(dialog, "lblPaper", 120, 5370, 1965, kLabelHeight);
  c.lblPaperName = Bordered(Make<QLabel>(dialog, "lblPaperName", 2100, 5340, 2415, kLabelHeight));
  c.lblPaperName->setText(QStringLiteral("A4"));
  c.lblSend = Make<QLabel>(dialog, "lblSend", 5160, 5010, 1395, kLabelHeight);
  c.lblSendCnt = Bordered(Make<QLabel>(dialog, "lblSendCnt", 6720, 4980, 675, kLabelHeight));
  c.lblSendCnt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c.lblSendCnt->setText(QStringLiteral("0"));

  // Shown at the top of the grid's place, which it then shares, as many lines down as it needs.
  c.lblPaperSwap = Bordered(Make<QLabel>(dialog, "lblPaperSwap", 120, 60, 8835, kLabelHeight));
  c.lblPaperSwap->setWordWrap(true);
  c.lblPaperSwap->hide();

  c.prgBar = Make<QProgressBar>(dialog, "prgBar", 4560, 5280, 2025, 315);
  c.prgBar->setTextVisible(false);
  c.prgBar->hide();
  c.cmdStop = Make<QPushButton>(dialog, "cmdStop", 6600, 5280, 1275, 315);
  c.cmdStop->hide();

  c.menu = BuildMenuBar(dialog);
  return c;
}

}  // namespace qlt
