/* The checks of the C clients of the library: each failed check is said on stderr and counted
 * in `failures`, and the program's exit code follows it. */
#ifndef QLT_C_CLIENT_CHECKS_H
#define QLT_C_CLIENT_CHECKS_H

#include <stdio.h>
#include <string.h>

#include "server/qlt_client.h"

static int failures = 0;

#define CHECK(condition)                                                      \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

/* The text result of a wrapper, compared and freed (read through its pointer: the call has
 * filled it by the time this runs). */
static inline int TextIs(QltStatus status, char** text, const char* expected) {
  const int same = status == QLT_OK && *text != NULL && strcmp(*text, expected) == 0;
  if (!same) fprintf(stderr, "  got \"%.60s\" (status %d), expected \"%.60s\"\n", *text ? *text : "(null)", status, expected);
  QltFreeString(*text);
  *text = NULL;
  return same;
}

#endif
