"""A Python client of libqltserver.so, through the qltserver module, in the situations where a
client must be able to trust what the library answers: each case either prints completely or
raises an error the client can read, and nothing is printed short, lost or crashed on. The
test driver (client_rows_test.cpp) prepares the settings, folders, printers and documents of
each case and looks at what was printed; this script makes the calls and checks the answers.

    python3 python_row_client.py <case> [arguments]

Exits 0 when every check of the case passed; each failed check is said on stderr. The library
is registered from the environment variable QLTSERVER_LIBRARY.
"""

import os
import signal
import subprocess
import sys
import threading
import time

import qltserver

failures = 0


def check(condition, what):
    global failures
    if not condition:
        failures += 1
        print("failed: %s" % what, file=sys.stderr)


def fails_with(call, number, named=None):
    """The call raises the library's error `number`, its description naming `named`."""
    try:
        call()
    except qltserver.QltError as error:
        print("  call: %s" % error, file=sys.stderr)
        return error.number == number and error.description and (named is None or named in error.description)
    print("  call answered without an error", file=sys.stderr)
    return False


def unmakeable(q, _):
    parts, printer = q.qltParts, q.qltPrint
    check(parts.PrintData("Link", "7" * 7090) == "-3", "7090 digits refused by the QR part")
    check(fails_with(lambda: printer.Start(48, 1), 481, "Broken"), "Start fails naming the part")
    check(parts.PrintData("Serial") == "SN-000001", "the serial stays")


def open_job_fails(open_job, printer):
    """The call that opens a job left open fails, or else the PrintEnd that ends it (the PDF
    printer may find the folder unwritable only when it writes the file); never both pass."""
    try:
        open_job()
    except qltserver.QltError as error:
        print("  call: %s" % error, file=sys.stderr)
        return error.number == 482
    return fails_with(printer.PrintEnd, 482)


def unwritable(q, _):
    printer = q.qltPrint
    check(fails_with(lambda: printer.Start(1), 482), "Start fails")
    check(open_job_fails(lambda: printer.Start(1, 0, 1), printer), "a job left open fails")
    check(open_job_fails(printer.Start2, printer), "a job of Start2 fails")
    check(printer.PrintEnd() is None, "PrintEnd without a job")
    check(q.qltParts.PrintData("Serial") == "SN-000001", "the serial stays")


def print_fails_saying(q, arguments):
    check(fails_with(lambda: q.qltPrint.Start(1), 482, arguments[0]), "the failure is told in its words")


def rejecting(q, arguments):
    printer = q.qltPrint
    check(q.qltForm.PrinterName(arguments[0]) == "0", "the queue is chosen")
    check(fails_with(lambda: printer.Start(1), 482), "Start fails")
    check(printer.Start2() == 0, "Start2 draws into the open job")
    check(fails_with(printer.PrintEnd, 482), "PrintEnd fails")
    check(q.qltParts.PrintData("Serial") == "SN-000001", "the serial stays")


def deleted(q, arguments):
    check(q.qltForm.PrinterName(arguments[0]) == "0", "the queue is chosen")
    subprocess.run(["lpadmin", "-x", arguments[0]], check=True)
    check(fails_with(lambda: q.qltPrint.Start(1), 482), "Start fails")


def print_labels(q, arguments):
    if len(arguments) > 1:
        check(q.qltForm.PrinterName(arguments[1]) == "0", "the queue is chosen")
    check(q.qltPrint.Start(int(arguments[0]), 1) == 0, "Start prints")


def print_on_paper_taken(q, arguments):
    form, printer = q.qltForm, q.qltPrint
    check(form.PrinterName(arguments[1]) == "0", "the queue is chosen")
    check(fails_with(lambda: printer.Start(int(arguments[0]), 1), 482, "PaperName"), "Start refuses the paper")
    check(form.PaperName(int(form.PaperName())) == "0", "the paper taken is chosen")
    check(printer.Start(int(arguments[0]), 1) == 0, "Start prints")


def long_code128(q, _):
    parts = q.qltParts
    for length in (251, 10000, 40000, 100000):
        started = time.monotonic()
        check(parts.PrintData("SerialBars", "1" * length) == "-3", "%d characters refused" % length)
        spent = time.monotonic() - started
        if spent > 10:
            print("  %d characters took %.1f s" % (length, spent), file=sys.stderr)
        check(spent < 60, "the refusal does not hang")
    check(parts.PrintData("SerialBars", "SN-000250") == "0", "a serial is taken")


def preview(q, _):
    check(fails_with(q.qltPrint.Preview, 5), "Preview without a display fails at once")


def unreachable_display(q, _):
    check(q.qltPrint.Start(1, 1) == 0, "Start prints")
    check(fails_with(q.qltPrint.Preview, 5), "Preview answers its error")


def held_open(q, arguments):
    if arguments:
        check(q.qltForm.PrinterName(arguments[0]) == "0", "the queue is chosen")
    check(q.qltPrint.Start(1, 0, 1) == 0, "a job left open")
    print("open" if failures == 0 else "failed", flush=True)
    sys.stdin.readline()
    held_open.kept = q


def sigpipe_ignored_or_blocked():
    """Whether the system reports SIGPIPE ignored or blocked in this process's main thread."""
    bit = 1 << (signal.SIGPIPE - 1)
    with open("/proc/self/status", encoding="ascii") as status:
        for line in status:
            name, _, value = line.partition(":")
            if name in ("SigIgn", "SigBlk") and int(value.strip(), 16) & bit:
                return True
    return False


def signals(q, arguments):
    check(q.qltParts.ImageFile("Logo", arguments[0]) == 0, "the picture is read")
    check(q.qltForm.PrinterName(arguments[1]) == "0", "the queue is chosen")
    check(q.qltPrint.Start(1) == 0, "Start prints to the queue")
    check(q.qltForm.PrinterName("Quillet PDF") == "0", "the PDF printer is chosen")
    check(q.qltPrint.Start(1) == 0, "Start prints to the PDF printer")
    check(not sigpipe_ignored_or_blocked(), "SIGPIPE is handled as the client set it")


def left_open(q, _):
    check(q.qltPrint.Start(1, 0, 1) == 0, "a job left open")
    # Ends with the job open; the objects are released (or not) as the interpreter ends.
    left_open.kept = q


def released(q, _):
    form = q.qltForm
    with form:
        check(form.PrinterName() == "Quillet PDF", "the form works inside its block")
    try:
        form.PrinterName()
        check(False, "a released object refuses calls")
    except qltserver.QltError as error:
        check(error.status == -11, "the refusal says the object was released")
    check(q.qltForm.PrinterName() == "Quillet PDF", "a fresh form object works")


def picture(q, arguments):
    check(q.qltParts.ImageFile("Logo", arguments[0]) == -5, "a file that is no picture is refused")


def thread_race(_):
    racers = 8
    ready = threading.Barrier(racers)
    results = []

    def race():
        ready.wait()
        try:
            results.append(qltserver.Dispatch("QltServer.Quillet"))
        except qltserver.QltError as error:
            results.append(error.status)

    threads = [threading.Thread(target=race) for _ in range(racers)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    made = [result for result in results if isinstance(result, qltserver.Object)]
    check(len(made) == 1, "one thread makes the object")
    check(results.count(-8) == racers - 1, "the others are refused")


CASES = {"unmakeable": unmakeable, "unwritable": unwritable, "print-fails-saying": print_fails_saying,
         "rejecting": rejecting, "deleted": deleted,
         "print": print_labels, "print-on-paper-taken": print_on_paper_taken, "long-code128": long_code128, "preview": preview,
         "unreachable-display": unreachable_display, "held-open": held_open, "signals": signals,
         "left-open": left_open,
         "released": released, "picture": picture}


def main():
    name, arguments = sys.argv[1], sys.argv[2:]
    if name == "signals":
        # As a host that keeps the default: a write to a closed pipe ends it.
        signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    qltserver.register_server(os.environ["QLTSERVER_LIBRARY"])
    if name == "thread-race":
        thread_race(arguments)
        return
    q = qltserver.Dispatch("QltServer.Quillet")
    check(q.qltForm.FileName(arguments[0]) == "0", "the document is loaded")
    CASES[name](q, arguments[1:])


if __name__ == "__main__":
    main()
    sys.exit(1 if failures else 0)
