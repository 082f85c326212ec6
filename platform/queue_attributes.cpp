#include "platform/queue_attributes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/cups_connection.h"

namespace qlt {

// A medium as the library keeps it in its media database.
struct QueueAttributes::Entry {
  QByteArray key;       // its name when it has one of its own ("media-key", or one made up)
  QByteArray sizeName;  // the name of its size
  int width = 0;
  int length = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  int top = 0;

  // Its size and margins, named `name`.
  cups_size_t named(const QByteArray& name) const {
    cups_size_t size{};
    qstrncpy(size.media, name.constData(), sizeof size.media);
    size.width = width;
    size.length = length;
    size.bottom = bottom;
    size.left = left;
    size.right = right;
    size.top = top;
    return size;
  }
  // Its name of its own, else its size's.
  QByteArray name() const { return !key.isEmpty() ? key : sizeName; }
  bool sameSize(int otherWidth, int otherLength) const { return width == otherWidth && length == otherLength; }
  // Within 5 points each way, as the library matches a size it does not list.
  bool nearSize(int otherWidth, int otherLength) const {
    constexpr int kNear = 176;
    return std::abs(width - otherWidth) <= kNear && std::abs(length - otherLength) <= kNear;
  }
  bool sameMargins(const Entry& other) const {
    return bottom == other.bottom && left == other.left && right == other.right && top == other.top;
  }
  // Whether its margins are the least above nothing, as the library prefers for a size listed
  // more than once.
  bool narrowerThan(const Entry& other) const {
    const auto narrower = [](int mine, int theirs) { return (mine > 0 && mine <= theirs) || theirs == 0; };
    return narrower(left, other.left) && narrower(right, other.right) && narrower(top, other.top) &&
           narrower(bottom, other.bottom) && !sameMargins(other);
  }
};

namespace {

// The margins the library gives a medium that names none: a quarter inch at the sides, half an
// inch at the top and bottom.
constexpr int kSideMargin = 635;
constexpr int kEndMargin = 1270;

// The text of a value the library takes as a name (a name or keyword).
QByteArray NameValue(ipp_t* collection, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_ZERO);
  if (attribute == nullptr) return {};
  const ipp_tag_t tag = ippGetValueTag(attribute);
  if (tag != IPP_TAG_NAME && tag != IPP_TAG_NAMELANG && tag != IPP_TAG_KEYWORD) return {};
  return QByteArray(ippGetString(attribute, 0, nullptr));
}

int IntegerValue(ipp_t* collection, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
  return attribute != nullptr ? ippGetInteger(attribute, 0) : 0;
}

const pwg_media_t* PwgMedium(const char* name) {
  const pwg_media_t* medium = pwgMediaForPWG(name);
  return medium != nullptr ? medium : pwgMediaForLegacy(name);
}

}  // namespace

std::unique_ptr<QueueAttributes> QueueAttributes::ask(CupsConnection& connection, const QByteArray& printerUri) {
  char scheme[32];
  char user[256];
  char host[HTTP_MAX_HOST];
  char resource[HTTP_MAX_URI];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, printerUri.constData(), scheme, sizeof scheme, user, sizeof user, host,
                      sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK) {
    return nullptr;
  }
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  static const char* const kAsked[] = {"job-template", "media-col-database", "printer-description"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kAsked)), nullptr, kAsked);
  ipp_t* answer = connection.ask(request, resource);
  if (answer == nullptr) return nullptr;
  if (ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(answer);
    return nullptr;
  }
  return std::make_unique<QueueAttributes>(answer);
}

QueueAttributes::QueueAttributes(ipp_t* answer) : answer_(answer) { listMedia(); }

QueueAttributes::~QueueAttributes() { ippDelete(answer_); }

ipp_attribute_t* QueueAttributes::supported(const char* option) const {
  return ippFindAttribute(answer_, (QByteArray(option) + "-supported").constData(), IPP_TAG_ZERO);
}

ipp_attribute_t* QueueAttributes::byDefault(const char* option) const {
  return ippFindAttribute(answer_, (QByteArray(option) + "-default").constData(), IPP_TAG_ZERO);
}

void QueueAttributes::listMedia() {
  smallest_.width = smallest_.length = INT_MAX;
  ipp_attribute_t* database = ippFindAttribute(answer_, "media-col-database", IPP_TAG_BEGIN_COLLECTION);
  ipp_attribute_t* supported = ippFindAttribute(answer_, "media-supported", IPP_TAG_ZERO);
  if (database != nullptr) {
    for (int i = 0; i < ippGetCount(database); ++i) {
      ipp_t* medium = ippGetCollection(database, i);
      Entry entry;
      ipp_t* size = ippGetCollection(ippFindAttribute(medium, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
      ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_ZERO);
      ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_ZERO);
      const ipp_tag_t xTag = x != nullptr ? ippGetValueTag(x) : IPP_TAG_ZERO;
      const ipp_tag_t yTag = y != nullptr ? ippGetValueTag(y) : IPP_TAG_ZERO;
      if (xTag == IPP_TAG_INTEGER && yTag == IPP_TAG_INTEGER) {
        entry.width = ippGetInteger(x, 0);
        entry.length = ippGetInteger(y, 0);
      } else if (xTag == IPP_TAG_INTEGER && yTag == IPP_TAG_RANGE) {
        // A roll: its longest length.
        entry.width = ippGetInteger(x, 0);
        ippGetRange(y, 0, &entry.length);
      } else if (xTag == IPP_TAG_RANGE && yTag == IPP_TAG_RANGE) {
        // The sizes it takes of its own, with their margins as the library reads them (the bottom
        // margin counted as the top one's when there is no top one).
        smallest_.width = ippGetRange(x, 0, &largest_.width);
        smallest_.length = ippGetRange(y, 0, &largest_.length);
        smallest_.left = smallest_.right = kSideMargin;
        smallest_.top = smallest_.bottom = kEndMargin;
        for (const auto& [name, margin] : {std::pair{"media-bottom-margin", &cups_size_t::top},
                                           std::pair{"media-left-margin", &cups_size_t::left},
                                           std::pair{"media-right-margin", &cups_size_t::right},
                                           std::pair{"media-top-margin", &cups_size_t::top}}) {
          if (ippFindAttribute(medium, name, IPP_TAG_INTEGER) != nullptr) smallest_.*margin = IntegerValue(medium, name);
        }
        continue;
      }
      entry.key = NameValue(medium, "media-key");
      entry.sizeName = NameValue(medium, "media-size-name");
      const QByteArray source = NameValue(medium, "media-source");
      const QByteArray type = NameValue(medium, "media-type");
      entry.bottom = IntegerValue(medium, "media-bottom-margin");
      entry.left = IntegerValue(medium, "media-left-margin");
      entry.right = IntegerValue(medium, "media-right-margin");
      entry.top = IntegerValue(medium, "media-top-margin");
      if (entry.key.isEmpty()) {
        // Named as the library names a medium without a key: its size, source and type.
        if (entry.sizeName.isEmpty()) {
          if (const pwg_media_t* named = pwgMediaForSize(entry.width, entry.length)) entry.sizeName = named->pwg;
        }
        if (entry.sizeName.isEmpty()) {
          entry.key = "cups-media-" + QByteArray::number(i + 1);
        } else {
          entry.key = entry.sizeName;
          if (!source.isEmpty()) entry.key += '_' + source;
          if (!type.isEmpty()) entry.key += '_' + type;
        }
        if (entry.bottom == 0 && entry.left == 0 && entry.right == 0 && entry.top == 0) entry.key += "_borderless";
      }
      entries_.push_back(entry);
    }
  } else if (supported != nullptr && (ippGetValueTag(supported) == IPP_TAG_NAME ||
                                      ippGetValueTag(supported) == IPP_TAG_NAMELANG ||
                                      ippGetValueTag(supported) == IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(supported); ++i) {
      const char* name = ippGetString(supported, i, nullptr);
      const pwg_media_t* size = name != nullptr ? PwgMedium(name) : nullptr;
      if (size == nullptr) continue;
      Entry entry;
      entry.width = size->width;
      entry.length = size->length;
      entry.left = entry.right = kSideMargin;
      entry.top = entry.bottom = kEndMargin;
      const bool smallest = QByteArray(name).startsWith("custom_min_");
      if (smallest || QByteArray(name).startsWith("custom_max_")) {
        cups_size_t& bound = smallest ? smallest_ : largest_;
        bound = {};
        bound.width = entry.width;
        bound.length = entry.length;
        bound.left = bound.right = kSideMargin;
        bound.top = bound.bottom = kEndMargin;
      } else {
        entry.sizeName = name;
        entries_.push_back(entry);
      }
    }
  }
  // From the smallest size; a size listed again after the first of its kind.
  std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.width != b.width ? a.width < b.width : a.length < b.length;
  });
  for (const Entry& entry : entries_) {
    QByteArray name = entry.name();
    if (name.isEmpty()) {
      const pwg_media_t* size = pwgMediaForSize(entry.width, entry.length);
      if (size == nullptr) continue;
      name = size->pwg;
    }
    media_.append(entry.named(name));
  }
}

std::optional<cups_size_t> QueueAttributes::matching(const char* name) const {
  const pwg_media_t* wanted = PwgMedium(name);
  if (wanted == nullptr) return std::nullopt;
  const auto found = [wanted](const Entry& best) {
    const QByteArray own = best.name();
    return best.named(own.isEmpty() ? QByteArray(wanted->pwg) : own);
  };
  // Of the entries from the first that `alike` takes, in order while it takes them, the one with
  // the least margins.
  const auto narrowest = [this](auto alike) -> const Entry* {
    const auto first = std::find_if(entries_.cbegin(), entries_.cend(), alike);
    if (first == entries_.cend()) return nullptr;
    const Entry* best = &*first;
    for (auto next = std::next(first); next != entries_.cend() && alike(*next); ++next) {
      if (next->narrowerThan(*best)) best = &*next;
    }
    return best;
  };
  if (const Entry* same = narrowest([wanted](const Entry& entry) { return entry.sameSize(wanted->width, wanted->length); })) {
    return found(*same);
  }
  if (wanted->width >= smallest_.width && wanted->width <= largest_.width && wanted->length >= smallest_.length &&
      wanted->length <= largest_.length) {
    // A size of its own, with the margins of its smallest.
    cups_size_t own = smallest_;
    qstrncpy(own.media, wanted->pwg, sizeof own.media);
    own.width = wanted->width;
    own.length = wanted->length;
    return own;
  }
  if (const Entry* near = narrowest([wanted](const Entry& entry) { return entry.nearSize(wanted->width, wanted->length); })) {
    return found(*near);
  }
  return std::nullopt;
}

std::optional<cups_size_t> QueueAttributes::defaultMedium() const {
  // A4 is looked for only in place of another medium the destination names.
  if (std::optional<cups_size_t> size = matching("na_letter_8.5x11in")) return size;
  if (media_.isEmpty()) return std::nullopt;
  return media_.front();
}

}  // namespace qlt
