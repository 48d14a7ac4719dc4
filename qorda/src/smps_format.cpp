// The names and card layout shared by the SMPS and SMPI writers and readers.
#include "smps_format.h"

#include <array>

namespace qorda {

// Turns indices and names into the single words that stochastic files carry and pads them into
// card lines, with one table serving both directions of the correlation conversion.
std::string stageName(int stage) { return "STAGE" + std::to_string(stage); }

std::string randomName(int k) { return "RV" + std::to_string(k + 1); }

std::string cardLine(const std::string& code, const std::vector<std::string>& fields) {
  static constexpr std::array<std::size_t, 5> kStart = {4, 14, 24, 39, 49};
  std::string line = " " + code;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    // A field reaching the next start still gets one blank: 12 characters from offset 4 end at 16,
    // past 14, so the next begins at 17.
    const std::size_t at = k < kStart.size() ? kStart[k] : line.size() + 1;
    line += std::string(line.size() < at ? at - line.size() : 1, ' ');
    line += fields[k];
  }
  return line;
}

namespace {
// Position is the type number, so reordering changes what both lookups return.
constexpr std::array<std::string_view, 3> kCorrelationKinds = {"PEARSON", "KENDALL", "SPEARMAN"};
}  // namespace

std::string_view correlationKind(int type) {
  return type >= 0 && type < static_cast<int>(kCorrelationKinds.size())
             ? kCorrelationKinds[static_cast<std::size_t>(type)]
             : std::string_view("PEARSON");
}

int correlationType(std::string_view kind) {
  for (std::size_t k = 0; k < kCorrelationKinds.size(); ++k)
    if (kCorrelationKinds[k] == kind) return static_cast<int>(k);
  return -1;
}

FileNames smpiNames(const Model& m) {
  return chooseFileNames(m, [](const std::string& name) {
    std::string s = name;
    for (char& c : s)
      if (c <= ' ' || c > '~') c = '_';
    return s;
  });
}

}  // namespace qorda
