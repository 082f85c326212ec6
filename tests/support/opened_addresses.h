#pragma once
// Stands in for the desktop's browser: records the local files the programs ask the desktop to
// open (QDesktopServices), with the place on the page, instead of opening them.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace qlt::test {

class OpenedAddresses : public QObject {
  Q_OBJECT
 public:
  OpenedAddresses() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
  ~OpenedAddresses() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  OpenedAddresses(const OpenedAddresses&) = delete;
  OpenedAddresses& operator=(const OpenedAddresses&) = delete;

  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls << url; }
};

}  // namespace qlt::test
