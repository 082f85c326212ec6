#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_listener.h"

namespace qlt {
namespace {

// Writes down what it hears, by name, in one log shared with other listeners.
class LoggingListener : public DocumentListener {
 public:
  LoggingListener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void changedMarkSet(bool changed) override { log_.push_back(name_ + (changed ? " changed" : " unchanged")); }
  void selectionClearing() override { log_.push_back(name_ + " selection"); }
  void partsLeaving(const PartsLeaving& leaving) override {
    log_.push_back(name_ + " leaving " + std::to_string(leaving.erased.value_or(PartFlags{})[3]) + (leaving.invertedBack ? " inverted" : ""));
  }
  void partsChanged(const PartFlags& redraw) override { log_.push_back(name_ + " changed " + std::to_string(redraw[3])); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

// The mark is said only when it changes; every edit is said before and after; each listener of
// the document hears it, in the order they came, and only while subscribed.
TEST(DocumentListenerTest, ListenersHearTheMarkAndEditsWhileSubscribed) {
  std::vector<std::string> log;
  LoggingListener a("a", log);
  LoggingListener b("b", log);
  Document doc;
  DocumentSubscription first = doc.subscribe(a);
  DocumentSubscription second = doc.subscribe(b);

  MarkDocumentChanged(doc);
  MarkDocumentChanged(doc);
  PartsLeaving leaving;
  leaving.erased.emplace()[3] = -1;
  doc.announcePartsLeaving(leaving);
  PartFlags redraw{};
  redraw[3] = -1;
  doc.announcePartsChanged(redraw);
  second.reset();
  doc.announceSelectionClearing();
  MarkDocumentUnchanged(doc);
  MarkDocumentUnchanged(doc);
  EXPECT_EQ(log, (std::vector<std::string>{"a changed", "b changed", "a leaving -1 inverted", "b leaving -1 inverted",
                                           "a changed -1", "b changed -1", "a selection", "a unchanged"}));
  EXPECT_FALSE(doc.isChanged());
}

// Takes another listener off the document's list when it hears the mark.
class DroppingListener : public DocumentListener {
 public:
  explicit DroppingListener(DocumentSubscription& other) : other_(other) {}
  void changedMarkSet(bool) override { other_.reset(); }

 private:
  DocumentSubscription& other_;
};

// A subscription moved keeps its place and the one moved from holds none; a listener taken off
// while others are told is not told; a subscription may outlive its document.
TEST(DocumentListenerTest, SubscriptionsMoveLeaveWhileToldAndOutliveTheirDocument) {
  std::vector<std::string> log;
  LoggingListener kept("kept", log);
  LoggingListener dropped("dropped", log);
  DocumentSubscription outliving;
  DocumentSubscription droppedPlace;
  DroppingListener dropper(droppedPlace);
  {
    Document doc;
    DocumentSubscription place = doc.subscribe(kept);
    outliving = std::move(place);
    place.reset();
    DocumentSubscription dropperPlace = doc.subscribe(dropper);
    droppedPlace = doc.subscribe(dropped);
    MarkDocumentChanged(doc);
    EXPECT_EQ(log, std::vector<std::string>{"kept changed"});
  }
  outliving.reset();
}

}  // namespace
}  // namespace qlt
