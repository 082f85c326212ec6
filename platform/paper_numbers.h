#pragma once
// Documents store the paper numbers of Windows printers. The standard sizes keep their
// Windows numbers (Letter 1, A4 9, ...), 256 is the user-defined size, and every other medium
// a printer offers gets a number from 257 on that is kept in the settings under the medium's
// name, so that a document finds its paper again in a later run.

#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <utility>

namespace qlt {

inline constexpr int16_t kUserPaperNumber = 256;
inline constexpr int16_t kFirstMediaNumber = 257;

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

struct PaperDescription;

// Hands out the numbers of the media of one listing. Numbers given out are stored at once;
// when they cannot be stored they hold for the life of the object only.
class MediaNumbers {
 public:
  MediaNumbers();
  // Keeps the new numbers.
  ~MediaNumbers();
  MediaNumbers(const MediaNumbers&) = delete;
  MediaNumbers& operator=(const MediaNumbers&) = delete;

  // The standard number for a standard size, else the medium's kept number (a new one when
  // it has none). 0 when no number is left.
  int16_t numberFor(const QString& mediaName, int32_t width, int32_t length);
  // Keeps the new numbers in the settings, all in one write: a queue may list dozens of media.
  void keepNewNumbers();
  // Every medium's number given out on this machine, by the medium's name.
  const QHash<QString, int16_t>& kept() const { return kept_; }

 private:
  QHash<QString, int16_t> kept_;
  QList<std::pair<QString, QString>> new_;
  int next_ = kFirstMediaNumber;
};

// The paper of a medium that a printer lists by `mediaName`, `width` x `length` hundredths of a
// millimetre: numbered by `numbers` (0 when no number is left) and named as the standard size
// of its number, else as the medium. No margins.
PaperDescription MediumPaper(MediaNumbers& numbers, const QString& mediaName, int32_t width, int32_t length);

// The user-defined size as a paper lists show it.
PaperDescription UserSizePaper();

// The label media this machine has numbered (the named media of every printer listed so far),
// whose sizes their names tell, in number order: what a printer without media of its own
// offers besides the user size.
QList<PaperDescription> KeptMediaPapers();

}  // namespace qlt
