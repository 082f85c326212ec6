#include "platform/ipp_answer_bounds.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace qlt {

namespace {

constexpr qsizetype kHeaderBytes = 8;  // version, status, request id
constexpr unsigned char kEndOfAttributes = 0x03;
constexpr unsigned char kFirstValueTag = 0x10;
constexpr unsigned char kExtendedTag = 0x7f;
constexpr unsigned char kBeginCollection = 0x34;
constexpr unsigned char kEndCollection = 0x37;
// Values the library keeps in its string pool: text and name with a language (two strings
// each), then text, name, keyword, URI, URI scheme, charset, language, MIME type and member
// name.
constexpr unsigned char kTextWithLanguage = 0x35;
constexpr unsigned char kNameWithLanguage = 0x36;
constexpr unsigned char kFirstPooledValue = 0x41;
constexpr unsigned char kLastPooledValue = 0x4a;

// Walks an IPP message's attributes by their lengths alone, as the library reads them, counting
// the distinct strings it would pool and how deep its collections nest.
class MessageWalk {
 public:
  explicit MessageWalk(QByteArrayView message) : message_(message) {}

  WordedText problem() {
    if (message_.size() < kHeaderBytes || (message_[0] != 1 && message_[0] != 2)) return NotIppWords();
    at_ = kHeaderBytes;
    for (;;) {
      quint32 tag = 0;
      if (!nextTag(tag)) return cut();
      if (tag == kEndOfAttributes) {
        // Inside a collection, the library takes it as the collection's end and reads on.
        if (depth_ == 0) return {};
        --depth_;
        continue;
      }
      if (tag < kFirstValueTag) continue;  // a group begins
      std::string_view name;
      std::string_view value;
      if (!field(name) || !field(value)) return cut();
      if (!name.empty()) pool(name);
      if (tag == kTextWithLanguage || tag == kNameWithLanguage) {
        // Its language and its text: the text is counted by the whole value, as distinct as it.
        const std::size_t language = value.size() >= 2 ? (std::size_t{static_cast<unsigned char>(value[0])} << 8) |
                                                             static_cast<unsigned char>(value[1])
                                                       : 0;
        pool(value.substr(std::min<std::size_t>(value.size(), 2), language));
        pool(value);
      } else if (tag >= kFirstPooledValue && tag <= kLastPooledValue) {
        pool(value);
      }
      if (strings_.size() > std::size_t{kMostIppAnswerStrings}) {
        return {QStringLiteral("answered more than %1 distinct names and values").arg(kMostIppAnswerStrings),
                QStringLiteral("%1 を超える種類の名前と値を応答しました").arg(kMostIppAnswerStrings)};
      }
      if (tag == kBeginCollection && ++depth_ > kDeepestIppCollection) {
        return {QStringLiteral("answered collections nested more than %1 deep").arg(kDeepestIppCollection),
                QStringLiteral("%1 段を超えて入れ子になったコレクションを応答しました").arg(kDeepestIppCollection)};
      }
      if (tag == kEndCollection && depth_ > 0) --depth_;
    }
  }

 private:
  static WordedText cut() {
    return {QStringLiteral("answered an IPP message that breaks off in its attributes"),
            QStringLiteral("属性の途中で途切れた IPP メッセージを応答しました")};
  }

  bool byte(unsigned char& value) {
    if (at_ >= message_.size()) return false;
    value = static_cast<unsigned char>(message_[at_++]);
    return true;
  }
  // The next tag, an extension's four bytes read as the library reads them: as any other tag.
  bool nextTag(quint32& tag) {
    unsigned char first = 0;
    if (!byte(first)) return false;
    tag = first;
    if (tag != kExtendedTag) return true;
    if (message_.size() - at_ < 4) return false;
    tag = 0;
    for (int i = 0; i < 4; ++i) tag = (tag << 8) | static_cast<unsigned char>(message_[at_++]);
    return true;
  }
  // A field of two bytes of length and that many bytes.
  bool field(std::string_view& bytes) {
    unsigned char high = 0;
    unsigned char low = 0;
    if (!byte(high) || !byte(low)) return false;
    const qsizetype length = (qsizetype{high} << 8) | low;
    if (message_.size() - at_ < length) return false;
    bytes = std::string_view(message_.data() + at_, static_cast<std::size_t>(length));
    at_ += length;
    return true;
  }
  void pool(std::string_view string) { strings_.insert(string); }

  QByteArrayView message_;
  qsizetype at_ = 0;
  int depth_ = 0;  // of the collection the walk is in
  std::unordered_set<std::string_view> strings_;
};

struct MessageReader {
  const QByteArray& message;
  const std::atomic<bool>* stop = nullptr;
  qsizetype at = 0;
};

ssize_t ReadMessage(void* context, ipp_uchar_t* buffer, size_t length) {
  auto& reader = *static_cast<MessageReader*>(context);
  if (reader.stop != nullptr && reader.stop->load()) return -1;
  const auto bytes = static_cast<qsizetype>(std::min<size_t>(length, static_cast<size_t>(reader.message.size() - reader.at)));
  std::memcpy(buffer, reader.message.constData() + reader.at, static_cast<size_t>(bytes));
  reader.at += bytes;
  return bytes;
}

}  // namespace

WordedText NotIppWords() {
  return {QStringLiteral("answered something that is not an IPP message"),
          QStringLiteral("IPP メッセージではないものを応答しました")};
}

WordedText IppAnswerProblem(QByteArrayView message) { return MessageWalk(message).problem(); }

ipp_t* ParseIppAnswer(const QByteArray& message, WordedText* problem, const std::atomic<bool>* stop) {
  // Never handed to the library unwalked: its reading of collections is recursive.
  const WordedText found = IppAnswerProblem(message);
  if (problem != nullptr) *problem = found;
  if (!found.isEmpty()) return nullptr;
  MessageReader reader{message, stop};
  ipp_t* ipp = ippNew();
  for (;;) {
    const qsizetype before = reader.at;
    const ipp_state_t state = ippReadIO(&reader, &ReadMessage, 1, nullptr, ipp);
    if (state == IPP_STATE_DATA) return ipp;
    // A message that ends, or that the library stops reading, before its attributes end.
    if (state == IPP_STATE_ERROR || reader.at == before) break;
  }
  ippDelete(ipp);
  return nullptr;
}

}  // namespace qlt
