// Checks of LP files made before the COIN reader sees them (file_checks.cpp).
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

// QORDA_OK, QORDA_ERR_FILE_OPEN, or QORDA_ERR_FILE_FORMAT with the line at fault set
// into the model's file error.
int prepareLpFile(Model& m, const char* fileName, LpSource& out);

}  // namespace qorda
