#pragma once
// The OLE objects of the documents, as the bytes their containers saved. They travel with
// their document as embedded blocks and go back into the file exactly as they were read; the
// window of a document shows them from here. One list per slot 0 to 10, indexed by the parts'
// iOleNo.

#include <QByteArray>
#include <cstdint>

namespace qlt {

// The bytes of OLE object `oleNo` of the slot; empty when it has none.
QByteArray OleObjectData(int slot, int16_t oleNo);

// Keeps the bytes of OLE object `oleNo` of the slot (a negative number is ignored).
void SetOleObjectData(int slot, int16_t oleNo, const QByteArray& data);

// Forgets every OLE object of the slot.
void ClearOleObjects(int slot);

// Forgets the objects of every slot (ResetGlobals).
void ResetOleObjects();

}  // namespace qlt
