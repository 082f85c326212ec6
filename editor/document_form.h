#pragma once
// frmDocument: the child window of the main window's workspace that holds one open document.
// Its Tag is its slot number as text; activating it makes that slot current, closing it
// frees the slot. The window shows no canvas yet: it is an empty white area.

#include <QString>
#include <QWidget>
#include <cstdint>

namespace qlt {

class MainWindow;

class DocumentForm : public QWidget {
 public:
  explicit DocumentForm(MainWindow& main);

  // "0" to "9" once the main window has given the window its slot; empty before.
  QString tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  // The slot of the tag; -1 while it is empty.
  int16_t slot() const;

  // The window became the active child window: its slot becomes current and the tools, the
  // zoom box and the status bar show its document.
  void Activate();
  // The close request: message 120 when the document holds parts; false when the user keeps
  // the window.
  bool QueryUnload();
  // The window closed: its slot is freed and emptied; after the last document the document
  // tools are disabled.
  void Unload();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MainWindow& main_;
  QString tag_;
};

}  // namespace qlt
