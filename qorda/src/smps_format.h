// What the writers and readers of the stochastic file sets (SMPS and SMPI) share: the
// names of the stages and random variables, the card layout of the time and stochastic
// files, the names the SMPI files give to columns and rows, the kinds of correlation,
// and the sampler codes' parameter counts.
#ifndef QORDA_SMPS_FORMAT_H
#define QORDA_SMPS_FORMAT_H

#include <string>
#include <string_view>
#include <vector>

#include "file_names.h"
#include "store.h"

namespace qorda {

inline constexpr int kStocParSampleSize = 6601, kStocParSeed = 6602;

// "STAGE0", "STAGE1", ...: the periods of the time file.
std::string stageName(int stage);
// "RV1", "RV2", ...: random variable k (0-based) of an SMPI set.
std::string randomName(int k);
// A data line: an optional code in columns 2-3, then the fields at the MPS card
// positions (5, 15, 25, 40, 50), each followed by at least one blank.
std::string cardLine(const std::string& code, const std::vector<std::string>& fields);
// The kinds of correlation an SMPI CORRELATION section names, by corrType (0 Pearson,
// 1 Kendall, 2 Spearman); -1 for a name that is none of them.
std::string_view correlationKind(int type);
int correlationType(std::string_view kind);
// The names an SMPI set gives to columns and rows: the model's own, blanks and
// control characters made '_', or "C1".. / "R1".. (file_names.h).
FileNames smpiNames(const Model& m);

}  // namespace qorda

#endif
