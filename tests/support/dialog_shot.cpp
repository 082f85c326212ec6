/*
 * Takes screenshots of dialogs and menus for layout checks, and writes beside each PNG a JSON
 * report of where the named controls lie, whether their captions fit, and every text each visible
 * widget shows. A shot program's main goes through ShotProgramMain, which makes the application,
 * installs the test services and private folders, and hands an output folder to the caller's
 * function. That function sets the language with StartShotState or UseShotLanguage and calls
 * ShootWindow or ShootMenu. These show the window, wait until its picture on screen settles, grab
 * it, and write both files under a stem built from folder, object name, language, scale and state.
 */
#include "tests/support/dialog_shot.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "core/messages.h"
#include "core/startup_defaults.h"
#include "core/widgets/interface_language.h"
#include "platform/resources.h"
#include "symbology/bar_type_names.h"
#include "symbology/escapes/ctrl_code_table.h"
#include "symbology/qr/qr_capacity.h"
#include "tests/support/private_folders.h"
#include "tests/support/test_services.h"
#include "tests/support/wait_until.h"

namespace qlt::test {
namespace {

// Room a push button's frame takes on either side of its text.
constexpr int kShotButtonPadding = 8;

// Whether a control's caption is drawn whole within it.
bool CaptionFits(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) {
    if (label->text().isEmpty()) return true;
    const QRect room = label->contentsRect();
    // A single line of label text must fit the width of the contents rectangle; wrapped or
    // multi-line text is measured with the label's own alignment and wrap flags.
    if (label->wordWrap() || label->text().contains(u'\n')) {
      // Text on several lines: the lines it takes, wrapped as the label wraps them, fit.
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
      return needed.width() <= room.width() && needed.height() <= room.height();
    }
    return label->fontMetrics().horizontalAdvance(label->text()) <= room.width();
  }
  // QPushButton is tested before QAbstractButton, from which it derives; check boxes and radio
  // buttons fall through to the size-hint test below.
  if (const auto* button = qobject_cast<const QPushButton*>(control)) {
    // Push buttons ask for a minimum width whatever their text: measure the text itself.
    return button->fontMetrics().horizontalAdvance(button->text()) + kShotButtonPadding <= button->width();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
    return button->sizeHint().width() <= button->width();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
    // 16 units are allowed for the frame around a group box's title.
    return frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width();
  }
  // Any other widget counts as fitting.
  return true;
}

// A caption as drawn: without the "&" of an access key, rich text as its plain words.
QString Shown(QString text) {
  if (Qt::mightBeRichText(text)) {
    QTextDocument document;
    document.setHtml(text);
    text = document.toPlainText();
  }
  // A doubled "&&" stands for a literal ampersand, so it is parked as \x01 while single ampersands
  // are removed: "Save && &Quit" becomes "Save & Quit".
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  text.replace(u'\x01', u'&');
  return text;
}

// The texts a widget shows the user, its captions and its lists alike; what a user types into a
// box is the user's and is left out.
QStringList WidgetTexts(const QWidget* widget) {
  QStringList texts;
  if (widget->isWindow()) texts << widget->windowTitle();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) texts << frame->title();
  if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  }
  if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    // The current text is added as well as the items, and may repeat one of them.
    texts << box->currentText();
  }
  if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  }
  if (const auto* header = qobject_cast<const QHeaderView*>(widget); header != nullptr && header->model() != nullptr) {
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i)) continue;
      texts << header->model()->headerData(i, header->orientation()).toString();
    }
  }
  // The menus' entries, and the tooltips the tool bars show over their buttons.
  if (qobject_cast<const QMenu*>(widget) != nullptr || qobject_cast<const QMenuBar*>(widget) != nullptr ||
      qobject_cast<const QToolBar*>(widget) != nullptr) {
    for (const QAction* action : widget->actions()) {
      if (!action->isVisible() || action->isSeparator()) continue;
      texts << action->text();
      if (!action->toolTip().isEmpty()) texts << action->toolTip();
    }
  }
  if (const auto* status = qobject_cast<const QStatusBar*>(widget)) texts << status->currentMessage();
  texts << widget->toolTip();
  QStringList shown;
  for (const QString& text : std::as_const(texts)) {
    // Blank texts are dropped; duplicates are kept.
    if (!text.trimmed().isEmpty()) shown << Shown(text);
  }
  return shown;
}

// The nearest name: the widget's own, or that of the named widget it lies in.
QString OwnerName(const QWidget* widget, const QWidget& window) {
  // Names beginning with "qt_" are Qt's own and are skipped. The walk stops at the window, whose
  // name is the fallback.
  for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
    if (!at->objectName().isEmpty() && !at->objectName().startsWith(QStringLiteral("qt_"))) return at->objectName();
    if (at == &window) break;
  }
  return window.objectName();
}

// Whether the widget lies inside a scrolled view, where it may reach beyond what is seen.
bool Scrolled(const QWidget* widget, const QWidget& window) {
  for (const QWidget* at = widget->parentWidget(); at != nullptr && at != &window; at = at->parentWidget()) {
    // A widget counts as scrolled when one of its ancestors below the window is the viewport of a
    // scroll area.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(at->parentWidget()); area != nullptr && at == area->viewport()) {
      return true;
    }
  }
  return false;
}

// A rectangle of the window's device-independent pixels in the screenshot's pixels.
QJsonObject Pixels(const QRect& rect, double scale) {
  // Edges are scaled and rounded instead of the size, so neighbouring rectangles stay edge to
  // edge. Left 1 and width 1 at scale 1.5 give x 2 and right 3, so width 1, where a rounded width
  // would have been 2.
  const int left = static_cast<int>(std::lround(rect.left() * scale));
  const int top = static_cast<int>(std::lround(rect.top() * scale));
  const int right = static_cast<int>(std::lround((rect.left() + rect.width()) * scale));
  const int bottom = static_cast<int>(std::lround((rect.top() + rect.height()) * scale));
  return {{QStringLiteral("x"), left},
          {QStringLiteral("y"), top},
          {QStringLiteral("width"), right - left},
          {QStringLiteral("height"), bottom - top}};
}

// The named child widgets of the window (Qt's own inner widgets left out).
QJsonArray DescribeControls(const QWidget& window, double scale) {
  QJsonArray controls;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() || control->objectName().startsWith(QStringLiteral("qt_"))) continue;
    const QWidget* parent = control->parentWidget();
    QJsonObject entry = Pixels(QRect(control->mapTo(&window, QPoint(0, 0)), control->size()), scale);
    entry[QStringLiteral("name")] = control->objectName();
    // Empty when the control sits directly on the window.
    entry[QStringLiteral("parent")] = parent == &window ? QString() : parent->objectName();
    entry[QStringLiteral("visible")] = control->isVisible();
    entry[QStringLiteral("fits")] = CaptionFits(control);
    const auto* label = qobject_cast<const QLabel*>(control);
    const auto* status = qobject_cast<const QStatusBar*>(control);
    // Blank means there is nothing to show: an empty label without a frame, or a status bar
    // without a message.
    entry[QStringLiteral("blank")] = (label != nullptr && label->text().isEmpty() && label->frameShape() == QFrame::NoFrame) ||
                                     (status != nullptr && status->currentMessage().isEmpty());
    entry[QStringLiteral("hint")] = control->sizeHint().width();
    controls.append(entry);
  }
  return controls;
}

// Every widget the user sees, named or not, with where it lies (unless a scrolled view holds
// it) and the texts it shows.
QJsonArray DescribeWidgets(const QWidget& window, double scale) {
  QJsonArray widgets;
  QList<const QWidget*> all{&window};
  for (const QWidget* child : window.findChildren<QWidget*>()) all << child;
  for (const QWidget* widget : std::as_const(all)) {
    // Hidden widgets are left out, and so are child widgets that are windows of their own, such as
    // menus and popups.
    if (!widget->isVisible() || (widget != &window && widget->isWindow())) continue;
    QJsonObject entry;
    // The window's own entry has no rectangle, since the report's top level carries it. A widget
    // inside a scrolled view has none either, because its place depends on the scroll.
    if (widget != &window && !Scrolled(widget, window)) {
      entry = Pixels(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()), scale);
    }
    entry[QStringLiteral("owner")] = OwnerName(widget, window);
    entry[QStringLiteral("class")] = QString::fromLatin1(widget->metaObject()->className());
    entry[QStringLiteral("texts")] = QJsonArray::fromStringList(WidgetTexts(widget));
    widgets.append(entry);
  }
  return widgets;
}

bool WriteShot(const QWidget& window, const QString& stem) {
  // geometry() excludes the window frame, so only the client area is grabbed from the screen, in
  // device-independent coordinates.
  const QRect area = window.geometry();
  QScreen* screen = window.screen();
  const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (shot.isNull() || !shot.save(stem + QStringLiteral(".png"))) return false;
  const double scale = shot.devicePixelRatio();
  QJsonObject report = Pixels(area, scale);
  // The report's width and height are replaced by the PNG's real pixel size, which can differ from
  // the scaled geometry by rounding.
  report[QStringLiteral("width")] = shot.width();
  report[QStringLiteral("height")] = shot.height();
  report[QStringLiteral("scale")] = scale;
  report[QStringLiteral("screen")] = Pixels(screen->geometry(), scale);
  report[QStringLiteral("title")] = window.windowTitle();
  report[QStringLiteral("controls")] = DescribeControls(window, scale);
  report[QStringLiteral("widgets")] = DescribeWidgets(window, scale);
  QFile json(stem + QStringLiteral(".json"));
  // Succeeds only when the JSON file opens and something is written to it.
  return json.open(QIODevice::WriteOnly) && json.write(QJsonDocument(report).toJson()) > 0;
}

}  // namespace

// The screen scale as a whole percentage: 1.5 gives "150" and 1.25 gives "125".
QString ShotScaleTag() {
  const double ratio = qApp->devicePixelRatio();
  return QString::number(std::lround(ratio * 100));
}

QString ShotStem(const QString& folder, const QString& objectName, int16_t language, const QString& state) {
  // A stem is folder/name_language_scale, with _state appended when a state is given.
  QString stem = folder + u'/' + objectName + u'_' + ShotLanguageTag(language) + u'_' + ShotScaleTag();
  if (!state.isEmpty()) stem += u'_' + state;
  return stem;
}

bool WaitForExposure(QWindow* window) {
  // Returns false if the window is never exposed within WaitUntil's time.
  if (!WaitUntil([window] { return window->isExposed(); })) return false;
  // Drawn: what the server shows of the window is the same from one round of events to the next.
  const auto onScreen = [window] {
    const QRect area = window->frameGeometry();
    return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
  };
  // A window that never settles (a caret that blinks) is shot as it is after a while.
  QImage last;
  // The first round compares against a null image and fails, so at least two grabs are taken. The
  // result of this wait is ignored, and the window counts as ready either way.
  WaitUntil(
      [&] {
        const QImage now = onScreen();
        const bool same = !now.isNull() && now == last;
        last = now;
        return same;
      },
      std::chrono::seconds(10));
  return true;
}

bool ShowForShot(QWidget& window) {
  window.show();
  if (WaitForExposure(window.windowHandle())) return true;
  std::fprintf(stderr, "the window was never shown on the display\n");
  return false;
}

bool SaveDialogShot(const QWidget& window, const QString& stem) {
  if (WriteShot(window, stem)) return true;
  std::fprintf(stderr, "could not take or save %s\n", qPrintable(stem));
  return false;
}

bool ShootWindow(QWidget& window, const QString& stem) {
  // A fixed place keeps the window on screen and puts every shot of it at the same spot.
  window.move(16, 16);
  if (!ShowForShot(window) || !SaveDialogShot(window, stem)) return false;
  // The window is hidden again only after a successful shot; on failure it stays shown.
  window.hide();
  return true;
}

bool ShootWindow(QWidget& window, const QString& folder, int16_t language, const QString& state) {
  return ShootWindow(window, ShotStem(folder, window.objectName(), language, state));
}

bool ShootMenu(QMenu& menu, QPoint at, const QString& folder, int16_t language, const QString& state) {
  // The menu pops up at a point in screen coordinates and is hidden after the shot, whether the
  // shot was saved or not.
  menu.popup(at);
  if (!WaitForExposure(menu.windowHandle())) {
    std::fprintf(stderr, "the menu %s was never shown\n", qPrintable(menu.objectName()));
    return false;
  }
  const bool saved = SaveDialogShot(menu, ShotStem(folder, menu.objectName(), language, state));
  menu.hide();
  return saved;
}

int ShotProgramMain(int argc, char** argv, const std::function<bool(const QString& folder)>& shoot) {
  if (argc != 2) {
    // Anything but exactly one argument prints the usage and returns 2, naming the program by its
    // file name, or "shot" when there is none.
    std::fprintf(stderr, "usage: %s <output folder>\n",
                 argc > 0 ? qPrintable(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()) : "shot");
    return 2;
  }
  // The shipped font configuration is chosen before the QApplication is made. The private folders
  // live until the shooting function returns, and its result gives exit code 0 or 1.
  UseShippedFontConfig();
  QApplication app(argc, argv);
  InstallTestServices();
  PrivateFolders settings;
  return shoot(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

void UseShotLanguage(int16_t language) {
  // Sets the global language flag, then the symbology names and the interface language for it.
  LangFlag = language;
  SetBarTypeNames(language);
  UseInterfaceLanguage(language);
}

void StartShotState(int16_t language) {
  // The language is applied last, after the globals are reset and each table is rebuilt.
  ResetGlobals();
  InitMessages();
  InitDefaults();
  InitScreenMetrics();
  InitCtrlCodeTable();
  InitQrCapTable();
  UseShotLanguage(language);
}

}  // namespace qlt::test
