// Checks of model files made before the COIN readers see them. CoinMpsIO and CoinLpIO
// run past the ends of their buffers, print to standard output or stop the program on
// some damaged files; such a file is refused here, naming the line at fault (an LP file
// is then read in full by its grammar, lp_check.h).
#include "file_checks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

namespace qorda {

namespace {

// CoinMpsIO keeps a name in a field of 160 characters with its NUL; CoinLpIO reads words
// into a buffer of 1024 characters and prints a name longer than 100 (96 on a ranged
// row) into a message buffer of 512. The MPS writer gives names of up to 159 characters.
constexpr std::size_t kMpsLongestWord = 159;
constexpr std::size_t kLpLongestWord = 1000;
constexpr std::array<std::string_view, 6> kLpObjectiveWords = {"minimize", "minimum", "min",
                                                               "maximize", "maximum", "max"};
constexpr std::string_view kBlanks = " \t\r\f\v";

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

std::string_view unquoted(std::string_view w) {
  if (w.size() >= 2 && w.front() == '\'' && w.back() == '\'') return w.substr(1, w.size() - 2);
  return w;
}

// A marker line of the COLUMNS section (its name, 'MARKER' and the marker's kind):
// CoinMpsIO knows only the integer markers and stops the program at any other (the
// special ordered set markers among them). A column may be named MARKER.
bool badMarker(const std::vector<std::string_view>& words) {
  for (size_t k = 1; k < words.size(); ++k) {
    if (words[k] == "'SOSORG'" || words[k] == "'SOSEND'") return true;
    if (words[k] != "'MARKER'") continue;
    if (k + 1 >= words.size()) return true;
    const std::string_view kind = unquoted(words[k + 1]);
    return kind != "INTORG" && kind != "INTEND";
  }
  return false;
}

}  // namespace

int MpsLineCheck::line(Model& m, int number, std::string_view text) {
  std::vector<std::string_view>& words = words_;
  lineWords(text, '\0', words);
  // The reader's own errors give the line's text; so do these.
  if (wordFault(text, words, kMpsLongestWord)) return refuse(m, number, std::string(text));
  if (words.empty() || text[0] == '*') return QORDA_OK;
  const bool header = kBlanks.find(text[0]) == std::string_view::npos;
  if (section_.empty() && !(header && words[0] == "NAME")) return refuse(m, number, std::string(text));
  if (header) section_ = words[0];
  else if (section_ == "COLUMNS" && badMarker(words)) return refuse(m, number, std::string(text));
  return QORDA_OK;
}

int MpsLineCheck::end(Model& m) const {
  return section_.empty() ? refuse(m, 0, "NAME line missing") : QORDA_OK;
}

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

}  // namespace

int prepareLpFile(Model& m, const char* fileName, LpSource& out) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return QORDA_ERR_FILE_OPEN;
  bool objective = false, end = false;
  std::vector<std::string_view> words;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    lineWords(line, '\\', words);
    if (const char* fault = lpLineFault(line, words, objective)) return refuse(m, number, fault);
    if (!words.empty()) {
      end = end || (objective && wordIs(words[0], "END"));
      objective = true;
    }
    out.text += line;
    out.text += '\n';
  }
  if (in.bad()) return QORDA_ERR_FILE_OPEN;
  if (!end) return refuse(m, 0, "End line missing");
  return QORDA_OK;
}

}  // namespace qorda
