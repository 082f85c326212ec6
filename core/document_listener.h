#pragma once
// What a document says of its changes to whoever shows it. A window subscribes to the document
// it shows and hears, as they happen, its changed mark set and cleared, its selection about to
// be cleared, and every edit of its parts twice: before the records change (what is shown of
// the parts it touches is taken off) and after (they are drawn again). A document that nobody
// shows (QuilletLight's, the library's, a test's) has no listener, and nothing is drawn.

#include <memory>
#include <vector>

#include "core/document_edit.h"
#include "core/part_numbers.h"

namespace qlt {

class DocumentListener {
 public:
  virtual ~DocumentListener() = default;

  // The document now holds changes its file does not (true), or holds none again (false).
  virtual void changedMarkSet(bool /*changed*/) {}
  // Every selection mark of the document is about to be cleared.
  virtual void selectionClearing() {}
  // An edit is about to change the parts `edit.before` names (the records are still as they were).
  virtual void partsChanging(const PartsEdit& /*edit*/) {}
  // The edit has changed them: `edit.after` names the parts that changed or came, as they are now.
  virtual void partsEdited(const PartsEdit& /*edit*/) {}
  // The part numbers of the document's earlier edits name other parts now, or none: its parts
  // were read anew, emptied, or closed up without steps. Undo steps kept for it go.
  virtual void stepsVoided() {}
  // Whether the listener keeps undo steps of the document's edits.
  virtual bool keepsSteps() const { return false; }
};

// A listener's place in one document's list; it leaves the list when this is destroyed or
// reset (and nothing happens when the document went first).
class DocumentSubscription {
 public:
  DocumentSubscription() = default;
  DocumentSubscription(DocumentSubscription&& other) noexcept;
  DocumentSubscription& operator=(DocumentSubscription&& other) noexcept;
  DocumentSubscription(const DocumentSubscription&) = delete;
  DocumentSubscription& operator=(const DocumentSubscription&) = delete;
  ~DocumentSubscription() { reset(); }

  void reset();
  // Whether the listener is still on a document's list.
  bool active() const { return listener_ != nullptr && !list_.expired(); }

 private:
  friend class DocumentListeners;
  using List = std::vector<DocumentListener*>;
  DocumentSubscription(const std::shared_ptr<List>& list, DocumentListener& listener)
      : list_(list), listener_(&listener) {}

  std::weak_ptr<List> list_;
  DocumentListener* listener_ = nullptr;
};

// The listeners of one document, told in the order they subscribed. A listener may subscribe
// or leave while it is being told; one that left is not told again.
class DocumentListeners {
 public:
  DocumentListeners() : list_(std::make_shared<List>()) {}

  DocumentSubscription subscribe(DocumentListener& listener);

  template <typename Tell>
  void tell(Tell tell) const {
    if (list_->empty()) return;
    const List told = *list_;
    for (DocumentListener* listener : told) {
      if (subscribed(listener)) tell(*listener);
    }
  }

 private:
  using List = DocumentSubscription::List;
  bool subscribed(const DocumentListener* listener) const;

  std::shared_ptr<List> list_;
};

}  // namespace qlt
