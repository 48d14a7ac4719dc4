// The SOLUTION report: every variable with its value and reduced cost, then every
// row with its slack or surplus and dual price, filtered by name patterns; the
// short form (NONZEROES) keeps nonzero variables and binding rows only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/types.h"
#include "solverapi/solution_facts.h"

namespace zolma {

// allValues 1 every variable and row, 0 the short form; a header text replaces
// the headings and names; warnings bit 0 raises the warnings 193, 196, 92, 88.
void outsol_(Workspace& ws, EnvState& st, int allValues, std::string_view header,
             std::string_view pattern, int warnings, int reserved);
// The report that @SOLU prints: the result summary, then the solution report
// (outsol_ with its warnings), with TERSEO off while they print.
void soluReport(Workspace& ws, EnvState& st, int allValues, std::string_view header,
                std::string_view pattern);
// The report of a model without stages, from the facts given.
void outsoldet_(Workspace& ws, EnvState& st, const SolutionFacts& facts, int allValues,
                std::string_view header, std::string_view pattern, int warnings);

// The report of a model with stages: its stage-0 solution, its fixed
// variables, then the staging, distribution and per-scenario reports.
void outsolstoch_(Workspace& ws, EnvState& st, const SolutionFacts& facts, int allValues,
                  std::string_view header, std::string_view pattern, int warnings);

// The column geometry: the dual column, the name width W and the number field.
struct SolutionGeometry {
  bool dualColumn = false;
  int nameWidth = 0;   // W
  int fieldWidth = 0;  // PRECIS + 13
};
SolutionGeometry solutionGeometry(const EnvState& st, bool dualColumn);

// One variable: pattern filter, heading (once, headingPrinted := -1) and its line.
// An empty heading selects "Variable"; printNames 0 prints the value alone;
// print 0 filters only. Scenario numbers serve the record hook, which keeps none.
void pvline_(Workspace& ws, EnvState& st, std::int32_t variable, int dualFlag,
             std::string_view pattern, int& headingPrinted, int printNames,
             std::string_view heading, int scenario, int allValues, int print);

// The headings and the row line, each with its one leading blank.
std::string variableHeading(const EnvState& st, const SolutionGeometry& g, std::string_view heading);
std::string rowHeading(const EnvState& st, const SolutionGeometry& g);
// A number in the report's exponent-aligned field.
std::string numberField(EnvState& st, const SolutionGeometry& g, double value);

}  // namespace zolma
