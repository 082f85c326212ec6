"""Python clients of QltServer, the automation library of Quillet.

    import qltserver
    with qltserver.Dispatch("QltServer.Quillet") as q:
        if q.qltForm.FileName("/path/label.qlt") == "0":
            q.qltParts.PrintData("Serial", "SN-000042")
            q.qltPrint.Start(10)

Members are called by their names, as the library lists them: properties (qltForm, qltParts,
qltPrint, PartsCollection, AdjustedSettings, a collection's Count) are read as attributes,
methods are called; help() on an object lists its members with what each does. Arguments left
out (or given as None) are left out; a member that changes an argument it was given (Preview2's
iMag, PreviewToForm's iZoom) changes a Ref: ``mag = qltserver.Ref(20); p.Preview2(mag)``.

A call the library refuses, or a member that fails, raises QltError with the error's number and
whole description (a print whose job could not be printed, a preview without a display...). An integer
outside the range of the member's argument raises OverflowError, a text holding a NUL character
ValueError, a member the object does not have AttributeError. Objects cannot be copied
(TypeError); an object is released when it is collected or at the end of its ``with`` block, and
a released object refuses every later call.

The client helper libqltclient.so is found through the environment variable QLTCLIENT_LIBRARY,
else in the library folder of the installation this module belongs to (from the module's own
file, links followed, or, for a copy of the module put elsewhere, where it was installed), else
by the loader's search path. Paths may be given as str, bytes or os.PathLike. Every call must
come from the thread that created the first object.
"""

import ctypes
import os

__all__ = ["Dispatch", "Collection", "Raster", "Ref", "QltError", "QltOverflowError", "QltUnknownMemberError",
           "register_server", "unregister_server", "can_unload_now"]

# The folder of libqltclient.so relative to this file; the build and the installation write it.
_LIBRARY_FOLDER = None
# The same folder as an absolute path, which the installation writes: a copy of the module put
# elsewhere still finds the installation it came from.
_INSTALLED_LIBRARIES = None

_VT_EMPTY, _VT_MISSING, _VT_I2, _VT_I4, _VT_R8, _VT_STR, _VT_OBJECT, _VT_BOOL, _VT_RASTER = 0, 1, 2, 3, 5, 8, 9, 11, 36
_INVOKE_METHOD, _INVOKE_PROPERTYGET, _INVOKE_PROPERTYPUT = 1, 2, 4
_MEMBER_PROPERTY = 1
_E_UNKNOWN_NAME, _E_EXCEPTION, _E_REGISTRATION, _E_RELEASED = -3, -7, -9, -11
_ERROR_OVERFLOW = 6

_STATUS_TEXTS = {
    -1: "invalid argument",
    -2: "class not available",
    -3: "unknown name",
    -4: "member not found",
    -5: "bad argument count",
    -6: "type mismatch",
    -7: "exception",
    -8: "called from another thread",
    -9: "registration failed",
    -10: "out of memory",
    -11: "the object was released",
}


class QltError(Exception):
    """A call the library refused (status) or a member that failed (number, description)."""

    def __init__(self, status, number=0, description=""):
        self.status = status
        self.number = number
        self.description = description
        text = _STATUS_TEXTS.get(status, "status %d" % status)
        if status == _E_EXCEPTION:
            text = description
        elif description:
            text = "%s: %s" % (text, description)
        super().__init__("%s (status %d, error %d)" % (text, status, number))


class QltOverflowError(QltError, OverflowError):
    """A number the member's argument cannot hold (the library's error 6, Overflow)."""


class QltUnknownMemberError(QltError, AttributeError):
    """A member the object does not have."""


class _Object(ctypes.Structure):
    pass


class _Raster(ctypes.Structure):
    _fields_ = [("pixels", ctypes.POINTER(ctypes.c_uint32)), ("width", ctypes.c_int32),
                ("height", ctypes.c_int32), ("stride", ctypes.c_int32)]


class _Value(ctypes.Union):
    _fields_ = [("i2", ctypes.c_int16), ("i4", ctypes.c_int32), ("r8", ctypes.c_double),
                ("boolean", ctypes.c_int16), ("str", ctypes.c_void_p), ("object", ctypes.POINTER(_Object)),
                ("raster", ctypes.POINTER(_Raster))]


class _Variant(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int32), ("value", _Value)]


class _ErrorInfo(ctypes.Structure):
    _fields_ = [("number", ctypes.c_int32), ("description", ctypes.c_char * 256)]


_P = ctypes.POINTER(_Object)
_AddRef = ctypes.CFUNCTYPE(ctypes.c_uint32, _P)
_Release = ctypes.CFUNCTYPE(ctypes.c_uint32, _P)
_GetIDOfName = ctypes.CFUNCTYPE(ctypes.c_int32, _P, ctypes.c_char_p, ctypes.POINTER(ctypes.c_int32))
_GetMemberKind = ctypes.CFUNCTYPE(ctypes.c_int32, _P, ctypes.c_int32, ctypes.POINTER(ctypes.c_int32))
_Invoke = ctypes.CFUNCTYPE(ctypes.c_int32, _P, ctypes.c_int32, ctypes.c_int32, ctypes.POINTER(_Variant),
                           ctypes.c_int32, ctypes.POINTER(_Variant), ctypes.POINTER(_ErrorInfo))


class _Vtbl(ctypes.Structure):
    _fields_ = [("AddRef", _AddRef), ("Release", _Release), ("GetIDOfName", _GetIDOfName),
                ("GetMemberKind", _GetMemberKind), ("Invoke", _Invoke)]


_Object._fields_ = [("vtbl", ctypes.POINTER(_Vtbl))]

_client_library = None
_server_library = None


def _client_path():
    named = os.environ.get("QLTCLIENT_LIBRARY")
    if named:
        return named
    folders = []
    if _LIBRARY_FOLDER is not None:
        # The module's own file: a link to it (put beside a script) leads to the installation.
        here = os.path.dirname(os.path.realpath(__file__))
        folders.append(os.path.normpath(os.path.join(here, _LIBRARY_FOLDER)))
    if _INSTALLED_LIBRARIES is not None:
        folders.append(_INSTALLED_LIBRARIES)
    for folder in folders:
        path = os.path.join(folder, "libqltclient.so")
        if os.path.isfile(path):
            return path
    return "libqltclient.so"


def _client():
    global _client_library
    if _client_library is None:
        library = ctypes.CDLL(_client_path())
        library.QltCreateObject.argtypes = [ctypes.c_char_p, ctypes.POINTER(_P)]
        library.QltCreateObject.restype = ctypes.c_int32
        library.QltServerLibraryPath.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_int32]
        library.QltServerLibraryPath.restype = ctypes.c_int32
        _client_library = library
    return _client_library


def _server(prog_id="QltServer.Quillet", path=None):
    """The library serving the class: its own helpers (variants, collections, registration)."""
    global _server_library
    if _server_library is None:
        if path is None:
            found = ctypes.create_string_buffer(4096)
            _check(_client().QltServerLibraryPath(_text(prog_id), found, len(found)))
            path = found.value.decode()
        else:
            # The helper, where there is one, goes first all the same: the library then shares its
            # record of having said where the settings are kept, and the process says it once.
            try:
                _client()
            except OSError:
                pass
        library = ctypes.CDLL(path)
        library.QltVariantClear.argtypes = [ctypes.POINTER(_Variant)]
        library.QltVariantClear.restype = None
        library.QltCreateCollection.argtypes = [ctypes.POINTER(_P)]
        library.QltCreateCollection.restype = ctypes.c_int32
        library.DllRegisterServer.restype = ctypes.c_int32
        library.QltLastError.argtypes = [ctypes.POINTER(_ErrorInfo)]
        library.QltLastError.restype = ctypes.c_int32
        library.QltLastErrorDescription.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
        library.QltLastErrorDescription.restype = ctypes.c_int32
        library.QltFreeString.argtypes = [ctypes.c_void_p]
        library.QltFreeString.restype = None
        library.DllUnregisterServer.restype = ctypes.c_int32
        library.DllCanUnloadNow.restype = ctypes.c_int32
        _server_library = library
    return _server_library


def _whole_description(error):
    """The description of the call that just failed on this thread, whole: the error info holds
    it cut to its field, the library keeps it whole as the thread's last error."""
    library = _server()
    text = ctypes.c_void_p()
    if library.QltLastErrorDescription(ctypes.byref(text)) != 0 or not text.value:
        return error.description.decode("utf-8", "replace")
    try:
        return ctypes.string_at(text.value).decode("utf-8", "replace")
    finally:
        library.QltFreeString(text)


def _check(status, error=None):
    if status == 0:
        return
    # Only a failed member or registration leaves an error: the thread's last error is otherwise
    # an earlier call's.
    if error is None or status not in (_E_EXCEPTION, _E_REGISTRATION):
        raise QltError(status)
    description = _whole_description(error)
    if status == _E_EXCEPTION and error.number == _ERROR_OVERFLOW:
        raise QltOverflowError(status, error.number, description)
    raise QltError(status, error.number, description)


def _text(value):
    """A text as the library takes it: UTF-8, refused when it holds a NUL (C would cut it there)."""
    if "\0" in value:
        raise ValueError("a text given to the library may not hold a NUL character: %r" % (value,))
    return value.encode("utf-8")


def register_server(path=None):
    """Registers the library at `path` (DllRegisterServer) so that Dispatch finds it; without a
    path, the libqltserver.so installed beside the client helper this module uses."""
    if path is None:
        client = _client_path()
        if not os.path.isabs(client):
            raise ValueError("no installation of the library is known to this module: give the path of "
                             "libqltserver.so")
        path = os.path.join(os.path.dirname(os.path.realpath(client)), "libqltserver.so")
    library = _server(path=os.fsdecode(path))
    _check_registration(library, library.DllRegisterServer())


def unregister_server():
    """Removes the registration that register_server made (DllUnregisterServer)."""
    library = _server()
    _check_registration(library, library.DllUnregisterServer())


def _check_registration(library, status):
    """A failed registration with what the library says it needs."""
    if status == _E_REGISTRATION:
        error = _ErrorInfo()
        library.QltLastError(ctypes.byref(error))
        _check(status, error)
    _check(status)


def can_unload_now():
    """True when no object of the library is alive (DllCanUnloadNow)."""
    return _server().DllCanUnloadNow() == 0


class Ref:
    """An argument the member may change: its new value is in .value after the call."""

    def __init__(self, value):
        self.value = value


class Raster:
    """A picture the client owns, for PreviewToForm: width x height pixels of 0xAARRGGBB."""

    def __init__(self, width, height, fill=0xFFFFFFFF):
        self.width = width
        self.height = height
        self.pixels = (ctypes.c_uint32 * (width * height))(*([fill] * (width * height)))
        self._raster = _Raster(ctypes.cast(self.pixels, ctypes.POINTER(ctypes.c_uint32)), width, height, width * 4)

    def pixel(self, x, y):
        return self.pixels[y * self.width + x]


# The kinds of argument a member takes, which decide the variant an argument becomes.
_INTEGER, _LONG, _DOUBLE, _BOOLEAN, _STRING, _VARIANT, _OBJECT, _RASTER = range(8)
_RANGES = {_INTEGER: (-32768, 32767, "Integer"), _LONG: (-2147483648, 2147483647, "Long"),
           _VARIANT: (-2147483648, 2147483647, "Variant")}


def _to_variant(value, kind, variant, keep):
    if isinstance(value, Ref):
        value = value.value
    if isinstance(value, (bytes, os.PathLike)):
        # A path as Python's file functions take it.
        value = os.fsdecode(value)
    if value is None:
        variant.type = _VT_MISSING
    elif isinstance(value, bool):
        variant.type = _VT_BOOL
        variant.value.boolean = -1 if value else 0
    elif isinstance(value, int) and kind == _DOUBLE:
        variant.type = _VT_R8
        variant.value.r8 = float(value)
    elif isinstance(value, int):
        low, high, name = _RANGES.get(kind, _RANGES[_VARIANT])
        if not low <= value <= high:
            raise OverflowError("%d does not fit this member's %s argument (%d to %d)" % (value, name, low, high))
        if kind != _LONG and -32768 <= value <= 32767:
            variant.type = _VT_I2
            variant.value.i2 = value
        else:
            variant.type = _VT_I4
            variant.value.i4 = value
    elif isinstance(value, float):
        variant.type = _VT_R8
        variant.value.r8 = value
    elif isinstance(value, str):
        text = ctypes.create_string_buffer(_text(value))
        keep.append(text)
        variant.type = _VT_STR
        variant.value.str = ctypes.addressof(text)
    elif isinstance(value, Object):
        variant.type = _VT_OBJECT
        variant.value.object = value._live_pointer()
    elif isinstance(value, Raster):
        variant.type = _VT_RASTER
        variant.value.raster = ctypes.pointer(value._raster)
        keep.append(value)
    else:
        raise TypeError("no automation type for %r" % (value,))


def _from_variant(variant, clear=True):
    kind = variant.type
    if kind == _VT_I2:
        return variant.value.i2
    if kind == _VT_I4:
        return variant.value.i4
    if kind == _VT_R8:
        return variant.value.r8
    if kind == _VT_BOOL:
        return variant.value.boolean != 0
    if kind == _VT_STR:
        text = ctypes.string_at(variant.value.str).decode("utf-8")
        if clear:
            _server().QltVariantClear(ctypes.byref(variant))
        return text
    if kind == _VT_OBJECT:
        # The variant's reference becomes the Object's.
        return _wrap(variant.value.object)
    return None


class Object:
    """One object of the library, its members reached by name."""

    def __init__(self, pointer):
        object.__setattr__(self, "_pointer", pointer)
        object.__setattr__(self, "_ids", {})
        # Fixed for the object's life, released or not, as a dict or set holding it needs.
        object.__setattr__(self, "_hash", ctypes.addressof(pointer.contents))

    def _release(self):
        pointer = self.__dict__.get("_pointer")
        if pointer:
            object.__setattr__(self, "_pointer", None)
            pointer.contents.vtbl.contents.Release(pointer)

    def __del__(self):
        self._release()

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self._release()
        return False

    def __copy__(self):
        raise TypeError("%s objects cannot be copied: each holds one reference of the library's" % type(self).__name__)

    def __deepcopy__(self, memo):
        return self.__copy__()

    def __reduce_ex__(self, protocol):
        raise TypeError("%s objects cannot be copied or pickled" % type(self).__name__)

    def __eq__(self, other):
        if not isinstance(other, Object) or not self._pointer or not other._pointer:
            return self is other
        return ctypes.addressof(self._pointer.contents) == ctypes.addressof(other._pointer.contents)

    def __hash__(self):
        return self._hash

    def __repr__(self):
        state = "released" if not self._pointer else "0x%x" % ctypes.addressof(self._pointer.contents)
        return "<qltserver.%s %s>" % (type(self).__name__, state)

    def _live_pointer(self):
        if not self._pointer:
            raise QltError(_E_RELEASED)
        return self._pointer

    def _member(self, name):
        if name not in self._ids:
            pointer = self._live_pointer()
            vtbl = pointer.contents.vtbl.contents
            dispatch_id = ctypes.c_int32()
            status = vtbl.GetIDOfName(pointer, _text(name), ctypes.byref(dispatch_id))
            if status == _E_UNKNOWN_NAME:
                raise QltUnknownMemberError(status, 0, "no member %s" % name)
            _check(status)
            kind = ctypes.c_int32()
            _check(vtbl.GetMemberKind(pointer, dispatch_id, ctypes.byref(kind)))
            self._ids[name] = (dispatch_id.value, kind.value)
        return self._ids[name]

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        dispatch_id, kind = self._member(name)
        if kind == _MEMBER_PROPERTY:
            return self._invoke(dispatch_id, _INVOKE_PROPERTYGET | _INVOKE_METHOD, (), ())
        return lambda *args: self._invoke(dispatch_id, _INVOKE_METHOD | _INVOKE_PROPERTYGET, args, ())

    def __setattr__(self, name, value):
        if name.startswith("_") or isinstance(getattr(type(self), name, None), property):
            object.__setattr__(self, name, value)
            return
        dispatch_id, _ = self._member(name)
        self._invoke(dispatch_id, _INVOKE_PROPERTYPUT, (value,), (_OBJECT,))

    def _call(self, name, flags, args, kinds):
        dispatch_id, _ = self._member(name)
        return self._invoke(dispatch_id, flags, args, kinds)

    def _invoke(self, dispatch_id, flags, args, kinds):
        pointer = self._live_pointer()
        variants = (_Variant * max(len(args), 1))()
        keep = []
        for index, (variant, argument) in enumerate(zip(variants, args)):
            _to_variant(argument, kinds[index] if index < len(kinds) else _VARIANT, variant, keep)
        result = _Variant()
        error = _ErrorInfo()
        vtbl = pointer.contents.vtbl.contents
        status = vtbl.Invoke(pointer, dispatch_id, flags, variants, len(args), ctypes.byref(result),
                             ctypes.byref(error))
        _check(status, error)
        for variant, argument in zip(variants, args):
            if isinstance(argument, Ref):
                argument.value = _from_variant(variant, clear=False)
        return _from_variant(result)


# Every member of every class: its name, whether it is a property (and one that can be set),
# the kinds of its arguments and what it does.
_METHOD, _PROPERTY, _SETTABLE = 0, 1, 2
_CLASSES = {
    "Quillet": ("The creatable class QltServer.Quillet: its form, parts and print objects.", [
        ("PartsCollection", _SETTABLE, [_OBJECT],
         "The collection of the form, parts and print objects (items 1 to 3); may be replaced by another\n"
         "collection, which nothing in the library reads."),
        ("qltForm", _PROPERTY, [], "The form object: loads a document and sets its printer, paper and checks."),
        ("qltParts", _PROPERTY, [], "The parts object: the data, printing, fonts and pictures of named parts."),
        ("qltPrint", _PROPERTY, [], "The print object: previews and prints the loaded document."),
    ]),
    "Form": ("The form object (pForm): the document, its printer, paper, checks and printer-model settings.", [
        ("FileName", _METHOD, [_VARIANT],
         "FileName(FilePath=None) -> str\n\nLoads the label document at FilePath: \"0\" loaded, \"-1\" missing or\n"
         "unreadable, \"-2\" a read error, \"-3\" not a .qlt path. Without FilePath, the path last loaded.\n"
         "Raises QltError 396 while a print job is open (end it with PrintEnd first)."),
        ("PrinterName", _METHOD, [_VARIANT],
         "PrinterName(PriName=None) -> str\n\nThe document's printer: \"0\", or \"-2\" when no such printer is\n"
         "installed. Without PriName, the printer's name. Raises QltError 396 while a print job is open."),
        ("PaperName", _METHOD, [_VARIANT],
         "PaperName(PaperNo=None) -> str\n\nThe paper by its number: \"0\", or \"-2\" when the printer refuses it.\n"
         "Without PaperNo, the paper number."),
        ("PaperName2", _METHOD, [_VARIANT],
         "PaperName2(PaperName=None) -> str\n\nThe paper by its name: \"0\", or \"-2\" when the printer has no paper\n"
         "of that name. Without PaperName, the paper's name (32 characters)."),
        ("JobCheck", _METHOD, [_INTEGER, _VARIANT],
         "JobCheck(JobFlg, JobCnt=None) -> int\n\nRefuse printing (Start -5) while the queue holds JobCnt jobs:\n"
         "0; -2 JobFlg not 0 or 1; -3 JobCnt outside 1 to 99."),
        ("OfflineCheck", _METHOD, [_INTEGER],
         "OfflineCheck(PrinterFlg) -> int\n\nRefuse printing (Start -4) while the printer is off line: 0, or -2\n"
         "when PrinterFlg is not 0 or 1."),
        ("PrinterFunction", _METHOD, [_INTEGER, _INTEGER],
         "PrinterFunction(iUseFlg, iSelectFunc=1) -> int\n\nSends the printer-model settings with each job (1) or\n"
         "not (0): 0; -2 iUseFlg not 0 or 1; -3 iSelectFunc not 1."),
        ("Q450Speed", _METHOD, [_INTEGER, _INTEGER],
         "Q450Speed(iUseFlg, iSpeed=1) -> int\n\nThe print speed step 1 to 6: 0; -2 iUseFlg not 0 or 1; -3 out of range."),
        ("Q450Density", _METHOD, [_INTEGER, _INTEGER],
         "Q450Density(iUseFlg, iDensity=100) -> int\n\nThe print density, 10 to 105 percent: 0; -2; -3 out of range."),
        ("Q450PeelPosition", _METHOD, [_INTEGER, _INTEGER],
         "Q450PeelPosition(iUseFlg, iPeelPosition=0) -> int\n\nThe peel position, -200 to 200 tenths of a\n"
         "millimetre: 0; -2; -3 out of range."),
        ("Q450LabelPitch", _METHOD, [_INTEGER, _INTEGER],
         "Q450LabelPitch(iUseFlg, iPitch=30) -> int\n\nThe label pitch, 30 to 5000 tenths of a millimetre: 0; -2;\n"
         "-3 out of range."),
    ]),
    "Parts": ("The parts object (pParts): the named parts of the loaded document.", [
        ("PrintData", _METHOD, [_STRING, _VARIANT],
         "PrintData(sValName, sData=None) -> str\n\nSets the data part sValName prints: \"0\"; \"-2\" no such part;\n"
         "\"-3\" data the part refuses (characters, numbering, links, or a symbol that cannot hold it).\n"
         "Without sData, the data it prints."),
        ("Visible", _METHOD, [_STRING, _BOOLEAN],
         "Visible(sValName, PrintFlg) -> int\n\nPrints the part (True) or leaves it out (False): 0, or -2."),
        ("TTFont", _METHOD, [_STRING, _DOUBLE, _DOUBLE, _VARIANT],
         "TTFont(sValName, dHeight, dWidth, Space=None) -> int\n\nThe font size (points; 0, 0 keeps it) and the\n"
         "spacing (twips) of a text part: 0; -2; -3 not a text part; -4 size out of range; -5 spacing refused."),
        ("ImageFile", _METHOD, [_STRING, _STRING],
         "ImageFile(sValName, sFileName) -> int\n\nA new picture for an image part: 0; -2; -3 not an image part;\n"
         "-4 no such file; -5 the picture cannot be read."),
        ("GetInf", _METHOD, [_OBJECT],
         "GetInf(cValInf) -> int\n\nAdds to the collection cValInf one collection per named part (name, kind,\n"
         "comment, data length, fixed-length flag): 0, or -2 when no part has a name."),
    ]),
    "Print": ("The print object (pPrint): previews and prints the loaded document.", [
        ("Preview", _METHOD, [_VARIANT, _VARIANT],
         "Preview(Left=None, Top=None) -> int\n\nShows the preview window at 100 % until the user closes it: 0.\n"
         "Fails at once (QltError) without a display."),
        ("Preview2", _METHOD, [_INTEGER, _VARIANT, _VARIANT],
         "Preview2(iMag, Left=None, Top=None) -> int\n\nThe preview at zoom entry iMag (0 600 % to 14 25 %, held\n"
         "to that range and written back into a Ref)."),
        ("Start", _METHOD, [_LONG, _VARIANT, _VARIANT],
         "Start(lPrintCnt, PrintFlg=0, EnddocFlg=0) -> int\n\nPrints lPrintCnt pages (PrintFlg 0) or labels (1):\n"
         "0 printed; -2 count outside 1 to 99999; -3 PrintFlg not 0 or 1; -4 off line; -5 queue full;\n"
         "-6 the driver takes no printer-model settings; -7 a control font missing. EnddocFlg other than 0\n"
         "leaves the job open for PrintEnd. A job that cannot be printed raises QltError (481 a label could\n"
         "not be drawn, naming the part; 482 the printer's error) and nothing of it is printed."),
        ("Start2", _METHOD, [],
         "Start2() -> int\n\nPrints one page on the open job (opening one when none is), left open: 0."),
        ("PrintEnd", _METHOD, [],
         "PrintEnd() -> None\n\nEnds the open job: its pages go to the printer. Raises QltError when the\n"
         "printer does not take the job (nothing of it is then printed)."),
        ("PrintNewPage", _METHOD, [], "PrintNewPage() -> None\n\nBegins a new page of the open job."),
        ("Position", _METHOD, [_LONG, _LONG],
         "Position(lLeft, lTop) -> int\n\nMoves the print by twips (right, down): 0, or -1 outside -1000 to 1000."),
        ("PreviewToForm", _METHOD, [_RASTER, _INTEGER],
         "PreviewToForm(lhDc, iZoom) -> int\n\nPaints label 1 into a Raster at iZoom percent (25 to 200, written\n"
         "back into a Ref): 0, or -2 when it could not be drawn."),
        ("AdjustedSettings", _PROPERTY, [],
         "The printer-model settings that the last job's printer takes at other values than set: one line\n"
         "each, four fields separated by tabs (the member that sets it, such as Q450Speed; the value asked;\n"
         "the driver's option; the value the printer took); empty when it took them as set."),
    ]),
    "CollectionObject": ("A collection (the automation Collection), such as GetInf fills.", [
        ("Item", _METHOD, [_LONG], "Item(index) -> value\n\nThe item at index, from 1."),
        ("Add", _METHOD, [_VARIANT], "Add(item) -> None\n\nAdds an item at the end."),
        ("Count", _PROPERTY, [], "The number of items."),
        ("Remove", _METHOD, [_LONG], "Remove(index) -> None\n\nRemoves the item at index, from 1."),
    ]),
}


def _method(name, kinds, doc):
    def call(self, *args):
        return self._call(name, _INVOKE_METHOD | _INVOKE_PROPERTYGET, args, kinds)

    call.__name__ = call.__qualname__ = name
    call.__doc__ = doc
    return call


def _property(name, settable, doc):
    def get(self):
        return self._call(name, _INVOKE_PROPERTYGET | _INVOKE_METHOD, (), ())

    def put(self, value):
        self._call(name, _INVOKE_PROPERTYPUT, (value,), (_OBJECT,))

    return property(get, put if settable else None, doc=doc)


def _make_class(class_name, doc, members):
    namespace = {"__doc__": doc, "__module__": __name__}
    for name, kind, kinds, member_doc in members:
        namespace[name] = _method(name, kinds, member_doc) if kind == _METHOD else _property(
            name, kind == _SETTABLE, member_doc)
    return type(class_name, (Object,), namespace)


_TYPES = {name: _make_class(name, doc, members) for name, (doc, members) in _CLASSES.items()}
# A member only one class has tells an object's class.
_MARKS = [("qltForm", "Quillet"), ("FileName", "Form"), ("PrintData", "Parts"), ("Start", "Print"),
          ("Count", "CollectionObject")]


def _wrap(pointer):
    """The Python object for an object the library handed out, of its class when known."""
    vtbl = pointer.contents.vtbl.contents
    for member, class_name in _MARKS:
        found = ctypes.c_int32()
        if vtbl.GetIDOfName(pointer, member.encode(), ctypes.byref(found)) == 0:
            return _TYPES[class_name](pointer)
    return Object(pointer)


def Dispatch(prog_id="QltServer.Quillet"):
    """A new object of the class registered as `prog_id`."""
    pointer = _P()
    _check(_client().QltCreateObject(_text(prog_id), ctypes.byref(pointer)))
    _server(prog_id)
    return _wrap(pointer)


def Collection():
    """A new, empty collection (for GetInf)."""
    pointer = _P()
    _check(_server().QltCreateCollection(ctypes.byref(pointer)))
    return _wrap(pointer)
