// Loading a model: the whole model as instruction lists, the row-wise linear path, and
// the data that goes with the rows (names, priorities, start points, blocks, properties,
// semicontinuous columns, special ordered and cardinality sets).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>

#include "store.h"

using namespace qorda;

namespace {

// The letters are case-sensitive. Only 'L' and 'G' rows can later be relaxed for a far-off
// right-hand side; 'E' and 'N' rows cannot (see relaxedRow).
bool validRowType(char t) { return t == 'G' || t == 'L' || t == 'E' || t == 'N'; }
bool validVarType(char t) { return t == 'C' || t == 'I' || t == 'B'; }

// Columns: types, bounds and start values; a binary column is held within [0, 1].
int loadColumns(Model& m, int nVars, const char* varTypes, const double* start,
                const double* lower, const double* upper) {
  // Needs nVars >= 0, which both callers check first. Without the arrays a column is of type 'C'
  // within [0, kInf] and starts at 0. The model is filled while the types are still being checked,
  // so an error leaves it half written and the callers must go through failLoad.
  m.nVars = nVars;
  m.varType.assign(nVars, 'C');
  m.lower.assign(nVars, 0.0);
  m.upper.assign(nVars, kInf);
  m.start.assign(nVars, 0.0);
  // A start array marks the start value of each column as given; without one no column is marked,
  // and a later partial point adds its own marks.
  m.startSet.assign(nVars, start ? 1 : 0);
  for (int j = 0; j < nVars; ++j) {
    if (varTypes) {
      if (!validVarType(varTypes[j])) return QORDA_ERR_BAD_ARGUMENT;
      m.varType[j] = varTypes[j];
    }
    // Bounds at or beyond kInf on their own side are stored as exactly kInf or -kInf. A NaN fails
    // the comparison and is kept as it is; checkSolverNumbers refuses it later.
    if (lower) m.lower[j] = lower[j] <= -kInf ? -kInf : lower[j];
    if (upper) m.upper[j] = upper[j] >= kInf ? kInf : upper[j];
    // This runs after the caller's bounds are in, so the two ranges are intersected: [-5, 0.5]
    // becomes [0, 0.5], and the default [0, kInf] becomes [0, 1].
    if (m.varType[j] == 'B') {
      m.lower[j] = std::max(m.lower[j], 0.0);
      m.upper[j] = std::min(m.upper[j], 1.0);
    }
    if (start) m.start[j] = start[j];
  }
  return QORDA_OK;
}

bool listInside(int begin, int length, int codeLength) {
  // The sum is taken in 64 bits, since begin and length may each be near the top of int:
  // 2,000,000,000 twice would overflow. An empty list may begin right at codeLength.
  return begin >= 0 && length >= 0 && static_cast<long long>(begin) + length <= codeLength;
}

int checkNlpArguments(int nCons, int nObjs, int nVars, int nNumbers, const int* objSense,
                      const char* rowTypes, const int* code, int codeLength, const void* reserved,
                      const double* numbers, const int* objBegin, const int* objLength,
                      const int* rowBegin, const int* rowLength) {
  // The order of the tests matters: counts first, then the pointers those counts make necessary,
  // and only then the entries behind them. The instructions themselves are not read here;
  // analyzeModel does that. Exactly one objective is taken, so index 0 is the only one read from
  // the objective arrays.
  if (nCons < 0 || nObjs != 1 || nVars < 0 || nNumbers < 0 || codeLength < 0 || reserved)
    return QORDA_ERR_BAD_ARGUMENT;
  if (!objSense || !objBegin || !objLength || (codeLength > 0 && !code) ||
      (nNumbers > 0 && !numbers) || (nCons > 0 && (!rowTypes || !rowBegin || !rowLength)))
    return QORDA_ERR_BAD_ARGUMENT;
  if (objSense[0] != 1 && objSense[0] != -1) return QORDA_ERR_BAD_ARGUMENT;
  if (!listInside(objBegin[0], objLength[0], codeLength)) return QORDA_ERR_BAD_ARGUMENT;
  // Rows may share words or leave gaps between them; each list only has to lie within the code.
  for (int i = 0; i < nCons; ++i)
    if (!validRowType(rowTypes[i]) || !listInside(rowBegin[i], rowLength[i], codeLength))
      return QORDA_ERR_BAD_ARGUMENT;
  return QORDA_OK;
}

// Calls the progress callback with a loading location; nonzero asks to stop.
int loadTick(Model& m, int location, int rowsDone) {
  // The progress fields are filled before the callback is looked up, so they are current when it
  // runs and are kept up even when none is set. A model without rows counts as fully loaded, which
  // also avoids a division by zero. m.nCons must already hold the final row count.
  m.progress.loadRows = rowsDone;
  m.progress.loadCols = m.nVars;
  m.progress.loadFraction = m.nCons > 0 ? static_cast<double>(rowsDone) / m.nCons : 1.0;
  if (!m.cb.progress) return 0;
  return m.cb.progress(m.self, location, m.cb.progressData);
}

// The totals are summed in 64 bits and capped at the largest int, because the progress fields are
// ints. The nonlinear count adds a row's nonlinear columns and its quadratic terms.
void countLoaded(Model& m) {
  long long nz = 0, nl = 0;
  for (const RowParts& r : m.rows) {
    nz += static_cast<long long>(r.cols.size());
    nl += static_cast<long long>(r.nlCols.size() + r.quad.size());
  }
  m.progress.loadNonzeros = static_cast<int>(std::min<long long>(nz, 2147483647));
  m.progress.loadNlNonzeros = static_cast<int>(std::min<long long>(nl, 2147483647));
}

// The error row is read before the clear and put back after it, so the caller can still learn
// which row failed once the model's data is gone. The code is handed through so that callers can
// return in one statement.
int failLoad(Model& m, int rc) {
  int row = m.errorRow;
  clearModelData(m);
  m.errorRow = row;
  return rc;
}

// Checks and analyses one list of the row-wise path but stores nothing in the model's rows; the
// caller does that on success. The list is analysed at once against m.numbers, so the numbers it
// refers to must have been added before it.
int lrwAdd(Model& m, int length, const int* code, RowParts& parts) {
  if (!m.lrw.open) return QORDA_ERR_SEQUENCE;
  if (length < 0 || (length > 0 && !code)) return QORDA_ERR_BAD_ARGUMENT;
  int rc = analyzeList(code, length, m.numbers, m.nVars, parts);
  if (rc != QORDA_OK) return rc;
  return parts.linear() ? QORDA_OK : QORDA_ERR_ROW_NOT_LINEAR;
}

// A number Clp and Cbc can take: finite and below the limit (NaN fails the test too).
bool numberInRange(double v) { return std::fabs(v) < kNumberLimit; }

// A finite bound below the limit, or one beyond it on its own side (a lower bound of
// -kNumberLimit or less, an upper one of kNumberLimit or more): the solvers get no bound
// there, and from kNumberLimit up to kInf the answer is checked against it.
bool lowerInRange(double v) { return numberInRange(v) || v <= -kNumberLimit; }
bool upperInRange(double v) { return numberInRange(v) || v >= kNumberLimit; }

// True for a finite bound at or beyond kNumberLimit but short of kInf. Infinite bounds need no
// check, and NaN fails the second test.
bool checkedBound(double v) { return !numberInRange(v) && std::fabs(v) < kInf; }

// The columns whose value lies beyond a bound the solvers did not get.
bool withinBounds(const Model& m, const std::vector<double>& x) {
  // Ordinary bounds are left out, as the solvers were given those. The comparison has no
  // tolerance, and x must hold at least m.nVars values, which checkRelaxedRows makes sure of.
  for (int j = 0; j < m.nVars; ++j) {
    const size_t k = static_cast<size_t>(j);
    if (checkedBound(m.lower[k]) && x[k] < m.lower[k]) return false;
    if (checkedBound(m.upper[k]) && x[k] > m.upper[k]) return false;
  }
  return true;
}

bool hasCheckedBound(const Model& m) {
  return std::any_of(m.lower.begin(), m.lower.end(), checkedBound) ||
         std::any_of(m.upper.begin(), m.upper.end(), checkedBound);
}

// Used for the objective, whose constant has no side that could be dropped, so it must be in range
// like the coefficients.
bool rowInRange(const RowParts& r) {
  return numberInRange(r.constant) && std::all_of(r.coefs.begin(), r.coefs.end(), numberInRange);
}

// A constraint row's right-hand side may be beyond the limit on the side where it bounds
// the row's activity from afar (X + Y <= 1E30, a capacity given as "unlimited", or
// X + Y <= 1E20): the solvers get the row without that side (relaxedRow), and from
// kNumberLimit up to kInf the answer is checked against it (checkRelaxedRows).
bool constraintInRange(const RowParts& r, char type) {
  if (!std::all_of(r.coefs.begin(), r.coefs.end(), numberInRange)) return false;
  // The constant stands on the left of the row, so the right-hand side is its negative: X + Y -
  // 1E30 of type 'L' has the constant -1E30 and the right-hand side 1E30, and is let through. The
  // same constant in a 'G' or 'E' row is refused, since there it would be a real demand.
  return numberInRange(r.constant) || relaxedRow(type, -r.constant);
}

// The side of a row with a finite right-hand side beyond the limit, relaxed for the
// solve: the activity the answer gives it must keep within that side.
bool checkedRow(const Model& m, int i) {
  const double rhs = rhsOf(m, i);
  return relaxedRow(m.rowType[static_cast<size_t>(i)], rhs) && std::fabs(rhs) < kInf;
}

// Call this only for a row that checkedRow accepts: every type but 'L' is compared as 'G', and
// only the linear terms are summed. A NaN activity fails either comparison and so counts as beyond
// the row.
bool withinRow(const Model& m, int i, const std::vector<double>& x) {
  const RowParts& r = m.rows[static_cast<size_t>(i)];
  double activity = 0.0;
  for (size_t k = 0; k < r.cols.size(); ++k) activity += r.coefs[k] * x[static_cast<size_t>(r.cols[k])];
  const double rhs = rhsOf(m, i);
  return m.rowType[static_cast<size_t>(i)] == 'L' ? activity <= rhs : activity >= rhs;
}

}  // namespace

namespace qorda {

// Stops at the first number out of range and names its place in errorRow: -1 for the objective,
// the row's index for a constraint, -2 for a column or semicontinuous bound. On success errorRow
// is left alone.
int checkSolverNumbers(Model& m) {
  if (!rowInRange(m.objective)) {
    m.errorRow = -1;
    return QORDA_ERR_NUMBER_RANGE;
  }
  for (int i = 0; i < m.nCons; ++i) {
    if (!constraintInRange(m.rows[static_cast<size_t>(i)], m.rowType[static_cast<size_t>(i)])) {
      m.errorRow = i;
      return QORDA_ERR_NUMBER_RANGE;
    }
  }
  // Semicontinuous bounds get the strict test: unlike column bounds they are never relaxed, and
  // withinBounds does not look at them.
  const bool boundsOk = std::all_of(m.lower.begin(), m.lower.end(), lowerInRange) &&
                        std::all_of(m.upper.begin(), m.upper.end(), upperInRange) &&
                        std::all_of(m.semiLower.begin(), m.semiLower.end(), numberInRange) &&
                        std::all_of(m.semiUpper.begin(), m.semiUpper.end(), numberInRange);
  if (!boundsOk) {
    m.errorRow = -2;
    return QORDA_ERR_NUMBER_RANGE;
  }
  return QORDA_OK;
}

// Only the side that asks nothing of ordinary activities is relaxed: an 'L' row with a huge
// positive right-hand side or a 'G' row with a huge negative one. An 'L' row at -kNumberLimit is
// not, as dropping it would lose a real restriction.
bool relaxedRow(char type, double rhs) {
  return (type == 'L' && rhs >= kNumberLimit) || (type == 'G' && rhs <= -kNumberLimit);
}

// An unbounded answer may owe its rays to a relaxed row or bound, and an answer beyond
// one is no answer of the model: either is refused, naming the row (-2: a bound). An
// infeasible answer stands (the model has the rows and more), as does any answer within
// every row and bound.
int checkRelaxedRows(Model& m, int rc, int& status) {
  const bool unbounded = status == QORDA_STATUS_UNBOUNDED || status == QORDA_STATUS_INFORUNB;
  // The integer solution goes before the linear one when both are held.
  const std::vector<double>* x = m.sol.haveMip ? &m.sol.mx : m.sol.haveLp ? &m.sol.x : nullptr;
  // Without a full-length point there is nothing to compare, and rc stands. Past this line x can
  // be null only when unbounded is true, and the conditions below test unbounded first so that x
  // is not dereferenced then.
  if (!unbounded && (!x || x->size() < static_cast<size_t>(m.nVars))) return rc;
  // -3 stands for nothing found, as -2 already means a bound and values from 0 up are rows. Bounds
  // are tried first, and the loop over the rows ends at the first one that is broken.
  int beyond = hasCheckedBound(m) && (unbounded || !withinBounds(m, *x)) ? -2 : -3;
  for (int i = 0; i < m.nCons && beyond == -3; ++i)
    if (checkedRow(m, i) && (unbounded || !withinRow(m, i, *x))) beyond = i;
  if (beyond == -3) return rc;
  // x points into m.sol, so it must not be read after this call.
  clearSolution(m);
  status = QORDA_STATUS_UNKNOWN2;
  m.errorRow = beyond;
  return QORDA_ERR_NUMBER_RANGE;
}

}  // namespace qorda

namespace qorda {

// The code comes in one of two ways: owned by lists and moved into the model, or lent by the
// caller through callerCode and copied at the end. Errors found before clearModelData leave the
// earlier model as it was; any later one leaves the handle without a model.
int loadCodeLists(KXmodel h, int nVars, const char* varTypes, const double* start,
                  const double* lower, const double* upper, CodeLists&& lists) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const int nCons = static_cast<int>(lists.rowTypes.size());
  const bool held = lists.callerCode != nullptr;
  const int* code = held ? lists.callerCode : lists.code.data();
  const size_t codeLength = held ? lists.callerLength : lists.code.size();
  // The sizes must agree because checkNlpArguments reads nCons entries from each array through
  // plain pointers. The limits keep the conversions to int exact; nCons, converted above, is not
  // used until they have passed.
  if (lists.rowBegin.size() != lists.rowTypes.size() || lists.rowLength.size() != lists.rowTypes.size() ||
      lists.rowTypes.size() > static_cast<size_t>(INT_MAX) ||
      codeLength > static_cast<size_t>(INT_MAX) || lists.numbers.size() > static_cast<size_t>(INT_MAX))
    return QORDA_ERR_BAD_ARGUMENT;
  int rc = checkNlpArguments(nCons, 1, nVars, static_cast<int>(lists.numbers.size()), &lists.objSense,
                             lists.rowTypes.data(), code, static_cast<int>(codeLength),
                             nullptr, lists.numbers.data(), &lists.objBegin, &lists.objLength,
                             lists.rowBegin.data(), lists.rowLength.data());
  if (rc != QORDA_OK) return rc;
  Model& m = h->m;
  clearModelData(m);
  try {
    if ((rc = loadColumns(m, nVars, varTypes, start, lower, upper)) != QORDA_OK)
      return failLoad(m, rc);
    m.nCons = nCons;
    m.rowType = std::move(lists.rowTypes);
    // Moving the vector hands over its buffer, so code, taken from lists.code.data() above, still
    // points at the same words and stays valid for analyzeModel.
    if (!held) m.code = std::move(lists.code);
    m.numbers = std::move(lists.numbers);
    m.rowBegin = std::move(lists.rowBegin);
    m.rowLength = std::move(lists.rowLength);
    m.objBegin = lists.objBegin;
    m.objLength = lists.objLength;
    m.objSense = lists.objSense;
    rc = analyzeModel(m, code, [&m](int done) { return loadTick(m, QORDA_LOC_LOAD_ROWS, done); });
    // Lent code is copied only once the analysis has accepted it, so a refused model costs no
    // copy. It has to be in m.code before linearizeOnLoad runs, and the caller's array is not
    // needed after this function returns.
    if (rc == QORDA_OK && held) m.code.assign(code, code + codeLength);
    if (rc == QORDA_OK) linearizeOnLoad(m);
  } catch (const std::bad_alloc&) {
    rc = QORDA_ERR_NO_MEMORY;
  }
  if (rc != QORDA_OK) return failLoad(m, rc);
  countLoaded(m);
  // The model is marked as loaded before the last callback. A nonzero answer there still discards
  // the whole load, although every row was accepted.
  m.loaded = true;
  m.progress.status = QORDA_STATUS_LOADED;
  if (loadTick(m, QORDA_LOC_LOAD_DONE, nCons) != 0) return failLoad(m, QORDA_ERR_INTERRUPTED);
  return QORDA_OK;
}

}  // namespace qorda

extern "C" {

int KXloadNLPCode(KXmodel h, int nCons, int nObjs, int nVars, int nNumbers, const int* objSense,
                  const char* rowTypes, const char* varTypes, const int* code, int codeLength,
                  const void* reserved, const double* numbers, const double* start,
                  const int* objBegin, const int* objLength, const int* rowBegin,
                  const int* rowLength, const double* lower, const double* upper) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  // This has to come before the copies below, which read nCons and nNumbers entries through the
  // caller's pointers.
  const int rc = checkNlpArguments(nCons, nObjs, nVars, nNumbers, objSense, rowTypes, code,
                                   codeLength, reserved, numbers, objBegin, objLength, rowBegin,
                                   rowLength);
  if (rc != QORDA_OK) return rc;
  CodeLists lists;
  try {
    lists.rowTypes.assign(rowTypes, rowTypes + nCons);
    lists.numbers.assign(numbers, numbers + nNumbers);
    lists.rowBegin.assign(rowBegin, rowBegin + nCons);
    lists.rowLength.assign(rowLength, rowLength + nCons);
  } catch (const std::bad_alloc&) {
    return failLoad(h->m, QORDA_ERR_NO_MEMORY);
  }
  // The instructions are lent rather than copied here, so that a long list is not held twice
  // during the analysis. With no code the pointer stays null and loadCodeLists uses the empty
  // lists.code instead.
  lists.callerCode = codeLength > 0 ? code : nullptr;
  lists.callerLength = static_cast<size_t>(codeLength);
  lists.objSense = objSense[0];
  lists.objBegin = objBegin[0];
  lists.objLength = objLength[0];
  return loadCodeLists(h, nVars, varTypes, start, lower, upper, std::move(lists));
}

// Opens the row-wise path and drops the model held before. Numbers, the objective and the rows
// follow in separate calls, and KXbuildLRWModel closes it. nCons is only the number of rows to
// expect; m.nCons counts those added so far. Priorities are not taken here and must be null;
// KXloadVarPriorities sets them.
int KXloadLPInstRowWise(KXmodel h, int nCons, int nObjs, int nVars, const char* varTypes,
                        const double* start, const int* priorities, const double* lower,
                        const double* upper) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (nCons < 0 || nObjs != 1 || nVars < 0 || priorities) return QORDA_ERR_BAD_ARGUMENT;
  Model& m = h->m;
  clearModelData(m);
  int rc = loadColumns(m, nVars, varTypes, start, lower, upper);
  if (rc != QORDA_OK) return failLoad(m, rc);
  m.lrw.open = true;
  m.lrw.expectCons = nCons;
  m.rows.reserve(static_cast<size_t>(nCons));
  return QORDA_OK;
}

// The numbers are appended to one pool shared by the objective and all rows, and firstIndex gives
// the place of the first new one: with 3 held, adding 2 returns 3 and they become 3 and 4. A count
// of 0 just reports the pool's size.
int KXaddLRWNumbers(KXmodel h, int count, const double* numbers, int* firstIndex) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (!m.lrw.open) return QORDA_ERR_SEQUENCE;
  if (count < 0 || (count > 0 && !numbers)) return QORDA_ERR_BAD_ARGUMENT;
  if (firstIndex) *firstIndex = static_cast<int>(m.numbers.size());
  m.numbers.insert(m.numbers.end(), numbers, numbers + count);
  return QORDA_OK;
}

int KXaddLRWobjective(KXmodel h, int sense, int length, const int* code, int* index) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  // Only one objective is taken per load. A refused list does not set haveObjective, so another
  // may be sent in its place.
  if (m.lrw.haveObjective) return QORDA_ERR_SEQUENCE;
  if (sense != 1 && sense != -1) return QORDA_ERR_BAD_ARGUMENT;
  RowParts parts;
  int rc = lrwAdd(m, length, code, parts);
  if (rc != QORDA_OK) {
    m.errorRow = -1;
    return rc;
  }
  // The start is taken before the words are appended: with 10 words held, a list of 4 gets begin
  // 10 and length 4. The objective and the rows share m.code in the order they arrive.
  m.objBegin = static_cast<int>(m.code.size());
  m.objLength = length;
  m.code.insert(m.code.end(), code, code + length);
  m.objSense = sense;
  m.objective = std::move(parts);
  m.lrw.haveObjective = true;
  if (index) *index = -1;
  return QORDA_OK;
}

int KXaddLRWconstraint(KXmodel h, char rowType, int length, const int* code, int* index) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (!validRowType(rowType)) return QORDA_ERR_BAD_ARGUMENT;
  // Rows beyond the announced count are refused here. When no load is open the test is skipped and
  // lrwAdd reports the sequence error.
  if (m.lrw.open && m.nCons >= m.lrw.expectCons) return QORDA_ERR_SEQUENCE;
  RowParts parts;
  int rc = lrwAdd(m, length, code, parts);
  if (rc != QORDA_OK) {
    // The index the row would have had; m.nCons does not move, so a corrected row can take the
    // same place.
    m.errorRow = m.nCons;
    return rc;
  }
  // rowBegin, rowLength, rowType and rows are indexed by the same row number, so each gets exactly
  // one entry before m.nCons goes up.
  m.rowBegin.push_back(static_cast<int>(m.code.size()));
  m.rowLength.push_back(length);
  m.code.insert(m.code.end(), code, code + length);
  m.rowType.push_back(rowType);
  m.rows.push_back(std::move(parts));
  if (index) *index = m.nCons;
  ++m.nCons;
  return QORDA_OK;
}

int KXbuildLRWModel(KXmodel h) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  // The row count must match the announced one exactly. On a mismatch the load stays open, so the
  // remaining rows can still be added.
  if (!m.lrw.open || m.nCons != m.lrw.expectCons) return QORDA_ERR_SEQUENCE;
  m.lrw.open = false;
  countLoaded(m);
  m.loaded = true;
  m.progress.status = QORDA_STATUS_LOADED;
  return QORDA_OK;
}

// Call this after the rows and columns are loaded, since the name arrays are read for m.nCons and
// m.nVars entries. A null argument keeps what was there; a null entry within an array gives that
// row or column an empty name.
int KXloadNameData(KXmodel h, const char* title, const char* objName, const char* rhsName,
                   const char* rngName, const char* bndName, char** rowNames, char** varNames) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (title) m.title = title;
  if (objName) m.objName = objName;
  if (rhsName) m.rhsName = rhsName;
  if (rngName) m.rngName = rngName;
  if (bndName) m.bndName = bndName;
  if (rowNames) {
    m.rowNames.assign(static_cast<size_t>(m.nCons), std::string());
    for (int i = 0; i < m.nCons; ++i)
      if (rowNames[i]) m.rowNames[i] = rowNames[i];
  }
  if (varNames) {
    m.varNames.assign(static_cast<size_t>(m.nVars), std::string());
    for (int j = 0; j < m.nVars; ++j)
      if (varNames[j]) m.varNames[j] = varNames[j];
  }
  return QORDA_OK;
}

int KXloadVarPriorities(KXmodel h, const int* priorities) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!priorities) return QORDA_ERR_BAD_ARGUMENT;
  // Reads one priority per column, so the array must have m.nVars entries and the columns must be
  // loaded already.
  h->m.priorities.assign(priorities, priorities + h->m.nVars);
  return QORDA_OK;
}

namespace {

// Serves all four start point calls: mip picks the vectors, and a null index means that values run
// from column 0 on. With index {2, 0} and values {5, 7}, column 2 gets 5 and column 0 gets 7, and
// only these two are newly marked. For a repeated column the last value holds.
int loadPoint(Model& m, bool mip, int count, const int* index, const double* values) {
  if (!values || count < 0 || count > m.nVars) return QORDA_ERR_BAD_ARGUMENT;
  std::vector<double>& v = mip ? m.mipStart : m.start;
  std::vector<char>& set = mip ? m.mipStartSet : m.startSet;
  if (v.size() != static_cast<size_t>(m.nVars)) v.assign(static_cast<size_t>(m.nVars), 0.0);
  // A full point replaces the marks; a partial one adds to them (the first one to none).
  if (!index || set.size() != static_cast<size_t>(m.nVars)) set.assign(static_cast<size_t>(m.nVars), 0);
  for (int k = 0; k < count; ++k) {
    int j = index ? index[k] : k;
    if (j < 0 || j >= m.nVars) return QORDA_ERR_BAD_INDEX;
    v[j] = values[k];
    set[j] = 1;
  }
  return QORDA_OK;
}

}  // namespace

int KXloadVarStartPoint(KXmodel h, const double* values) {
  return h ? loadPoint(h->m, false, h->m.nVars, nullptr, values) : QORDA_ERR_BAD_HANDLE;
}
int KXloadMIPVarStartPoint(KXmodel h, const double* values) {
  return h ? loadPoint(h->m, true, h->m.nVars, nullptr, values) : QORDA_ERR_BAD_HANDLE;
}
int KXloadVarStartPointPartial(KXmodel h, int count, const int* index, const double* values) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  // A null index must be refused here, because loadPoint would read it as a full point and wipe
  // the marks set earlier.
  return index ? loadPoint(h->m, false, count, index, values) : QORDA_ERR_BAD_ARGUMENT;
}
int KXloadMIPVarStartPointPartial(KXmodel h, int count, const int* index, const double* values) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  return index ? loadPoint(h->m, true, count, index, values) : QORDA_ERR_BAD_ARGUMENT;
}

int KXloadBlockStructure(KXmodel h, int nBlocks, const int* rowBlocks, const int* colBlocks,
                         int type) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (nBlocks < 0 || !rowBlocks) return QORDA_ERR_BAD_ARGUMENT;
  m.nBlocks = nBlocks;
  m.blockType = type;
  m.rowBlocks.assign(rowBlocks, rowBlocks + m.nCons);
  // Without column blocks the old ones are cleared, so that they do not stay beside the new row
  // blocks.
  if (colBlocks)
    m.colBlocks.assign(colBlocks, colBlocks + m.nVars);
  else
    m.colBlocks.clear();
  return QORDA_OK;
}

int KXsetConstraintProperty(KXmodel h, int row, int property) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (row < 0 || row >= m.nCons) return QORDA_ERR_BAD_INDEX;
  // The vector is made on the first call, with 0 for all other rows. KXgetConstraintProperty takes
  // an empty vector to mean that no property was ever set, and after that first call it returns 0
  // for rows not set themselves.
  if (m.rowProperty.empty()) m.rowProperty.assign(static_cast<size_t>(m.nCons), 0);
  m.rowProperty[row] = property;
  return QORDA_OK;
}

int KXgetConstraintProperty(KXmodel h, int row, int* property) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (row < 0 || row >= m.nCons) return QORDA_ERR_BAD_INDEX;
  if (m.rowProperty.empty()) return QORDA_ERR_NO_PROPERTY;
  if (property) *property = m.rowProperty[row];
  return QORDA_OK;
}

int KXloadSemiContData(KXmodel h, int count, const int* index, const double* lower,
                       const double* upper) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (count < 0 || (count > 0 && (!index || !lower || !upper))) return QORDA_ERR_BAD_ARGUMENT;
  // All entries are checked before anything is stored, so a refused call keeps the earlier
  // semicontinuous data. The set catches a column listed twice: insert reports false for the
  // second one. Equal lower and upper bounds are accepted, infinite ones are not.
  std::set<int> seen;
  for (int k = 0; k < count; ++k) {
    if (index[k] < 0 || index[k] >= m.nVars) return QORDA_ERR_BAD_INDEX;
    if (!seen.insert(index[k]).second) return QORDA_ERR_DUPLICATE_SEMICONT;
    if (lower[k] > upper[k] || isInf(upper[k]) || isInf(lower[k]))
      return QORDA_ERR_SEMICONT_BOUNDS;
  }
  m.semiIndex.assign(index, index + count);
  m.semiLower.assign(lower, lower + count);
  m.semiUpper.assign(upper, upper + count);
  return QORDA_OK;
}

int KXloadSETSData(KXmodel h, int nSets, const char* types, const int* card, const int* begin,
                   const int* members) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  Model& m = h->m;
  if (nSets < 0 || (nSets > 0 && (!types || !card || !begin || !members)))
    return QORDA_ERR_BAD_ARGUMENT;
  // The sets are built aside and moved in at the end, so an error in any of them leaves the
  // model's sets unchanged.
  std::vector<SosSet> sets;
  for (int s = 0; s < nSets; ++s) {
    // The type is the small number 1 to 4 held in the char, not a digit: the character '1' has the
    // value 49 and is refused.
    int type = types[s];
    // begin needs nSets + 1 entries, the last closing the final set: {0, 2, 5} gives the first set
    // members 0 and 1 of the array and the second members 2 to 4. Equal neighbours make an empty
    // set.
    if (type < 1 || type > 4 || begin[s] < 0 || begin[s + 1] < begin[s])
      return QORDA_ERR_BAD_ARGUMENT;
    // The cardinality is checked for type 4 alone, but it is stored for every set.
    if (type == 4 && card[s] < 0) return QORDA_ERR_BAD_ARGUMENT;
    SosSet set{type, card[s], {}};
    for (int k = begin[s]; k < begin[s + 1]; ++k) {
      if (members[k] < 0 || members[k] >= m.nVars) return QORDA_ERR_BAD_INDEX;
      set.members.push_back(members[k]);
    }
    sets.push_back(std::move(set));
  }
  m.sets = std::move(sets);
  return QORDA_OK;
}

}  // extern "C"
