#pragma once
// The data files of GS1 checks as the library carries them (written from the files of this
// folder when it is built): GS1's Barcode Syntax Dictionary (gs1_syntax_dictionary.txt), the
// ISO country and currency codes its checks refer to (gs1_iso_codes.txt) and the package type
// codes of (7041) (gs1_package_types.txt).

namespace qlt {

extern const char kGs1SyntaxDictionaryText[];
extern const char kGs1IsoCodesText[];
extern const char kGs1PackageTypesText[];

}  // namespace qlt
