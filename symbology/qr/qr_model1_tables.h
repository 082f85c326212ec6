#pragma once
// The error-correction structure of QR code model 1, versions 1 to 14: every level splits the
// symbol's data into blocks of equal size, each followed by its correction codewords.

namespace qlt {

inline constexpr int kQrModel1Versions = 14;

struct QrModel1Blocks {
  int eccPerBlock = 0;
  int blocks = 0;
  int dataPerBlock = 0;

  int dataCodewords() const { return blocks * dataPerBlock; }
  int totalCodewords() const { return blocks * (dataPerBlock + eccPerBlock); }
};

// level: 0 L, 1 M, 2 Q, 3 H. A zero structure for arguments out of range.
QrModel1Blocks QrModel1BlocksFor(int version, int level);

// Modules on a side: 21 for version 1, 4 more for each further version.
int QrModel1Size(int version);

}  // namespace qlt
