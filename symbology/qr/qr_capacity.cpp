#include "symbology/qr/qr_capacity.h"

#include <iterator>

#include "core/vb_number.h"
#include "platform/reset_with_globals.h"

namespace qlt {

namespace {

using Block = std::array<int16_t, kQrCapBlockWords>;

constexpr int kModel1 = 0;
constexpr int kModel2 = 1;
constexpr int kMicroQr = 2;

// Each row: size; numeric L M Q H; alphanumeric L M Q H; kanji L M Q H; byte L M Q H.
constexpr Block kModel1Versions[] = {
    {21, 40, 33, 25, 16, 24, 20, 15, 10, 10, 8, 6, 4, 17, 14, 11, 7},
    {25, 81, 66, 52, 33, 49, 40, 31, 20, 20, 17, 13, 8, 34, 28, 22, 14},
    {29, 131, 100, 81, 52, 79, 60, 49, 31, 33, 25, 20, 13, 55, 42, 34, 22},
    {33, 186, 138, 114, 76, 113, 84, 69, 46, 48, 35, 29, 19, 78, 58, 48, 32},
    {37, 253, 191, 157, 105, 154, 116, 95, 63, 65, 49, 40, 27, 106, 80, 66, 44},
    {41, 321, 249, 201, 133, 194, 151, 122, 81, 82, 64, 51, 34, 134, 104, 84, 56},
    {45, 402, 311, 253, 167, 244, 188, 154, 101, 103, 80, 65, 43, 168, 130, 106, 70},
    {49, 493, 378, 301, 203, 299, 229, 183, 123, 126, 97, 77, 52, 206, 158, 126, 85},
    {53, 585, 441, 369, 239, 354, 267, 223, 145, 150, 113, 94, 61, 244, 184, 154, 100},
    {57, 690, 526, 433, 291, 418, 319, 262, 176, 177, 135, 111, 74, 287, 219, 180, 121},
    {61, 800, 608, 493, 342, 485, 368, 299, 207, 205, 156, 126, 87, 333, 253, 205, 142},
    {65, 915, 694, 579, 390, 555, 421, 351, 236, 234, 178, 148, 100, 381, 289, 241, 162},
    {69, 1030, 790, 656, 454, 624, 479, 398, 275, 264, 202, 168, 116, 429, 329, 273, 189},
    {73, 1167, 877, 738, 498, 707, 531, 447, 302, 299, 225, 189, 127, 486, 365, 307, 207},
};

// The QR code model 2 data capacities of ISO/IEC 18004, versions 1 to 40.
constexpr Block kModel2Versions[] = {
    {21, 41, 34, 27, 17, 25, 20, 16, 10, 10, 8, 7, 4, 17, 14, 11, 7},
    {25, 77, 63, 48, 34, 47, 38, 29, 20, 20, 16, 12, 8, 32, 26, 20, 14},
    {29, 127, 101, 77, 58, 77, 61, 47, 35, 32, 26, 20, 15, 53, 42, 32, 24},
    {33, 187, 149, 111, 82, 114, 90, 67, 50, 48, 38, 28, 21, 78, 62, 46, 34},
    {37, 255, 202, 144, 106, 154, 122, 87, 64, 65, 52, 37, 27, 106, 84, 60, 44},
    {41, 322, 255, 178, 139, 195, 154, 108, 84, 82, 65, 45, 36, 134, 106, 74, 58},
    {45, 370, 293, 207, 154, 224, 178, 125, 93, 95, 75, 53, 39, 154, 122, 86, 64},
    {49, 461, 365, 259, 202, 279, 221, 157, 122, 118, 93, 66, 52, 192, 152, 108, 84},
    {53, 552, 432, 312, 235, 335, 262, 189, 143, 141, 111, 80, 60, 230, 180, 130, 98},
    {57, 652, 513, 364, 288, 395, 311, 221, 174, 167, 131, 93, 74, 271, 213, 151, 119},
    {61, 772, 604, 427, 331, 468, 366, 259, 200, 198, 155, 109, 85, 321, 251, 177, 137},
    {65, 883, 691, 489, 374, 535, 419, 296, 227, 226, 177, 125, 96, 367, 287, 203, 155},
    {69, 1022, 796, 580, 427, 619, 483, 352, 259, 262, 204, 149, 109, 425, 331, 241, 177},
    {73, 1101, 871, 621, 468, 667, 528, 376, 283, 282, 223, 159, 120, 458, 362, 258, 194},
    {77, 1250, 991, 703, 530, 758, 600, 426, 321, 320, 254, 180, 136, 520, 412, 292, 220},
    {81, 1408, 1082, 775, 602, 854, 656, 470, 365, 361, 277, 198, 154, 586, 450, 322, 250},
    {85, 1548, 1212, 876, 674, 938, 734, 531, 408, 397, 310, 224, 173, 644, 504, 364, 280},
    {89, 1725, 1346, 948, 746, 1046, 816, 574, 452, 442, 345, 243, 191, 718, 560, 394, 310},
    {93, 1903, 1500, 1063, 813, 1153, 909, 644, 493, 488, 384, 272, 208, 792, 624, 442, 338},
    {97, 2061, 1600, 1159, 919, 1249, 970, 702, 557, 528, 410, 297, 235, 858, 666, 482, 382},
    {101, 2232, 1708, 1224, 969, 1352, 1035, 742, 587, 572, 438, 314, 248, 929, 711, 509, 403},
    {105, 2409, 1872, 1358, 1056, 1460, 1134, 823, 640, 618, 480, 348, 270, 1003, 779, 565, 439},
    {109, 2620, 2059, 1468, 1108, 1588, 1248, 890, 672, 672, 528, 376, 284, 1091, 857, 611, 461},
    {113, 2812, 2188, 1588, 1228, 1704, 1326, 963, 744, 721, 561, 407, 315, 1171, 911, 661, 511},
    {117, 3057, 2395, 1718, 1286, 1853, 1451, 1041, 779, 784, 614, 440, 330, 1273, 997, 715, 535},
    {121, 3283, 2544, 1804, 1425, 1990, 1542, 1094, 864, 842, 652, 462, 365, 1367, 1059, 751, 593},
    {125, 3517, 2701, 1933, 1501, 2132, 1637, 1172, 910, 902, 692, 496, 385, 1465, 1125, 805, 625},
    {129, 3669, 2857, 2085, 1581, 2223, 1732, 1263, 958, 940, 732, 534, 405, 1528, 1190, 868, 658},
    {133, 3909, 3035, 2181, 1677, 2369, 1839, 1322, 1016, 1002, 778, 559, 430, 1628, 1264, 908, 698},
    {137, 4158, 3289, 2358, 1782, 2520, 1994, 1429, 1080, 1066, 843, 604, 457, 1732, 1370, 982, 742},
    {141, 4417, 3486, 2473, 1897, 2677, 2113, 1499, 1150, 1132, 894, 634, 486, 1840, 1452, 1030, 790},
    {145, 4686, 3693, 2670, 2022, 2840, 2238, 1618, 1226, 1201, 947, 684, 518, 1952, 1538, 1112, 842},
    {149, 4965, 3909, 2805, 2157, 3009, 2369, 1700, 1307, 1273, 1002, 719, 553, 2068, 1628, 1168, 898},
    {153, 5253, 4134, 2949, 2301, 3183, 2506, 1787, 1394, 1347, 1060, 756, 590, 2188, 1722, 1228, 958},
    {157, 5529, 4343, 3081, 2361, 3351, 2632, 1867, 1431, 1417, 1113, 790, 605, 2303, 1809, 1283, 983},
    {161, 5836, 4588, 3244, 2524, 3537, 2780, 1966, 1530, 1496, 1176, 832, 647, 2431, 1911, 1351, 1051},
    {165, 6153, 4775, 3417, 2625, 3729, 2894, 2071, 1591, 1577, 1224, 876, 673, 2563, 1989, 1423, 1093},
    {169, 6479, 5039, 3599, 2735, 3927, 3054, 2181, 1658, 1661, 1292, 923, 701, 2699, 2099, 1499, 1139},
    {173, 6743, 5313, 3791, 2927, 4087, 3220, 2298, 1774, 1729, 1362, 972, 750, 2809, 2213, 1579, 1219},
    {177, 7089, 5596, 3993, 3057, 4296, 3391, 2420, 1852, 1817, 1435, 1024, 784, 2953, 2331, 1663, 1273},
};

// Micro QR M1 to M4: M1 numeric only (its one capacity under L), M2 numeric and alphanumeric
// at L and M, M3 every mode at L and M, M4 every mode at L, M and Q; never H.
constexpr Block kMicroQrVersions[] = {
    {11, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {13, 10, 8, 0, 0, 6, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {15, 23, 18, 0, 0, 14, 11, 0, 0, 6, 4, 0, 0, 9, 7, 0, 0},
    {17, 35, 30, 21, 0, 21, 18, 13, 0, 9, 8, 5, 0, 15, 13, 9, 0},
};

template <size_t N>
void FillBlock(int kind, const Block (&versions)[N]) {
  for (size_t v = 0; v < N; ++v) {
    for (int w = 0; w < kQrCapBlockWords; ++w) {
      QrCapTable[v][kind * kQrCapBlockWords + w] = versions[v][w];
    }
  }
}

bool InRange(int value, int count) { return value >= 0 && value < count; }

int16_t SizeWord(int kind, int versionIndex) {
  return QrCapTable[versionIndex][kind * kQrCapBlockWords];
}

// The row of the kind's largest version (kind 0 to 2).
const Block& LargestVersion(int16_t kind) {
  if (kind == kModel1) return std::end(kModel1Versions)[-1];
  return kind == kModel2 ? std::end(kModel2Versions)[-1] : std::end(kMicroQrVersions)[-1];
}

const ResetWithGlobals kResetTable([] { QrCapTable = {}; });

}  // namespace

void InitQrCapTable() {
  FillBlock(kModel1, kModel1Versions);
  FillBlock(kModel2, kModel2Versions);
  FillBlock(kMicroQr, kMicroQrVersions);
}

int16_t QrCapacity(int16_t kind, int16_t mode, int16_t level, int16_t versionIndex) {
  if (!InRange(kind, kQrCapKinds) || !InRange(mode, 4) || !InRange(level, 4) ||
      !InRange(versionIndex, kQrCapRecords)) {
    return 0;
  }
  return QrCapTable[versionIndex][kind * kQrCapBlockWords + 1 + mode * 4 + level];
}

QStringList QrVersionList(int16_t kind) {
  QStringList versions;
  if (kind == kMicroQr) {
    versions << QStringLiteral("M1") << QStringLiteral("M2") << QStringLiteral("M3")
             << QStringLiteral("M4");
  } else if (kind == kModel1 || kind == kModel2) {
    for (int v = 0; v < kQrCapRecords && SizeWord(kind, v) != 0; ++v) {
      versions << FormatZeros(v + 1, 2);
    }
  }
  return versions;
}

int16_t QrMaxDataLength(int16_t kind, int16_t mode, int16_t level, int16_t versionIndex) {
  constexpr int16_t kByteMode = 3;
  if (mode == kByteMode) {
    const auto lastVersion = static_cast<int16_t>(QrVersionList(kind).size() - 1);
    return QrCapacity(kind, mode, level, lastVersion);
  }
  return QrCapacity(kind, mode, level, versionIndex);
}

int16_t QrLargestCapacity(int16_t kind, int16_t mode, int16_t level) {
  if (!InRange(kind, kQrCapKinds) || !InRange(mode, 4) || !InRange(level, 4)) return 0;
  return LargestVersion(kind)[static_cast<std::size_t>(1 + mode * 4 + level)];
}

int16_t QrMostCharacters(int16_t kind, int16_t mode, int16_t level) {
  constexpr int16_t kByteMode = 3;
  constexpr int16_t kNumericMode = 0;
  constexpr int16_t kLevelL = 0;
  const int16_t counted = mode == kByteMode ? kByteMode : kNumericMode;
  const int16_t atLevel = QrLargestCapacity(kind, counted, level);
  return atLevel > 0 ? atLevel : QrLargestCapacity(kind, counted, kLevelL);
}

}  // namespace qlt
