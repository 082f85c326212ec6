#pragma once
// F1 anywhere in a program opens the manual's place of the window it was pressed in: the
// nearest window or panel around the focus that the manual knows (core/help_pages.h), by the
// topic or message a window names through its properties (platform/help_viewer.h), else by its
// objectName; the contents when none is known.

#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>

class QWidget;

namespace qlt {

// The manual's place for F1 pressed in `widget`.
QString HelpPageOfWidget(const QWidget* widget);

// Names a face of a window that the manual tells about on a page of its own.
void SetHelpTopic(QWidget* window, QStringView key);

// Watches the application's keys for F1 while it lives; a program holds one, and gives it what
// tells a page that cannot be opened (ShowHelpPage).
class HelpKey : public QObject {
 public:
  explicit HelpKey(std::function<void(const QString& path)> tellMissing);
  ~HelpKey() override;
  HelpKey(const HelpKey&) = delete;
  HelpKey& operator=(const HelpKey&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString& path)> tellMissing_;
};

}  // namespace qlt
