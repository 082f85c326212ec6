#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/document.h"
#include "core/document_changes.h"
#include "core/document_listener.h"
#include "platform/regular_file.h"
#include "tests/support/document_parts.h"

namespace qlt {
namespace {

// Writes down what it hears, by name, in one log shared with other listeners.
class LoggingListener : public DocumentListener {
 public:
  LoggingListener(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void changedMarkSet(bool changed) override { log_.push_back(name_ + (changed ? " changed" : " unchanged")); }
  void selectionClearing() override { log_.push_back(name_ + " selection"); }
  void partsChanging(const PartsEdit& edit) override { log_.push_back(name_ + " changing" + Numbers(edit.before)); }
  void partsEdited(const PartsEdit& edit) override { log_.push_back(name_ + " edited" + Numbers(edit.after)); }

 private:
  static std::string Numbers(const std::vector<int16_t>& parts) {
    std::string numbers;
    for (const int16_t n : parts) numbers += " " + std::to_string(n);
    return numbers;
  }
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
  for (const char* name : {"A", "B", "C", "D"}) {
    test::AppendPart(doc, test::MakePart(PartKind::kText, QString::fromLatin1(name)));
  }
  DocumentSubscription first = doc.subscribe(a);
  DocumentSubscription second = doc.subscribe(b);

  MarkDocumentChanged(doc);
  MarkDocumentChanged(doc);
  test::EditPart(doc, 3, [](PartsRec& part) { part.sPartsName = QStringLiteral("moved"); });
  second.reset();
  doc.clearSelection();
  MarkDocumentUnchanged(doc);
  MarkDocumentUnchanged(doc);
  EXPECT_EQ(log, (std::vector<std::string>{"a changed", "b changed", "a changing 3", "b changing 3", "a edited 3",
                                           "b edited 3", "a selection", "a unchanged"}));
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

// What a window shows of its document is set the same way by the window and by reading a file:
// setting it marks nothing changed and tells no listener, and the document gives back what was
// set.
TEST(DocumentListenerTest, SettingWhatTheWindowShowsIsSilent) {
  struct Case {
    const char* name;
    std::function<void(Document&)> set;
    std::function<bool(const Document&)> holds;
  };
  PartFlags firstAndLast{};
  firstAndLast.front() = -1;
  firstAndLast.back() = -1;
  const DocFileRec file{QStringLiteral("/labels/a.qlt"), FileIdentity{7, 42}};
  const std::vector<Case> cases = {
      {"1 one part selected", [](Document& doc) { doc.setSelected(3, true); },
       [](const Document& doc) { return doc.isSelected(3) && doc.selectFlag()[3] == -1 && !doc.isSelected(2); }},
      {"2 a selected part let go",
       [](Document& doc) {
         doc.setSelected(kLastPartNo, true);
         doc.setSelected(kLastPartNo, false);
       },
       [](const Document& doc) { return doc.selectFlag() == PartFlags{}; }},
      {"3 a whole selection", [&firstAndLast](Document& doc) { doc.setSelectFlag(firstAndLast); },
       [&firstAndLast](const Document& doc) { return doc.selectFlag() == firstAndLast && doc.isSelected(kLastPartNo); }},
      {"4 the zoom", [](Document& doc) { doc.setZoomRate(250); }, [](const Document& doc) { return doc.zoomRate() == 250; }},
      {"5 the caption", [](Document& doc) { doc.setTitle(QStringLiteral("form3")); },
       [](const Document& doc) { return doc.title() == QStringLiteral("form3"); }},
      {"6 the file's path", [](Document& doc) { doc.setPath(QStringLiteral("/labels/a.qlt")); },
       [](const Document& doc) { return doc.path() == QStringLiteral("/labels/a.qlt"); }},
      {"7 the file", [&file](Document& doc) { doc.setFile(file); }, [&file](const Document& doc) { return doc.file() == file; }},
      {"8 no file",
       [&file](Document& doc) {
         doc.setFile(file);
         doc.setFile(std::nullopt);
       },
       [](const Document& doc) { return !doc.file().has_value(); }},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    LoggingListener listener("window", log);
    Document doc;
    const DocumentSubscription subscription = doc.subscribe(listener);
    c.set(doc);
    EXPECT_TRUE(c.holds(doc)) << c.name;
    EXPECT_FALSE(doc.isChanged()) << c.name;
    EXPECT_TRUE(log.empty()) << c.name;
  }
}

}  // namespace
}  // namespace qlt
