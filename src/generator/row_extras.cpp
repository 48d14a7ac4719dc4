// What the model hands the library beside its rows: the SOS and cardinality sets
// turned into the library's set format and loaded, and the semicontinuous
// variables checked and loaded. Column numbers handed to the library are 0-based.
#include "generator/row_extras.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/messages.h"
#include "generator/generate_load.h"
#include "generator/scalar_lists.h"
#include "generator/scalar_rows.h"
#include "generator/scalar_trace.h"
#include "solverapi/model_loading.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

constexpr std::int32_t kCardinalitySet = 4;
constexpr std::int32_t kSos3 = 3;

// The 0-based column of variable v, -1 when it is no column (solved out or a
// parameter).
std::int32_t columnOf(const Workspace& ws, const EnvState& st, std::int32_t v) {
  const std::int32_t p = variablePositionOf(ws, st, v);
  const std::int32_t s = st.gen.solvedOutCount;
  // With 4 variables solved out and 10 columns, positions 5 to 14 become columns 0 to 9;
  // everything outside gives -1.
  if (p <= s || p > s + st.gen.scalar.columnCount) return -1;
  return p - s - 1;
}

void bounds(const Workspace& ws, const EnvState& st, std::int32_t v, double& l, double& u) {
  l = BlockRef(ws, st, st.model.vars.lower, 6).getDouble(v);
  u = BlockRef(ws, st, st.model.vars.upper, 6).getDouble(v);
  // A lower bound of 0 with an upper bound of minus infinity stands for a free variable here.
  // Without the change placeMembers would see a negative upper bound and refuse the variable.
  if (l == 0.0 && u == -st.core.infinity) {
    l = -st.core.infinity;
    u = st.core.infinity;
  }
}

void releaseSos(EnvState& st) {
  ScalarModel& m = st.gen.scalar;
  releaseScalarArray(st, m.sosBegin);
  releaseScalarArray(st, m.sosMembers);
  releaseScalarArray(st, m.sosTypes);
}

// Reports the message and returns kFalse, so that a caller can report and leave in one statement.
int failWith(Workspace& ws, EnvState& st, int message) {
  errmsh_(&ws, st, message);
  return kFalse;
}

int libraryFailure(Workspace& ws, EnvState& st, std::string_view call, int code) {
  // The code and the name of the call are stored before message 191 is raised, which may need them
  // for its text.
  st.err.i[0] = code;
  setLibraryCall(st, call);
  return failWith(ws, st, 191);
}

// Places each entry's column at the next free slot of its set; status 2 or 4
// for a member that cannot be one.
int placeMembers(Workspace& ws, EnvState& st, std::vector<std::int64_t>& next) {
  // next holds, for each set, the offset of its next free slot; entries may come in any order of
  // sets and keep their own order within each one.
  const SosSets& sos = st.exec.sos;
  const BlockRef entrySet(ws, st, sos.entrySet, 2), entryVar(ws, st, sos.entryVariable, 2);
  const BlockRef type(ws, st, sos.type, 2);
  std::int32_t* members = scalarInts(ws, st, st.gen.scalar.sosMembers);
  for (std::int64_t e = 1; e <= sos.entryCount; ++e) {
    const std::int32_t set = entrySet.getInt(e);
    const std::int32_t v = entryVar.getInt(e);
    // Set before the checks so that either failure leaves the set and the variable for the
    // message.
    st.err.i[0] = set;
    st.err.i[1] = v;
    const std::int32_t column = columnOf(ws, st, v);
    if (column < 0) return 2;
    double l = 0.0, u = 0.0;
    bounds(ws, st, v, l, u);
    // A member must be able to take the value 0, so bounds 2 to 5 are refused. In a set of type 3
    // it must also reach 1: bounds 0 to 0.5 pass for the other types but not there.
    if (l > 0.0 || u < 0.0 || l > u || (type.getInt(set) == kSos3 && u < 1.0)) return 4;
    members[next[static_cast<std::size_t>(set - 1)]++] = column;
  }
  return 0;
}

}  // namespace

void formatsos_(Workspace& ws, EnvState& st, int& status) {
  // A nonzero status on entry becomes 1 and nothing is built, so callers must set it to 0 first.
  if (status != 0) {
    status = 1;
    return;
  }
  const SosSets& sos = st.exec.sos;
  if (sos.count < 1) return;
  const BlockRef type(ws, st, sos.type, 2), card(ws, st, sos.cardinality, 2);
  // Checked before anything is allocated: a cardinality set whose cardinality is still -1 cannot
  // be loaded, and its number is kept for the message.
  for (std::int64_t k = 1; k <= sos.count; ++k) {
    if (type.getInt(k) == kCardinalitySet && card.getInt(k) == -1) {
      st.err.i[0] = static_cast<std::int32_t>(k);
      status = 3;
      return;
    }
  }
  ScalarModel& m = st.gen.scalar;
  // One begin more than there are sets, so that the last set's end can be read like the others';
  // the member array gets at least one element even when all sets are empty.
  std::int64_t nb = sos.count + 1, nm = std::max<std::int64_t>(sos.entryCount, 1),
               nt = sos.count;
  if (sizeScalarArray(ws, st, m.sosBegin, kScalarInts, nb) != 0 ||
      sizeScalarArray(ws, st, m.sosMembers, kScalarInts, nm) != 0 ||
      sizeScalarArray(ws, st, m.sosTypes, kScalarChars, nt) != 0) {
    releaseSos(st);
    status = 1;
    return;
  }
  std::vector<std::int64_t> begin(static_cast<std::size_t>(sos.count) + 1, 0);
  const BlockRef entrySet(ws, st, sos.entrySet, 2);
  for (std::int64_t e = 1; e <= sos.entryCount; ++e) {
    // Counts set k at index k, one place beyond its own begin, so that the running sum below turns
    // counts into begins. Sets of 3 and 2 members give 0, 3, 2 and then 0, 3, 5.
    ++begin[static_cast<std::size_t>(entrySet.getInt(e))];
  }
  for (std::size_t k = 1; k < begin.size(); ++k) begin[k] += begin[k - 1];
  // A separate copy, because placeMembers advances it while begin must stay as it is for the
  // library.
  std::vector<std::int64_t> next(begin.begin(), begin.end() - 1);
  status = placeMembers(ws, st, next);
  // The three arrays stay allocated on this path; loadrowextras_ releases them.
  if (status != 0) return;
  std::int32_t* b = scalarInts(ws, st, m.sosBegin);
  char* t = scalarChars(ws, st, m.sosTypes);
  for (std::int64_t k = 0; k <= sos.count; ++k) b[k] = static_cast<std::int32_t>(begin[k]);
  for (std::int64_t k = 1; k <= sos.count; ++k) t[k - 1] = static_cast<char>(type.getInt(k));
}

// Priorities and convex-row marks.
int loadPrioritiesAndConvexRows(Workspace& ws, EnvState& st) {
  int status = 0;
  passprioritiestoapi_(ws, st, status);
  // Status 1 raises message 0 and status 2 message 191, the one also used for failed library
  // calls.
  if (status == 1) return failWith(ws, st, 0);
  if (status == 2) return failWith(ws, st, 191);
  const ConvexRowStore& convex = st.gen.scalar.convex;
  if (convex.count < 1) return kTrue;
  if (st.core.traceLevel >= 1) traceOut(st, withInt(" NUMBER OF CONVEX ROWS: ", convex.count));
  loadconvexrows_(ws, st, status);
  return status == 0 ? kTrue : failWith(ws, st, 191);
}

int loadrowextras_(Workspace& ws, EnvState& st) {
  // Priorities and convex rows go first, and a failure there leaves the sets untouched.
  if (loadPrioritiesAndConvexRows(ws, st) != kTrue) return kFalse;
  const SosSets& sos = st.exec.sos;
  if (sos.count < 1) return kTrue;
  int status = 0;
  formatsos_(ws, st, status);
  // Indexed by the status of formatsos_: 1 gives message 0, 2 a member that is no column, 3 a
  // missing cardinality, 4 unsuitable bounds.
  static constexpr int kMessages[] = {0, 0, 270, 271, 277};
  if (status != 0) {
    releaseSos(st);
    return failWith(ws, st, kMessages[std::clamp(status, 1, 4)]);
  }
  ScalarModel& m = st.gen.scalar;
  std::vector<std::int32_t> card(static_cast<std::size_t>(sos.count));
  const BlockRef c(ws, st, sos.cardinality, 2);
  for (std::int64_t k = 1; k <= sos.count; ++k) card[static_cast<std::size_t>(k - 1)] = c.getInt(k);
  const int rc = _FKXLOADSETSDATA(st.solver.handles.model, static_cast<int>(sos.count),
                                  scalarChars(ws, st, m.sosTypes), card.data(),
                                  scalarInts(ws, st, m.sosBegin), scalarInts(ws, st, m.sosMembers));
  // Released before the return code is looked at, so a refused load does not keep the arrays
  // either.
  releaseSos(st);
  if (rc != 0) return libraryFailure(ws, st, "KXloadSetsData", rc);
  m.figures.setCount = static_cast<std::int32_t>(sos.count);
  return kTrue;
}


// Splits the list in two: variables that are columns are collected for the library, while those
// solved out or fixed are only checked against their range, since their value is already known.
int loadsemicontinuous_(Workspace& ws, EnvState& st) {
  SemicontinuousList& list = st.exec.semicontinuous;
  if (list.count < 1) return kTrue;
  std::vector<int> index;
  std::vector<double> lower, upper;
  const BlockRef var(ws, st, list.variable, 2), lo(ws, st, list.lower, 6), up(ws, st, list.upper, 6);
  const BlockRef value(ws, st, st.model.vars.value, 6);
  const double tol = st.params.flftol;
  for (std::int64_t k = 1; k <= list.count; ++k) {
    const std::int32_t v = var.getInt(k);
    const double l = lo.getDouble(k), u = up.getDouble(k);
    const std::int32_t column = columnOf(ws, st, v);
    if (column >= 0) {
      index.push_back(column);
      lower.push_back(l);
      upper.push_back(u);
      // Each semicontinuous column is counted among the integer variables.
      ++st.gen.scalar.figures.integerVariableCount;
      continue;
    }
    const double x = value.getDouble(v);
    // Accepts zero or a value within the range, each with the tolerance. For a range of 5 to 10
    // the values 0 and 7 pass, while 3 fails with message 135.
    if (std::fabs(x) > tol && (l - x > tol || x - u > tol)) {
      st.err.i[0] = v;
      st.err.d[0] = x;
      st.err.d[1] = l;
      st.err.d[2] = u;
      return failWith(ws, st, 135);
    }
  }
  // When no entry is a column, the library is not called at all.
  if (!index.empty()) {
    const int rc = _FKXLOADSEMICONTDATA(st.solver.handles.model, static_cast<int>(index.size()),
                                        index.data(), lower.data(), upper.data());
    // Two library codes have messages of their own; every other nonzero code goes through the
    // general failure.
    if (rc == QORDA_ERR_DUPLICATE_SEMICONT) return failWith(ws, st, 265);
    if (rc == QORDA_ERR_SEMICONT_BOUNDS) return failWith(ws, st, 266);
    if (rc != 0) return libraryFailure(ws, st, "KXloadSemicontData", rc);
  }
  // Reached only on success; an earlier return leaves the list as it was. The zero count makes a
  // second call return at once instead of reading released blocks.
  rlsblk_(st, list.variable);
  rlsblk_(st, list.lower);
  rlsblk_(st, list.upper);
  list.count = 0;
  list.capacity = 0;
  return kTrue;
}

}  // namespace zolma
