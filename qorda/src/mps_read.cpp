// MPS files read in one pass: the file is read by blocks, each line checked and taken
// into the rows, columns, bounds and sets it gives, and the matrix gathered by column
// as the file gives it.
// The reader takes the sections NAME, ROWS, COLUMNS (with integer markers), RHS, RANGES,
// BOUNDS, SOS, QUADOBJ (or QMATRIX) and ENDATA in that order (RHS and RANGES may be
// opened twice), and an OBJSENSE section anywhere. The first line at fault is reported with its number and text; a line that
// no reader may take (a NUL byte, a word of more than 159 characters, a marker other
// than the integer ones, data before the NAME line) is reported before any other fault,
// wherever it stands.
#include "mps_read.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <limits>
#include <vector>

#include "mps_names.h"
#include "mps_source.h"

namespace qorda {

namespace {

constexpr std::size_t kLongestWord = 159;
constexpr double kSmallElement = 1e-14;  // matrix entries this small are left out

// ---- Numbers ---------------------------------------------------------------------
// Numbers are read digit by digit as the COIN reader reads them (so that a file reads
// to the same model to the last bit): a fraction of up to 19 digits is scaled by a
// power of ten, an exponent of 300 or more gives zero or the largest number.

constexpr std::array<double, 20> kFraction = {1.0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,
                                              1e-7,  1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13,
                                              1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19};
constexpr std::array<double, 19> kPower = {1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3,
                                           1e-2, 1e-1, 1.0,  1e1,  1e2,  1e3,  1e4,
                                           1e5,  1e6,  1e7,  1e8,  1e9};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number of unusual form (more than 19 fraction digits): read by strtod, digits,
// point, sign and exponent only.
bool plainNumber(std::string_view w, double& v) {
  if (w.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return false;
  const std::string text(w);
  char* end = nullptr;
  v = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(v);
}

// The exponent part of a number after its 'e'; false for a character that ends no number.
bool exponentPart(std::string_view w, std::size_t& at, double& value) {
  int sign = 1;
  if (at < w.size() && (w[at] == '-' || w[at] == '+')) sign = w[at++] == '-' ? -1 : 1;
  int power = 0;
  while (power < 1000 && at < w.size() && isDigit(w[at])) power = power * 10 + (w[at++] - '0');
  if (power < 1000 && at < w.size()) return false;
  if (power < 300) {
    power *= sign;
    value *= std::abs(power) < 10 ? kPower[static_cast<std::size_t>(power + 9)]
                                  : std::pow(10.0, power);
  } else {
    value = sign < 0 ? 0.0 : std::numeric_limits<double>::max();
  }
  return at >= w.size();
}

bool mpsNumber(std::string_view w, double& v) {
  std::size_t at = 0;
  double sign = 1.0;
  if (at < w.size() && (w[at] == '-' || w[at] == '+')) sign = w[at++] == '-' ? -1.0 : 1.0;
  if (at == w.size()) return false;  // a sign alone
  double value = 0.0;
  while (value < 1e30 && at < w.size() && isDigit(w[at]))
    value = value * 10.0 + w[at++] - '0';
  if (value >= 1e30) return false;
  if (at < w.size() && w[at] == '.') {
    ++at;
    double fraction = 0.0;
    std::size_t digits = 0;
    while (digits < 20 && at < w.size() && isDigit(w[at])) {
      fraction = fraction * 10.0 + w[at++] - '0';
      ++digits;
    }
    if (digits == 20) return plainNumber(w, v);
    value += fraction * kFraction[digits];
  }
  if (at < w.size() && (w[at] == 'e' || w[at] == 'E')) {
    ++at;
    if (!exponentPart(w, at, value)) return false;
  }
  if (at < w.size()) return false;
  v = value * sign;
  return true;
}

// ---- Cards -----------------------------------------------------------------------

// A line's words, split at blanks (space, tab, CR, FF, VT), found in one pass with what
// the reader needs of the rest: a NUL byte, and the card, which is the line up to its
// first control character other than a tab, without trailing blanks.
class LineScan {
 public:
  void read(std::string_view line) {
    words_.clear();
    nul_ = cutInWord_ = false;
    cut_ = line.size();
    const auto* s = reinterpret_cast<const unsigned char*>(line.data());
    const std::size_t size = line.size();
    std::size_t at = 0;
    for (;;) {
      at = nextNonSpace(s, at, size);
      if (at == size) return;
      const unsigned char c = s[at];
      if (c == '\t' || isControlBlank(c)) {
        if (c != '\t') control(at, c, false);
        ++at;
        continue;
      }
      const std::size_t from = at;
      at = wordEnd(s, at, size);
      words_.push_back(line.substr(from, at - from));
    }
  }
  const std::vector<std::string_view>& words() const { return words_; }
  bool nul() const { return nul_; }
  // The card; `n` its words when they are the line's first n words, else npos (a
  // control character inside a word cut the card: its words are split anew).
  std::string_view card(std::string_view line, std::size_t& n) const {
    if (cutInWord_) {
      n = std::string_view::npos;
      return cleanCard(line);
    }
    n = words_.size();
    while (n > 0 && words_[n - 1].data() + words_[n - 1].size() > line.data() + cut_) --n;
    if (n == 0) return line.substr(0, 0);
    return line.substr(0, static_cast<std::size_t>(words_[n - 1].data() - line.data()) + words_[n - 1].size());
  }

  // The card of a line: up to its first control character other than a tab, without
  // trailing blanks.
  static std::string_view cleanCard(std::string_view line) {
    std::size_t end = 0, last = 0;
    for (; end < line.size(); ++end) {
      const auto c = static_cast<unsigned char>(line[end]);
      if (c < ' ' && c != '\t') break;
      if (c != ' ' && c != '\t') last = end + 1;
    }
    return line.substr(0, last);
  }

 private:
  std::vector<std::string_view> words_;  // kept from line to line
  std::size_t cut_ = 0;                  // the first control character other than a tab
  bool nul_ = false, cutInWord_ = false;

  static bool isControlBlank(unsigned char c) { return c == '\r' || c == '\f' || c == '\v'; }

  // The end of the word at `at`: the next blank or the line's end.
  std::size_t wordEnd(const unsigned char* s, std::size_t at, std::size_t size) {
    for (;; ++at) {
      at = nextLow(s, at, size);
      if (at == size) return at;
      const unsigned char c = s[at];
      if (c == ' ' || c == '\t' || isControlBlank(c)) return at;
      control(at, c, true);
    }
  }

  // Lines are scanned eight characters at a time where the machine allows it: a
  // character's place in a word of eight is its byte's place from the low end.
  static constexpr bool kByWords = std::endian::native == std::endian::little;
  static constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  static std::uint64_t load8(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }

  // The first character from `at` on that is not a space, or the line's end.
  static std::size_t nextNonSpace(const unsigned char* s, std::size_t at, std::size_t size) {
    if constexpr (kByWords) {
      for (; at + 8 <= size; at += 8)
        if (const std::uint64_t other = load8(s + at) ^ (kOnes * ' '); other != 0)
          return at + static_cast<std::size_t>(std::countr_zero(other)) / 8;
    }
    while (at < size && s[at] == ' ') ++at;
    return at;
  }

  // The first character from `at` on that is a blank or a control character, or the
  // line's end. (w - 0x21..) & ~w & 0x80.. marks the bytes below 0x21; the lowest mark
  // is exact, as a borrow only runs upwards.
  static std::size_t nextLow(const unsigned char* s, std::size_t at, std::size_t size) {
    if constexpr (kByWords) {
      for (; at + 8 <= size; at += 8) {
        const std::uint64_t w = load8(s + at);
        if (const std::uint64_t low = (w - kOnes * 0x21) & ~w & (kOnes * 0x80); low != 0)
          return at + static_cast<std::size_t>(std::countr_zero(low)) / 8;
      }
    }
    while (at < size && s[at] > ' ') ++at;
    return at;
  }

  void control(std::size_t at, unsigned char c, bool inWord) {
    if (c == 0) nul_ = true;
    if (at < cut_) cut_ = at, cutInWord_ = inWord;
  }
};

// ---- Fixed fields ----------------------------------------------------------------
// A fixed-format card holds its fields in columns 2-3, 5-12, 15-22, 25-36, 40-47 and
// 50-61 (0-based spans below); names there may hold blanks ("DEDO3 1R").
constexpr std::size_t kFixedEnd = 61;
constexpr std::array<std::pair<std::size_t, std::size_t>, 6> kFixedFields = {
    {{1, 3}, {4, 12}, {14, 22}, {24, 36}, {39, 47}, {49, 61}}};

// The field of each card column, -1 between fields.
constexpr std::array<signed char, kFixedEnd> kFieldOf = [] {
  std::array<signed char, kFixedEnd> of{};
  of.fill(-1);
  for (std::size_t f = 0; f < kFixedFields.size(); ++f)
    for (std::size_t c = kFixedFields[f].first; c < kFixedFields[f].second; ++c)
      of[c] = static_cast<signed char>(f);
  return of;
}();

// True when the card's words all sit inside the fixed fields and one field holds two of
// them: a name with a blank, if the words do not make a card.
template <class WordList>
bool fieldHoldsBlank(std::string_view card, const WordList& words) {
  if (card.size() > kFixedEnd) return false;
  int last = -1;
  bool shared = false;
  for (std::size_t k = 0; k < words.size(); ++k) {
    const auto from = static_cast<std::size_t>(words[k].data() - card.data());
    const int f = kFieldOf[from];
    if (f < 0 || kFieldOf[from + words[k].size() - 1] != f) return false;
    shared = shared || f == last;
    last = f;
  }
  return shared && card.find('\t') == std::string_view::npos;
}

// A card's words (split at blanks and tabs): the scanned line's, or split from a card
// made from the line; or a fixed card's fields.
class Words {
 public:
  void use(const std::vector<std::string_view>& words, std::size_t n) {
    data_ = words.data();
    n_ = n;
  }
  void split(std::string_view card) {
    own_.clear();
    std::size_t at = 0;
    const std::size_t size = card.size();
    for (;;) {
      while (at < size && (card[at] == ' ' || card[at] == '\t')) ++at;
      if (at == size) break;
      const std::size_t from = at;
      while (at < size && card[at] != ' ' && card[at] != '\t') ++at;
      own_.push_back(card.substr(from, at - from));
    }
    use(own_, own_.size());
  }
  // The card's fixed fields (columns 2-3, 5-12, 15-22, 25-36, 40-47, 50-61), each
  // without its blanks at either end; empty fields are left out.
  void fields(std::string_view card) {
    own_.clear();
    for (const auto& [from, to] : kFixedFields) {
      if (from >= card.size()) break;
      std::string_view f = card.substr(from, to - from);
      const std::size_t first = f.find_first_not_of(' ');
      if (first == std::string_view::npos) continue;
      f = f.substr(first, f.find_last_not_of(' ') + 1 - first);
      own_.push_back(f);
    }
    use(own_, own_.size());
  }
  std::size_t size() const { return n_; }
  std::string_view operator[](std::size_t k) const { return data_[k]; }

 private:
  std::vector<std::string_view> own_;
  const std::string_view* data_ = nullptr;
  std::size_t n_ = 0;
};

// The checks made on every line, wherever it stands: what no reader may take.
class LineCheck {
 public:
  // True for a line at fault.
  bool bad(std::string_view text, const LineScan& scan) {
    if (scan.nul()) return true;
    const std::vector<std::string_view>& words = scan.words();
    for (std::string_view w : words)
      if (w.size() > kLongestWord) return true;
    if (words.empty() || text[0] == '*') return false;
    const bool header = !isBlank(text[0]);
    if (section_.empty() && !(header && words[0] == "NAME")) return true;
    if (header) {
      section_ = words[0];
      columns_ = section_ == "COLUMNS";
    } else if (columns_ && badMarker(words)) {
      return true;
    }
    return false;
  }
  bool named() const { return !section_.empty(); }

 private:
  std::string section_;
  bool columns_ = false;

  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

  // A marker line of the COLUMNS section (its name, 'MARKER' and the marker's kind):
  // only the integer markers are known (the special ordered set markers are not). A
  // column may be named MARKER.
  static bool badMarker(const std::vector<std::string_view>& words) {
    for (std::size_t k = 1; k < words.size(); ++k) {
      if (words[k].empty() || words[k][0] != '\'') continue;
      if (words[k] == "'SOSORG'" || words[k] == "'SOSEND'") return true;
      if (words[k] != "'MARKER'") continue;
      if (k + 1 >= words.size()) return true;
      std::string_view kind = words[k + 1];
      if (kind.size() >= 2 && kind.front() == '\'' && kind.back() == '\'')
        kind = kind.substr(1, kind.size() - 2);
      return kind != "INTORG" && kind != "INTEND";
    }
    return false;
  }
};

// ---- The reader ------------------------------------------------------------------

enum class Section : char { kName, kRows, kColumns, kRhs, kRanges, kBounds, kSos, kQuad, kEnd };

struct SectionName {
  std::string_view word;
  Section section;
};
// A header is known by the start of its first word ("ROWS", "ROW", "COLUMNS" alike).
constexpr std::array<SectionName, 9> kSections = {{{"NAME", Section::kName},
                                                   {"ROW", Section::kRows},
                                                   {"COLUMN", Section::kColumns},
                                                   {"RHS", Section::kRhs},
                                                   {"RANGES", Section::kRanges},
                                                   {"BOUNDS", Section::kBounds},
                                                   {"SOS", Section::kSos},
                                                   {"QUADOBJ", Section::kQuad},
                                                   {"ENDATA", Section::kEnd}}};

// A section's cards are taken up to the first card of a second set; the rest of the
// section is left out (a name no card can give marks that).
constexpr std::string_view kOtherSet = "\n";

constexpr int kObjective = -1;  // the row index of the objective
constexpr int kDropped = -2;    // a free row after the objective: its entries are left out

class MpsReader {
 public:
  MpsReader(Model& m, bool freeFormat, MpsFile& f) : m_(m), free_(freeFormat), f_(f) {}
  int line(int number, std::string_view raw);
  int end();

 private:
  Model& m_;
  bool free_;
  MpsFile& f_;
  LineScan scan_;
  LineCheck check_;
  Words w_;  // the card's
  Section section_ = Section::kName;
  bool started_ = false, done_ = false, failed_ = false, tooLarge_ = false;
  int faultLine_ = 0;
  std::string faultText_;
  // OBJSENSE: a MAX on its line or on the indented line after it.
  bool sensePending_ = false, quadMatrix_ = false, duplicateRow_ = false;
  std::string nameCard_;  // a card made from a line
  // The last line's card: a view of that line or of nameCard_, kept by the line reader
  // after the end (read in end() only when every line was read).
  std::string_view lastCard_;
  int lastLine_ = 0;
  std::string rhsSet_, rangeSet_, boundSet_;  // the first set of each section; others are left out
  std::vector<char> rhsGiven_;
  bool rhsSeen_ = false, rangeSeen_ = false, boundSeen_ = false;
  NameIndex rows_, cols_;
  std::size_t colsIndexed_ = 0;  // the columns in cols_, added at the first look-up
  std::vector<char> rowType_;
  std::vector<double> rhs_, range_;
  std::vector<char> hasRange_;
  std::vector<int> lastColumn_;  // by row (objective last): the column that last gave it
  std::array<double, 5> number_{};  // the card's numbers by word (numbersRead)
  bool integer_ = false;
  std::vector<char> touched_, upperGiven_;
  std::vector<std::pair<int, QTerm>> quad_;  // by the column of the first name
  // A card refused by its words, to be read again by its fixed fields; and whether the
  // card being taken is read so.
  bool retry_ = false, retried_ = false;
  std::string_view refused_;  // the card as its words' fault would show it

  bool fault(int number, std::string_view text);
  bool faultAt(int number, std::string_view card, std::size_t word);
  bool refuse(int number, std::string_view card, std::size_t word = std::string_view::npos);
  bool numbersRead(int number, std::string_view card, std::size_t from);
  bool header(int number, std::string_view card);
  bool data(int number, std::string_view card);
  bool take(int number, std::string_view card);
  bool rowCard(int number, std::string_view card);
  bool columnCard(int number, std::string_view card);
  bool rhsCard(int number, std::string_view card, bool ranges);
  bool boundCard(int number, std::string_view card);
  bool setCard(int number, std::string_view card);
  bool quadCard(int number, std::string_view card);
  bool takeSense(std::string_view raw);
  int rowOf(std::string_view name) const;
  int columnOf(std::string_view name);
  void newColumn(std::string_view name);
  void finishRows();
  void finishColumns();
  void finishQuad();
};

bool MpsReader::fault(int number, std::string_view text) {
  failed_ = true;
  faultLine_ = number;
  faultText_ = text;
  return false;
}

// A fault at a card's word: the card is shown up to that word, as far as it was read.
bool MpsReader::faultAt(int number, std::string_view card, std::size_t word) {
  const std::string_view w = w_[word];
  return fault(number, card.substr(0, static_cast<std::size_t>(w.data() - card.data()) + w.size()));
}

// A card refused before anything of it was taken: the fault (at the word given, else
// the card), unless the card is one of a fixed file's fixed sections (ROWS to BOUNDS)
// whose words all sit in the fixed fields, two in one field (a name with a blank): then
// it is read again by its fields.
bool MpsReader::refuse(int number, std::string_view card, std::size_t word) {
  if (!free_ && !retried_ && section_ <= Section::kBounds && fieldHoldsBlank(card, w_)) {
    retry_ = true;
    refused_ = word == std::string_view::npos
                   ? card
                   : card.substr(0, static_cast<std::size_t>(w_[word].data() - card.data()) + w_[word].size());
    return false;
  }
  return word == std::string_view::npos ? fault(number, card) : faultAt(number, card, word);
}

// The card's numbers, every second word from `from` on (up to the fifth word), are read
// into number_ before anything else is checked: a bad one is the fault.
bool MpsReader::numbersRead(int number, std::string_view card, std::size_t from) {
  for (std::size_t k = from; k < std::min<std::size_t>(w_.size(), 5); k += 2)
    if (!mpsNumber(w_[k], number_[k])) return refuse(number, card, k);
  return true;
}

int MpsReader::rowOf(std::string_view name) const { return rows_.find(name, INT_MIN); }

// Columns are looked up only after the COLUMNS section, so their index is built at the
// first look-up, sized once; a name given to two columns stands for the first.
int MpsReader::columnOf(std::string_view name) {
  if (colsIndexed_ < f_.colNames.size()) {
    std::size_t chars = 0;
    for (const std::string& c : f_.colNames) chars += c.size();
    cols_.reserve(f_.colNames.size(), chars);
    for (; colsIndexed_ < f_.colNames.size(); ++colsIndexed_)
      cols_.add(f_.colNames[colsIndexed_], static_cast<int>(colsIndexed_));
  }
  return cols_.find(name, -1);
}

// The sense section, seen in the raw lines: an OBJSENSE line says MAX on itself or on
// the indented line that follows it; both lines are otherwise left out.
bool MpsReader::takeSense(std::string_view raw) {
  if (sensePending_) {
    sensePending_ = false;
    if (raw.find_first_not_of(" \t") != 0) {
      f_.maximise = raw.find("MAX") != std::string_view::npos;
      return true;
    }
  }
  if (!raw.starts_with("OBJSENSE")) return false;
  f_.maximise = raw.find("MAX") != std::string_view::npos;
  sensePending_ = !f_.maximise;
  return true;
}

int MpsReader::line(int number, std::string_view raw) {
  scan_.read(raw);
  if (check_.bad(raw, scan_)) {
    m_.fileErrorLine = number;
    m_.fileErrorText = raw;
    return QORDA_ERR_FILE_FORMAT;
  }
  if (failed_ || done_) return QORDA_OK;
  lastLine_ = number;
  std::size_t words = 0;
  std::string_view card = scan_.card(raw, words);
  lastCard_ = card;
  if (takeSense(raw)) return QORDA_OK;
  if (free_ && raw.starts_with("NAME") && raw.find("FREE") == std::string_view::npos) {
    nameCard_ = raw;
    nameCard_ += " FREE";
    card = LineScan::cleanCard(nameCard_);
    lastCard_ = card;
    words = std::string_view::npos;
  }
  if (card.empty() || card[0] == '*') return QORDA_OK;
  if (raw.starts_with("QMATRIX")) {
    quadMatrix_ = true;
    nameCard_ = "QUADOBJ";
    nameCard_ += card.substr(7);
    card = nameCard_;
    words = std::string_view::npos;
  }
  if (words == std::string_view::npos) w_.split(card);
  else w_.use(scan_.words(), words);
  if (card[0] != ' ' && card[0] != '\t') header(number, card);
  else data(number, card);
  return QORDA_OK;
}

// A section's first card. The sections come in their order; RHS follows COLUMNS.
bool MpsReader::header(int number, std::string_view card) {
  Section next = Section::kEnd;
  bool known = false;
  for (const SectionName& s : kSections)
    if (!known && w_[0].starts_with(s.word)) next = s.section, known = true;
  if (section_ == Section::kQuad) {
    done_ = true;
    return true;
  }
  if (!known) return fault(number, card);
  if (next == Section::kName) {
    if (started_) return fault(number, card);
    started_ = true;
    f_.title = w_.size() >= 2 ? w_[1] : "no_name";
    // FREE after the name: the cards are never read by their fixed fields.
    for (std::size_t k = 2; k < w_.size(); ++k) free_ = free_ || w_[k] == "FREE";
    return true;
  }
  // A second RHS or RANGES header goes on with its section.
  if (next == section_ && (next == Section::kRhs || next == Section::kRanges)) return true;
  if (!started_ || next <= section_) return fault(number, card);
  const bool ordered = (section_ == Section::kName) == (next == Section::kRows) &&
                       (section_ == Section::kRows) == (next == Section::kColumns) &&
                       (section_ == Section::kColumns) <= (next == Section::kRhs ||
                                                           next == Section::kQuad);
  if (!ordered) return fault(number, card);
  if (section_ == Section::kColumns && duplicateRow_) return fault(number, card);
  if (section_ == Section::kRows) {
    lastColumn_.assign(rowType_.size() + 1, -1);
    touched_.clear();
  }
  section_ = next;
  if (next == Section::kEnd) done_ = true;
  return true;
}

// A data card. A card refused by its words (refuse()) before anything of it was taken is
// read once more by its fixed fields when it is a fixed card whose fields hold a name
// with a blank.
bool MpsReader::data(int number, std::string_view card) {
  if (take(number, card) || !retry_) return true;
  retry_ = false;
  retried_ = true;
  w_.fields(card);
  // A card that neither way reads is shown as its words gave it.
  if (!take(number, card) && failed_) faultText_ = refused_;
  retried_ = false;
  return true;
}

bool MpsReader::take(int number, std::string_view card) {
  switch (section_) {
    case Section::kRows: return rowCard(number, card);
    case Section::kColumns: return columnCard(number, card);
    case Section::kRhs: return rhsCard(number, card, false);
    case Section::kRanges: return rhsCard(number, card, true);
    case Section::kBounds: return boundCard(number, card);
    case Section::kSos: return setCard(number, card);
    case Section::kQuad: return quadCard(number, card);
    default: return fault(number, card);
  }
}

// " N  name": the first N row is the objective, later ones are left out.
bool MpsReader::rowCard(int number, std::string_view card) {
  const std::string_view type = w_[0];
  if (type.size() != 1 || std::string_view("NELG").find(type[0]) == std::string_view::npos)
    return refuse(number, card);
  if (w_.size() > 2) return refuse(number, card, 1);
  if (w_.size() != 2) return refuse(number, card);
  int index = 0;
  if (type[0] == 'N') {
    index = f_.objName.empty() && rowOf(w_[1]) == INT_MIN ? kObjective : kDropped;
    if (index == kObjective) f_.objName = w_[1];
  } else {
    if (rowType_.size() >= static_cast<std::size_t>(INT_MAX) - 1) return tooLarge_ = true, fault(number, card);
    index = static_cast<int>(rowType_.size());
    rowType_.push_back(type[0]);
    f_.rowNames.emplace_back(w_[1]);
  }
  if (!rows_.add(w_[1], index)) duplicateRow_ = true;
  return true;
}

void MpsReader::newColumn(std::string_view name) {
  f_.colNames.emplace_back(name);
  f_.obj.push_back(0.0);
  f_.kind.push_back(integer_ ? 1 : 0);
  f_.colStart.push_back(f_.entries.size());
}

// "name row value [row value]", or an integer marker.
bool MpsReader::columnCard(int number, std::string_view card) {
  if (w_.size() >= 3 && w_[1] == "'MARKER'") {
    std::string_view kind = w_[2];
    if (kind.size() >= 2 && kind.front() == '\'') kind = kind.substr(1, kind.size() - 2);
    integer_ = kind == "INTORG";
    return true;
  }
  if (!numbersRead(number, card, 2)) return false;
  if (w_.size() != 3 && w_.size() != 5) return refuse(number, card);
  std::array<int, 2> rows{};
  for (std::size_t k = 1; k + 1 < w_.size(); k += 2)
    if ((rows[k / 2] = rowOf(w_[k])) == INT_MIN) return refuse(number, card);
  if (f_.colNames.empty() || w_[0] != f_.colNames.back()) {
    if (f_.colNames.size() >= static_cast<std::size_t>(INT_MAX) - 1)
      return tooLarge_ = true, fault(number, card);
    newColumn(w_[0]);
  }
  const int j = static_cast<int>(f_.colNames.size()) - 1;
  for (std::size_t k = 1; k + 1 < w_.size(); k += 2) {
    const int row = rows[k / 2];
    const double v = number_[k + 1];
    if (row == kDropped) continue;
    int& last = lastColumn_[row == kObjective ? rowType_.size() : static_cast<std::size_t>(row)];
    if (last == j) return fault(number, card);
    last = j;
    if (std::fabs(v) <= kSmallElement) continue;
    if (row == kObjective) {
      f_.obj[static_cast<std::size_t>(j)] = v;
    } else {
      if (f_.entries.size() >= static_cast<std::size_t>(INT_MAX)) return tooLarge_ = true, fault(number, card);
      f_.entries.push(row, v);
    }
  }
  f_.colStart.back() = f_.entries.size();
  return true;
}

// "set row value [row value]": right-hand sides (the objective's is its constant with
// the sign changed) or ranges.
bool MpsReader::rhsCard(int number, std::string_view card, bool ranges) {
  // A card whose first word stands past the set name's field has no set name.
  const std::size_t first = w_[0].data() - card.data() >= 13 ? 0 : 1;
  if (!numbersRead(number, card, first + 1)) return false;
  if (w_.size() != first + 2 && w_.size() != first + 4) return refuse(number, card);
  if (rhs_.empty()) {
    rhs_.assign(rowType_.size(), 0.0);
    range_.assign(rowType_.size(), 0.0);
    hasRange_.assign(rowType_.size(), 0);
    rhsGiven_.assign(rowType_.size() + 1, 0);
  }
  const std::string_view name = first == 0 ? std::string_view() : w_[0];
  std::string& set = ranges ? rangeSet_ : rhsSet_;
  bool& seen = ranges ? rangeSeen_ : rhsSeen_;
  if (seen && name != set) {
    set = kOtherSet;
    return true;
  }
  std::array<int, 2> rows{};
  for (std::size_t k = first; k + 1 < w_.size(); k += 2) {
    const int row = rows[(k - first) / 2] = rowOf(w_[k]);
    if (row == INT_MIN || (ranges && row < 0)) return refuse(number, card);
  }
  if (!seen) set = name, seen = true;
  for (std::size_t k = first; k + 1 < w_.size(); k += 2) {
    const int row = rows[(k - first) / 2];
    const double v = number_[k + 1];
    if (row == kDropped) continue;
    const auto i = static_cast<std::size_t>(row);
    if (ranges) {
      if (hasRange_[i]) return fault(number, card);
      range_[i] = v;
      hasRange_[i] = 1;
      continue;
    }
    char& given = rhsGiven_[row == kObjective ? rowType_.size() : i];
    if (given) return fault(number, card);
    given = 1;
    if (row == kObjective) f_.objOffset = v;
    else rhs_[i] = v;
  }
  return true;
}

// "type set column [value]". A negative upper bound on a column at lower bound 0 frees
// its lower end; an integer column no card names keeps the bounds 0 and 1.
bool MpsReader::boundCard(int number, std::string_view card) {
  // A card whose second word stands past the set name's field has no set name.
  const std::size_t col = w_.size() >= 2 && w_[1].data() - card.data() >= 13 ? 1 : 2;
  if (!numbersRead(number, card, col + 1)) return false;
  if (w_.size() < col + 1 || w_.size() > col + 2) return refuse(number, card);
  const std::string_view setName = col == 2 ? w_[1] : std::string_view();
  if (boundSeen_ && setName != boundSet_) {
    boundSet_ = kOtherSet;
    return true;
  }
  const std::string_view type = w_[0];
  const int j = columnOf(w_[col]);
  const double v = w_.size() == col + 2 ? number_[col + 1] : 0.0;
  if (j < 0) return refuse(number, card);
  if (!boundSeen_) boundSet_ = setName, boundSeen_ = true;
  const auto c = static_cast<std::size_t>(j);
  if (touched_.empty()) {
    touched_.assign(f_.colNames.size(), 0);
    upperGiven_.assign(f_.colNames.size(), 0);
    f_.colLower.assign(f_.colNames.size(), 0.0);
    f_.colUpper.assign(f_.colNames.size(), kInf);
  }
  double& lo = f_.colLower[c];
  double& up = f_.colUpper[c];
  char& kind = f_.kind[c];
  if (type == "UP" || type == "UI") {
    up = v;
    if (v < 0.0 && lo == 0.0) lo = -kInf;
    upperGiven_[c] = 1;
    if (type == "UI") kind = kind >= 2 ? 4 : 1;
  } else if (type == "LO" || type == "LI") {
    lo = v;
    if (type == "LI") kind = kind >= 2 ? 4 : 1;
  } else if (type == "FX") {
    lo = up = v;
  } else if (type == "FR") {
    lo = -kInf, up = kInf;
  } else if (type == "MI") {
    lo = -kInf;
  } else if (type == "PL") {
    up = kInf;
  } else if (type == "BV") {
    lo = 0.0, up = 1.0;
    kind = kind >= 2 ? 4 : 1;
  } else if (type == "SC") {
    if (upperGiven_[c]) return fault(number, card);
    up = v;
    kind = kind == 1 ? 4 : 2;
  } else {
    return fault(number, card);
  }
  touched_[c] = 1;
  return true;
}

// " S1 SOS name priority" opens a set; "column name weight" adds a member.
bool MpsReader::setCard(int number, std::string_view card) {
  // A set's card starts in the type field (columns 2-3).
  if (w_.size() >= 2 && (w_[0] == "S1" || w_[0] == "S2") && w_[0].data() - card.data() < 4) {
    f_.sets.push_back({w_[0] == "S1" ? 1 : 2, {}, {}});
    return true;
  }
  if (f_.sets.empty() || w_.size() < 2 || w_.size() > 3) return refuse(number, card);
  const int j = columnOf(w_[0]);
  double weight = static_cast<double>(f_.sets.back().members.size() + 1);
  if (j < 0 || (w_.size() == 3 && !mpsNumber(w_[2], weight))) return refuse(number, card);
  f_.sets.back().members.push_back(j);
  f_.sets.back().weights.push_back(weight);
  return true;
}

// "column column value": an entry of Q in c'x + 1/2 x'Qx.
bool MpsReader::quadCard(int number, std::string_view card) {
  if (w_.size() != 3) return refuse(number, card);
  const int a = columnOf(w_[0]), b = columnOf(w_[1]);
  double v = 0.0;
  if (a < 0 || b < 0 || !mpsNumber(w_[2], v)) return refuse(number, card);
  if (v != 0.0) quad_.push_back({a, {std::min(a, b), std::max(a, b), v}});
  return true;
}

// Row ends from right-hand sides and ranges: a range R widens an L row down by |R|, a
// G row up by |R|, and an E row up (R > 0) or down (R < 0).
void MpsReader::finishRows() {
  const std::size_t n = rowType_.size();
  f_.rowLower.assign(n, 0.0);
  f_.rowUpper.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double b = rhs_.empty() ? 0.0 : rhs_[i];
    double lo = b, up = b;
    if (rowType_[i] == 'L') lo = -kInf;
    if (rowType_[i] == 'G') up = kInf;
    if (!hasRange_.empty() && hasRange_[i]) {
      const double r = range_[i];
      if (rowType_[i] == 'L') lo = b - std::fabs(r);
      else if (rowType_[i] == 'G') up = b + std::fabs(r);
      else if (r > 0.0) up = b + r;
      else lo = b + r;
    }
    f_.rowLower[i] = lo;
    f_.rowUpper[i] = up;
  }
}

// Column bounds where no bound card gave them.
void MpsReader::finishColumns() {
  const std::size_t nCols = f_.colNames.size();
  if (touched_.empty()) {
    f_.colLower.assign(nCols, 0.0);
    f_.colUpper.assign(nCols, kInf);
    touched_.assign(nCols, 0);
  }
  for (std::size_t j = 0; j < nCols; ++j)
    if (f_.kind[j] == 1 && !touched_[j]) f_.colUpper[j] = 1.0;
}

// The quadratic terms by the column of their first name: an entry of Q's diagonal is
// the term v/2 x_j^2, one off it v x_j x_k (a QUADOBJ section gives each pair once; a
// QMATRIX section twice, so v/2 each).
void MpsReader::finishQuad() {
  std::stable_sort(quad_.begin(), quad_.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  f_.quad.reserve(quad_.size());
  for (auto& [column, q] : quad_) {
    if (q.a == q.b || quadMatrix_) q.coef /= 2.0;
    f_.quad.push_back(q);
  }
}

int MpsReader::end() {
  if (!check_.named()) {
    m_.fileErrorLine = 0;
    m_.fileErrorText = "NAME line missing";
    return QORDA_ERR_FILE_FORMAT;
  }
  if (tooLarge_) return QORDA_ERR_NO_MEMORY;
  if (!failed_ && !done_) fault(lastLine_, lastCard_);
  if (failed_) {
    m_.fileErrorLine = faultLine_;
    m_.fileErrorText = faultText_;
    return QORDA_ERR_FILE_FORMAT;
  }
  finishRows();
  finishColumns();
  finishQuad();
  return QORDA_OK;
}

}  // namespace

int readMpsFile(Model& m, const char* fileName, bool freeFormat, MpsFile& out) {
  m.fileErrorLine = 0;
  m.fileErrorText.clear();
  LineReader in(fileName);
  if (!in.open()) return QORDA_ERR_FILE_OPEN;
  MpsReader reader(m, freeFormat, out);
  std::string_view line;
  for (int number = 1; in.next(line); ++number) {
    if (number == INT_MAX) return QORDA_ERR_NO_MEMORY;
    if (const int fault = reader.line(number, line); fault != QORDA_OK) return fault;
  }
  if (in.failed()) return QORDA_ERR_FILE_OPEN;
  return reader.end();
}

}  // namespace qorda
