"""print_in_processes.py: prints labels of a Quillet document for several serial numbers at once,
each in a process of its own, through the automation library.

    PYTHONPATH=PREFIX/lib/python3.11/site-packages python3 print_in_processes.py document.qlt SERIAL...

Every object of one process works on that process's one document, so a program that prints
several documents (or one document with different data) at the same time gives each its own
process. Each serial number here gets one: it loads the document, sets its part of per-print data
named "Serial" and prints ten labels, whatever the other processes do meanwhile.
"""
import multiprocessing
import os
import sys

import qltserver


def print_labels(document, serial):
    """Runs in a process of its own: its own library, its own document."""
    quillet = qltserver.Dispatch("QltServer.Quillet")
    if quillet.qltForm.FileName(document) != "0":
        return "%s cannot be loaded" % document
    if quillet.qltParts.PrintData("Serial", serial) != "0":
        return "the serial number %s is refused" % serial
    printed = quillet.qltPrint.Start(10, 1)
    return None if printed == 0 else "the job of %s is refused (%d)" % (serial, printed)


if __name__ == "__main__":
    document, serials = sys.argv[1], sys.argv[2:]
    # Once per user: records the library where Dispatch finds it.
    qltserver.register_server(os.environ.get("QLTSERVER_LIBRARY"))
    # "spawn" starts each process afresh, with nothing of this one's library in it.
    with multiprocessing.get_context("spawn").Pool(len(serials)) as pool:
        failures = [why for why in pool.starmap(print_labels, [(document, s) for s in serials]) if why]
    if failures:
        sys.exit("; ".join(failures))
