/* A C client of libqltserver.so in the situations where a client must be able to trust what the
 * library answers: each case either prints completely or answers an error the client can read,
 * and nothing is printed short, lost or crashed on. The test driver (client_rows_test.cpp)
 * prepares the settings, folders, printers and documents of each case and looks at what was
 * printed; this program makes the calls a client makes and checks the answers.
 *
 *   row_client <case> [arguments]
 *
 * Cases that wait for the driver say a word on stdout ("open", "ready", "failed") and read a line
 * from stdin before they go on.
 * Exits 0 when every check of the case passed; each failed check is said on stderr. */

#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "server/qlt_client.h"
#include "tests/server/c_client_checks.h"

typedef struct Client {
  QltObject* quillet;
  QltObject* form;
  QltObject* parts;
  QltObject* print;
} Client;

/* A call that failed as a member's run-time error with that number, its whole description
 * holding `named` (when given). */
static int FailedWith(QltStatus status, int32_t number, const char* named) {
  QltErrorInfo error;
  memset(&error, 0, sizeof error);
  QltLastError(&error);
  char* whole = NULL;
  if (QltLastErrorDescription(&whole) != QLT_OK || whole == NULL) return 0;
  /* The error info holds the start of the whole description. */
  const int failed = status == QLT_E_EXCEPTION && error.number == number && whole[0] != '\0' &&
                     strncmp(whole, error.description, strlen(error.description)) == 0 &&
                     (named == NULL || strstr(whole, named) != NULL);
  fprintf(stderr, "  call: status %d, error %d \"%s\"\n", status, error.number, whole);
  QltFreeString(whole);
  return failed;
}

/* Whether a call answered 0 into `result` (read through its pointer: the call has filled it by
 * the time this runs); one that did not is said on stderr with its error. */
static int AnsweredZero(QltStatus status, const int16_t* result) {
  if (status == QLT_OK && *result == 0) return 1;
  char* whole = NULL;
  if (QltLastErrorDescription(&whole) != QLT_OK) whole = NULL;
  fprintf(stderr, "  call: status %d, result %d, error \"%s\"\n", status, *result, whole != NULL ? whole : "(none)");
  QltFreeString(whole);
  return 0;
}

/* The Quillet object and its three workers, the document loaded. */
static int Open(Client* client, const char* document) {
  memset(client, 0, sizeof *client);
  if (DllRegisterServer() != QLT_OK || QltCreateObject("QltServer.Quillet", &client->quillet) != QLT_OK) return 0;
  char* loaded = NULL;
  return QltQuillet_qltForm(client->quillet, &client->form) == QLT_OK &&
         QltQuillet_qltParts(client->quillet, &client->parts) == QLT_OK &&
         QltQuillet_qltPrint(client->quillet, &client->print) == QLT_OK &&
         TextIs(QltForm_FileName(client->form, document, &loaded), &loaded, "0");
}

static void Close(Client* client) {
  QltObject* objects[] = {client->print, client->parts, client->form, client->quillet};
  for (int i = 0; i < 4; ++i) {
    if (objects[i] != NULL) objects[i]->vtbl->Release(objects[i]);
  }
}

/* `count` copies of `c`, NUL-ended; the caller frees it. */
static char* Repeated(char c, size_t count) {
  char* text = malloc(count + 1);
  if (text == NULL) exit(2);
  memset(text, c, count);
  text[count] = '\0';
  return text;
}

static double Seconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

/* Data no symbol can hold is refused where it is given; a part that still cannot be drawn stops
 * the job before anything is printed, names the part, and the serials stay where they were. */
static void Unmakeable(Client* client) {
  char* text = NULL;
  char* digits = Repeated('7', 7090);
  CHECK(TextIs(QltParts_PrintData(client->parts, "Link", digits, &text), &text, "-3"));
  free(digits);
  int16_t result = 99;
  const int16_t labels = 1;
  CHECK(FailedWith(QltPrint_Start(client->print, 48, &labels, NULL, &result), 481, "Broken"));
  CHECK(TextIs(QltParts_PrintData(client->parts, "Serial", NULL, &text), &text, "SN-000001"));
}

/* A job left open by `opened` (a Start keeping it open, or Start2) whose PDF cannot be written:
 * the call that opens it fails, or else the PrintEnd that ends it (the PDF printer may find the
 * folder unwritable only when it writes the file); never both answer 0. */
static int OpenJobFails(QltStatus opened, QltObject* print) {
  if (opened != QLT_OK) return FailedWith(opened, 482, NULL);
  return FailedWith(QltPrint_PrintEnd(print), 482, NULL);
}

/* A PDF folder that cannot be made: every call that prints says so; nothing is numbered on. */
static void Unwritable(Client* client) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  CHECK(FailedWith(QltPrint_Start(client->print, 1, NULL, NULL, &result), 482, NULL));
  CHECK(OpenJobFails(QltPrint_Start(client->print, 1, &pages, &keepOpen, &result), client->print));
  CHECK(OpenJobFails(QltPrint_Start2(client->print, &result), client->print));
  CHECK(QltPrint_PrintEnd(client->print) == QLT_OK);
  CHECK(TextIs(QltParts_PrintData(client->parts, "Serial", NULL, &text), &text, "SN-000001"));
}

/* A print that cannot be written says why in the library's language: its description holds
 * `words`. */
static void PrintFailsSaying(Client* client, const char* words) {
  int16_t result = 99;
  CHECK(FailedWith(QltPrint_Start(client->print, 1, NULL, NULL, &result), 482, words));
}

/* A print that fails with error `number`, its description holding `words`. */
static void PrintFailsWith(Client* client, int32_t number, const char* words) {
  int16_t result = 99;
  const int16_t labels = 1;
  CHECK(FailedWith(QltPrint_Start(client->print, 1, &labels, NULL, &result), number, words));
}

/* A job of two pages left open between the calls, a datum refused in between (which the library
 * reports on stderr): the PDF is the same whatever the client's standard descriptors are. */
static void QuietJob(Client* client) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  CHECK(QltPrint_Start(client->print, 1, &pages, &keepOpen, &result) == QLT_OK && result == 0);
  CHECK(TextIs(QltParts_PrintData(client->parts, "SerialBars", "SN@123", &text), &text, "-3"));
  CHECK(QltPrint_PrintNewPage(client->print) == QLT_OK);
  CHECK(QltPrint_Start(client->print, 1, &pages, &keepOpen, &result) == QLT_OK && result == 0);
  CHECK(QltPrint_PrintEnd(client->print) == QLT_OK);
}

/* Registration that cannot be stored: the error says what the library needs. */
static void RegisterFailsSaying(const char* words) {
  CHECK(DllRegisterServer() == QLT_E_REGISTRATION);
  QltErrorInfo error;
  memset(&error, 0, sizeof error);
  CHECK(QltLastError(&error) == QLT_OK);
  fprintf(stderr, "  registration: error %d \"%s\"\n", error.number, error.description);
  CHECK(strstr(error.description, words) != NULL);
}

/* Says `word` on stdout and waits for the driver's line. */
static void SayAndWait(const char* word) {
  printf("%s\n", word);
  fflush(stdout);
  char line[16];
  if (fgets(line, sizeof line, stdin) == NULL) fprintf(stderr, "  the input ended\n");
}

/* A scheduler stopped while the client works and back: the call made while it is stopped fails
 * naming the print server (it cannot say whether it has the printer: not -2, no such printer), the
 * first call after it is back succeeds and prints. */
static void SchedulerBack(Client* client, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t labels = 1;
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  SayAndWait("ready");
  CHECK(FailedWith(QltForm_PrinterName(client->form, queue, &text), 482, "print server"));
  SayAndWait("failed");
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(QltPrint_Start(client->print, 1, &labels, NULL, &result) == QLT_OK && result == 0);
}

/* A run of `count` labels to `queue` while the scheduler is stopped a moment after the call
 * begins: the call fails naming the print server and the serials stay where they were; the same
 * run once the scheduler is back prints, and the serials go on after it. */
static void FrozenRun(Client* client, int32_t count, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t labels = 1;
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  SayAndWait("ready");
  CHECK(FailedWith(QltPrint_Start(client->print, count, &labels, NULL, &result), 482, "print server"));
  CHECK(TextIs(QltParts_PrintData(client->parts, "Serial", NULL, &text), &text, "SN-000001"));
  SayAndWait("failed");
  CHECK(QltPrint_Start(client->print, count, &labels, NULL, &result) == QLT_OK && result == 0);
  char after[16];
  snprintf(after, sizeof after, "SN-%06d", (int)count + 1);
  CHECK(TextIs(QltParts_PrintData(client->parts, "Serial", NULL, &text), &text, after));
}

/* An open job whose scheduler goes away: the job ends with error 482 naming the print server. */
static void ServerGone(Client* client, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(QltPrint_Start(client->print, 1, &pages, &keepOpen, &result) == QLT_OK && result == 0);
  SayAndWait("open");
  QltStatus status = QltPrint_PrintNewPage(client->print);
  if (status == QLT_OK) status = QltPrint_Start(client->print, 1, &pages, &keepOpen, &result);
  if (status == QLT_OK) status = QltPrint_PrintEnd(client->print);
  CHECK(FailedWith(status, 482, "print server"));
}

/* A queue that refuses jobs: Start fails, and so does the PrintEnd of a job built by Start2. */
static void Rejecting(Client* client, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(FailedWith(QltPrint_Start(client->print, 1, NULL, NULL, &result), 482, NULL));
  CHECK(QltPrint_Start2(client->print, &result) == QLT_OK && result == 0);
  CHECK(FailedWith(QltPrint_PrintEnd(client->print), 482, NULL));
  CHECK(TextIs(QltParts_PrintData(client->parts, "Serial", NULL, &text), &text, "SN-000001"));
}

/* A queue deleted after it was chosen. */
static void Deleted(Client* client, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  char command[256];
  snprintf(command, sizeof command, "lpadmin -x '%s'", queue);
  CHECK(system(command) == 0);
  CHECK(FailedWith(QltPrint_Start(client->print, 1, NULL, NULL, &result), 482, NULL));
}

/* `count` labels to the document's printer (or `queue`), as one job. */
static void Print(Client* client, int32_t count, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t labels = 1;
  if (queue != NULL) CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(AnsweredZero(QltPrint_Start(client->print, count, &labels, NULL, &result), &result));
}

/* `count` labels to `queue`, which does not offer the document's paper: refused until the caller
 * chooses the paper the load took in its place (its number, as PaperName tells it), then printed
 * on that paper. */
static void PrintOnPaperTaken(Client* client, int32_t count, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t labels = 1;
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(FailedWith(QltPrint_Start(client->print, count, &labels, NULL, &result), 482, "PaperName"));
  CHECK(QltForm_PaperName(client->form, NULL, &text) == QLT_OK && text != NULL);
  const int16_t taken = text != NULL ? (int16_t)atoi(text) : 0;
  QltFreeString(text);
  text = NULL;
  CHECK(TextIs(QltForm_PaperName(client->form, &taken, &text), &text, "0"));
  CHECK(AnsweredZero(QltPrint_Start(client->print, count, &labels, NULL, &result), &result));
}

/* Code 128 data far beyond what the symbol holds is refused at once, whatever its length. */
static void LongCode128(Client* client) {
  const size_t lengths[] = {251, 10000, 40000, 100000};
  for (int i = 0; i < 4; ++i) {
    char* digits = Repeated('1', lengths[i]);
    char* text = NULL;
    const double start = Seconds();
    CHECK(TextIs(QltParts_PrintData(client->parts, "SerialBars", digits, &text), &text, "-3"));
    const double spent = Seconds() - start;
    /* Not a measurement (the benchmark measures): only that the refusal does not hang. */
    if (spent > 10) fprintf(stderr, "  %zu characters took %.1f s\n", lengths[i], spent);
    CHECK(spent < 60);
    free(digits);
  }
  char* text = NULL;
  CHECK(TextIs(QltParts_PrintData(client->parts, "SerialBars", "SN-000250", &text), &text, "0"));
}

/* Without a display the preview answers at once instead of waiting for ever. */
static void Preview(Client* client) {
  int16_t result = 99;
  CHECK(FailedWith(QltPrint_Preview(client->print, NULL, NULL, &result), 5, NULL));
}

/* A display that is set but cannot be opened is no display: printing works, the preview answers
 * its error, and the process goes on. */
static void UnreachableDisplay(Client* client) {
  int16_t result = 99;
  const int16_t labels = 1;
  CHECK(QltPrint_Start(client->print, 1, &labels, NULL, &result) == QLT_OK && result == 0);
  CHECK(FailedWith(QltPrint_Preview(client->print, NULL, NULL, &result), 5, NULL));
}

/* A job left open on the document's printer (or `queue`) with a page in it: says "open" and waits
 * for a line on its input, for the test to kill it mid-job. */
static void HeldOpen(Client* client, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  if (queue != NULL) CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(QltPrint_Start(client->print, 1, &pages, &keepOpen, &result) == QLT_OK && result == 0);
  printf("%s\n", failures == 0 ? "open" : "failed");
  fflush(stdout);
  char line[16];
  if (fgets(line, sizeof line, stdin) == NULL) fprintf(stderr, "  the input ended\n");
}

/* Whether the system reports SIGPIPE ignored or blocked in this process's main thread. */
static int SigpipeIgnoredOrBlocked(void) {
  FILE* status = fopen("/proc/self/status", "r");
  if (status == NULL) return 1;
  const unsigned long long bit = 1ULL << (SIGPIPE - 1);
  unsigned long long mask = 0;
  int held = 0;
  char line[256];
  while (fgets(line, sizeof line, status) != NULL) {
    if ((sscanf(line, "SigIgn: %llx", &mask) == 1 || sscanf(line, "SigBlk: %llx", &mask) == 1) && (mask & bit) != 0) {
      held = 1;
    }
  }
  fclose(status);
  return held;
}

/* The client's handling of SIGPIPE (the default, set before the first call) stays the client's
 * through a picture read by the picture module and prints to a print server's queue and to the
 * PDF printer. */
static void Signals(Client* client, const char* picture, const char* queue) {
  char* text = NULL;
  int16_t result = 99;
  CHECK(QltParts_ImageFile(client->parts, "Logo", picture, &result) == QLT_OK && result == 0);
  CHECK(TextIs(QltForm_PrinterName(client->form, queue, &text), &text, "0"));
  CHECK(QltPrint_Start(client->print, 1, NULL, NULL, &result) == QLT_OK && result == 0);
  CHECK(TextIs(QltForm_PrinterName(client->form, "Quillet PDF", &text), &text, "0"));
  CHECK(QltPrint_Start(client->print, 1, NULL, NULL, &result) == QLT_OK && result == 0);
  CHECK(!SigpipeIgnoredOrBlocked());
}

/* A job left open when the process ends: the library says so on stderr. */
static void LeftOpen(Client* client) {
  int16_t result = 99;
  const int16_t pages = 0;
  const int16_t keepOpen = 1;
  CHECK(QltPrint_Start(client->print, 1, &pages, &keepOpen, &result) == QLT_OK && result == 0);
}

/* A released object refuses every later call; its interface stays readable. */
static void Released(Client* client) {
  char* text = NULL;
  QltObject* form = client->form;
  client->form = NULL;
  CHECK(form->vtbl->Release(form) == 0);
  CHECK(QltForm_FileName(form, NULL, &text) == QLT_E_RELEASED);
  int32_t id = 0;
  CHECK(form->vtbl->GetIDOfName(form, "FileName", &id) == QLT_E_RELEASED);
  CHECK(form->vtbl->Release(form) == 0);
  CHECK(form->vtbl->AddRef(form) == 0);
  /* A fresh form object works. */
  CHECK(QltQuillet_qltForm(client->quillet, &client->form) == QLT_OK);
  CHECK(TextIs(QltForm_PrinterName(client->form, NULL, &text), &text, "Quillet PDF"));
}

/* A file that is no picture is refused, whatever the case of its ending. */
static void Picture(Client* client, const char* file) {
  int16_t result = 99;
  CHECK(QltParts_ImageFile(client->parts, "Logo", file, &result) == QLT_OK && result == -5);
}

enum { kRacers = 8 };
static pthread_barrier_t ready;
static QltStatus raced[kRacers];
static QltObject* made[kRacers];

static void* Race(void* slot) {
  const int i = (int)(intptr_t)slot;
  pthread_barrier_wait(&ready);
  raced[i] = QltCreateObject("QltServer.Quillet", &made[i]);
  return NULL;
}

/* Threads that race to make the first object: one gets it, the others are refused. */
static void ThreadRace(void) {
  CHECK(DllRegisterServer() == QLT_OK);
  pthread_t threads[kRacers];
  pthread_barrier_init(&ready, NULL, kRacers);
  for (int i = 0; i < kRacers; ++i) pthread_create(&threads[i], NULL, Race, (void*)(intptr_t)i);
  int created = 0;
  int refused = 0;
  for (int i = 0; i < kRacers; ++i) {
    pthread_join(threads[i], NULL);
    created += raced[i] == QLT_OK;
    refused += raced[i] == QLT_E_WRONG_THREAD && made[i] == NULL;
  }
  pthread_barrier_destroy(&ready);
  CHECK(created == 1);
  CHECK(refused == kRacers - 1);
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* name = argv[1];
  if (strcmp(name, "thread-race") == 0) {
    ThreadRace();
    return failures == 0 ? 0 : 1;
  }
  if (strcmp(name, "register-fails-saying") == 0 && argc > 2) {
    RegisterFailsSaying(argv[2]);
    return failures == 0 ? 0 : 1;
  }
  if (argc < 3) return 2;
  /* As a host that keeps the default: a write to a closed pipe ends it. */
  if (strcmp(name, "signals") == 0) signal(SIGPIPE, SIG_DFL);
  Client client;
  if (!Open(&client, argv[2])) {
    fprintf(stderr, "the document %s was not loaded\n", argv[2]);
    return 1;
  }
  const char* argument = argc > 3 ? argv[3] : NULL;
  if (strcmp(name, "unmakeable") == 0) {
    Unmakeable(&client);
  } else if (strcmp(name, "unwritable") == 0) {
    Unwritable(&client);
  } else if (strcmp(name, "print-fails-saying") == 0 && argument != NULL) {
    PrintFailsSaying(&client, argument);
  } else if (strcmp(name, "print-fails-with") == 0 && argc > 4) {
    PrintFailsWith(&client, atoi(argument), argv[4]);
  } else if (strcmp(name, "quiet-job") == 0) {
    QuietJob(&client);
  } else if (strcmp(name, "scheduler-back") == 0 && argument != NULL) {
    SchedulerBack(&client, argument);
  } else if (strcmp(name, "frozen-run") == 0 && argc > 4) {
    FrozenRun(&client, atoi(argument), argv[4]);
  } else if (strcmp(name, "server-gone") == 0 && argument != NULL) {
    ServerGone(&client, argument);
  } else if (strcmp(name, "rejecting") == 0 && argument != NULL) {
    Rejecting(&client, argument);
  } else if (strcmp(name, "deleted") == 0 && argument != NULL) {
    Deleted(&client, argument);
  } else if (strcmp(name, "print") == 0 && argument != NULL) {
    Print(&client, atoi(argument), argc > 4 ? argv[4] : NULL);
  } else if (strcmp(name, "print-on-paper-taken") == 0 && argc > 4) {
    PrintOnPaperTaken(&client, atoi(argument), argv[4]);
  } else if (strcmp(name, "long-code128") == 0) {
    LongCode128(&client);
  } else if (strcmp(name, "preview") == 0) {
    Preview(&client);
  } else if (strcmp(name, "unreachable-display") == 0) {
    UnreachableDisplay(&client);
  } else if (strcmp(name, "signals") == 0 && argc > 4) {
    Signals(&client, argument, argv[4]);
  } else if (strcmp(name, "held-open") == 0) {
    HeldOpen(&client, argument);
    return failures == 0 ? 0 : 1;
  } else if (strcmp(name, "left-open") == 0) {
    LeftOpen(&client);
    /* Ends with the job open and every object held. */
    return failures == 0 ? 0 : 1;
  } else if (strcmp(name, "released") == 0) {
    Released(&client);
  } else if (strcmp(name, "picture") == 0 && argument != NULL) {
    Picture(&client, argument);
  } else {
    fprintf(stderr, "no case %s\n", name);
    return 2;
  }
  Close(&client);
  return failures == 0 ? 0 : 1;
}
