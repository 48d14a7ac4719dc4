// The stochastic model checks (sperrcheck_): stages, outcome tables, bindings,
// correlations, random variables without a distribution and attribute tables
// over several stages.
#include "generator/stoc_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/sets_access.h"
#include "core/vararrays.h"
#include "executor/gen_stoc.h"
#include "core/messages.h"
#include "generator/scalar_rows.h"
#include "generator/stoc_chance_checks.h"

namespace zolma {

namespace {

// Tests the stochastic declarations for consistency and stops at the first fault, giving its
// status. sperrcheck_ first settles the kind of model, then goes through tables, stages, bindings,
// variables and attribute stages. Starts in distStart and bindStart count from 1 into distParams
// and bindData, which explains the - 1 in each lookup. A distribution record opens with its type,
// a binding with the number of its distribution. The failing item goes into the err fields before
// report prints the message. Statuses below the constant here count as a variable without a fixed
// value.
constexpr std::int32_t kFirstFixedStatus = 4;

void putText(std::array<char, kTextWidth>& t, std::string_view s) {
  // The message field has a fixed width, so it is blanked first to remove an earlier, longer text,
  // and longer input is cut.
  t.fill(' ');
  std::copy(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), t.size())), t.begin());
}

std::int32_t report(Workspace& ws, EnvState& st, std::int32_t status, int message) {
  errmsh_(&ws, st, message);
  return status;
}

// An outcome or attribute table whose probabilities do not sum to 1 (statuses
// 1, 2 and 9), 0 when it is sound.
std::int32_t checkTable(Workspace& ws, EnvState& st, std::int32_t k) {
  const StochasticData& d = st.solver.stoc;
  const double* rec = &d.distParams[static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(k - 1)] - 1)];
  const std::string_view name = storedName(ws, st, st.model.distributionNames, k);
  double sum = 0.0;
  // An outcome table holds its type, the dimension r, the number of outcomes m and a declared
  // count, then m groups of one probability and r values. With r = 2 the probabilities are at
  // rec[4], rec[7] and rec[10].
  if (rec[0] == 1.0) {
    const auto r = static_cast<std::int32_t>(rec[1]), m = static_cast<std::int32_t>(rec[2]);
    if (rec[3] < 1) {
      putText(st.err.t2, name);
      return report(ws, st, 1, 304);
    }
    for (std::int32_t j = 0; j < m; ++j) sum += rec[4 + static_cast<std::ptrdiff_t>(j) * (r + 1)];
  } else if (rec[0] == 0.0) {
    const BlockRef status(ws, st, st.model.vars.status, 2), value(ws, st, st.model.vars.value, 6);
    // An attribute-based table names its outcome attribute in rec[1] and its probability attribute
    // in rec[2]. Members of both need fixed values, but only the probabilities are summed.
    for (const auto a : {static_cast<std::int32_t>(rec[1]), static_cast<std::int32_t>(rec[2])}) {
      if (a == 0) continue;
      for (std::int32_t j = 1; j <= attributeMembers(ws, st, a); ++j) {
        const std::int32_t v = attributeElement(ws, st, a, j);
        if (status.getInt(v) < kFirstFixedStatus) {
          st.err.i[0] = a;
          return report(ws, st, 9, 325);
        }
        if (a == static_cast<std::int32_t>(rec[2])) sum += value.getDouble(v);
      }
    }
    // Without a probability attribute the outcomes are equally likely, so there is no sum to test.
    if (rec[2] == 0.0) return 0;
  } else {
    return 0;
  }
  // The tolerance allows for rounded input: three times 0.333333 passes, while three times 0.3333
  // gives 0.9999 and fails.
  if (sum < 0.99999 || sum > 1.00001) {
    st.err.d[0] = sum;
    std::string text(name);
    // A leading '@' is replaced by a blank in the message only; the stored name keeps it.
    if (!text.empty() && text[0] == '@') text[0] = ' ';
    putText(st.err.t2, text);
    return report(ws, st, 2, 303);
  }
  return 0;
}

// Every later stage has random variables, every middle stage decisions.
std::int32_t checkStages(Workspace& ws, EnvState& st) {
  const std::int32_t h = st.solver.highestStage;
  std::vector<char> random(static_cast<std::size_t>(h) + 1, 0), decision(random.size(), 0);
  const BlockRef vs(ws, st, st.model.vars.stage, 2);
  for (std::int32_t v = 1; v <= st.model.variableCount; ++v) {
    const std::int32_t s = vs.getInt(v);
    if (s == kUnsetMark) {
      if (h == 0) decision[0] = 1;
    } else if (s < 0 && -s - 1 <= h) {
      // Negative codes are random variables at stage -s - 1, so -1 is stage 0 and -3 is stage 2.
      // The bound in the condition keeps the index inside the list.
      random[static_cast<std::size_t>(-s - 1)] = 1;
    } else if (s >= 0 && s <= h) {
      decision[static_cast<std::size_t>(s)] = 1;
    }
  }
  // A chance model has been moved down from stage 1 to stage 0, so the message adds 1 to name the
  // stage as it was declared.
  const std::int32_t shown = st.model.chanceSetNames.nameCount > 0 ? 1 : 0;
  // Stage 0 needs random variables only when it is the single stage; otherwise the test starts at
  // stage 1.
  for (std::int32_t s = h >= 1 ? 1 : 0; s <= h; ++s) {
    if (!random[static_cast<std::size_t>(s)]) {
      st.err.i[0] = s + shown;
      return report(ws, st, 3, 305);
    }
  }
  // The last stage may do without decisions: with h = 3, stages 1 and 2 are tested.
  for (std::int32_t s = 1; s <= h - 1; ++s) {
    if (!decision[static_cast<std::size_t>(s)]) {
      st.err.i[0] = s;
      return report(ws, st, 10, 334);
    }
  }
  return 0;
}

std::int32_t checkBindings(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  for (std::size_t k = 0; k < d.bindStart.size(); ++k) {
    const std::int32_t* entry = &d.bindData[static_cast<std::size_t>(d.bindStart[k] - 1)];
    const double kind = d.distParams[static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(entry[0] - 1)] - 1)];
    // The missing - 1 on the outer index is intended: it reads the second number of the record,
    // the dimension of an outcome table.
    const double r = kind == 1.0 ? d.distParams[static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(entry[0] - 1)])] : 0.0;
    // An outcome table must be bound to exactly as many variables as it has dimensions. Other
    // types need just a nonzero entry, which may be negative for a table bound to a single
    // variable.
    const bool sound = kind == 1.0 ? entry[1] == static_cast<std::int32_t>(r) : entry[1] != 0;
    if (!sound) {
      putText(st.err.t1, storedName(ws, st, st.model.liveDistributionNames, static_cast<std::int64_t>(k) + 1).substr(0, 40));
      return report(ws, st, 4, 298);
    }
  }
  return 0;
}

std::int32_t checkVariables(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  const BlockRef vs(ws, st, st.model.vars.stage, 2), vd(ws, st, st.model.vars.stage2, 2);
  // Correlations are stored in threes: two variable numbers and the coefficient. Testing k + 2
  // keeps an incomplete group from being read.
  for (std::size_t k = 0; k + 2 < d.correlations.size(); k += 3) {
    for (const double x : {d.correlations[k], d.correlations[k + 1]}) {
      const auto v = static_cast<std::int32_t>(x);
      // A code of 0 or more is a decision variable, which cannot be correlated.
      if (vs.getInt(v) >= 0) {
        st.err.i[0] = v;
        return report(ws, st, 6, 311);
      }
    }
  }
  const std::int32_t s = st.gen.solvedOutCount, n = st.gen.scalar.columnCount;
  // The random variables are the last columns of the scalar model. With s = 2, n = 10 and 3 random
  // variables, positions 10 to 12 are tested, and a 0 in stage2 means no distribution is bound.
  for (std::int32_t p = s + n - st.gen.randomVariableCount + 1; p <= s + n; ++p) {
    const std::int32_t v = variableAt(ws, st, p);
    if (vd.getInt(v) == 0) {
      st.err.i[0] = v;
      return report(ws, st, 7, 323);
    }
  }
  return 0;
}

// The random variables of an attribute bound to a table all of one stage.
std::int32_t checkAttributeStages(Workspace& ws, EnvState& st) {
  const StochasticData& d = st.solver.stoc;
  const BlockRef vs(ws, st, st.model.vars.stage, 2);
  for (std::size_t k = 0; k < d.bindStart.size(); ++k) {
    const std::int32_t* entry = &d.bindData[static_cast<std::size_t>(d.bindStart[k] - 1)];
    const double kind = d.distParams[static_cast<std::size_t>(d.distStart[static_cast<std::size_t>(entry[0] - 1)] - 1)];
    // A positive entry is an attribute; a negative one stands for a single variable, which has one
    // stage anyway.
    if (kind != 0.0 || entry[1] <= 0) continue;
    const std::int32_t a = entry[1];
    // Comparing each member with the first is enough to show that all are equal.
    const std::int32_t first = vs.getInt(attributeElement(ws, st, a, 1));
    for (std::int32_t j = 2; j <= attributeMembers(ws, st, a); ++j) {
      if (vs.getInt(attributeElement(ws, st, a, j)) != first) {
        st.err.i[0] = a;
        return report(ws, st, 8, 324);
      }
    }
  }
  return 0;
}

}  // namespace

// The order matters. A chance model must already have been reduced to one stage, and its sets are
// checked before the tables; a one-stage model without chance sets is refused. The remaining
// checks each run only while status is 0, so the first fault is the one returned.
void sperrcheck_(Workspace& ws, EnvState& st, std::int32_t& status) {
  status = 0;
  const bool chance = st.model.chanceSetNames.nameCount > 0;
  if (chance && st.solver.highestStage != 0) {
    status = report(ws, st, 11, 336);
    return;
  }
  if (st.params.linear >= 1) {
    status = report(ws, st, 15, 342);
    return;
  }
  if (chance && (status = checkchancerows_(ws, st)) != 0) return;
  if (!chance && st.solver.highestStage == 0) {
    status = report(ws, st, 5, 307);
    return;
  }
  for (std::int32_t k = 1; k <= st.model.distributionNames.nameCount && status == 0; ++k) {
    status = checkTable(ws, st, k);
  }
  if (status == 0) status = checkStages(ws, st);
  if (status == 0) status = checkBindings(ws, st);
  if (status == 0) status = checkVariables(ws, st);
  if (status == 0) status = checkAttributeStages(ws, st);
}

}  // namespace zolma
