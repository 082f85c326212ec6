/*
 * Gives each paper a number a job can use. A size within 1 mm of a Windows standard size gets that
 * size's fixed number. Any other medium gets a number from one process-wide registry, guarded by
 * its mutex. On public calls the registry rereads the settings group when the settings file's
 * stamp has changed. It holds the numbers given out in this run and writes a number to the
 * settings only when KeepPaperNumber asks. Later runs on the same settings file then give the same
 * medium the same number. Sizes are in the print system's hundredths of a millimetre.
 */
#include "platform/paper_numbers.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <QFile>
#include <QHash>
#include <QMultiHash>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "platform/language_text.h"
#include "platform/media_size_bounds.h"
#include "platform/print_system.h"
#include "platform/reset_with_globals.h"
#include "platform/settings_store.h"

namespace qlt {

namespace {

// Sizes as Windows defines them (the rotated ones too, since a printer may list a medium
// across); the PWG name where one names exactly that size and orientation.
constexpr std::array kStandardPapers = {
    StandardPaper{1, "Letter", "na_letter_8.5x11in", 21590, 27940},
    StandardPaper{3, "Tabloid", "na_ledger_11x17in", 27940, 43180},
    StandardPaper{4, "Ledger", "", 43180, 27940},
    StandardPaper{5, "Legal", "na_legal_8.5x14in", 21590, 35560},
    StandardPaper{6, "Statement", "na_invoice_5.5x8.5in", 13970, 21590},
    StandardPaper{7, "Executive", "na_executive_7.25x10.5in", 18415, 26670},
    StandardPaper{8, "A3", "iso_a3_297x420mm", 29700, 42000},
    StandardPaper{9, "A4", "iso_a4_210x297mm", 21000, 29700},
    StandardPaper{11, "A5", "iso_a5_148x210mm", 14800, 21000},
    StandardPaper{12, "B4 (JIS)", "jis_b4_257x364mm", 25700, 36400},
    StandardPaper{13, "B5 (JIS)", "jis_b5_182x257mm", 18200, 25700},
    StandardPaper{14, "Folio", "na_foolscap_8.5x13in", 21590, 33020},
    StandardPaper{15, "Quarto", "", 21500, 27500},
    StandardPaper{16, "10x14", "na_10x14_10x14in", 25400, 35560},
    StandardPaper{19, "Envelope #9", "na_number-9_3.875x8.875in", 9843, 22543},
    StandardPaper{20, "Envelope #10", "na_number-10_4.125x9.5in", 10478, 24130},
    StandardPaper{21, "Envelope #11", "na_number-11_4.5x10.375in", 11430, 26353},
    StandardPaper{22, "Envelope #12", "na_number-12_4.75x11in", 12065, 27940},
    StandardPaper{23, "Envelope #14", "na_number-14_5x11.5in", 12700, 29210},
    StandardPaper{24, "C size sheet", "na_c_17x22in", 43180, 55880},
    StandardPaper{25, "D size sheet", "na_d_22x34in", 55880, 86360},
    StandardPaper{26, "E size sheet", "na_e_34x44in", 86360, 111760},
    StandardPaper{27, "Envelope DL", "iso_dl_110x220mm", 11000, 22000},
    StandardPaper{28, "Envelope C5", "iso_c5_162x229mm", 16200, 22900},
    StandardPaper{29, "Envelope C3", "iso_c3_324x458mm", 32400, 45800},
    StandardPaper{30, "Envelope C4", "iso_c4_229x324mm", 22900, 32400},
    StandardPaper{31, "Envelope C6", "iso_c6_114x162mm", 11400, 16200},
    StandardPaper{32, "Envelope C65", "iso_c6c5_114x229mm", 11400, 22900},
    StandardPaper{33, "Envelope B4", "iso_b4_250x353mm", 25000, 35300},
    StandardPaper{34, "Envelope B5", "iso_b5_176x250mm", 17600, 25000},
    StandardPaper{35, "Envelope B6", "", 17600, 12500},
    StandardPaper{36, "Envelope", "om_italian_110x230mm", 11000, 23000},
    StandardPaper{37, "Envelope Monarch", "na_monarch_3.875x7.5in", 9843, 19050},
    StandardPaper{38, "6 3/4 Envelope", "na_personal_3.625x6.5in", 9208, 16510},
    StandardPaper{39, "US Std Fanfold", "", 37783, 27940},
    StandardPaper{40, "German Std Fanfold", "na_fanfold-eur_8.5x12in", 21590, 30480},
    StandardPaper{43, "Japanese Postcard", "jpn_hagaki_100x148mm", 10000, 14800},
    StandardPaper{44, "9x11", "na_9x11_9x11in", 22860, 27940},
    StandardPaper{45, "10x11", "na_10x11_10x11in", 25400, 27940},
    StandardPaper{46, "15x11", "", 38100, 27940},
    StandardPaper{47, "Envelope Invite", "om_invite_220x220mm", 22000, 22000},
    StandardPaper{50, "Letter Extra", "", 23559, 30480},
    StandardPaper{51, "Legal Extra", "", 23559, 38100},
    StandardPaper{52, "Tabloid Extra", "", 29693, 45720},
    StandardPaper{53, "A4 Extra", "iso_a4-extra_235.5x322.3mm", 23550, 32230},
    StandardPaper{57, "SuperA/SuperA/A4", "na_super-a_8.94x14in", 22700, 35600},
    StandardPaper{58, "SuperB/SuperB/A3", "", 30500, 48700},
    StandardPaper{59, "Letter Plus", "na_letter-plus_8.5x12.69in", 21590, 32233},
    StandardPaper{60, "A4 Plus", "om_folio_210x330mm", 21000, 33000},
    StandardPaper{63, "A3 Extra", "iso_a3-extra_322x445mm", 32200, 44500},
    StandardPaper{64, "A5 Extra", "iso_a5-extra_174x235mm", 17400, 23500},
    StandardPaper{65, "B5 (ISO) Extra", "iso_b5-extra_201x276mm", 20100, 27600},
    StandardPaper{66, "A2", "iso_a2_420x594mm", 42000, 59400},
    StandardPaper{69, "Japanese Double Postcard", "", 20000, 14800},
    StandardPaper{70, "A6", "iso_a6_105x148mm", 10500, 14800},
    StandardPaper{71, "Japanese Envelope Kaku #2", "jpn_kaku2_240x332mm", 24000, 33200},
    StandardPaper{72, "Japanese Envelope Kaku #3", "jpn_kaku3_216x277mm", 21600, 27700},
    StandardPaper{73, "Japanese Envelope Chou #3", "jpn_chou3_120x235mm", 12000, 23500},
    StandardPaper{74, "Japanese Envelope Chou #4", "jpn_chou4_90x205mm", 9000, 20500},
    StandardPaper{75, "Letter Rotated", "", 27940, 21590},
    StandardPaper{76, "A3 Rotated", "", 42000, 29700},
    StandardPaper{77, "A4 Rotated", "", 29700, 21000},
    StandardPaper{78, "A5 Rotated", "", 21000, 14800},
    StandardPaper{79, "B4 (JIS) Rotated", "", 36400, 25700},
    StandardPaper{80, "B5 (JIS) Rotated", "", 25700, 18200},
    StandardPaper{81, "Japanese Postcard Rotated", "", 14800, 10000},
    StandardPaper{82, "Double Japan Postcard Rotated", "jpn_oufuku_148x200mm", 14800, 20000},
    StandardPaper{83, "A6 Rotated", "", 14800, 10500},
    StandardPaper{88, "B6 (JIS)", "jis_b6_128x182mm", 12800, 18200},
    StandardPaper{89, "B6 (JIS) Rotated", "", 18200, 12800},
    StandardPaper{90, "12x11", "", 30480, 27940},
    StandardPaper{91, "Japanese Envelope You #4", "jpn_you4_105x235mm", 10500, 23500},
};

// Printers round their sizes differently (points, dots); 1 mm either way is the same paper.
constexpr int32_t kSizeTolerance = 100;

// Settings group whose keys are media names and whose values take the form KeptValue describes.
const QString kNumbersGroup = QStringLiteral("PaperNumbers");

// A kept number's value: "266", or "266 5080x2540" with its size, "266 5080x2540 borderless"
// when printed to its edges.
struct KeptValue {
  int16_t number = 0;
  Medium medium;
};

// Returns nothing when the first field is not a number from kFirstMediaNumber to INT16_MAX. A bad
// size field only leaves the size at 0; it does not drop the entry. Example: "266 5080x2540" gives
// number 266, width 5080, length 2540, not borderless. "266" alone keeps width 0 unless the name
// is a PWG or PPD media name the print system knows.
std::optional<KeptValue> ParseKept(const QString& name, const QString& value) {
  const QStringList fields = value.split(u' ', Qt::SkipEmptyParts);
  if (fields.isEmpty()) return std::nullopt;
  bool ok = false;
  const int number = fields[0].toInt(&ok);
  if (!ok || number < kFirstMediaNumber || number > INT16_MAX) return std::nullopt;
  KeptValue kept;
  kept.number = static_cast<int16_t>(number);
  kept.medium.name = name;
  if (fields.size() > 1) {
    const QStringList size = fields[1].split(u'x');
    bool wide = false;
    bool long_ = false;
    if (size.size() == 2) {
      kept.medium.width = size[0].toInt(&wide);
      kept.medium.length = size[1].toInt(&long_);
    }
    // Both parts must parse and be positive; otherwise the size stays unknown (0) and the name
    // lookup below may supply it.
    if (!wide || !long_ || kept.medium.width <= 0 || kept.medium.length <= 0) {
      kept.medium.width = kept.medium.length = 0;
    }
    kept.medium.borderless = fields.size() > 2 && fields[2] == QLatin1String("borderless");
  }
  if (kept.medium.width == 0) {
    // Kept before sizes were: the print system's own names tell most sizes.
    const QByteArray bytes = name.toUtf8();
    const pwg_media_t* size = pwgMediaForPWG(bytes.constData());
    if (size == nullptr) size = pwgMediaForPPD(bytes.constData());
    if (size != nullptr && size->width > 0 && size->length > 0) {
      kept.medium.width = size->width;
      kept.medium.length = size->length;
    }
  }
  return kept;
}

// Writes the form ParseKept reads. The size is written only when known, and "borderless" only with
// a size. Example: number 300, 5080 by 2540, borderless gives "300 5080x2540 borderless".
QString KeptText(int16_t number, const Medium& medium) {
  QString text = QString::number(number);
  if (medium.width > 0) text += QStringLiteral(" %1x%2").arg(medium.width).arg(medium.length);
  if (medium.width > 0 && medium.borderless.value_or(false)) text += QStringLiteral(" borderless");
  return text;
}

// Whether a medium may be kept under its name: a path separator would file it elsewhere in the
// settings.
bool KeepableName(const QString& name) {
  return !name.isEmpty() && name.size() <= kLongestMediaName && !name.contains(u'/') && !name.contains(u'\\');
}

// Two classes conflict only when both are known and differ; an unknown class matches either.
bool SameClass(const std::optional<bool>& a, const std::optional<bool>& b) { return !a || !b || *a == *b; }

// The media numbered in this run and kept in the settings of the settings file they belong to.
class MediaRegistry {
 public:
  // One registry per process, made on first use. Every caller locks mutex before calling any
  // member.
  static MediaRegistry& instance() {
    static MediaRegistry registry;
    return registry;
  }

  std::mutex mutex;

  // As at the start of a run: nothing numbered, the settings not read.
  void reset() {
    // forget clears everything but the file path. Clearing file_ as well makes the next refresh
    // treat the settings as another file and read them.
    forget();
    file_.clear();
  }

  // Takes in what the settings keep when they changed since last read (or belong to another
  // file): one read of the settings.
  void refresh() {
    const QString file = SettingsStore::filePath();
    struct stat status {};
    const bool exists = !file.isEmpty() && ::stat(QFile::encodeName(file).constData(), &status) == 0;
    // A missing file gives size -1, unlike the -2 of a stamp never taken. So the first refresh
    // after forget always reads, even when no file exists.
    const Stamp stamp{exists ? static_cast<qint64>(status.st_ino) : 0, exists ? status.st_mtim.tv_sec : 0,
                      exists ? status.st_mtim.tv_nsec : 0, exists ? static_cast<qint64>(status.st_size) : -1};
    // The same path with the same stamp means there is nothing to read. Another path also drops
    // every number handed out in this run.
    if (file != file_) {
      // Numbers belong to the settings they are kept in: another file is another machine's.
      forget();
      file_ = file;
    } else if (stamp == stamp_) {
      return;
    }
    stamp_ = stamp;
    // A reread rebuilds which numbers are kept but keeps the media numbered in this run, so
    // numbers already handed out keep their meaning.
    keptNumbers_.clear();
    for (auto& [number, entry] : media_) entry.kept = false;
    const QString from = QStringLiteral("The setting [%1]").arg(kNumbersGroup);
    LeftOutMedia leftOut(from);
    for (const auto& [name, value] : SettingsStore::values(kNumbersGroup)) {
      const std::optional<KeptValue> kept = ParseKept(name, value);
      if (!kept) continue;
      // A size not known is not judged. The settings are read where no one is asked anything:
      // each medium left out is named in the program's log, and the whole told where papers are
      // chosen and printed (KeptMediaLeftOut).
      const Medium& medium = kept->medium;
      // A size that LeftOutMedia does not take is logged and skipped, so it never becomes a kept
      // number. A size of 0 skips this check.
      if (medium.width > 0 && !leftOut.taken(name, medium.width, medium.length)) {
        qWarning("%s", qUtf8Printable(MediumSizeProblem(from, name, medium.width, medium.length)));
        continue;
      }
      keptNumbers_.insert(kept->number);
      const auto known = media_.find(kept->number);
      // A number not known yet is added as kept. A known number holding the same medium is marked
      // kept and, when its size was unknown, takes the kept one. A known number holding another
      // medium keeps that medium, though the number still counts as kept, so freeNumber passes
      // over it.
      if (known == media_.end()) {
        add(kept->number, kept->medium, true);
      } else if (same(known->second.medium, kept->medium)) {
        known->second.kept = true;
        if (known->second.medium.width == 0) known->second.medium = kept->medium;
        names_.insert(name, kept->number);
      }
      // A number this run gave another medium keeps that meaning until the run ends.
    }
    leftOut_ = leftOut.summary();
  }

  // Why kept media were left out at the last read of the settings; empty when none was.
  const QString& leftOut() const { return leftOut_; }

  // Lookup order: the name first, then a near medium of matching size and class, then the lowest
  // number of matching size but the other class that this list has not used yet. Only after all of
  // these is a new number made. Returns 0 when every number is taken.
  int16_t numberFor(const Medium& medium, QSet<int16_t>& listed) {
    if (const auto named = names_.constFind(medium.name); named != names_.cend()) {
      Entry& entry = media_.at(*named);
      const bool sameSize = entry.medium.width == 0 ||
                            SameMediumSize(entry.medium.width, entry.medium.length, medium.width, medium.length);
      if (sameSize && SameClass(entry.medium.borderless, medium.borderless)) {
        // A named entry with no size yet takes this one and is indexed into the cells, so later
        // size lookups find it.
        if (entry.medium.width == 0) {
          entry.medium.width = medium.width;
          entry.medium.length = medium.length;
          index(*named);
        }
        return *named;
      }
    }
    // The same medium under another name: of the same margins, or of others when this list has
    // no medium of that number yet.
    std::optional<int16_t> other;
    for (const int16_t number : near(medium.width, medium.length)) {
      const Medium& known = media_.at(number).medium;
      if (!SameMediumSize(known.width, known.length, medium.width, medium.length)) continue;
      if (SameClass(known.borderless, medium.borderless)) {
        names_.insert(medium.name, number);
        return number;
      }
      // A number of the other class is shared only when this list has not used it. This keeps one
      // list's bordered and borderless versions of a size apart.
      if (!listed.contains(number) && (!other || number < *other)) other = number;
    }
    if (other) {
      names_.insert(medium.name, *other);
      return *other;
    }
    // When freeNumber finds nothing left it gives 0: nothing is added and 0 goes back to the
    // caller.
    const int16_t number = freeNumber();
    if (number != 0) add(number, medium, false);
    return number;
  }

  std::optional<Medium> mediumOf(int16_t number) const {
    const auto found = media_.find(number);
    if (found == media_.end()) return std::nullopt;
    return found->second.medium;
  }

  // Unknown or already kept numbers come back unchanged. Otherwise the number written is, in
  // order: a kept number of the same medium; the number itself when no other run kept it; or a
  // fresh number when one did. On any refusal (too many kept, a name that cannot be a key, no free
  // number, a failed write) the run's own number is returned unkept.
  int16_t keep(int16_t number) {
    const auto found = media_.find(number);
    if (found == media_.end() || found->second.kept) return number;
    const Medium medium = found->second.medium;
    // Another run may have kept the same medium first: its number is the one to write.
    for (const auto& [keptNumber, entry] : media_) {
      if (entry.kept && same(entry.medium, medium)) return keptNumber;
    }
    if (keptNumbers_.size() >= kMostKeptMedia || !KeepableName(medium.name)) return number;
    int16_t kept = number;
    if (keptNumbers_.contains(number)) {
      // Another run kept another medium under this number: the medium takes a new one.
      kept = freeNumber();
      if (kept == 0) return number;
      add(kept, medium, false);
    }
    // The registry is marked only after the write succeeds, so a failed write leaves nothing
    // counted as kept.
    if (!SettingsStore::write(kNumbersGroup, medium.name, KeptText(kept, medium))) return number;
    media_.at(kept).kept = true;
    keptNumbers_.insert(kept);
    names_.insert(medium.name, kept);
    return kept;
  }

  // Lists only media of known size, in number order, and at most kMostMediaOfAPrinter of them.
  QList<PaperDescription> papers() const {
    QList<PaperDescription> result;
    std::vector<int16_t> numbers;
    numbers.reserve(media_.size());
    for (const auto& [number, entry] : media_) {
      if (entry.medium.width > 0) numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    for (const int16_t number : numbers) {
      if (result.size() == kMostMediaOfAPrinter) break;
      const Medium& medium = media_.at(number).medium;
      PaperDescription paper;
      paper.name = paper.mediaName = medium.name;
      paper.number = number;
      paper.width = medium.width;
      paper.length = medium.length;
      result.append(paper);
    }
    return result;
  }

 private:
  struct Entry {
    Medium medium;
    bool kept = false;
  };
  // What tells that the settings file changed.
  struct Stamp {
    qint64 inode = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    // -2 never equals the stamp of an existing or a missing file (-1), so a fresh stamp always
    // differs.
    qint64 size = -2;
    bool operator==(const Stamp&) const = default;
  };
  // Sizes fall into cells twice the tolerance wide: a medium of the same size lies in its own cell
  // or a neighbour.
  static constexpr int32_t kCell = 2 * kSameMediumTolerance;

  // Packs the two cell indices into one key. Going through quint32 keeps a negative index, which a
  // dx or dy of -1 can make, from spreading its sign bits over the other half.
  static quint64 cellKey(int32_t x, int32_t y) {
    return (static_cast<quint64>(static_cast<quint32>(x)) << 32) | static_cast<quint32>(y);
  }

  // Media of known size match by size and class. When either size is unknown, only the names
  // decide.
  static bool same(const Medium& a, const Medium& b) {
    if (a.width > 0 && b.width > 0) {
      return SameMediumSize(a.width, a.length, b.width, b.length) && SameClass(a.borderless, b.borderless);
    }
    return a.name == b.name;
  }

  void forget() {
    media_.clear();
    names_.clear();
    cells_.clear();
    keptNumbers_.clear();
    stamp_ = {};
    cursor_ = kFirstMediaNumber;
    leftOut_.clear();
  }

  void add(int16_t number, const Medium& medium, bool kept) {
    media_[number] = Entry{medium, kept};
    names_.insert(medium.name, number);
    index(number);
  }

  void index(int16_t number) {
    const Medium& medium = media_.at(number).medium;
    // The cell is (width / kCell, length / kCell). A size within the tolerance differs by at most
    // half a cell on each side, so it lies in the same cell or a neighbouring one, and near scans
    // exactly those nine cells.
    if (medium.width > 0) cells_.insert(cellKey(medium.width / kCell, medium.length / kCell), number);
  }

  // The numbers of media whose sizes may be within the tolerance of this one.
  QList<int16_t> near(int32_t width, int32_t length) const {
    QList<int16_t> found;
    if (width <= 0 || length <= 0) return found;
    for (int32_t dx = -1; dx <= 1; ++dx) {
      for (int32_t dy = -1; dy <= 1; ++dy) found += cells_.values(cellKey(width / kCell + dx, length / kCell + dy));
    }
    // Sorted so numberFor tries lower numbers first and its answer does not depend on hash order.
    std::sort(found.begin(), found.end());
    return found;
  }

  // The lowest number neither given out in this run nor kept; 0 when none is left.
  int16_t freeNumber() {
    // cursor_ only rises, so each call scans on from where the last one stopped. Being an int, it
    // can pass INT16_MAX, which ends the loop.
    while (cursor_ <= INT16_MAX && (media_.count(static_cast<int16_t>(cursor_)) != 0 ||
                                    keptNumbers_.contains(static_cast<int16_t>(cursor_)))) {
      ++cursor_;
    }
    return cursor_ <= INT16_MAX ? static_cast<int16_t>(cursor_) : int16_t{0};
  }

  QString file_;
  Stamp stamp_;
  std::map<int16_t, Entry> media_;
  QHash<QString, int16_t> names_;
  QMultiHash<quint64, int16_t> cells_;
  QSet<int16_t> keptNumbers_;
  int cursor_ = kFirstMediaNumber;
  QString leftOut_;
};

// A new run of the programs, for the tests: nothing numbered yet.
const ResetWithGlobals kResetMediaNumbers([] {
  MediaRegistry& registry = MediaRegistry::instance();
  // Locks as every other user of the registry does.
  const std::lock_guard lock(registry.mutex);
  registry.reset();
});

}  // namespace

QString UserPaperName(int language) { return ByLanguage(language, u"ユーザー定義サイズ", u"User Defined Size"); }

// Among standard sizes within kSizeTolerance on both sides, picks the closest by summed
// difference; the first in table order wins a tie. Example: 21000 by 29700 finds A4; 29700 by
// 21000 finds A4 Rotated instead.
const StandardPaper* FindStandardPaper(int32_t width, int32_t length) {
  const StandardPaper* best = nullptr;
  int32_t bestDistance = 0;
  for (const StandardPaper& paper : kStandardPapers) {
    const int32_t dw = std::abs(paper.width - width);
    const int32_t dl = std::abs(paper.length - length);
    if (dw > kSizeTolerance || dl > kSizeTolerance) continue;
    if (best == nullptr || dw + dl < bestDistance) {
      best = &paper;
      bestDistance = dw + dl;
    }
  }
  return best;
}

const StandardPaper* FindStandardPaper(int16_t number) {
  for (const StandardPaper& paper : kStandardPapers) {
    if (paper.number == number) return &paper;
  }
  return nullptr;
}

bool SameMediumSize(int32_t width, int32_t length, int32_t otherWidth, int32_t otherLength) {
  // The differences are taken in 64 bits so extreme values cannot overflow. A non-positive width
  // or length matches nothing.
  return width > 0 && length > 0 && std::abs(int64_t{width} - otherWidth) <= kSameMediumTolerance &&
         std::abs(int64_t{length} - otherLength) <= kSameMediumTolerance;
}

std::optional<Medium> MediumOfNumber(int16_t number) {
  // Standard numbers need no registry, and their class is left unknown.
  if (const StandardPaper* standard = FindStandardPaper(number)) {
    return Medium{QString::fromLatin1(standard->mediaName), standard->width, standard->length, std::nullopt};
  }
  MediaRegistry& registry = MediaRegistry::instance();
  const std::lock_guard lock(registry.mutex);
  registry.refresh();
  return registry.mediumOf(number);
}

// The only refresh for this list: numberFor below does not reread the settings for each medium.
MediaNumbers::MediaNumbers() {
  MediaRegistry& registry = MediaRegistry::instance();
  const std::lock_guard lock(registry.mutex);
  registry.refresh();
}

int16_t MediaNumbers::numberFor(const QString& mediaName, int32_t width, int32_t length,
                                std::optional<bool> borderless) {
  // A size near a standard one gets the standard number whatever its name or class.
  if (const StandardPaper* standard = FindStandardPaper(width, length)) return standard->number;
  MediaRegistry& registry = MediaRegistry::instance();
  const std::lock_guard lock(registry.mutex);
  const int16_t number = registry.numberFor(Medium{mediaName, width, length, borderless}, listed_);
  // 0 means no number was left, so it is not recorded as listed.
  if (number != 0) listed_.insert(number);
  return number;
}

PaperDescription MediumPaper(MediaNumbers& numbers, const QString& mediaName, int32_t width, int32_t length,
                             std::optional<bool> borderless) {
  PaperDescription paper;
  paper.mediaName = mediaName;
  paper.number = numbers.numberFor(mediaName, width, length, borderless);
  const StandardPaper* standard = FindStandardPaper(paper.number);
  // Only standard numbers get the Windows name; registry numbers keep the medium's own name.
  paper.name = standard != nullptr ? QString::fromLatin1(standard->name) : mediaName;
  paper.width = width;
  paper.length = length;
  return paper;
}

int16_t KeepPaperNumber(int16_t number) {
  // Numbers below kFirstMediaNumber come back as they are, without locking or reading the
  // registry.
  if (number < kFirstMediaNumber) return number;
  MediaRegistry& registry = MediaRegistry::instance();
  const std::lock_guard lock(registry.mutex);
  registry.refresh();
  return registry.keep(number);
}

PaperDescription UserSizePaper() {
  PaperDescription user;
  user.name = QString::fromLatin1(kUserPaperName);
  user.number = kUserPaperNumber;
  return user;
}

QList<PaperDescription> KeptMediaPapers() {
  MediaRegistry& registry = MediaRegistry::instance();
  const std::lock_guard lock(registry.mutex);
  // Refreshing first lets media kept by another run since the last read show up here.
  registry.refresh();
  return registry.papers();
}

QString KeptMediaLeftOut() {
  MediaRegistry& registry = MediaRegistry::instance();
  const std::lock_guard lock(registry.mutex);
  // Refreshed so the reasons match the settings as they are now, not as of an earlier read.
  registry.refresh();
  return registry.leftOut();
}

}  // namespace qlt
