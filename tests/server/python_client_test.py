"""A Python client of libqltserver.so through the qltserver module: the object by its program
identifier, members by their names, the codes before and after a document is loaded, the
errors of failed calls and the calling thread, and how the module's objects behave as Python
objects (copies, integers out of range, NUL characters, unknown members, with blocks, help)."""

import copy
import glob
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

# Settings and work folders of this run alone, before the library reads any of them.
_root = tempfile.mkdtemp(prefix="qlt-python-client-")
for _variable, _folder in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
    os.mkdir(os.path.join(_root, _folder), 0o700)
    os.environ[_variable] = os.path.join(_root, _folder)

# The PDF printer writes its files into a folder of this run.
_pdf_folder = os.path.join(_root, "pdf")
os.mkdir(_pdf_folder)
os.mkdir(os.path.join(_root, "config", "Quillet"))
with open(os.path.join(_root, "config", "Quillet", "Quillet.ini"), "w", encoding="utf-8") as _settings:
    _settings.write("[PdfPrinter]\nFolder=%s\nResolution=300\n" % _pdf_folder)

import qltserver  # noqa: E402

SAMPLE = os.environ["QUILLET_SAMPLE_DOCUMENT"]
DECODERS = os.environ.get("QUILLET_TEST_DECODERS", "")


def require_tool(test, name):
    """A missing tool fails the test where tools are required, else skips it."""
    if shutil.which(name) is None:
        if os.environ.get("QUILLET_REQUIRE_TOOLS") == "1":
            test.fail("%s is required but not installed" % name)
        test.skipTest("%s is not installed" % name)


def read_symbol(png, symbology):
    """The text of the one symbol of that kind in the picture, by the Node reader of the tests."""
    answer = subprocess.run(["node", os.path.join(DECODERS, "read_symbol.cjs"), "--formats=" + symbology, png],
                            check=True, capture_output=True, text=True).stdout
    fields = answer.rstrip("\n").split("\t")
    return fields[6] if len(fields) >= 7 else None


class PythonClientTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        qltserver.register_server(os.environ["QLTSERVER_LIBRARY"])
        cls.quillet = qltserver.Dispatch("QltServer.Quillet")

    def test_members_answer_minus_one_until_a_document_is_loaded(self):
        q = self.quillet
        form, parts, printer = q.qltForm, q.qltParts, q.qltPrint
        self.assertEqual(form.FileName(os.path.join(_root, "missing.qlt")), "-1")
        self.assertEqual(q.qltForm, form, "the same form object every time")
        self.assertEqual(q.PartsCollection.Count, 3)
        self.assertEqual(q.PartsCollection.Item(1), form)
        self.assertEqual(form.FileName(), "")
        text_members = [(form.PrinterName, ()), (form.PaperName, (9,)), (form.PaperName2, ()),
                        (parts.PrintData, ("Serial", "1"))]
        for member, args in text_members:
            self.assertEqual(member(*args), "-1")
        integer_members = [(form.JobCheck, (1, 5)), (form.OfflineCheck, (1,)), (form.PrinterFunction, (1,)),
                           (form.Q450Speed, (1,)), (form.Q450Density, (1, 50)), (form.Q450PeelPosition, (1,)),
                           (form.Q450LabelPitch, (1,)), (parts.Visible, ("Serial", False)),
                           (parts.TTFont, ("Serial", 10.0, 0.0)), (parts.ImageFile, ("Logo", SAMPLE)),
                           (parts.GetInf, (qltserver.Collection(),)), (printer.Preview, ()),
                           (printer.Preview2, (3,)), (printer.Start, (1,)), (printer.Start2, ()),
                           (printer.PreviewToForm, (qltserver.Raster(4, 4), 100))]
        for member, args in integer_members:
            self.assertEqual(member(*args), -1)
        self.assertEqual(printer.Position(0, 0), 0)
        self.assertIsNone(printer.PrintEnd())

    def test_a_loaded_document_takes_data_and_settings(self):
        form, parts = self.quillet.qltForm, self.quillet.qltParts
        self.assertEqual(form.FileName(SAMPLE), "0")
        self.assertEqual(form.FileName(), SAMPLE)
        self.assertEqual(parts.PrintData("Serial"), "SN-000001")
        self.assertEqual(parts.PrintData("Serial", "SN-000123"), "0")
        self.assertEqual(parts.PrintData("Serial"), "SN-000123")
        self.assertEqual(parts.PrintData("Heading", "ラベル見本"), "0")
        # The heading is a text of several lines: each line reads back with its line end.
        self.assertEqual(parts.PrintData("Heading"), "ラベル見本\r\n")
        self.assertEqual(parts.PrintData("Item", "ABC"), "-3", "the DataMatrix takes digits only")
        self.assertEqual(parts.PrintData("Nobody", "x"), "-2")
        self.assertEqual(form.Q450Speed(1, 7), -3)
        self.assertEqual(form.Q450LabelPitch(1, 30), 0)
        listing = qltserver.Collection()
        self.assertEqual(parts.GetInf(listing), 0)
        self.assertEqual(listing.Count, 7)
        def items(entry):
            return [entry.Item(k) for k in range(1, entry.Count + 1)]

        self.assertEqual(items(listing.Item(1)), ["Frame", "", 0], "a box: name, comment, fixed length")
        self.assertEqual(items(listing.Item(3)), ["Serial", "1", "", 0, 0])
        self.assertEqual(items(listing.Item(5)), ["Link", "3", "", 0, 0], "a 2D code lists as 3")

    def test_a_job_of_ten_labels_prints_the_data_the_client_set(self):
        for tool in ("node", "pdfinfo", "pdftoppm"):
            require_tool(self, tool)
        form, parts, printer = self.quillet.qltForm, self.quillet.qltParts, self.quillet.qltPrint
        self.assertEqual(form.FileName(SAMPLE), "0")
        self.assertEqual(form.PrinterName("Quillet PDF"), "0")
        self.assertEqual(parts.PrintData("SerialBars", "SN-000100"), "0")
        self.assertEqual(parts.PrintData("Link", "https://example.com/p/SN-000100"), "0",
                         "the QR part takes a link")
        self.assertEqual(parts.PrintData("Item", "0104912345678911"), "0")
        for old in glob.glob(os.path.join(_pdf_folder, "*.pdf")):
            os.remove(old)
        self.assertEqual(printer.Start(10), 0)
        files = glob.glob(os.path.join(_pdf_folder, "*.pdf"))
        self.assertEqual(len(files), 1)
        info = subprocess.run(["pdfinfo", files[0]], check=True, capture_output=True, text=True).stdout
        self.assertRegex(info, r"(?m)^Pages:\s+10$")
        pages = os.path.join(_root, "page")
        subprocess.run(["pdftoppm", "-r", "300", "-png", files[0], pages], check=True)
        for label in range(1, 11):
            png = "%s-%02d.png" % (pages, label)
            serial = "SN-%06d" % (99 + label)
            self.assertEqual(read_symbol(png, "Code128"), serial, png)
            self.assertEqual(read_symbol(png, "QRCode"), "https://example.com/p/SN-%06d" % (99 + label), png)
            self.assertEqual(read_symbol(png, "DataMatrix"), "0104912345678911", png)
        self.assertEqual(parts.PrintData("SerialBars"), "SN-000110", "numbering goes on after the job")

    def test_preview_to_form_paints_the_clients_raster(self):
        form, printer = self.quillet.qltForm, self.quillet.qltPrint
        self.assertEqual(form.FileName(SAMPLE), "0")
        raster = qltserver.Raster(200, 150)
        zoom = qltserver.Ref(10)
        self.assertEqual(printer.PreviewToForm(raster, zoom), 0)
        self.assertEqual(zoom.value, 25)
        self.assertTrue(any(raster.pixel(x, y) & 0xFFFFFF != 0xFFFFFF for x in range(200) for y in range(150)))

    def test_failed_calls_raise_with_their_error(self):
        form = self.quillet.qltForm
        with self.assertRaises(qltserver.QltError) as failure:
            form.JobCheck("yes")
        self.assertEqual(failure.exception.number, 13)
        self.assertTrue(failure.exception.description)
        with self.assertRaises(qltserver.QltError) as failure:
            form.NoSuchMember()
        self.assertEqual(failure.exception.status, -3)
        with self.assertRaises(qltserver.QltError) as failure:
            form.OfflineCheck()
        self.assertEqual(failure.exception.status, -5)
        # A call refused before any member ran carries no member's error, not the last one's.
        self.assertEqual(failure.exception.number, 0)
        self.assertEqual(failure.exception.description, "")

    def test_a_long_description_reaches_the_client_whole(self):
        form, printer = self.quillet.qltForm, self.quillet.qltPrint
        self.assertEqual(form.FileName(SAMPLE), "0")
        self.assertEqual(form.PrinterName("Quillet PDF"), "0")
        # A PDF folder no one can make (below a file), named by a path of 300 characters.
        blocker = os.path.join(_root, "blocker")
        open(blocker, "w").close()
        unmakeable = os.path.join(blocker, "x" * 300)
        settings = os.path.join(_root, "config", "Quillet", "Quillet.ini")
        with open(settings, encoding="utf-8") as stored:
            kept = stored.read()
        try:
            with open(settings, "w", encoding="utf-8") as written:
                written.write(kept.replace("Folder=" + _pdf_folder, "Folder=" + unmakeable))
            with self.assertRaises(qltserver.QltError) as failure:
                printer.Start(1)
        finally:
            with open(settings, "w", encoding="utf-8") as written:
                written.write(kept)
        self.assertEqual(failure.exception.number, 482)
        self.assertIn(unmakeable, failure.exception.description)
        self.assertGreater(len(failure.exception.description.encode("utf-8")), 255)

    def test_objects_cannot_be_copied(self):
        form = self.quillet.qltForm
        for make_copy in (copy.copy, copy.deepcopy):
            with self.assertRaises(TypeError):
                make_copy(form)
        self.assertEqual(form.FileName(SAMPLE), "0", "the object still works")

    def test_integers_out_of_the_arguments_range_raise_overflow_error(self):
        form, printer = self.quillet.qltForm, self.quillet.qltPrint
        self.assertEqual(form.FileName(SAMPLE), "0")
        for call in (lambda: printer.Start(2 ** 32 + 1), lambda: printer.Position(2 ** 31, 0),
                     lambda: form.Q450Speed(1, 2 ** 15), lambda: form.JobCheck(1, 2 ** 40)):
            with self.assertRaises(OverflowError):
                call()
        self.assertEqual(printer.Start(100000), -2, "a count the Long holds is the member's to refuse")

    def test_text_with_a_nul_character_raises_value_error(self):
        form = self.quillet.qltForm
        with self.assertRaises(ValueError):
            form.FileName(SAMPLE + "\0.txt")
        with self.assertRaises(ValueError):
            self.quillet.qltParts.PrintData("Serial\0", "1")

    def test_unknown_members_are_attribute_errors(self):
        form = self.quillet.qltForm
        self.assertFalse(hasattr(form, "NoSuchMember"))
        self.assertTrue(hasattr(form, "FileName"))
        self.assertFalse(hasattr(self.quillet, "FileName"), "the form's member is not the Quillet object's")

    def test_a_with_block_releases_the_object(self):
        with qltserver.Dispatch("QltServer.Quillet") as other:
            form = other.qltForm
            self.assertEqual(form.FileName(), form.FileName())
        with self.assertRaises(qltserver.QltError) as failure:
            other.qltForm
        self.assertEqual(failure.exception.status, -11)
        self.assertEqual(self.quillet.qltForm.FileName(SAMPLE), "0", "the other objects go on")

    def test_every_member_has_a_docstring(self):
        q = self.quillet
        listing = qltserver.Collection()
        for item in (q, q.qltForm, q.qltParts, q.qltPrint, listing):
            members = [name for name in dir(type(item)) if not name.startswith("_")]
            self.assertTrue(members, type(item).__name__)
            for name in members:
                self.assertTrue(getattr(type(item), name).__doc__, "%s.%s" % (type(item).__name__, name))
        self.assertIn("lPrintCnt", q.qltPrint.Start.__doc__)

    def test_paths_may_be_bytes_or_path_like(self):
        form = self.quillet.qltForm
        for path in (pathlib.Path(SAMPLE), os.fsencode(SAMPLE)):
            self.assertEqual(form.FileName(path), "0", repr(path))
            self.assertEqual(form.FileName(), SAMPLE)

    def test_an_objects_hash_holds_when_it_is_released(self):
        other = qltserver.Dispatch("QltServer.Quillet")
        form = other.qltForm
        held = {form}
        before = hash(form)
        form._release()
        self.assertEqual(hash(form), before)
        self.assertIn(form, held)
        other._release()

    def test_the_module_finds_its_library_through_a_link_and_as_a_copy_beside_a_script(self):
        original = qltserver._client_path()
        self.assertTrue(os.path.isfile(original), original)
        for place in ("link", "copy"):
            folder = tempfile.mkdtemp(prefix="qlt-module-" + place + "-", dir=_root)
            beside = os.path.join(folder, "qltserver.py")
            if place == "link":
                os.symlink(qltserver.__file__, beside)
            else:
                shutil.copy(qltserver.__file__, beside)
            environment = {name: value for name, value in os.environ.items()
                           if name not in ("PYTHONPATH", "QLTCLIENT_LIBRARY")}
            found = subprocess.run([sys.executable, "-c", "import qltserver; print(qltserver.__file__); "
                                    "print(qltserver._client_path())"], cwd=folder, env=environment,
                                   check=True, capture_output=True, text=True).stdout.split("\n")
            self.assertEqual(found[0], beside, "the module beside the script is the one imported")
            self.assertEqual(os.path.realpath(found[1]), os.path.realpath(original), place)

    def test_another_thread_is_refused(self):
        form = self.quillet.qltForm
        failures = []

        def call():
            try:
                form.FileName()
            except qltserver.QltError as error:
                failures.append(error.status)

        worker = threading.Thread(target=call)
        worker.start()
        worker.join()
        self.assertEqual(failures, [-8])


if __name__ == "__main__":
    unittest.main()
