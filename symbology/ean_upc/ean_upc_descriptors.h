#pragma once
// JAN (EAN), UPC-A and UPC-E, each alone and with its add-on of two or five digits, as barcode
// types.

#include "symbology/bar_type_descriptor.h"

namespace qlt {

extern const BarTypeDescriptor kJan8Descriptor;
extern const BarTypeDescriptor kJan8AddOn2Descriptor;
extern const BarTypeDescriptor kJan8AddOn5Descriptor;
extern const BarTypeDescriptor kJan13Descriptor;
extern const BarTypeDescriptor kJan13AddOn2Descriptor;
extern const BarTypeDescriptor kJan13AddOn5Descriptor;
extern const BarTypeDescriptor kUpcADescriptor;
extern const BarTypeDescriptor kUpcAAddOn2Descriptor;
extern const BarTypeDescriptor kUpcAAddOn5Descriptor;
extern const BarTypeDescriptor kUpcEDescriptor;
extern const BarTypeDescriptor kUpcEAddOn2Descriptor;
extern const BarTypeDescriptor kUpcEAddOn5Descriptor;

}  // namespace qlt
