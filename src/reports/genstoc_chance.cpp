// The chance-constrained sets of the formulation report, as model text: each
// set's @SPCHANCE declaration and one @SPCHANCE per member row.
#include "reports/genstoc_chance.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/envstate.h"
#include "core/messages.h"
#include "generator/generate_load.h"
#include "reports/gen_pending.h"
#include "reports/genrow.h"
#include "reports/modeltext_names.h"
#include "solverapi/qapicov.h"
#include "generator/stoc_report_text.h"

namespace zolma {

namespace {

// Asks the solver library for the number of sets, then for each set's sense, member rows,
// probability and weight, and turns them into statements handed to the pending queue. One row
// buffer serves all sets, and a failed library query ends the report through reportLibraryFailure.
constexpr int kChanceSetsInfo = 13299;

// The text closes the quote that the caller opened before it, so 'G' after "'" gives '>=' and a
// comma.
std::string senseText(int sense) {
  return sense == 'G' ? ">=', " : sense == 'L' ? "<=', " : sense == 'E' ? "=', " : "";
}

}  // namespace

bool dispchancestatements_(Workspace& ws, EnvState& st, GeneratedModelText& model,
                           PendingStatements& pending) {
  void* const& handle = st.solver.handles.model;
  int sets = 0;
  if (int rc = _FKXGETINFOI(handle, kChanceSetsInfo, sets); rc != 0) return reportLibraryFailure(ws, st, "KXgetInforI", rc);
  if (sets < 1) return true;
  int total = 0;
  if (int rc = _FKXGETCCCOUNT(handle, total); rc != 0) return reportLibraryFailure(ws, st, "KXgetChanceConstraint", rc);
  // The extra element keeps the buffer non-empty when the total is 0.
  std::vector<int> rows(static_cast<std::size_t>(total) + 1, 0);
  for (int k = 0; k < sets; ++k) {
    int sense = 0, count = 0;
    double probability = 0.0, weight = 0.0;
    if (int rc = _FKXGETCHANCECONSTRAINT(handle, k, &sense, &count, rows.data(), &probability, &weight); rc != 0)
      return reportLibraryFailure(ws, st, "KXgetChanceConstraint", rc);
    // The library counts sets from 0, the stored names from 1.
    const std::string name = stoctext::storedText(ws, st, st.model.chanceSetNames, k + 1);
    std::string text = "@SPCHANCE( '" + name + "', '" + senseText(sense) + modelNumber(probability, true);
    // A zero weight is left out of the declaration.
    if (weight != 0.0) text += ", " + modelNumber(weight, true);
    pending.alone(text + "); ");
    for (int j = 0; j < count && j < total; ++j) {
      const std::string& row = model.rowName(rows[static_cast<std::size_t>(j)]);
      pending.add(row.size() + name.size(), 32, "@SPCHANCE( '" + name + "', " + row + "); ");
    }
    // Flushed per set, before the next declaration is queued.
    pending.flush();
  }
  return true;
}

}  // namespace zolma
