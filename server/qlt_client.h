/* The client helper libqltclient.so: creates an object of a registered class by its program
 * identifier ("QltServer.Quillet"), loading the library the settings name for it. */
#ifndef QLT_CLIENT_H
#define QLT_CLIENT_H

/* Beside this header, in the source as in an installation (include/quillet). */
#include "qlt_server.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A new object of the class registered as `progId`, with one reference for the caller.
 * QLT_E_CLASS_NOT_AVAILABLE when the class is not registered or its library cannot be loaded. */
QLT_EXPORT QltStatus QltCreateObject(const char* progId, QltObject** object);

/* The path (UTF-8) of the library registered for `progId`, cut to `size` bytes with its NUL.
 * QLT_E_CLASS_NOT_AVAILABLE when the class is not registered. */
QLT_EXPORT QltStatus QltServerLibraryPath(const char* progId, char* path, int32_t size);

#ifdef __cplusplus
}
#endif

#endif
