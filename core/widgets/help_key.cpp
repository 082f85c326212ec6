#include "core/widgets/help_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVariant>
#include <QWidget>
#include <utility>

#include "core/help_pages.h"
#include "platform/help_viewer.h"

namespace qlt {

QString HelpPageOfWidget(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant message = w->property(kHelpMessageProperty);
    if (message.isValid()) return MessageHelpPage(message.toInt());
    QString page = HelpPageFor(w->property(kHelpTopicProperty).toString());
    if (page.isEmpty()) page = HelpPageFor(w->objectName());
    if (!page.isEmpty()) return page;
  }
  return kHelpContentsPage.toString();
}

void SetHelpTopic(QWidget* window, QStringView key) { window->setProperty(kHelpTopicProperty, key.toString()); }

HelpKey::HelpKey(std::function<void(const QString& path)> tellMissing) : tellMissing_(std::move(tellMissing)) {
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

HelpKey::~HelpKey() {
  if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool HelpKey::eventFilter(QObject* watched, QEvent* event) {
  // The key reaches the filter once for each widget it passes up to its window: the first
  // sight of it is the one that counts, and taking it ends its way.
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1) return false;
  if (!watched->isWidgetType()) return false;
  // A held key opens the page once.
  if (static_cast<QKeyEvent*>(event)->isAutoRepeat()) return true;
  ShowHelpPage(HelpPageOfWidget(static_cast<QWidget*>(watched)), tellMissing_);
  return true;
}

}  // namespace qlt
