// Name patterns of the SOLUTION report and @SOLU: a list of blank-separated
// words, each matched against a display name with "%" for any one character and
// one "*" for any run of characters, possibly none.
#include <cctype>
#include <string>

#include "base/types.h"
#include "solverapi/solvalues.h"

namespace zolma {

namespace {

constexpr std::int32_t kLongestPattern = 512;

// The first `length` characters without blanks, a to z upper-cased.
std::string squeezed(std::string_view text, std::int32_t length) {
  std::string out;
  for (char c : text.substr(0, static_cast<std::size_t>(length))) {
    if (c == ' ') continue;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return out;
}

// The comparison template for a name of n characters: the star (at star, 0-based)
// becomes as many "%" as the rest of the pattern leaves uncovered, possibly none.
std::string comparisonTemplate(const std::string& pattern, std::size_t star, std::size_t n) {
  if (star == std::string::npos) return pattern;
  const std::size_t fill = n + 1 - pattern.size();
  return pattern.substr(0, star) + std::string(fill, '%') + pattern.substr(star + 1);
}

// The characters of a pattern that a star cannot stand for.
std::size_t fixedCharacters(const std::string& pattern, std::size_t star) {
  return pattern.size() - (star == std::string::npos ? 0 : 1);
}

bool matchesTemplate(const std::string& w, const std::string& name) {
  if (name.size() < w.size()) return false;
  for (std::size_t k = 0; k < w.size(); ++k) {
    if (w[k] != '%' && w[k] != name[k]) return false;
  }
  // What follows the compared part may only be a subscript.
  return name.size() == w.size() || name[w.size()] == '(';
}

}  // namespace

// The star may stand for no characters, so a pattern is too long for a name only
// when its characters other than the star outnumber the name's: X* matches X.
void cmpnam2_(std::string_view pattern, std::string_view name, std::int32_t patternLength,
              std::int32_t nameLength, int& match) {
  match = kFalse;
  if (patternLength > kLongestPattern || nameLength > kLongestPattern) return;
  if (patternLength <= 0) {
    match = kTrue;
    return;
  }
  if (nameLength <= 0) return;
  const std::string p = squeezed(pattern, patternLength);
  std::string n = squeezed(name, nameLength);
  const std::size_t star = p.find('*');
  if (fixedCharacters(p, star) > n.size()) return;
  std::string w = comparisonTemplate(p, star, n.size());
  if (!n.empty() && n.back() == ')' && star != std::string::npos && !w.empty() &&
      w.back() != ')' && w.back() != '%') {
    // A subscripted name: the pattern compares with its base part only.
    n.resize(std::min(n.find('('), n.size()));
    if (fixedCharacters(p, star) > n.size()) return;
    w = comparisonTemplate(p, star, n.size());
  }
  match = matchesTemplate(w, n) ? kTrue : kFalse;
}

void cmpnam_(std::string_view patterns, std::string_view name, std::int32_t patternLength,
             std::int32_t nameLength, int& match) {
  match = patternLength == 0 ? kTrue : kFalse;
  if (patternLength <= 0) return;
  const std::string_view list = patterns.substr(0, static_cast<std::size_t>(patternLength));
  std::size_t start = 0;
  while (start < list.size() && match != kTrue) {
    const std::size_t end = std::min(list.find(' ', start), list.size());
    const std::string_view word = list.substr(start, end - start);
    cmpnam2_(word, name, static_cast<std::int32_t>(word.size()), nameLength, match);
    start = end + 1;
  }
}

}  // namespace zolma
