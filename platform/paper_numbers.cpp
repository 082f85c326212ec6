#include "platform/paper_numbers.h"

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/language_text.h"
#include "platform/print_system.h"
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

const QString kNumbersGroup = QStringLiteral("PaperNumbers");

}  // namespace

QString UserPaperName(int language) { return ByLanguage(language, u"ユーザー定義サイズ", u"User Defined Size"); }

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

MediaNumbers::MediaNumbers() {
  for (const QString& name : SettingsStore::valueNames(kNumbersGroup)) {
    bool ok = false;
    const int number = SettingsStore::read(kNumbersGroup, name).value_or(QString()).toInt(&ok);
    if (!ok || number < kFirstMediaNumber || number > INT16_MAX) continue;
    kept_.insert(name, static_cast<int16_t>(number));
    next_ = std::max(next_, number + 1);
  }
}

MediaNumbers::~MediaNumbers() { keepNewNumbers(); }

int16_t MediaNumbers::numberFor(const QString& mediaName, int32_t width, int32_t length) {
  if (const StandardPaper* standard = FindStandardPaper(width, length)) {
    return standard->number;
  }
  if (const auto kept = kept_.constFind(mediaName); kept != kept_.constEnd()) {
    return *kept;
  }
  if (next_ > INT16_MAX) {
    return 0;
  }
  const auto number = static_cast<int16_t>(next_++);
  kept_.insert(mediaName, number);
  new_.append({mediaName, QString::number(number)});
  return number;
}

void MediaNumbers::keepNewNumbers() {
  if (new_.isEmpty()) return;
  SettingsStore::write(kNumbersGroup, new_);
  new_.clear();
}

PaperDescription MediumPaper(MediaNumbers& numbers, const QString& mediaName, int32_t width, int32_t length) {
  PaperDescription paper;
  paper.mediaName = mediaName;
  paper.number = numbers.numberFor(mediaName, width, length);
  const StandardPaper* standard = FindStandardPaper(paper.number);
  paper.name = standard != nullptr ? QString::fromLatin1(standard->name) : mediaName;
  paper.width = width;
  paper.length = length;
  return paper;
}

PaperDescription UserSizePaper() {
  PaperDescription user;
  user.name = QString::fromLatin1(kUserPaperName);
  user.number = kUserPaperNumber;
  return user;
}

QList<PaperDescription> KeptMediaPapers() {
  const MediaNumbers numbers;
  QList<PaperDescription> papers;
  for (auto kept = numbers.kept().cbegin(); kept != numbers.kept().cend(); ++kept) {
    // The media's names are the print system's own, which tell their sizes.
    const QByteArray name = kept.key().toUtf8();
    const pwg_media_t* size = pwgMediaForPWG(name.constData());
    if (size == nullptr) size = pwgMediaForPPD(name.constData());
    if (size == nullptr || size->width <= 0 || size->length <= 0) continue;
    PaperDescription paper;
    paper.name = paper.mediaName = kept.key();
    paper.number = kept.value();
    paper.width = size->width;
    paper.length = size->length;
    papers.append(paper);
  }
  std::sort(papers.begin(), papers.end(),
            [](const PaperDescription& a, const PaperDescription& b) { return a.number < b.number; });
  return papers;
}

}  // namespace qlt
