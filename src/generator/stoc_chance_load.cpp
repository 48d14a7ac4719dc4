// Chance-constrained sets on their way to the solver library (see the header).
#include "generator/stoc_chance_load.h"

#include <algorithm>
#include <new>
#include <unordered_map>
#include <utility>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "core/messages.h"
#include "generator/generate_load.h"
#include "solverapi/qapicov.h"

namespace zolma {

// Prepares the chance-constrained sets and passes them to the solver library. Sorting groups the
// (row, set) pairs and fills chanceEnd, by which loading later cuts the list into sets, so sorting
// has to come first. A separate step turns a model over stages 0 and 1 into one with stage 0 alone
// by rewriting stages, sample sizes and the model class. The note of rows with random variables
// feeds the check in checkchancerows_.
bool sortchancerows_(Workspace& ws, EnvState& st) {
  GeneratorState& g = st.gen;
  StochasticData& d = st.solver.stoc;
  const std::int32_t sets = static_cast<std::int32_t>(st.model.chanceSetNames.nameCount);
  try {
    std::vector<std::pair<std::int32_t, std::int32_t>> entries;  // (set, row)
    if (g.chanceRows >= 1) {
      const BlockRef b(ws, st, g.chanceRows, 2);
      for (std::int32_t k = 1; k <= g.chanceRowCount; ++k) entries.emplace_back(b.getInt(2 * k), b.getInt(2 * k - 1));
      std::stable_sort(entries.begin(), entries.end(),
                       [](const auto& a, const auto& b2) { return a.first < b2.first; });
      for (std::size_t k = 0; k < entries.size(); ++k) {
        b.putInt(2 * static_cast<std::int64_t>(k) + 1, entries[k].second);
        b.putInt(2 * static_cast<std::int64_t>(k) + 2, entries[k].first);
      }
    }
    d.chanceEnd.assign(static_cast<std::size_t>(sets), 0);
    std::size_t at = 0;
    // Each end counts the entries of all sets up to s. Entries in sets 1, 1 and 3 with three sets
    // give the ends 2, 2 and 3; set 2 repeats the end before it, which is how an empty set is
    // recognised.
    for (std::int32_t s = 1; s <= sets; ++s) {
      while (at < entries.size() && entries[at].first <= s) ++at;
      d.chanceEnd[static_cast<std::size_t>(s - 1)] = static_cast<std::int32_t>(at);
    }
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void chanceonestage_(Workspace& ws, EnvState& st) {
  SolverState& sv = st.solver;
  if (sv.highestStage != 1) return;
  if (sv.stoc.sampleSize.size() >= 2) sv.stoc.sampleSize[0] = sv.stoc.sampleSize[1];
  sv.stoc.sampleSize.resize(1);
  const BlockRef vs(ws, st, st.model.vars.stage, 2), rs(ws, st, st.model.rows.stage, 2);
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) {
    const std::int32_t s = vs.getInt(v);
    // The unset mark is no stage number, so it must be skipped before the shifts, which would turn
    // it into another value.
    if (s == kUnsetMark) continue;
    // A random variable of stage s is stored as -1 - s, so moving down one stage adds 1: stage 1
    // goes from -2 to -1, which is stage 0. Decision variables store the stage itself and lose 1,
    // while those at stage 0 stay.
    if (s < 0) vs.putInt(v, s + 1);
    else if (s > 0) vs.putInt(v, s - 1);
  }
  for (std::int32_t r = 1; r <= st.model.rowCount; ++r) {
    const std::int32_t s = rs.getInt(r);
    if (s != kUnsetMark && s > 0) rs.putInt(r, s - 1);
  }
  sv.highestStage = 0;
  const std::int32_t c = sv.modelClass;
  if (c == 1 || c == 4 || c == 7) sv.modelClass = c + 2;
}

int loadchancesets_(Workspace& ws, EnvState& st,
                    const std::vector<std::int32_t>& rowOfConstraint) {
  const StochasticData& d = st.solver.stoc;
  const GeneratorState& g = st.gen;
  // The library's constraint index of each row, from the loaded row map.
  std::unordered_map<std::int32_t, int> index;
  // The position in rowOfConstraint is the library's index; entries of 0 or less stand for no
  // model row and are left out.
  for (std::size_t k = 0; k < rowOfConstraint.size(); ++k) {
    if (rowOfConstraint[k] > 0) index.emplace(rowOfConstraint[k], static_cast<int>(k));
  }
  std::int32_t from = 0;
  for (std::size_t s = 0; s < d.chanceEnd.size(); ++s) {
    std::vector<int> rows;
    for (std::int32_t k = from + 1; k <= d.chanceEnd[s]; ++k) {
      const auto it = index.find(intAt(ws, st, g.chanceRows, 2 * static_cast<std::int64_t>(k) - 1));
      // A member row without a loaded constraint is left out of the set passed to the library.
      if (it != index.end()) rows.push_back(it->second);
    }
    from = d.chanceEnd[s];
    const int rc = _FKXADDCHANCECONSTRAINT(st.solver.handles.model, d.chanceDirection[s],
                                           static_cast<int>(rows.size()), rows.data(),
                                           d.chanceProbability[s], d.chanceWeight[s]);
    // Stops at the first refused set; the sets before it have already been added to the library's
    // model. The return code and the call's name are stored first for the message.
    if (rc != 0) {
      st.err.i[0] = rc;
      setLibraryCall(st, "KXaddChanceConstraint");
      errmsh_(&ws, st, 191);
      return kFalse;
    }
  }
  return kTrue;
}

void noterowrandom_(Workspace& ws, EnvState& st, std::int32_t row, std::int32_t random) {
  // Nothing is noted for a model without stages or when the block does not exist.
  if (st.solver.highestStage < 0 || st.model.rows.stage3 < 1) return;
  const BlockRef rx(ws, st, st.model.rows.stage3, 2);
  if (row >= 1 && row <= rx.size()) rx.putInt(row, random);
}

}  // namespace zolma
