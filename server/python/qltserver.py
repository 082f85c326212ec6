"""Python clients of QltServer, the automation library of Quillet.

    import qltserver
    q = qltserver.Dispatch("QltServer.Quillet")
    if q.qltForm.FileName("/path/label.qlt") == "0":
        q.qltParts.PrintData("Serial", "SN-000042")
        q.qltPrint.Start(10)

Members are called by their names, as the library lists them: properties (qltForm, qltParts,
qltPrint, PartsCollection, a collection's Count) are read as attributes, methods are called.
Arguments left out are left out; a member that changes an argument it was given (Preview2's
iMag, PreviewToForm's iZoom) changes a Ref: ``mag = qltserver.Ref(20); p.Preview2(mag)``.
A failed call raises QltError with the error's number and description.

The client helper libqltclient.so is found through the environment variable QLTCLIENT_LIBRARY,
else by the loader's search path. Every call must come from the thread that created the first
object.
"""

import ctypes
import os

__all__ = ["Dispatch", "Collection", "Raster", "Ref", "QltError", "register_server", "unregister_server"]

_VT_EMPTY, _VT_MISSING, _VT_I2, _VT_I4, _VT_R8, _VT_STR, _VT_OBJECT, _VT_BOOL, _VT_RASTER = 0, 1, 2, 3, 5, 8, 9, 11, 36
_INVOKE_METHOD, _INVOKE_PROPERTYGET, _INVOKE_PROPERTYPUT = 1, 2, 4
_MEMBER_PROPERTY = 1
_E_EXCEPTION = -7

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
}


class QltError(Exception):
    """A call the library refused (status) or a member that failed (number, description)."""

    def __init__(self, status, number=0, description=""):
        self.status = status
        self.number = number
        self.description = description
        text = description if status == _E_EXCEPTION else _STATUS_TEXTS.get(status, "status %d" % status)
        super().__init__("%s (status %d, error %d)" % (text, status, number))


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


def _client():
    global _client_library
    if _client_library is None:
        library = ctypes.CDLL(os.environ.get("QLTCLIENT_LIBRARY", "libqltclient.so"))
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
            _check(_client().QltServerLibraryPath(prog_id.encode(), found, len(found)))
            path = found.value.decode()
        library = ctypes.CDLL(path)
        library.QltVariantClear.argtypes = [ctypes.POINTER(_Variant)]
        library.QltVariantClear.restype = None
        library.QltCreateCollection.argtypes = [ctypes.POINTER(_P)]
        library.QltCreateCollection.restype = ctypes.c_int32
        library.DllRegisterServer.restype = ctypes.c_int32
        library.DllUnregisterServer.restype = ctypes.c_int32
        library.DllCanUnloadNow.restype = ctypes.c_int32
        _server_library = library
    return _server_library


def _check(status, error=None):
    if status != 0:
        if error is not None:
            raise QltError(status, error.number, error.description.decode("utf-8", "replace"))
        raise QltError(status)


def register_server(path):
    """Registers the library at `path` (DllRegisterServer) so that Dispatch finds it."""
    _check(_server(path=path).DllRegisterServer())


def unregister_server():
    _check(_server().DllUnregisterServer())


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


class Object:
    """One object of the library, its members reached by name."""

    def __init__(self, pointer):
        object.__setattr__(self, "_pointer", pointer)
        object.__setattr__(self, "_ids", {})

    def __del__(self):
        pointer = self.__dict__.get("_pointer")
        if pointer:
            pointer.contents.vtbl.contents.Release(pointer)
            object.__setattr__(self, "_pointer", None)

    def __eq__(self, other):
        return isinstance(other, Object) and ctypes.addressof(self._pointer.contents) == ctypes.addressof(
            other._pointer.contents)

    def __hash__(self):
        return ctypes.addressof(self._pointer.contents)

    def _member(self, name):
        if name not in self._ids:
            vtbl = self._pointer.contents.vtbl.contents
            dispatch_id = ctypes.c_int32()
            _check(vtbl.GetIDOfName(self._pointer, name.encode(), ctypes.byref(dispatch_id)))
            kind = ctypes.c_int32()
            _check(vtbl.GetMemberKind(self._pointer, dispatch_id, ctypes.byref(kind)))
            self._ids[name] = (dispatch_id.value, kind.value)
        return self._ids[name]

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        dispatch_id, kind = self._member(name)
        if kind == _MEMBER_PROPERTY:
            return self._invoke(dispatch_id, _INVOKE_PROPERTYGET | _INVOKE_METHOD, ())
        return lambda *args: self._invoke(dispatch_id, _INVOKE_METHOD | _INVOKE_PROPERTYGET, args)

    def __setattr__(self, name, value):
        dispatch_id, _ = self._member(name)
        self._invoke(dispatch_id, _INVOKE_PROPERTYPUT, (value,))

    def _invoke(self, dispatch_id, flags, args):
        variants = (_Variant * max(len(args), 1))()
        keep = []
        for variant, argument in zip(variants, args):
            _to_variant(argument, variant, keep)
        result = _Variant()
        error = _ErrorInfo()
        vtbl = self._pointer.contents.vtbl.contents
        status = vtbl.Invoke(self._pointer, dispatch_id, flags, variants, len(args), ctypes.byref(result),
                             ctypes.byref(error))
        _check(status, error)
        for variant, argument in zip(variants, args):
            if isinstance(argument, Ref):
                argument.value = _from_variant(variant, clear=False)
        return _from_variant(result)


def _to_variant(value, variant, keep):
    if isinstance(value, Ref):
        value = value.value
    if value is None:
        variant.type = _VT_MISSING
    elif isinstance(value, bool):
        variant.type = _VT_BOOL
        variant.value.boolean = -1 if value else 0
    elif isinstance(value, int):
        if -32768 <= value <= 32767:
            variant.type = _VT_I2
            variant.value.i2 = value
        else:
            variant.type = _VT_I4
            variant.value.i4 = value
    elif isinstance(value, float):
        variant.type = _VT_R8
        variant.value.r8 = value
    elif isinstance(value, str):
        text = ctypes.create_string_buffer(value.encode("utf-8"))
        keep.append(text)
        variant.type = _VT_STR
        variant.value.str = ctypes.addressof(text)
    elif isinstance(value, Object):
        variant.type = _VT_OBJECT
        variant.value.object = value._pointer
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
        return Object(variant.value.object)
    return None


def Dispatch(prog_id="QltServer.Quillet"):
    """A new object of the class registered as `prog_id`."""
    pointer = _P()
    _check(_client().QltCreateObject(prog_id.encode(), ctypes.byref(pointer)))
    _server(prog_id)
    return Object(pointer)


def Collection():
    """A new, empty collection (for GetInf)."""
    pointer = _P()
    _check(_server().QltCreateCollection(ctypes.byref(pointer)))
    return Object(pointer)
