// Checks of LP files made before the COIN reader sees them. CoinLpIO runs past the ends
// of its buffers, prints to standard output or stops the program on some damaged files;
// such a file is refused here, naming the line at fault (the file is then read in full
// by its grammar, lp_check.h).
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

// CoinLpIO reads words into a buffer of 1024 characters and prints a name longer than 100
// (96 on a ranged row) into a message buffer of 512.
constexpr std::size_t kLpLongestWord = 1000;
constexpr std::array<std::string_view, 6> kLpObjectiveWords = {"MINIMIZE", "MINIMUM", "MIN",
                                                               "MAXIMIZE", "MAXIMUM", "MAX"};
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

bool startsObjective(std::string_view word) {
  return std::any_of(kLpObjectiveWords.begin(), kLpObjectiveWords.end(),
                     [&](std::string_view upper) { return wordIs(word, upper); });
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
