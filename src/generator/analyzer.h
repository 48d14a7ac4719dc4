// The structural analyzer: the compiled model generated into rows pass after
// pass, equality rows solved for the variables they fix, and the final order of
// rows and variables with the solved-out pairs first.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct ErrorRecord;

// Statuses of struck_p_ besides the executor's (code + 2 below 37, else code + 5).
inline constexpr int kAnalyzerNoMemory = 1;
inline constexpr int kAnalyzerIllDefined = 2;
inline constexpr int kAnalyzerUserInterrupt = 12;
inline constexpr int kAnalyzerPosdFlags = 14;
inline constexpr int kAnalyzerNoHeap = 21;
inline constexpr int kAnalyzerTimeLimit = 34;
inline constexpr int kAnalyzerIterationLimit = 35;
inline constexpr int kAnalyzerUnsolvable = 39;
inline constexpr int kAnalyzerWarnFailed = 40;
inline constexpr int kAnalyzerNonUniqueRoots = 41;
inline constexpr int kAnalyzerStageRowMissing = 85;
inline constexpr int kAnalyzerStageTwice = 87;
inline constexpr int kAnalyzerChanceRowMissing = 116;
inline constexpr int kAnalyzerBlockRowMissing = 123;
// The dependence classifier met an instruction it cannot read in a row, or a
// corrupt symbolic stack: the status of the executor's invalid-instruction
// error, with the row, the classifier's status and the variable in the
// ErrorRecord's first three ints.
inline constexpr int kAnalyzerClassifierFault = 63;

// Generates the rows of the whole model (selectedCount < 1: without its submodel
// sections) or of the listed submodels. err is the caller's record, handed to
// the executor; the first failure is copied into the global ErrorRecord.
// status 0, 41 (success with non-unique roots) or a failure code above.
void struck_p_(Workspace& ws, EnvState& st, const std::int32_t& selectedCount,
               const std::int32_t* selected, ErrorRecord& err, int& status);

// Builds the @POSD variable flags from the @POSD list: status 0, or 1 when the
// flag block cannot be made.
void createposdind_(Workspace& ws, EnvState& st, int& status);

}  // namespace zolma
