#pragma once
// What a queue of a CUPS scheduler says of itself, asked as the CUPS client library asks it for a
// destination's options and media (Get-Printer-Attributes of its job template, media database and
// description), but read within the bounds every answer of a print server is read in
// (CupsConnection::ask): the library reads that answer without any, so that a scheduler flooding
// it holds the asker for minutes. What the library would make of the answer is made of it here:
// the values the queue supports and takes by default, and its media as the library lists them
// (sorted by size, each with its margins and the name the library gives it) with its default.

#include <QByteArray>
#include <QList>
#include <memory>
#include <optional>
#include <vector>

#include <cups/cups.h>

namespace qlt {

class CupsConnection;

class QueueAttributes {
 public:
  // Asks the scheduler of `connection` about the queue at `printerUri` (its printer-uri-supported);
  // null when it could not be asked or refused (the connection's failure() then says why, when
  // the scheduler itself failed).
  static std::unique_ptr<QueueAttributes> ask(CupsConnection& connection, const QByteArray& printerUri);

  // The attributes of `answer`, which it takes.
  explicit QueueAttributes(ipp_t* answer);
  ~QueueAttributes();
  QueueAttributes(const QueueAttributes&) = delete;
  QueueAttributes& operator=(const QueueAttributes&) = delete;

  // The values of `option` the queue supports ("<option>-supported") and takes by default
  // ("<option>-default"); null when it names none.
  ipp_attribute_t* supported(const char* option) const;
  ipp_attribute_t* byDefault(const char* option) const;

  // Its media, as the library lists them for a destination: every size of its media database
  // (else of the media it supports), from the smallest, with their margins.
  const QList<cups_size_t>& media() const { return media_; }
  // The medium the library takes as a destination's default when the destination names none: US
  // Letter as the queue offers it (the nearest size, with the least margins), else its first
  // medium; nothing when it offers none.
  std::optional<cups_size_t> defaultMedium() const;

 private:
  struct Entry;
  void listMedia();
  // The medium the library matches to the size of the PWG medium `name`; nothing when none.
  std::optional<cups_size_t> matching(const char* name) const;

  ipp_t* answer_;
  std::vector<Entry> entries_;
  QList<cups_size_t> media_;
  // The sizes it takes of its own, with their margins; no range when width is 0.
  cups_size_t smallest_{};
  cups_size_t largest_{};
};

}  // namespace qlt
