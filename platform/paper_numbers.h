#pragma once
// Documents store the paper numbers of Windows printers. The standard sizes keep their
// Windows numbers (Letter 1, A4 9, ...), 256 is the user-defined size, and every other medium
// a printer offers gets a number from 257 on.
//
// A medium is known by its size and whether it is borderless as well as by its names: the same
// label listed by a driver's queue as "custom_2x1in_2x1in_borderless" and by the printer a
// queue forwards to as "custom_2x1in_2x1in" is one paper with one number, wherever it is listed.
// Two media of one size on one printer that differ in their margins stay two papers.
//
// A number given out holds for the whole run. It is kept in the settings (under [PaperNumbers],
// by the medium's name) only when something that outlives the run stores it: a document or a
// page-setting file written with it (KeepPaperNumber). A printer that lists thousands of media
// thus writes nothing into the user's settings, and a document finds its paper again in a later
// run.

#include <QList>
#include <QSet>
#include <QString>
#include <cstdint>
#include <optional>

namespace qlt {

inline constexpr int16_t kUserPaperNumber = 256;
inline constexpr int16_t kFirstMediaNumber = 257;

// The most media a paper list shows (the paper table's 200 rows), and taken from what a far
// printer answers, which offers the first of them. A driver on this machine offers all it lists.
inline constexpr int kMostMediaOfAPrinter = 200;
// The most media kept in the settings; beyond them a number holds for its run only.
inline constexpr int kMostKeptMedia = 1000;
// The longest media name taken, as IPP bounds its keywords.
inline constexpr int kLongestMediaName = 255;

// The name the printers give the user-defined size.
inline constexpr const char* kUserPaperName = "User Defined Size";

// The name the paper lists show for it, in `language` (0 Japanese, 1 English).
QString UserPaperName(int language);

struct StandardPaper {
  int16_t number;
  const char* name;       // as Windows names it
  const char* mediaName;  // the PWG media name
  int32_t width;          // hundredths of a millimetre
  int32_t length;
};

// The standard size of these dimensions (each within 1 mm; the closest when several fit),
// in this orientation only. Null when none fits.
const StandardPaper* FindStandardPaper(int32_t width, int32_t length);

// The standard size with this number; null when none has it.
const StandardPaper* FindStandardPaper(int16_t number);

// A medium as paper numbers know it. Sizes in hundredths of a millimetre, across the medium
// first; 0 x 0 when its size is not known (a kept name that tells none).
struct Medium {
  QString name;
  int32_t width = 0;
  int32_t length = 0;
  // Whether it is printed to its edges; nothing when not known (kept before margins counted).
  std::optional<bool> borderless;
};

// Printers give the same medium's size rounded differently (points, dots, hundredths): sides
// within a quarter of a millimetre are one medium, as no two label stocks are.
inline constexpr int32_t kSameMediumTolerance = 25;

// Whether two sizes are those of one medium.
bool SameMediumSize(int32_t width, int32_t length, int32_t otherWidth, int32_t otherLength);

// The medium of paper number `number` as this run knows it: a standard size, or a medium numbered
// in this run or kept in the settings; nothing for the user size or a number nothing gave out.
std::optional<Medium> MediumOfNumber(int16_t number);

struct PaperDescription;

// Numbers the media of one printer's list: the number of each medium this run or the settings
// already give it, else a new one. Reads the kept numbers when made (one read of the settings,
// only when they changed since the last).
class MediaNumbers {
 public:
  MediaNumbers();
  MediaNumbers(const MediaNumbers&) = delete;
  MediaNumbers& operator=(const MediaNumbers&) = delete;

  // The standard number for a standard size, else the number of that medium (`borderless`:
  // whether it is printed to its edges; nothing when not known). Two names of one medium in the
  // list get one number; a medium of the same size as another of the list but other margins gets
  // one of its own. 0 when no number is left.
  int16_t numberFor(const QString& mediaName, int32_t width, int32_t length,
                    std::optional<bool> borderless = std::nullopt);

 private:
  QSet<int16_t> listed_;  // the numbers given to this list's media
};

// The paper of a medium that a printer lists by `mediaName`, `width` x `length` hundredths of a
// millimetre, printed to its edges or not (nothing: not known): numbered by `numbers` (0 when no number is left) and
// named as the standard size of its number, else as the medium. No margins.
PaperDescription MediumPaper(MediaNumbers& numbers, const QString& mediaName, int32_t width, int32_t length,
                             std::optional<bool> borderless = std::nullopt);

// Keeps the number of the medium a document or page-setting file is written with, so that a later
// run finds it: answers the number to write, which is `number` unless another run has kept the
// medium under a number of its own first, or kept another medium under `number` (the medium then
// takes a new number, kept at once). Standard numbers, the user size and numbers nothing gave out
// come back as they are; beyond kMostKeptMedia, a name with a path separator or too long a name,
// the number holds for this run only.
int16_t KeepPaperNumber(int16_t number);

// The user-defined size as a paper lists show it.
PaperDescription UserSizePaper();

// The label media this machine knows by name and size, kept or numbered in this run, in number
// order, at most kMostMediaOfAPrinter: what a printer without media of its own offers besides the
// user size.
QList<PaperDescription> KeptMediaPapers();

// Why media the settings keep numbers for were left out for their sizes (outside 1 mm to 5 m a
// side, media_size_bounds.h), as the settings read now: the first and how many others; empty when
// none was.
QString KeptMediaLeftOut();

}  // namespace qlt
