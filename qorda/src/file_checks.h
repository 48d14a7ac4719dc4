// Checks of MPS and LP files made before the COIN readers see them (file_checks.cpp).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store.h"

namespace qorda {

// An LP file's text (prepareLpFile), or the plain text CoinLpIO is given in its place
// (checkLpText) with the names the aliases there stand for.
struct LpSource {
  std::string text;
  std::unordered_map<std::string, std::string> original;
  // The name a read column, row or objective had in the file.
  const std::string& restore(const std::string& name) const {
    const auto it = original.find(name);
    return it == original.end() ? name : it->second;
  }
};

// The lines of an MPS file checked one at a time, in order (the file is read once, by
// its caller). Each call gives QORDA_OK, or QORDA_ERR_FILE_FORMAT with the line at
// fault set into the model's file error.
class MpsLineCheck {
 public:
  int line(Model& m, int number, std::string_view text);
  int end(Model& m) const;  // after the last line

 private:
  std::string section_;
  std::vector<std::string_view> words_;  // the current line's, kept from line to line
};

// QORDA_OK, QORDA_ERR_FILE_OPEN, or QORDA_ERR_FILE_FORMAT with the line at fault set
// into the model's file error.
int prepareLpFile(Model& m, const char* fileName, LpSource& out);

}  // namespace qorda
