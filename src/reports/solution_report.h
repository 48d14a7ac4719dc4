// The running state of one SOLUTION report and the steps the report of a model
// without stages shares with the report of a stochastic model.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/types.h"
#include "reports/solution.h"
#include "solverapi/solution_facts.h"

namespace zolma::solreport {

// Arguments and running state of one report.
struct Report {
  Workspace& ws;
  EnvState& st;
  const SolutionFacts& facts;
  int allValues;
  std::string_view header;
  std::string_view pattern;
  bool warn;
  SolutionGeometry g;
  int headingPrinted = 0;
  std::int64_t visited = 0;
  bool interrupted = false;
  int dualFlag = 0;                         // passed to pvline_
  std::function<bool(std::int32_t)> keep = {};  // variables visited; empty: all
};

void warn(Report& r, int message);
bool wholeModelPattern(std::string_view p);
// The model block and the checks of the pattern and width; false ends the report.
bool openingChecks(Report& r);
// Polls for a user interrupt every 100 items; true (after the truncation lines
// and message 73) when one came.
bool interruptAt(Report& r, std::int64_t count);
// The header text, or the model title.
void printHeader(Report& r);
// The variables in report order through pvline_; false when the per-set
// attribute table is absent.
bool visitVariables(Report& r);
// The row's display name right-justified in W when it matches the pattern, else "".
std::string rowName(const Report& r, std::int32_t row);
// The rows that `listed` keeps, with their slack (and dual) columns under the row
// heading, or only the numbers below a header text.
void printRowLines(Report& r, const std::function<bool(std::int32_t)>& listed);

}  // namespace zolma::solreport
