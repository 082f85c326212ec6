/*
 * Builds the main window's menu bar, drop-down menus, pop-up menu and tool bars from the fixed
 * layout, then routes what the user does to two signals. The constructor works in two passes. It
 * creates every menu first, then fills each band, so an entry that opens a menu always finds that
 * menu. command makes one QAction per tool name and hands back the same action when another band
 * lists that name, which keeps all copies of a tool in step. After the bands are filled, the
 * constructor adds keyboard shortcuts and the enabled couplings between tools. Clicks go out as
 * toolClick, and combo box texts go out as comboChange through report.
 */
#include "editor/main_bar.h"

#include <QComboBox>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

#include "editor/bar_layout.h"
#include "editor/tool_icons.h"

namespace qlt {

namespace {

// A combo box on a tool bar; the box follows the enabled state and the tooltip of its tool.
class ComboAction : public QWidgetAction {
 public:
  // The box gets no parent; setDefaultWidget gives it to the action, and the tool bar shows it.
  ComboAction(const QString& name, QObject* parent) : QWidgetAction(parent), box_(new QComboBox) {
    box_->setObjectName(name);
    box_->setEditable(true);
    box_->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is taken as typed: a zoom of 40 or a size of 7 is not completed to the 400%
    // or 72 of the list.
    box_->setCompleter(nullptr);
    box_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The font name box is sized for 14 characters; the zoom and size boxes are sized for 5.
    box_->setMinimumContentsLength(name == u"miFont" ? 14 : 5);
    setDefaultWidget(box_);
  }
  QComboBox* box() const { return box_; }

 protected:
  bool event(QEvent* event) override {
    // ActionChanged comes whenever the action's text, tooltip or state is set, so the box always
    // carries the tooltip the language code last set.
    if (event->type() == QEvent::ActionChanged) box_->setToolTip(toolTip());
    return QWidgetAction::event(event);
  }

 private:
  QComboBox* box_;
};

}  // namespace

MainBar::MainBar(QMainWindow* window) : QObject(window) {
  QMenuBar* menuBar = window->menuBar();
  menuBar->setObjectName(QStringLiteral("mnuMain"));
  bands_.insert(QStringLiteral("mnuMain"), menuBar);
  // The drop-downs first, so that the menu bar and miFileLink find the menus they open.
  for (const BandLayout& layout : BarLayout()) {
    // Only these two kinds become QMenu objects here; the menu bar is already registered under
    // mnuMain.
    if (layout.kind != BandKind::kDropDown && layout.kind != BandKind::kPopup) continue;
    auto* menu = new QMenu(window);
    menu->setObjectName(QLatin1String(layout.name));
    bands_.insert(menu->objectName(), menu);
  }
  for (const BandLayout& layout : BarLayout()) {
    const QString bandName = QLatin1String(layout.name);
    // For menu bands this is the menu made above; for tool bars the lookup misses, and the new
    // tool bar replaces the empty result.
    QWidget* bar = bands_.value(bandName);
    if (layout.kind == BandKind::kToolbar) {
      auto* toolBar = new QToolBar(window);
      toolBar->setObjectName(bandName);
      toolBar->setFloatable(false);
      toolBar->setIconSize(QSize(16, 16));
      // Two rows: file and text tools above, new parts and arrangement below.
      if (bandName == u"bndInsert") window->addToolBarBreak();
      window->addToolBar(toolBar);
      bands_.insert(bandName, toolBar);
      bar = toolBar;
    }
    bool first = true;
    for (const ToolAppearance& tool : layout.tools) {
      const QString name = QLatin1String(tool.name);
      // A separator flag on a band's first tool is ignored, so no band starts with a separator.
      if ((tool.flags & kToolSeparator) != 0 && !first) {
        if (auto* menu = qobject_cast<QMenu*>(bar)) menu->addSeparator();
        if (auto* toolBar = qobject_cast<QToolBar*>(bar)) toolBar->addSeparator();
      }
      first = false;
      if (tool.opens != nullptr) {
        auto* opened = qobject_cast<QMenu*>(bands_.value(QLatin1String(tool.opens)));
        // The entry is the opened menu's own action, registered under the tool's name; a later
        // command with that name returns it instead of making another.
        QAction* entry = opened->menuAction();
        entry->setObjectName(name);
        commands_.insert(name, entry);
        bar->addAction(entry);
      } else {
        bar->addAction(command(name, tool.flags));
      }
      // Both branches have registered the name by now, so this lookup finds the action.
      if (tool.fixedText()) commands_.value(name)->setText(tool.text(0));
    }
  }
  // Collects every key the layout gives, so that the platform's standard bindings added below
  // never take one of them from its tool.
  QList<QKeySequence> givenKeys;
  for (const ToolKey& key : ToolKeys()) {
    const QList<QKeySequence> keys = QKeySequence::listFromString(QLatin1String(key.key));
    givenKeys << keys;
    commands_.value(QLatin1String(key.tool))->setShortcuts(keys);
  }
  for (const StandardToolKey& standard : StandardToolKeys()) {
    QAction* action = commands_.value(QLatin1String(standard.tool));
    QList<QKeySequence> keys = action->shortcuts();
    // Standard bindings go after the layout's keys, so a layout key stays the primary one shown in
    // menus.
    for (const QKeySequence& key : QKeySequence::keyBindings(standard.key)) {
      if (!givenKeys.contains(key) && !keys.contains(key)) keys << key;
    }
    action->setShortcuts(keys);
  }
  for (const EnabledCoupling& coupling : EnabledCouplings()) {
    QAction* follower = commands_.value(QLatin1String(coupling.follower));
    // The follower copies each later change of the leader's enabled state; its state before the
    // first change is not synchronised here.
    connect(commands_.value(QLatin1String(coupling.leader)), &QAction::enabledChanged, follower,
            &QAction::setEnabled);
  }
}

QAction* MainBar::command(const QString& name, uint8_t flags) {
  if (QAction* existing = commands_.value(name)) return existing;
  QAction* action = nullptr;
  if ((flags & kToolCombo) != 0) {
    auto* comboAction = new ComboAction(name, this);
    QComboBox* box = comboAction->box();
    combos_.insert(name, box);
    // A text the user typed is reported once, when its editing ends, unless picking it from the
    // list (or Enter on a text the list holds) reported it already.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, name] { typed_.insert(name); });
    connect(box, &QComboBox::activated, this, [this, name, box] { report(name, box->currentText()); });
    connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, name, box] {
      // report clears the mark, so a text already reported through activated is not sent a second
      // time when editing ends.
      if (typed_.contains(name)) report(name, box->currentText());
    });
    action = comboAction;
  } else {
    action = new QAction(this);
    action->setIcon(ToolIcon(name));
    action->setCheckable((flags & kToolCheckable) != 0);
    // The commands decide what a click does to the checked state, so the click leaves it alone.
    connect(action, &QAction::triggered, this, [this, action, name](bool checked) {
      // triggered comes after Qt has toggled the check, so setting it back to !checked restores
      // the state from before the click, which the commands then change.
      if (action->isCheckable()) action->setChecked(!checked);
      emit toolClick(name);
    });
  }
  action->setObjectName(name);
  action->setVisible((flags & kToolHidden) == 0);
  commands_.insert(name, action);
  return action;
}

QWidget* MainBar::band(const QString& name) const { return bands_.value(name); }

QAction* MainBar::tool(const QString& band, const QString& name) const {
  const QWidget* bar = bands_.value(band);
  QAction* action = commands_.value(name);
  // An action of that name that sits only in other bands gives null here.
  return bar != nullptr && action != nullptr && bar->actions().contains(action) ? action : nullptr;
}

QComboBox* MainBar::combo(const QString& name) const { return combos_.value(name); }

bool MainBar::toolChecked(const QString& name) const {
  const QAction* action = commands_.value(name);
  return action != nullptr && action->isChecked();
}

void MainBar::setToolChecked(const QString& name, bool checked) {
  if (QAction* action = commands_.value(name)) action->setChecked(checked);
}

QMenu* MainBar::popup() const { return qobject_cast<QMenu*>(bands_.value(QStringLiteral("PopupRight"))); }

void MainBar::setBandVisible(const QString& band, bool visible) {
  if (QWidget* bar = bands_.value(band)) bar->setVisible(visible);
}

bool MainBar::bandVisible(const QString& band) const {
  const QWidget* bar = bands_.value(band);
  // isHidden reflects an explicit hide, so a band counts as visible even before the main window is
  // shown.
  return bar != nullptr && !bar->isHidden();
}

void MainBar::setBarFont(const QFont& font) {
  for (QWidget* bar : std::as_const(bands_)) bar->setFont(font);
  for (QComboBox* box : std::as_const(combos_)) box->setFont(font);
}

QString MainBar::comboText(const QString& name) const {
  const QComboBox* box = combos_.value(name);
  return box != nullptr ? box->currentText() : QString();
}

void MainBar::setComboText(const QString& name, const QString& text) {
  QComboBox* box = combos_.value(name);
  if (box == nullptr) return;
  // Text set by the program is not marked as typed, so a later editingFinished does not report it.
  typed_.remove(name);
  box->setEditText(text);
}

void MainBar::report(const QString& name, const QString& text) {
  typed_.remove(name);
  emit comboChange(name, text);
}

}  // namespace qlt
