// The solution of one scenario of a solved stochastic program as a text file
// (KXwriteScenarioSolutionFile); the layout is in the README ("Scenario solution files").
#include <string>

#include "file_names.h"
#include "mps_write.h"
#include "smps_format.h"

using namespace qorda;

namespace {

// A value of a per-scenario vector, or "-" when the solve kept none.
std::string valueAt(const std::vector<std::vector<double>>& all, int j, size_t k) {
  if (static_cast<size_t>(j) >= all.size()) return "-";
  const auto& v = all[static_cast<size_t>(j)];
  // A vector shorter than the model gives "-" only past its end: with 3 values stored, k = 2
  // prints the number and k = 3 the dash.
  return k < v.size() ? exactNumber(v[k]) : std::string("-");
}

// Reads scenProb[j] unchecked, so the caller must have tested j. It counts from 0 but is printed
// from 1: j = 0 of 4 scenarios gives "SCENARIO 1 4".
std::string scenarioText(const Model& m, int j) {
  const StocData& d = m.stoc;
  const FileNames n = smpiNames(m);
  std::string t = "QORDA-SCENARIO 1\nSCENARIO " + std::to_string(j + 1) + " " +
                  std::to_string(d.scenProb.size()) + "\nPROBABILITY " +
                  exactNumber(d.scenProb[static_cast<size_t>(j)]) + "\n";
  // A scenario without stored parameters gets no RANDOM lines at all, unlike the columns and rows
  // below, which keep their lines and show "-".
  if (static_cast<size_t>(j) < d.scenParam.size()) {
    const std::vector<double>& p = d.scenParam[static_cast<size_t>(j)];
    for (size_t k = 0; k < p.size(); ++k)
      t += "RANDOM " + randomName(static_cast<int>(k)) + " " + exactNumber(p[k]) + "\n";
  }
  for (int c = 0; c < m.nVars; ++c)
    t += "COLUMN " + n.cols[static_cast<size_t>(c)] + " " + valueAt(d.scenX, j, static_cast<size_t>(c)) +
         " " + valueAt(d.scenD, j, static_cast<size_t>(c)) + "\n";
  for (int i = 0; i < m.nCons; ++i)
    t += "ROW " + n.rows[static_cast<size_t>(i)] + " " + valueAt(d.scenSlack, j, static_cast<size_t>(i)) +
         " " + valueAt(d.scenY, j, static_cast<size_t>(i)) + "\n";
  return t + "END\n";
}

int writeScenario(KXmodel h, int scenario, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  const Model& m = h->m;
  if (!m.loaded) return QORDA_ERR_NO_MODEL;
  const StocData& d = m.stoc;
  if (!d.solved) return QORDA_ERR_NO_SOLUTION;
  // Both lengths are needed: scenProb is indexed directly when the text is built, and a scenario
  // beyond scenX has no point to write. With 4 of each, 0 to 3 pass.
  if (scenario < 0 || static_cast<size_t>(scenario) >= d.scenProb.size() ||
      static_cast<size_t>(scenario) >= d.scenX.size())
    return QORDA_ERR_BAD_INDEX;
  return writeTextFile(fileName, scenarioText(m, scenario));
}

}  // namespace

extern "C" int KXwriteScenarioSolutionFile(KXmodel h, int scenario, const char* fileName) {
  try {
    // The text is built in memory and may exhaust it; the exception becomes a return code here,
    // before it can reach a C caller.
    return writeScenario(h, scenario, fileName);
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  }
}
