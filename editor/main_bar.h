#pragma once
// barMain: the menus, tool bars and pop-up menu of the main window, built from the fixed
// layout (bar_layout.h). There is one QAction per tool name, added to every band that holds
// the tool, so all appearances of a command share its enabled and checked state; the texts are
// the caption (menus) and the tooltip (tool bars) of that action.

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

class QAction;
class QComboBox;
class QFont;
class QMainWindow;
class QMenu;
class QWidget;

namespace qlt {

class MainBar : public QObject {
  Q_OBJECT

 public:
  // Builds every band: the menu bar and the four tool bars on the window, the drop-down menus
  // and the pop-up menu.
  explicit MainBar(QMainWindow* window);

  // The band's widget (QMenuBar, QMenu or QToolBar); null for a name the layout does not have.
  QWidget* band(const QString& name) const;
  // The tool as the band holds it; null when the band does not hold a tool of that name.
  QAction* tool(const QString& band, const QString& name) const;
  // The combo box of a combo tool (miZoom, miFont, miFontSize); null for any other name.
  QComboBox* combo(const QString& name) const;
  // The pop-up menu shown on the canvas.
  QMenu* popup() const;

  // Shows or hides a band as a whole.
  void setBandVisible(const QString& band, bool visible);
  bool bandVisible(const QString& band) const;

  // The font of the menu bar, the menus and the tool bars.
  void setBarFont(const QFont& font);

  // The checked state of a toggle or choice tool; false for a name without one.
  bool toolChecked(const QString& name) const;
  void setToolChecked(const QString& name, bool checked);

  // The combo box's edit text.
  QString comboText(const QString& name) const;
  void setComboText(const QString& name, const QString& text);

 signals:
  // A tool was clicked; its checked state is as it was before the click.
  void toolClick(const QString& name);
  // The text of a combo box changed: an entry was picked from its list, or a typed text was
  // finished (Enter or leaving the box).
  void comboChange(const QString& name, const QString& text);

 private:
  QAction* command(const QString& name, uint8_t flags);
  // comboChange; what was typed into the box is reported with it.
  void report(const QString& name, const QString& text);

  QHash<QString, QAction*> commands_;
  QHash<QString, QWidget*> bands_;
  QHash<QString, QComboBox*> combos_;
  QSet<QString> typed_;  // the combo boxes holding a typed text not yet reported
};

}  // namespace qlt
