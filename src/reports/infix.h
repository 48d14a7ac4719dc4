// Instruction lists as model text: a row's postfix list turned into one infix
// text, with parentheses wherever the order of operations needs them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/types.h"

namespace zolma {

// Relation codes: 1 'L', 2 'E', 3 'G' rows; 4 minimise, 5 maximise objective;
// 6 convex 'L', 7 convex 'E', 8 concave row.
int relationCode(char rowType);
// The text of a relation code (" <=", " MIN =", ...); empty outside 1..8.
std::string_view relationText(int relation);

// The name of solver column `column` (0-based) in model text; `random` for an
// operand of PUSHRNDV. False when there is no such column.
using ColumnNamer = std::function<bool(std::int32_t column, bool random, std::string& name)>;

// Turns the list code[start-1 .. start+count-2] (1-based start) into one text.
// `libraryRow` is the row's 0-based index in the library (-1: the objective, no
// property asked); `relation` its relation code. Status 0; 2 heap memory; 3 an
// instruction without model-text form (its code in ErrorRecord I1); 4 the
// property query failed (library code in I1); 5 more than 2,048 pending texts.
int inslisttotextnl3_(EnvState& st, std::int32_t libraryRow, const std::int32_t* code,
                      std::int64_t codeCount, const double* constants, std::int64_t constantCount,
                      std::int64_t start, std::int64_t count, int relation,
                      const ColumnNamer& names, std::string& result);

}  // namespace zolma
