/* The C interface of the automation library libqltserver.so (QltServer).
 *
 * A client creates the class "Quillet" (program identifier "QltServer.Quillet") through the
 * class factory, or by name through the client helper (qlt_client.h), and reaches its form,
 * parts and print objects through the properties qltForm, qltParts and qltPrint. Every object
 * is a QltObject: a pointer to a table of functions, as in-process automation objects are
 * everywhere. Members are called late-bound (the id of a member by its name, then Invoke with
 * variant arguments) or through the typed wrappers at the end of this header, which do the same.
 *
 * Strings are UTF-8 at this boundary. Strings the library hands out (in result variants) are
 * the client's to free with QltVariantClear; strings the client passes in stay the client's.
 * Objects handed out carry one reference the client gives back with Release (or QltVariantClear
 * on the variant holding them).
 *
 * All calls must come from the thread that created the first object; a call from any other
 * thread is refused with QLT_E_WRONG_THREAD and does nothing. Threads may race to create the
 * first object: one of them gets it, the others are refused. The library never shows a message
 * box; its only window is the modal preview of the print object, whose members fail (error 5)
 * at once when the process has no display.
 *
 * A host that runs Qt itself keeps its application object: under a QGuiApplication or QApplication
 * the library uses it; under a QCoreApplication it draws off screen with Qt's off-screen
 * platform's fonts, and its preview is refused as without a display (should that platform be
 * missing, making the first object fails with QLT_E_CLASS_NOT_AVAILABLE and QltLastError says
 * why). The library writes nothing into the host's standard descriptors: its messages (a job left
 * open at the end, a datum refused) go to stderr only while descriptor 2 is open, and a host
 * started with 0 to 2 closed finds them taken by /dev/null, so that no file of the library lands
 * on them.
 *
 * An object the client has released as often as it was given refuses every later call with
 * QLT_E_RELEASED (a release once too often is refused the same way); its pointer stays readable.
 *
 * Every object of a process works on the process' one document: a FileName through one object
 * is what every other object, and every object made later (after the others were released too),
 * reads and prints, with the same page setting, offsets and open job. A program that needs
 * documents of its own at once runs a process for each.
 *
 * A call that prints (Start, Start2, PrintNewPage, PrintEnd) fails with QLT_E_EXCEPTION when its
 * job cannot be printed: error 481 when a label cannot be drawn (the description names the
 * part), 482 when the job cannot be opened or the printer does not take a page or the job (the
 * description says why). The whole open job is then dropped, pages of earlier calls included:
 * nothing of it reaches the printer, and the document's serial numbers go back to where they
 * stood when the job was opened. A run is one job however long; one that a call prints and ends
 * on a print server's queue is handed to the server as it is drawn, and becomes a job there only
 * once it is whole. A job still open when the last object is released is sent to the printer;
 * one still open when the process ends is dropped; either is said on stderr. While a job is open
 * it belongs to its document and printer: FileName and PrinterName with an argument fail with
 * error 396 and change nothing until PrintEnd. A process killed mid-job leaves no file under a
 * name and no job at the print server: what it left is removed by the next start of the library
 * or a program.
 */
#ifndef QLT_SERVER_H
#define QLT_SERVER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define QLT_EXPORT __attribute__((visibility("default")))
#else
#define QLT_EXPORT
#endif

/* Status codes of every entry point. */
typedef int32_t QltStatus;
#define QLT_OK 0
#define QLT_FALSE 1                    /* DllCanUnloadNow: objects are still alive */
#define QLT_E_INVALID_ARGUMENT (-1)    /* a null pointer where one is needed */
#define QLT_E_CLASS_NOT_AVAILABLE (-2) /* no such class identifier */
#define QLT_E_UNKNOWN_NAME (-3)        /* GetIDOfName: no member of that name */
#define QLT_E_MEMBER_NOT_FOUND (-4)    /* Invoke: no member of that id, or not callable that way */
#define QLT_E_BAD_ARGUMENT_COUNT (-5)  /* a required argument is missing, or too many were given */
#define QLT_E_TYPE_MISMATCH (-6)       /* a wrapper's member answered another type than the wrapper's */
#define QLT_E_EXCEPTION (-7)           /* the member failed: the error info holds number and text */
#define QLT_E_WRONG_THREAD (-8)        /* called from a thread other than the creating one */
#define QLT_E_REGISTRATION (-9)        /* the settings could not be written or read */
#define QLT_E_OUT_OF_MEMORY (-10)
#define QLT_E_RELEASED (-11)           /* the object was released: every later call is refused */

/* Variant types. */
typedef enum QltVarType {
  QLT_VT_EMPTY = 0,    /* no value (the result of members that return nothing) */
  QLT_VT_MISSING = 1,  /* an optional argument the client leaves out */
  QLT_VT_I2 = 2,       /* Integer: 16-bit signed */
  QLT_VT_I4 = 3,       /* Long: 32-bit signed */
  QLT_VT_R8 = 5,       /* Double */
  QLT_VT_STR = 8,      /* String: UTF-8, NUL-terminated */
  QLT_VT_OBJECT = 9,   /* an object */
  QLT_VT_BOOL = 11,    /* Boolean: 0 false, -1 true (any non-zero reads as true) */
  QLT_VT_RASTER = 36   /* a raster the client owns (PreviewToForm's drawing surface) */
} QltVarType;

typedef struct QltObject QltObject;

/* The raster PreviewToForm paints into: 32-bit pixels (0xAARRGGBB in native byte order), rows
 * `stride` bytes apart; the label is painted at its origin and clipped to the raster. */
typedef struct QltRaster {
  uint32_t* pixels;
  int32_t width;
  int32_t height;
  int32_t stride;
} QltRaster;

typedef struct QltVariant {
  int32_t type; /* QltVarType */
  union {
    int16_t i2;
    int32_t i4;
    double r8;
    int16_t boolean;
    char* str;
    QltObject* object;
    QltRaster* raster;
  } value;
} QltVariant;

/* What a failed member call (QLT_E_EXCEPTION) reports, like a run-time error: its number and
 * its description (UTF-8, cut to fit at a whole character; QltLastErrorDescription gives it
 * whole). */
typedef struct QltErrorInfo {
  int32_t number;
  char description[256];
} QltErrorInfo;

/* How a member is called. */
#define QLT_INVOKE_METHOD 1
#define QLT_INVOKE_PROPERTYGET 2
#define QLT_INVOKE_PROPERTYPUT 4 /* by reference: the one argument is the new object */

/* What kind of member an id names (GetMemberKind). */
#define QLT_MEMBER_METHOD 0
#define QLT_MEMBER_PROPERTY 1

typedef struct QltObjectVtbl {
  uint32_t (*AddRef)(QltObject* self);
  uint32_t (*Release)(QltObject* self);
  /* The dispatch id of the member named `name` (compared without regard to case). */
  QltStatus (*GetIDOfName)(QltObject* self, const char* name, int32_t* dispId);
  /* QLT_MEMBER_METHOD or QLT_MEMBER_PROPERTY for the member of that id. */
  QltStatus (*GetMemberKind)(QltObject* self, int32_t dispId, int32_t* kind);
  /* Calls the member. `args` are in the member's order (not reversed), argCount of them; every
   * argument is passed by reference: a member that writes an argument back (Preview2's iMag,
   * PreviewToForm's iZoom) changes the variant in place. `result` (may be null) receives the
   * result, which the client clears; `error` (may be null) receives the error of a failed
   * call (QLT_E_EXCEPTION). */
  QltStatus (*Invoke)(QltObject* self, int32_t dispId, int32_t flags, QltVariant* args, int32_t argCount,
                      QltVariant* result, QltErrorInfo* error);
} QltObjectVtbl;

struct QltObject {
  const QltObjectVtbl* vtbl;
};

/* The class factory of one class. */
typedef struct QltClassFactory QltClassFactory;
typedef struct QltClassFactoryVtbl {
  uint32_t (*AddRef)(QltClassFactory* self);
  uint32_t (*Release)(QltClassFactory* self);
  /* A new object of the class, with one reference for the caller. */
  QltStatus (*CreateInstance)(QltClassFactory* self, QltObject** object);
  /* Non-zero keeps the library loaded (DllCanUnloadNow answers QLT_FALSE) until unlocked. */
  QltStatus (*LockServer)(QltClassFactory* self, int32_t lock);
} QltClassFactoryVtbl;

struct QltClassFactory {
  const QltClassFactoryVtbl* vtbl;
};

/* The identifiers of the class and of its program. */
#define QLT_CLSID_QUILLET "{6F2B7A1E-3C4D-4E8F-9A21-5B7C0D9E1F32}"
#define QLT_PROGID_QUILLET "QltServer.Quillet"

/* The four entry points of an in-process server. */
/* The factory of the class `classId` (its identifier text, braces included). */
QLT_EXPORT QltStatus DllGetClassObject(const char* classId, QltClassFactory** factory);
/* QLT_OK when no object is alive and no factory locks the library, else QLT_FALSE. */
QLT_EXPORT QltStatus DllCanUnloadNow(void);
/* Records the class, its program identifier and this library's path in the user's settings
 * (the "Classes" group of the settings file), where the client helper finds them. The settings
 * are in XDG_CONFIG_HOME, else in HOME/.config, else (a service user without a usable HOME) in a
 * private folder under the runtime folder, which the first use names on stderr. When they cannot
 * be written, QLT_E_REGISTRATION, and QltLastError says what the library needs (error 75). */
QLT_EXPORT QltStatus DllRegisterServer(void);
/* Removes what DllRegisterServer recorded. */
QLT_EXPORT QltStatus DllUnregisterServer(void);

/* Variant helpers. */
QLT_EXPORT void QltVariantInit(QltVariant* variant);
/* Frees the string or releases the object a variant holds, and empties it. */
QLT_EXPORT void QltVariantClear(QltVariant* variant);

/* A new, empty collection (the automation Collection: Add, Count, Item, Remove), for GetInf. */
QLT_EXPORT QltStatus QltCreateCollection(QltObject** collection);

/* Typed wrappers: one per member, each calling the member through Invoke. Optional arguments
 * are pointers, NULL leaving the argument out. String results are the client's to free with
 * QltFreeString. A failed member call returns QLT_E_EXCEPTION; QltLastError then tells why. */
QLT_EXPORT void QltFreeString(char* text);
/* The error of the last call of this thread that returned QLT_E_EXCEPTION (through Invoke or a
 * wrapper), or of the last registration of this thread that failed, its description cut to fit. */
QLT_EXPORT QltStatus QltLastError(QltErrorInfo* error);
/* The same error's whole description, however long (UTF-8; "" when none failed), as a string
 * the client frees with QltFreeString. */
QLT_EXPORT QltStatus QltLastErrorDescription(char** description);

/* Quillet */
QLT_EXPORT QltStatus QltQuillet_qltForm(QltObject* quillet, QltObject** form);
QLT_EXPORT QltStatus QltQuillet_qltParts(QltObject* quillet, QltObject** parts);
QLT_EXPORT QltStatus QltQuillet_qltPrint(QltObject* quillet, QltObject** print);
QLT_EXPORT QltStatus QltQuillet_GetPartsCollection(QltObject* quillet, QltObject** collection);
QLT_EXPORT QltStatus QltQuillet_PutPartsCollection(QltObject* quillet, QltObject* collection);

/* pForm */
QLT_EXPORT QltStatus QltForm_FileName(QltObject* form, const char* filePath, char** result);
QLT_EXPORT QltStatus QltForm_PrinterName(QltObject* form, const char* priName, char** result);
QLT_EXPORT QltStatus QltForm_PaperName(QltObject* form, const int16_t* paperNo, char** result);
QLT_EXPORT QltStatus QltForm_PaperName2(QltObject* form, const char* paperName, char** result);
QLT_EXPORT QltStatus QltForm_JobCheck(QltObject* form, int16_t jobFlg, const int16_t* jobCnt, int16_t* result);
QLT_EXPORT QltStatus QltForm_OfflineCheck(QltObject* form, int16_t printerFlg, int16_t* result);
QLT_EXPORT QltStatus QltForm_PrinterFunction(QltObject* form, int16_t useFlg, const int16_t* selectFunc,
                                             int16_t* result);
QLT_EXPORT QltStatus QltForm_Q450Speed(QltObject* form, int16_t useFlg, const int16_t* speed, int16_t* result);
QLT_EXPORT QltStatus QltForm_Q450Density(QltObject* form, int16_t useFlg, const int16_t* density, int16_t* result);
QLT_EXPORT QltStatus QltForm_Q450PeelPosition(QltObject* form, int16_t useFlg, const int16_t* peelPosition,
                                              int16_t* result);
QLT_EXPORT QltStatus QltForm_Q450LabelPitch(QltObject* form, int16_t useFlg, const int16_t* pitch, int16_t* result);

/* pParts */
QLT_EXPORT QltStatus QltParts_PrintData(QltObject* parts, const char* valName, const char* data, char** result);
QLT_EXPORT QltStatus QltParts_Visible(QltObject* parts, const char* valName, int16_t printFlg, int16_t* result);
QLT_EXPORT QltStatus QltParts_TTFont(QltObject* parts, const char* valName, double height, double width,
                                     const double* space, int16_t* result);
QLT_EXPORT QltStatus QltParts_ImageFile(QltObject* parts, const char* valName, const char* fileName,
                                        int16_t* result);
QLT_EXPORT QltStatus QltParts_GetInf(QltObject* parts, QltObject* valInf, int16_t* result);

/* pPrint */
QLT_EXPORT QltStatus QltPrint_Preview(QltObject* print, const int32_t* left, const int32_t* top, int16_t* result);
QLT_EXPORT QltStatus QltPrint_Preview2(QltObject* print, int16_t* mag, const int32_t* left, const int32_t* top,
                                       int16_t* result);
QLT_EXPORT QltStatus QltPrint_Start(QltObject* print, int32_t printCnt, const int16_t* printFlg,
                                    const int16_t* enddocFlg, int16_t* result);
QLT_EXPORT QltStatus QltPrint_Start2(QltObject* print, int16_t* result);
QLT_EXPORT QltStatus QltPrint_PrintEnd(QltObject* print);
QLT_EXPORT QltStatus QltPrint_PrintNewPage(QltObject* print);
QLT_EXPORT QltStatus QltPrint_Position(QltObject* print, int32_t left, int32_t top, int16_t* result);

QLT_EXPORT QltStatus QltPrint_PreviewToForm(QltObject* print, QltRaster* raster, int16_t* zoom, int16_t* result);
/* The printer-model settings that the printer of the last job opened takes at other values than
 * set ("" when it took them as set): the property AdjustedSettings. One line each ('\n' between
 * lines), four fields separated by tabs: the form member that sets it ("Q450Speed",
 * "Q450Density", "Q450PeelPosition", "Q450LabelPitch"), the value asked in that member's unit,
 * the driver's option and the value the printer took. */
QLT_EXPORT QltStatus QltPrint_AdjustedSettings(QltObject* print, char** result);

/* Collection */
QLT_EXPORT QltStatus QltCollection_Count(QltObject* collection, int32_t* count);
/* Item `index` (from 1) as a variant the client clears. */
QLT_EXPORT QltStatus QltCollection_Item(QltObject* collection, int32_t index, QltVariant* item);
QLT_EXPORT QltStatus QltCollection_Add(QltObject* collection, const QltVariant* item);

#ifdef __cplusplus
}
#endif

#endif
