// Tokenizer: getsym_ and the scanners of the token classes.
#include "compiler/tokenizer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "compiler/reader.h"
#include "base/envstate.h"
#include "services/console.h"

namespace zolma {
namespace {

constexpr int kTraceLevel = 4;

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || c == '_'; }
constexpr char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A name's characters upper-cased: letters, digits and "_"; NUL for every other.
constexpr std::array<char, 256> kNameCharacters = [] {
  std::array<char, 256> t{};
  for (int c = 0; c < 256; ++c) {
    const char u = upper(static_cast<char>(c));
    if (isLetter(u) || isDigit(u)) t[static_cast<std::size_t>(c)] = u;
  }
  return t;
}();

// An integer right-aligned in w columns; w asterisks when it does not fit.
std::string fixedInt(long long v, int w) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

bool tracing(const EnvState& st) { return st.core.traceLevel >= kTraceLevel; }
void trace(EnvState& st, const std::string& line) { lprint_(st, st.con.currentOutput, line); }

const char* window(EnvState& st) { return st.comp.window.characters.data(); }

// --- Numbers -------------------------------------------------------------------------

// The digits and point of a number as scanned: the digits in all, those before
// the point without leading zeros, those after it, and the value of the digits
// from the first non-zero one on while at most 19 of them make it.
struct DecimalDigits {
  int digits = 0;
  int leading = 0;
  int fraction = 0;
  int significant = 0;
  std::uint64_t mantissa = 0;
};

// Adds the digits from text position q on (0-based here) to d, leaving q after
// the last of them.
void addDigits(const char* text, int& q, int end, DecimalDigits& d) {
  for (; q < end && isDigit(text[q]); ++q) {
    const char c = text[q];
    if (d.significant == 0 && c == '0') continue;  // a leading zero adds nothing
    if (++d.significant <= 19) d.mantissa = 10 * d.mantissa + static_cast<unsigned>(c - '0');
  }
}

// Scans digits with at most one point after text position q (1-based), leaving q
// on the last of them. False when there is no digit, more than kMantissaDigits of
// them, or a range ("1..5") follows the first digits; a second point ends the
// number.
bool scanDigits(const char* text, int& q, int end, DecimalDigits& d) {
  const int from = q;
  addDigits(text, q, end, d);
  d.leading = d.significant;
  bool point = false;
  if (q < end && text[q] == '.') {
    if (q + 1 < end && text[q + 1] == '.') return false;
    point = true;
    const int after = ++q;
    addDigits(text, q, end, d);
    d.fraction = q - after;
  }
  d.digits = q - from - (point ? 1 : 0);
  return d.digits > 0 && d.digits <= kMantissaDigits;
}

// The number without a decimal-to-binary conversion when the digits make an
// integer of at most 2^53 and the power of ten is exact (at most 22): one IEEE
// multiplication or division then rounds the exact value once, as from_chars
// does. False when the number needs the full conversion.
bool exactDecimal(const DecimalDigits& d, long exponent, double& v) {
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
  const long power = exponent - d.fraction;
  if (d.significant > 19 || d.mantissa > kExactMantissa || power < -22 || power > 22) return false;
  const double m = static_cast<double>(d.mantissa);
  v = power >= 0 ? m * kPowers[power] : m / kPowers[-power];
  return true;
}

// --- Token classes -----------------------------------------------------------------

bool scanNumber(EnvState& st, Symbol& s) {
  ModelTextWindow& w = st.comp.window;
  int status = 1;
  txt2nm_(st, window(st), w.position, w.end, status, s.numValue);
  if (tracing(st)) {
    trace(st, " BACK FROM TXT2NM - NOLUCK, VAL:" + fixedInt(status, 6) +
                  formatExponent(s.numValue, 20, 8));
  }
  if (status == 2) ++st.comp.clippedNumbers;
  return status != 1;
}

bool scanName(Workspace& ws, EnvState& st, Symbol& s) {
  ModelTextWindow& w = st.comp.window;
  enkody_(ws, st, window(st), w.position, w.end, s.name, s.nameLength);
  if (tracing(st)) {
    trace(st, " BACK FROM ENKODE - NBYTES, KNAME:" + fixedInt(s.nameLength, 6) + " " +
                  std::string(s.name.data(), 8));
  }
  return s.nameLength > 0;
}

bool scanInteger(EnvState& st, Symbol& s) {
  ModelTextWindow& w = st.comp.window;
  int status = 1;
  txt2int_(st, window(st), w.position, w.end, status, s.intValue);
  if (tracing(st)) {
    trace(st, " BACK FROM TXT2INT - NOLUCK, IVAL:" + fixedInt(status, 8) + fixedInt(s.intValue, 8));
  }
  return status == 0;
}

// A text item: quoted (ending before its own quote, which is consumed) or, unless
// the class demands quotes, up to the first ")", ";" or "," (left unread). It
// never spans model lines.
bool scanText(EnvState& st, bool mustQuote, Symbol& s) {
  ModelTextWindow& w = st.comp.window;
  const char* buf = window(st);
  char c = ' ';
  getkx2_(st, ' ', buf, w.position, w.end, c);
  if (w.position > w.end) return false;
  const std::int32_t line = w.currentLine;
  const char quote = (c == '\'' || c == '"') ? c : 0;
  if (!quote && mustQuote) return false;
  const int start = quote ? w.position + 1 : w.position;
  if (!quote) --w.position;
  int last = 0;
  while (true) {
    const int before = w.position;
    getkx2_(st, ' ', buf, w.position, w.end, c);
    if (w.position > w.end || w.currentLine != line) return false;
    if (quote ? c == quote : (c == ')' || c == ';' || c == ',')) {
      last = w.position - 1;
      if (!quote) w.position = before;
      break;
    }
  }
  int n = std::max(last - start + 1, 0);
  const void* nul = std::memchr(buf + start - 1, '\0', static_cast<std::size_t>(n));
  if (nul) n = static_cast<int>(static_cast<const char*>(nul) - (buf + start - 1));
  if (n > kTextWidth) return false;
  s.item.fill(' ');
  std::memcpy(s.item.data(), buf + start - 1, static_cast<std::size_t>(n));
  s.itemLength = n;
  return true;
}

// getkx2_ without comments, with the common case inline: blanks, then a
// character that is no NUL (a line marker).
inline void nextCharacter(EnvState& st, const char* buf, int& position, int end, char& c) {
  int p = position;
  if (p >= 0) {
    while (p < end && buf[p] == ' ') ++p;
    if (p < end && buf[p] != '\0') {
      c = buf[p];
      position = p + 1;
      return;
    }
  }
  getkx2_(st, ' ', buf, position, end, c);
}

void traceCompare(EnvState& st, char model, char token) {
  if (tracing(st)) trace(st, std::string(" COMPARE: ") + model + ":" + token);
}

// A literal token: each character against the next non-blank character of the
// window, upper-cased; a blank asks for white space before the next character.
bool matchLiteral(EnvState& st, std::string_view text) {
  ModelTextWindow& w = st.comp.window;
  const char* buf = window(st);
  for (char t : text) {
    char c = ' ';
    if (t == ' ') {
      int p = w.position;
      getkx2_(st, ' ', buf, p, w.end, c);
      if (p - w.position < 2) return false;
      w.position = p - 1;
      continue;
    }
    nextCharacter(st, buf, w.position, w.end, c);
    traceCompare(st, c, t);
    if (w.position > w.end || upper(c) != t) return false;
  }
  return true;
}

// The boundary token stands when nothing or white space follows it.
bool boundaryStands(EnvState& st) {
  ModelTextWindow& w = st.comp.window;
  int p = w.position;
  char c = ' ';
  getkx2_(st, ' ', window(st), p, w.end, c);
  return p > w.end || p - w.position >= 2;
}

// A word token stands only where no letter, digit or "_" follows it.
bool wordEnds(EnvState& st, const TokenTable& table, int token) {
  const auto k = static_cast<std::size_t>(token - 1);
  if (k >= table.wholeWords.size() || !table.wholeWords[k]) return true;
  const ModelTextWindow& w = st.comp.window;
  if (w.position < 0 || w.position >= w.end) return true;
  const char c = upper(window(st)[w.position]);
  return !isLetter(c) && !isDigit(c);
}

bool matchToken(Workspace& ws, EnvState& st, std::string_view text, Symbol& s) {
  if (text.size() < 2 || text[0] != '!') return matchLiteral(st, text);
  switch (text[1]) {
    case '1': return scanNumber(st, s);
    case '2': return scanName(ws, st, s);
    case '3': return scanText(st, false, s);
    case '4': return scanText(st, true, s);
    case '5': return scanInteger(st, s);
    default: return false;
  }
}

// The character token t must start with, NUL when any may.
char leadOf(const TokenTable& table, int t) {
  const auto k = static_cast<std::size_t>(t - 1);
  if (t < 1 || t > table.count) return '\0';
  return k < table.leads.size() ? table.leads[k] : tokenLead(tokenText(table, t));
}

// windowNeedsRefill, with the common answer (many characters left) inline.
bool refillDue(Workspace& ws, EnvState& st) {
  const ModelTextWindow& w = st.comp.window;
  if (w.includeFailure == 0 && w.end - w.position > kWindowRefillMark) return false;
  return windowNeedsRefill(ws, st);
}

// Finds the token's first character; false when the text is exhausted.
bool findStart(Workspace& ws, EnvState& st, Symbol& s, int& p0) {
  ModelTextWindow& w = st.comp.window;
  while (true) {
    if (refillDue(ws, st)) {
      filbuf_(ws, st, s.status);
      if (s.status > 0) return false;
    }
    char c = ' ';
    nextCharacter(st, window(st), w.position, w.end, c);
    p0 = w.position - 1;
    if (w.position <= w.end) {
      s.tokenStart = w.position;
      return true;
    }
    if (!refillDue(ws, st)) return false;
  }
}

void resetSymbol(Symbol& s) {
  s.match = 0;
  s.status = 0;
  s.tokenStart = 0;
  s.nameLength = 0;
  s.itemLength = 0;
}

// The characters a token can start with: its lead for a literal, a few for the
// classes whose scanners demand them, empty when any character may.
std::string_view startsOf(const TokenTable& table, int t, const char& lead) {
  const std::string_view text = tokenText(table, t);
  if (text == "!1") return "0123456789.";
  if (text == "!5") return "0123456789";
  if (text == "!4") return "'\"";
  return lead == '\0' ? std::string_view() : std::string_view(&lead, 1);
}

}  // namespace

LeadIndex::LeadIndex(const TokenTable& table, std::span<const std::int32_t> allowed) {
  constexpr std::size_t kSplitAbove = 8;  // lists longer than this are split
  const std::size_t n = allowed.size();
  std::vector<char> leads(n);
  std::vector<std::string_view> firsts(n);
  std::vector<char> seconds(n);  // a literal's second character, NUL when any may follow
  std::array<bool, 256> named{};
  for (std::size_t k = 0; k < n; ++k) {
    leads[k] = leadOf(table, allowed[k]);
    firsts[k] = startsOf(table, allowed[k], leads[k]);
    const std::string_view text = tokenText(table, allowed[k]);
    seconds[k] = leads[k] != '\0' && text.size() >= 2 && text[1] != ' ' ? text[1] : '\0';
    for (const char c : firsts[k]) named[static_cast<unsigned char>(c)] = true;
  }
  // The first-character lists, filled in one pass over the tokens: list 0 serves
  // every character that no token names (the tokens any character may start).
  std::vector<std::vector<std::uint32_t>> lists(1);
  for (int c = 0; c < 256; ++c) {
    if (!named[static_cast<std::size_t>(c)]) continue;
    listOf_[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(lists.size());
    lists.emplace_back();
  }
  for (std::size_t k = 0; k < n; ++k) {
    const auto at = static_cast<std::uint32_t>(k);
    if (firsts[k].empty()) {
      for (auto& list : lists) list.push_back(at);
    } else {
      for (const char c : firsts[k]) lists[listOf_[static_cast<unsigned char>(c)]].push_back(at);
    }
  }
  splitOf_.assign(lists.size(), -1);
  // A long list is split by the second character: a literal stays under its own,
  // every other token of the list under all.
  const std::size_t firstLevel = lists.size();
  for (std::size_t j = 1; j < firstLevel; ++j) {
    if (lists[j].size() <= kSplitAbove) continue;
    Lists split{};
    split.fill(static_cast<std::uint16_t>(lists.size()));
    std::vector<std::vector<std::uint32_t>> parts(1);
    for (const std::uint32_t k : lists[j]) {
      const char d = seconds[k];
      if (d == '\0') {
        for (auto& part : parts) part.push_back(k);
        continue;
      }
      auto& slot = split[static_cast<unsigned char>(d)];
      if (slot == lists.size()) {  // a new second character: it starts from the open tokens
        slot = static_cast<std::uint16_t>(lists.size() + parts.size());
        parts.push_back(parts.front());
      }
      parts[slot - lists.size()].push_back(k);
    }
    splitOf_[j] = static_cast<int>(splits_.size());
    splits_.push_back(split);
    for (auto& part : parts) {
      lists.push_back(std::move(part));
      splitOf_.push_back(-1);
    }
  }
  for (const auto& list : lists) {
    starts_.push_back(positions_.size());
    positions_.insert(positions_.end(), list.begin(), list.end());
  }
  starts_.push_back(positions_.size());
}

namespace {

// Tries allowed token k at the token's start p0 (line `line`); true when it stands.
bool tryToken(Workspace& ws, EnvState& st, const TokenTable& table,
              std::span<const std::int32_t> allowed, std::size_t k, int boundaryToken,
              int p0, std::int32_t line, Symbol& symbol) {
  ModelTextWindow& w = st.comp.window;
  const int t = allowed[k];
  w.position = p0;
  w.currentLine = line;
  if (!matchToken(ws, st, tokenText(table, t), symbol)) return false;
  if (t == boundaryToken && !boundaryStands(st)) return false;
  if (!wordEnds(st, table, t)) return false;
  symbol.match = static_cast<int>(k) + 1;
  if (tracing(st)) {
    trace(st, " EXIT GETSYM, SUCCESS: NDXKOD, MODPTR =" + fixedInt(symbol.match, 6) +
                  fixedInt(w.textPosition, 6));
  }
  return true;
}

// The first allowed token that stands at p0, trying only those whose lead is the
// text's first character or open (all of them, with each comparison, when tracing).
bool matchAllowed(Workspace& ws, EnvState& st, const TokenTable& table,
                  std::span<const std::int32_t> allowed, const LeadIndex* leads,
                  int boundaryToken, int p0, std::int32_t line, Symbol& symbol) {
  const char* buf = window(st);
  const char first = upper(buf[p0]);
  const bool quick = !tracing(st);
  if (quick && leads) {
    char second = '\0';
    if (p0 + 1 < st.comp.window.end && buf[p0 + 1] != ' ' && buf[p0 + 1] != '\0') {
      second = upper(buf[p0 + 1]);
    }
    for (const std::uint32_t k : leads->candidates(first, second)) {
      if (tryToken(ws, st, table, allowed, k, boundaryToken, p0, line, symbol)) return true;
    }
    return false;
  }
  for (std::size_t k = 0; k < allowed.size(); ++k) {
    if (quick) {
      const char lead = leadOf(table, allowed[k]);
      if (lead != '\0' && lead != first) continue;
    }
    if (tryToken(ws, st, table, allowed, k, boundaryToken, p0, line, symbol)) return true;
  }
  return false;
}

}  // namespace

void getsym_(Workspace& ws, EnvState& st, const TokenTable& table,
             std::span<const std::int32_t> allowed, int boundaryToken, Symbol& symbol,
             const LeadIndex* leads) {
  ModelTextWindow& w = st.comp.window;
  resetSymbol(symbol);
  if (tracing(st)) {
    lprint_(st, st.con.terminalOutput, " ENTER GETSYM, MODPTR =" + fixedInt(w.textPosition, 6));
  }
  int p0 = 0;
  if (!findStart(ws, st, symbol, p0)) {
    if (symbol.status == 0) symbol.match = -1;
    w.position = std::min(p0, w.end);
    if (tracing(st)) trace(st, " EXIT GETSYM, NO VALID SYM");
    return;
  }
  // The token's first character: a literal that starts with another one cannot
  // match, and is passed over without reading (unless the comparisons are traced).
  const std::int32_t line = w.currentLine;
  if (matchAllowed(ws, st, table, allowed, leads, boundaryToken, p0, line, symbol)) return;
  w.position = p0;
  w.currentLine = line;
  if (tracing(st)) trace(st, " EXIT GETSYM, NO VALID SYM");
}

void getmst_(Workspace& ws, EnvState& st, std::span<char> buffer, int& length) {
  static constexpr std::int32_t kStarts[] = {1, 3};
  static const TokenTable kTextOnly{"!3", kStarts, 1};
  static constexpr std::int32_t kAllowed[] = {1};
  Symbol s;
  getsym_(ws, st, kTextOnly, kAllowed, 0, s);
  length = 0;
  if (s.match != 1 || s.status != 0) return;
  length = std::min(s.itemLength, static_cast<int>(buffer.size()));
  std::memcpy(buffer.data(), s.item.data(), static_cast<std::size_t>(length));
}

void txt2nm_(EnvState& st, const char* text, int& position, int end, int& status, double& value) {
  status = 1;
  auto at = [text](int q) { return text[q - 1]; };
  int q = std::max(position, 0);
  while (q + 1 <= end && at(q + 1) == ' ') ++q;
  const int first = q;  // the number is the text from first + 1 to q
  DecimalDigits d;
  if (!scanDigits(text, q, end, d)) return;
  long exponent = 0;
  bool exponentRead = true;
  if (st.solver.rowSyntaxFlag != 1 && q + 1 <= end && upper(at(q + 1)) == 'E') {
    int r = q + 1;
    const bool sign = r + 1 <= end && (at(r + 1) == '+' || at(r + 1) == '-');
    if (sign) ++r;
    int e = r;
    while (e + 1 <= end && isDigit(at(e + 1))) ++e;
    if (e > r) {
      if (std::from_chars(text + r, text + e, exponent).ec != std::errc()) {
        exponent = 100000;
        exponentRead = false;
      }
      if (sign && at(r) == '-') exponent = -exponent;
      q = e;
    }
  }
  double v = 0.0;
  if (!exponentRead || !exactDecimal(d, exponent, v)) {
    const auto r = std::from_chars(text + first, text + q, v);
    if (r.ec == std::errc::result_out_of_range) v = d.leading + exponent > 0 ? HUGE_VAL : 0.0;
  }
  status = 0;
  if (v > kInfinity) {
    v = kInfinity;
    status = 2;
  }
  value = v;
  position = q;
}

void txt2int_(EnvState&, const char* text, int& position, int end, int& status,
              std::int32_t& value) {
  status = 1;
  int q = std::max(position, 0);
  while (q + 1 <= end && text[q] == ' ') ++q;
  std::int64_t v = 0;
  int digits = 0;
  while (q + 1 <= end && isDigit(text[q])) {
    const std::int64_t next = 10 * v + (text[q] - '0');
    if (next > kLargestInteger) break;
    v = next;
    ++digits;
    ++q;
  }
  if (digits == 0) return;
  status = 0;
  value = static_cast<std::int32_t>(v);
  position = q;
}

void enkody_(Workspace&, EnvState& st, const char* buffer, int& position, int end,
             std::array<char, kNameWidth>& name, int& length) {
  length = 0;
  int p = position;
  char c = ' ';
  const char comment = st.con.commentChar;
  if (p >= 0 && p < end && buffer[p] != ' ' && buffer[p] != '\0' && buffer[p] != comment) {
    c = buffer[p++];  // the common case: the name starts right after the position
  } else {
    getkx2_(st, comment, buffer, p, end, c);
  }
  c = upper(c);
  if (p > end || !(isLetter(c) || (isDigit(c) && st.model.nameStartFlag == 1))) return;
  name.fill(' ');
  name[0] = c;
  int n = 1;
  while (n < kNameWidth && p + 1 <= end) {
    const char d = kNameCharacters[static_cast<unsigned char>(buffer[p])];
    if (d == '\0') break;
    name[static_cast<std::size_t>(n++)] = d;
    ++p;
  }
  length = n;
  position = p;
}

int findtoken_(EnvState& st, int token, int position) {
  const ModelTextWindow& w = st.comp.window;
  int p = position;
  for (char t : tokenText(statementTokens(), token)) {
    char c = ' ';
    getkx2_(st, '!', w.characters.data(), p, w.end, c);
    if (upper(c) != t) return 0;
  }
  return -1;
}

void cpack_(int n, const char* source, char* destination) {
  if (n > 0) std::memmove(destination, source, static_cast<std::size_t>(n));
}

std::string formatExponent(double value, int width, int digits) {
  std::string body;
  if (value == 0.0 || !std::isfinite(value)) {
    body = "0." + std::string(static_cast<std::size_t>(digits), '0') + "E+00";
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value));
    const char* e = std::strchr(buf, 'e');
    std::string mantissa(buf, static_cast<std::size_t>(e - buf));
    mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
    const int exponent = std::atoi(e + 1) + 1;
    char ex[16];
    std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    body = std::string(value < 0 ? "-" : "") + "0." + mantissa + ex;
  }
  if (static_cast<int>(body.size()) >= width) return body;
  return std::string(static_cast<std::size_t>(width) - body.size(), ' ') + body;
}

}  // namespace zolma
