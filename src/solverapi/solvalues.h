// The solution accessors every report and data link reads the solution through:
// zero tolerance, values and reduced costs, signed slacks and dual prices, the
// optimality test of the stored solution, name patterns and right justification.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// x := 0 when |x| <= CUTOFF; a NaN stays.
void chopoff_(const EnvState& st, double& x);
// Variable j's value and reduced cost (0 for an absent array); chop bit 0 applies
// the zero tolerance to both. Reduced costs are read whatever DUALCO says.
void getxval_(const Workspace& ws, const EnvState& st, std::int32_t j, double& value,
              double& reducedCost, int chop);
// Row i's slack or surplus as users see it (">=" rows negated, "=" rows never
// positive, while SolutionValidFlag is set) and its dual price (0 while DUALCO
// is 0 or the dual array is absent; never re-signed).
void getrval_(const Workspace& ws, const EnvState& st, std::int32_t i, double& slack, double& dual,
              int chop);
// result := -1 when the stored solution is optimal (or acceptable) for the model
// text as it stands, else 0.
void tstopt_(Workspace& ws, EnvState& st, int& result);
// match := -1 when the name matches any word of the blank-separated pattern
// list (length 0: everything; negative: nothing; an empty word: everything).
void cmpnam_(std::string_view patterns, std::string_view name, std::int32_t patternLength,
             std::int32_t nameLength, int& match);
// One pattern word: "%" any one character, one "*" any run; a pattern also
// matches the subscripted forms NAME(...) of what it matches.
void cmpnam2_(std::string_view pattern, std::string_view name, std::int32_t patternLength,
              std::int32_t nameLength, int& match);
// Moves the text of the first `width` characters right so its last non-blank
// lands at position width; an all-blank field stays.
void rtjust_(std::span<char> field, std::int32_t width);

}  // namespace zolma
