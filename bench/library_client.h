#pragma once
// A client of the automation library in the benchmarks, as any program that loads
// libqltserver.so makes one: the Quillet object and its form, parts and print objects, released
// with the client.

#include "server/qlt_server.h"

namespace qlt::bench {

struct LibraryClient {
  QltObject* quillet = nullptr;
  QltObject* form = nullptr;
  QltObject* parts = nullptr;
  QltObject* print = nullptr;

  LibraryClient() = default;
  LibraryClient(const LibraryClient&) = delete;
  LibraryClient& operator=(const LibraryClient&) = delete;
  ~LibraryClient();

  // Makes the objects through the class factory; false when one could not be made.
  bool create();
  // Loads the document at `path`: false unless FileName answered "0".
  bool load(const char* path);
};

// Whether the call succeeded with the text `expected`; the text is freed.
bool TextIs(QltStatus status, char* text, const char* expected);

}  // namespace qlt::bench
