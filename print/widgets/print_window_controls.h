#pragma once
// The controls of the print window, each under the name it carries as its objectName; arrays
// of controls carry their element in brackets ("optPage(1)"). The grid and the buttons beside
// it belong to the print-data grid, which makes them; the layout only places them.

#include <array>

class QAction;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qlt {

class PrintDataGrid;
class UpDownButtons;

// The menu bar barPrint. The band mnuMain is the bar's own row, whose tools open the bands
// mnuFile, mnuTools and mnuHelp; hiding the band hides the bar.
struct PrintMenuBar {
  QMenuBar* barPrint;
  QAction* toolFile;
  QAction* toolTools;
  QAction* toolHelp;
  QMenu* mnuFile;
  QAction* miFileOpen;
  QAction* miFilePageSetup;
  QAction* miFilePrintPreview;
  QAction* miFilePrint;
  QAction* miFileExit;
  QMenu* mnuTools;
  QAction* miToolOption;
  QMenu* mnuHelp;
  QAction* miHTopics;
  QAction* miHContents;
  QAction* miHAbout;
};

struct PrintWindowControls {
  QPushButton* cmdPage;
  QPushButton* cmdJob;

  // The start offsets.
  QGroupBox* framStart;
  QLabel* lblStartY;
  QComboBox* cmbStartY;
  QLabel* lblStartX;
  QComboBox* cmbStartX;

  // The count: (0) in pages, (1) in labels.
  QGroupBox* framCount;
  std::array<QRadioButton*, 2> optPage;
  QLineEdit* txtCount;
  UpDownButtons* udCount;

  QPushButton* cmdStart;
  QPushButton* cmdPreview;
  QPushButton* cmdCancel;

  QLabel* lblPrint;
  QLabel* lblPriName;
  QLabel* lblPaper;
  QLabel* lblPaperName;
  QLabel* lblSend;
  QLabel* lblSendCnt;
  // The paper a read took in place of the document's, named above the grid while it is in force.
  QLabel* lblPaperSwap;
  QProgressBar* prgBar;
  QPushButton* cmdStop;

  PrintMenuBar menu;
};

// Makes the window's controls in `dialog`, sizes the window and places the grid's controls;
// every state is the one before the window loads.
PrintWindowControls BuildPrintWindowControls(QDialog* dialog, const PrintDataGrid& grid);

}  // namespace qlt
