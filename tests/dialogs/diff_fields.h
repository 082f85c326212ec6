/* Compares two PartsRec records field by field. Each field that differs is reported as its own
   non-fatal failure naming that field, so a test sees every mismatch at once rather than a single
   yes or no. F tests one field with == and is undefined again after the function. */
#define F(x) if (!(a.x == b.x)) ADD_FAILURE() << "field " #x;
inline void DiffFields(const qlt::PartsRec& a, const qlt::PartsRec& b) {
  /* Only the fields named here are compared; a field left out of this list never makes the
     comparison fail. */
  F(iKind) F(sDataText) F(sSaveData) F(iDataMode) F(sPartsName) F(sComment) F(iNumbering) F(iNumPattern) F(dNumStep)
  F(dNumRepeat) F(dNumStart) F(dNumLength) F(sNumSkip) F(iNumRestore) F(iNumInput) F(iNumAutoStart) F(sNumMax) F(sNumReset)
  F(sNumAlphabet) F(iLinkSource) F(sLinkName) F(iLinkCopy) F(iLinkStart) F(iLinkLength) F(bLinkDecimal) F(iNoPrint) F(iLock)
  F(iOrder) F(iMultiLine) F(iFixLength) F(iRotation) F(iRedraw) F(bDelChar) F(bDelCharKind) F(sFontName) F(iFontStyle)
  F(iFontWidthSet) F(dFontSize_X) F(dFontSize_Y) F(lFontColor) F(iAlign_LR) F(iAlign_UD) F(iDateText) F(iDateItem)
  F(iDotFont) F(iDotFontDir) F(iLineCount) F(sLine) F(iLineLen) F(iVarCount) F(sVarLine) F(iVarLen) F(iVarInLen)
  F(iLinkLineCount) F(sLinkText) F(sLinkPrint) F(iLinkPrintLen) F(abRawText) F(iRawText) F(iCheckDigit) F(iLinkCheckDigit)
  F(bGs1) F(sGs1Ai) F(sGs1Mask) F(bGs1VarLen) F(bGs1Opt) F(bGs1Len) F(bAutoSize) F(bSlantMode) F(dPrevPosi_X) F(dPrevPosi_Y)
  F(dPrevPosi_X2) F(dPrevPosi_Y2)
}
#undef F
