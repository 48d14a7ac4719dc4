// The export table as the builder makes it, before it is written or copied into
// Workspace blocks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/types.h"
#include "datalinks/export.h"

namespace zolma {

struct ExportObject {
  std::string name;  // without trailing blanks or NUL; a literal's text for code 13
  std::int32_t code = 0;
};

struct BuiltTable {
  std::int32_t rows = 0;
  std::int32_t columns = 0;
  std::int32_t special = 0;             // -1..-4 for a table of one special value
  std::vector<std::int32_t> kinds;      // rows x columns, row by row: 1 number, 2 text
  std::vector<std::int32_t> indexes;    // number position, or first text character
  std::vector<std::int32_t> objectColumns;
  std::vector<std::int32_t> widths;     // longest text per column
  std::string texts;                    // NUL-ended texts
  std::vector<double> numbers;
};

// Builds the table of the objects (count -1..-4: one special value). values:
// the integer vector read by code 26 (may be null). Status 0 or 2..8.
void buildTable(const Workspace& ws, EnvState& st, const std::vector<ExportObject>& objects,
                std::int32_t count, const std::int32_t* values, BuiltTable& t, int& status);

}  // namespace zolma

namespace zolma {

// Range values of the last solve for the export table (export_ranges.cpp).
// true when ranges were computed and the generated model has no integers.
bool exportRangesAvailable(const EnvState& st);
// Generated row r was solved out of the model by the structural analysis.
bool exportRowSubstituted(const Workspace& ws, const EnvState& st, std::int32_t r);
// The allowable increase (up) or decrease of a row's right-hand side or a
// variable's cost coefficient, zero tolerance applied; 0 when the solver's
// model lacks it.
double exportRange(const Workspace& ws, const EnvState& st, bool up, bool row, std::int32_t ref);

}  // namespace zolma
