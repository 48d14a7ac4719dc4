// Checks of LP files made before the COIN reader sees them. CoinLpIO runs past the ends
// of its buffers, prints to standard output or stops the program on some damaged files;
// such a file is refused here, naming the line at fault, and names too long for CoinLpIO
// are replaced by short aliases that the reader takes.
#include "file_checks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qorda {

namespace {

// CoinLpIO reads words into a buffer of 1024 characters and prints a name longer than 100
// (96 on a ranged row) into a message buffer of 512.
constexpr std::size_t kLpLongestWord = 1000;
constexpr std::size_t kLpReaderName = 90;
constexpr std::array<std::string_view, 4> kLpObjectiveWords = {"minimize", "min", "maximize",
                                                               "max"};
constexpr std::string_view kBlanks = " \t\r\f\v";
// The characters CoinLpIO admits in names.
constexpr std::string_view kLpNameChars =
    "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ\"!#$%&(),.;?@_'`{}~|";

int refuse(Model& m, int line, const std::string& text) {
  m.fileErrorLine = line;
  m.fileErrorText = text;
  return QORDA_ERR_FILE_FORMAT;
}

// The words of a line up to `comment`, into `words`.
void lineWords(std::string_view line, char comment, std::vector<std::string_view>& words) {
  line = line.substr(0, line.find(comment));
  words.clear();
  for (size_t at = line.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    const size_t end = std::min(line.find_first_of(kBlanks, at), line.size());
    words.push_back(line.substr(at, end - at));
    at = line.find_first_not_of(kBlanks, end);
  }
}

std::vector<std::string_view> lineWords(std::string_view line, char comment) {
  std::vector<std::string_view> words;
  lineWords(line, comment, words);
  return words;
}

bool wordIs(std::string_view word, std::string_view upper) {
  return std::equal(word.begin(), word.end(), upper.begin(), upper.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == b;
  });
}

// A NUL byte or a word longer than `longest` in a line, or null.
const char* wordFault(std::string_view line, const std::vector<std::string_view>& words,
                      size_t longest) {
  if (line.find('\0') != std::string_view::npos) return "NUL byte";
  for (std::string_view w : words)
    if (w.size() > longest) return "word too long";
  return nullptr;
}

}  // namespace

namespace {

bool startsObjective(std::string_view word) {
  return std::any_of(kLpObjectiveWords.begin(), kLpObjectiveWords.end(), [&](std::string_view k) {
    std::string upper(k);
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    return wordIs(word, upper);
  });
}

// What is wrong with one line of an LP file, or null; `objective` tells whether the
// objective section has begun.
const char* lpLineFault(std::string_view line, const std::vector<std::string_view>& words,
                        bool objective) {
  if (const char* fault = wordFault(line, words, kLpLongestWord)) return fault;
  if (objective || words.empty() || startsObjective(words[0])) return nullptr;
  return "objective section expected";
}

// The runs of name characters in a word, as (start, length).
std::vector<std::pair<size_t, size_t>> nameRuns(std::string_view word) {
  std::vector<std::pair<size_t, size_t>> runs;
  for (size_t at = word.find_first_of(kLpNameChars); at != std::string_view::npos;) {
    const size_t end = std::min(word.find_first_not_of(kLpNameChars, at), word.size());
    runs.emplace_back(at, end - at);
    at = end < word.size() ? word.find_first_of(kLpNameChars, end) : std::string_view::npos;
  }
  return runs;
}

bool isNumber(std::string_view run) {
  const std::string text(run);
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

// Every run of name characters in the text, for aliases that meet none of them.
std::unordered_set<std::string> allRuns(const std::vector<std::string>& lines) {
  std::unordered_set<std::string> runs;
  for (const std::string& line : lines)
    for (std::string_view w : lineWords(line, '\\'))
      for (const auto& [at, n] : nameRuns(w)) runs.emplace(w.substr(at, n));
  return runs;
}

// The line with its long names replaced by aliases; false for a long run that is
// neither a name nor a number.
bool aliasLine(std::string& line, LpSource& out, std::unordered_set<std::string>& taken,
               std::unordered_map<std::string, std::string>& aliasOf) {
  const size_t comment = line.find('\\');
  std::string head = line.substr(0, comment), rebuilt;
  size_t from = 0;
  for (const auto& [at, n] : nameRuns(head)) {
    if (n <= kLpReaderName) continue;
    const std::string name = head.substr(at, n);
    if (name[0] == '.' || (name[0] >= '0' && name[0] <= '9')) {
      if (isNumber(name)) continue;
      return false;
    }
    auto [it, added] = aliasOf.emplace(name, std::string());
    if (added) {
      for (size_t k = aliasOf.size();; ++k) {
        std::string alias = "zlname" + std::to_string(k);
        if (taken.insert(alias).second) {
          it->second = alias;
          break;
        }
      }
      out.original[it->second] = name;
    }
    rebuilt += head.substr(from, at - from) + it->second;
    from = at + n;
  }
  if (from == 0) return true;
  rebuilt += head.substr(from);
  if (comment != std::string::npos) rebuilt += line.substr(comment);
  line = std::move(rebuilt);
  return true;
}

}  // namespace

int prepareLpFile(Model& m, const char* fileName, LpSource& out) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return QORDA_ERR_FILE_OPEN;
  std::vector<std::string> lines;
  bool objective = false, end = false;
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string_view> words = lineWords(line, '\\');
    if (const char* fault = lpLineFault(line, words, objective))
      return refuse(m, static_cast<int>(lines.size()) + 1, fault);
    if (!words.empty()) {
      end = end || (objective && wordIs(words[0], "END"));
      objective = true;
    }
    lines.push_back(std::move(line));
  }
  if (in.bad()) return QORDA_ERR_FILE_OPEN;
  if (!end) return refuse(m, 0, "End line missing");
  std::unordered_set<std::string> taken = allRuns(lines);
  std::unordered_map<std::string, std::string> aliasOf;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (!aliasLine(lines[k], out, taken, aliasOf))
      return refuse(m, static_cast<int>(k) + 1, "word too long");
    out.text += lines[k];
    out.text += '\n';
  }
  return QORDA_OK;
}

}  // namespace qorda
