// Names and numbers of written model text. Distinct names of the library or the
// generated model must stay distinct in the text: two names that one rule maps
// to the same form would otherwise merge two variables (or rows) into one.
#include "reports/modeltext_names.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "core/names.h"

namespace zolma {

namespace {

constexpr std::size_t kLegalWidth = 64;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

namespace {

// Writes the significant digits `digits` (no trailing zeros) of a number whose first
// digit has the decimal exponent `exponent` as %.<precision>g writes it: fixed notation
// from 1e-4 up to 10^precision, otherwise one digit, the point, the rest and an exponent
// of at least two digits.
char* writeGeneral(std::string_view digits, int exponent, int precision, char* out) {
  const auto n = static_cast<int>(digits.size());
  if (exponent < -4 || exponent >= precision) {
    *out++ = digits[0];
    if (n > 1) *out++ = '.', out = std::copy(digits.begin() + 1, digits.end(), out);
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e < 10) *out++ = '0';
    return std::to_chars(out, out + 4, e).ptr;
  }
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    return std::copy(digits.begin(), digits.end(), out);
  }
  const int whole = exponent + 1;
  out = std::copy(digits.begin(), digits.begin() + std::min(n, whole), out);
  if (n <= whole) return std::fill_n(out, whole - n, '0');
  *out++ = '.';
  return std::copy(digits.begin() + whole, digits.end(), out);
}

bool readsBack(const char* from, const char* to, double v) {
  double back = 0.0;
  return std::from_chars(from, to, back).ptr == to && back == v;
}

// A power of two: its rounding interval is narrower below it than above it.
bool powerOfTwo(double magnitude) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  return (bits & ((std::uint64_t{1} << 52) - 1)) == 0;
}

// The shortest digits of a normal magnitude that read back, and the first digit's
// decimal exponent; returns the number of digits.
std::size_t shortestDigits(double magnitude, char (&digits)[24], int& exponent) {
  char sci[32];
  const char* end = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific).ptr;
  const std::string_view text(sci, static_cast<std::size_t>(end - sci));
  const std::size_t e = text.find('e');
  digits[0] = sci[0];
  const std::size_t count = e > 1 ? text.copy(digits + 1, e - 2, 2) + 1 : 1;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, exponent);
  return count;
}

}  // namespace

// The text is the first of %.15g, %.16g and %.17g that reads back to the value. When the
// shortest digits that read back number 15 or fewer, %.15g gives exactly those digits
// (any decimal of 15 digits survives the trip through a double of normal size), so they
// are written in its form at once. With 16 or 17 shortest digits no shorter form reads
// back, and the correctly rounded digits at that precision are the shortest ones: they
// are the closest of their length, and the rounding interval holds a closest one unless
// it is lopsided, which it is only at a power of two (16 digits there are checked the
// long way). Subnormal values are formatted at each precision in turn. A value left
// undefined (not-a-number, the value of 0/0 in a calculation) is written as that same
// expression: a reader sees why, and compiled back it gives the same undefined value.
char* writeModelNumber(double value, bool sign, char* out) {
  if (value == 0.0) {
    *out = '0';
    return out + 1;
  }
  if (std::isnan(value)) return std::copy_n("(0/0)", 5, out);
  const double v = sign ? value : std::fabs(value);
  const double magnitude = std::fabs(v);
  if (magnitude >= std::numeric_limits<double>::min() && std::isfinite(magnitude)) {
    char digits[24];  // d.ddd without its point
    int exponent = 0;
    const std::size_t count = shortestDigits(magnitude, digits, exponent);
    if (count <= 15 || count == 17 || !powerOfTwo(magnitude)) {
      if (v < 0.0) *out++ = '-';
      const int precision = std::max(static_cast<int>(count), 15);
      return writeGeneral({digits, count}, exponent, precision, out);
    }
  }
  char* end = out;
  for (int digits = 15; digits <= 17; ++digits) {
    end = std::to_chars(out, out + kModelNumberChars, v, std::chars_format::general, digits).ptr;
    if (readsBack(out, end, v)) break;
  }
  return end;
}

std::string modelNumber(double value, bool sign) {
  char buf[kModelNumberChars];
  return std::string(buf, writeModelNumber(value, sign, buf));
}

void legalname_(std::string_view name, std::string& result) {
  result.clear();
  if (name.empty()) return;
  if (isDigit(name.front())) result.push_back('_');
  for (const char c : name) {
    if (c == ' ' || c == ')') continue;
    const bool keep = (c >= 'A' && c <= 'Z') || isDigit(c);
    result.push_back(keep ? c : '_');
  }
}

bool opensStatement(std::string_view name) {
  static constexpr std::string_view kWords[] = {
      "MAX",     "MIN",         "END",       "TITLE",        "MODEL", "DATA",    "ENDDATA",
      "INIT",    "ENDINIT",     "SETS",      "ENDSETS",      "CALC",  "ENDCALC", "SUBMODEL",
      "ENDSUBMODEL", "PROCEDURE", "ENDPROCEDURE"};
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return std::find(std::begin(kWords), std::end(kWords), upper) != std::end(kWords);
}

bool startsWithStatementWord(std::string_view text) {
  const std::size_t from = text.find_first_not_of(' ');
  if (from == std::string_view::npos) return false;
  std::size_t to = from;
  while (to < text.size() && (std::isalnum(static_cast<unsigned char>(text[to])) || text[to] == '_')) ++to;
  return to > from && opensStatement(text.substr(from, to - from));
}

std::size_t uniqueNames(NameList& names, std::vector<char> changed, std::size_t width,
                        std::size_t rowsFrom) {
  changed.resize(names.size(), 0);
  rowsFrom = std::min(rowsFrom, names.size());
  // The sets hold views of the entries of names, which stay in place: a model of a
  // million names would otherwise copy every name twice more.
  std::unordered_set<std::string_view> variables;
  variables.reserve(rowsFrom);
  for (std::size_t k = 0; k < rowsFrom; ++k)
    if (!changed[k]) variables.insert(names[k]);
  for (std::size_t k = rowsFrom; k < names.size(); ++k)
    if (!changed[k] && variables.count(names[k]) > 0) changed[k] = 1;
  variables = {};
  std::unordered_set<std::string_view> taken;
  taken.reserve(names.size());
  for (std::size_t k = 0; k < names.size(); ++k)
    if (!changed[k]) taken.insert(names[k]);
  std::size_t numbered = 0;
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (!changed[k]) continue;
    std::string& name = names[k];
    if (taken.insert(name).second) continue;
    ++numbered;
    for (long n = 2;; ++n) {
      const std::string suffix = "_" + std::to_string(n);
      std::string candidate = name.substr(0, width > suffix.size() ? width - suffix.size() : 0);
      candidate += suffix;
      if (taken.count(candidate) == 0) {
        name = std::move(candidate);
        taken.insert(name);
        break;
      }
    }
  }
  return numbered;
}

void usendx_(std::int32_t count, NameList& names, char letter) {
  names.assign(static_cast<std::size_t>(std::max(count, 0)), std::string());
  const int width = static_cast<int>(std::log10(std::max(count, 1)) + 2);
  for (std::int32_t i = 1; i <= count; ++i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%0*d", letter, width - 1, i);
    names[static_cast<std::size_t>(i - 1)] = buf;
  }
}

namespace {

// The legal form of every name (fixaname_ with the digit rule); changed[k] set
// for a name that came out different.
std::vector<char> legalForms(NameList& names) {
  std::vector<char> changed(names.size(), 0);
  for (std::size_t k = 0; k < names.size(); ++k) {
    std::string& name = names[k];
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (name.size() > 800) name.resize(800);
    // A variable's display name X(A,B) becomes X_A_B, as the model's own text
    // writes it, not X_A_B_.
    std::string text = name;
    if (text.size() > 1 && text.back() == ')' && text.find('(') != std::string::npos) text.pop_back();
    text += ' ';
    std::int32_t length = static_cast<std::int32_t>(text.size()) - 1;
    std::int32_t unchanged = -1;
    fixaname_(text, length, 1, unchanged);
    std::string fixed = text.substr(0, static_cast<std::size_t>(std::max(length, 0)));
    if (fixed != name) {
      changed[k] = 1;
      name = fixed;
    }
  }
  return changed;
}

// Names that changed in more than the case of their letters: the model language does
// not tell x from X, so a name only written in capitals is the same name.
std::int32_t countChanged(const NameList& before, const NameList& after, std::size_t from,
                          std::size_t to) {
  const auto sameName = [](const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
  };
  std::int32_t n = 0;
  for (std::size_t k = from; k < to; ++k) n += sameName(before[k], after[k]) ? 0 : 1;
  return n;
}

}  // namespace

void patchnames_(NameList& names, std::int32_t& patched) {
  const NameList before = names;
  const std::vector<char> changed = legalForms(names);
  uniqueNames(names, changed, kLegalWidth);
  patched = countChanged(before, names, 0, names.size());
}

void patchmodelnames_(NameList& variables, NameList& rows, std::int32_t& variablesPatched,
                      std::int32_t& rowsPatched, std::int32_t* numbered) {
  NameList all = variables;
  all.insert(all.end(), rows.begin(), rows.end());
  const NameList before = all;
  const std::vector<char> changed = legalForms(all);
  const std::size_t renamed = uniqueNames(all, changed, kLegalWidth, variables.size());
  if (numbered) *numbered = static_cast<std::int32_t>(renamed);
  variablesPatched = countChanged(before, all, 0, variables.size());
  rowsPatched = countChanged(before, all, variables.size(), all.size());
  rows.assign(all.begin() + static_cast<std::ptrdiff_t>(variables.size()), all.end());
  all.resize(variables.size());
  variables.swap(all);
}

void spnamecompact_(NameList& names, std::int32_t digits) {
  if (names.empty() || digits < 1 || digits > 18) return;
  NameList out;
  out.reserve(names.size());
  for (const std::string& original : names) {
    const std::string name = original.substr(0, 800);
    std::string prefix;
    std::size_t bar = name.rfind('_');
    if (bar == std::string::npos) {
      if (name.rfind("NAC", 0) != 0) return;
      prefix = "_";
      bar = 0;
    }
    const std::size_t keep = bar + 3;
    if (name.size() < keep + static_cast<std::size_t>(digits)) return;
    const std::size_t last = name.size() - static_cast<std::size_t>(digits);
    for (std::size_t i = keep; i < last; ++i)
      if (name[i] != '0') return;
    for (std::size_t i = last; i < name.size(); ++i)
      if (!isDigit(name[i])) return;
    std::string number = std::to_string(std::strtoll(name.c_str() + last, nullptr, 10) + 1);
    if (number.size() < static_cast<std::size_t>(digits)) number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    out.push_back(prefix + name.substr(0, keep) + number);
  }
  names.swap(out);
}

std::string scenarioTitle(std::string_view modelTitle, std::int32_t scenario) {
  std::string title(modelTitle.substr(0, 255));
  if (!title.empty() && title.size() <= 243) title += " - ";
  if (title.size() < 236) title += "Scenario " + std::to_string(scenario);
  return title.substr(0, 256);
}

}  // namespace zolma
