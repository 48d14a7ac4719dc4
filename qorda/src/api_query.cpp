// Queries of the loaded model: dimensions, information by id, linear, quadratic and
// nonlinear data, row data, types, instruction lists, sets, blocks and names.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "sdp.h"
#include "store.h"

using namespace qorda;

namespace {

// Every bound at or beyond kInf in size leaves as exactly kInf or -kInf, so a caller can test for
// infinity by equality; smaller values pass unchanged.
double outBound(double v) { return v >= kInf ? kInf : (v <= -kInf ? -kInf : v); }

// The sum is kept in 64 bits and narrowed by the callers through clampInt. The objective's linear
// terms are not counted here, whereas quadNonzeros does count the objective.
long long linearNonzeros(const Model& m) {
  long long n = 0;
  for (const RowParts& r : m.rows) n += static_cast<long long>(r.cols.size());
  return n;
}

// Saturates at the top only, which is enough for counts: 3,000,000,000 comes back as 2147483647
// instead of wrapping to a negative number.
int clampInt(long long v) { return static_cast<int>(std::min<long long>(v, 2147483647LL)); }

// Counts the merged terms of the objective and of all rows, the same set that KXgetQCData writes
// out.
int quadNonzeros(const Model& m) {
  long long n = static_cast<long long>(m.objective.quad.size());
  for (const RowParts& r : m.rows) n += static_cast<long long>(r.quad.size());
  return clampInt(n);
}

// Starting at 1 makes 0 to 9 one digit long, and each division by ten that still leaves a digit
// adds one: 1234 goes through 123, 12 and 1 and gives 4.
int decimalDigits(long long v) {
  int d = 1;
  for (; v >= 10; v /= 10) ++d;
  return d;
}

// Total length of the names with a NUL each; a default name is the letter and
// the 1-based number (counted, not formatted: models have millions of them).
int nameLength(const std::vector<std::string>& names, int count, char) {
  long long total = 0;
  for (int k = 0; k < count; ++k) {
    // The name list may be shorter than count; a missing entry and an empty one both get the
    // default name. This test must stay the same as in nameOf, or the length reported here no
    // longer fits the text KXgetNameData writes. For k = 9 the default is a letter, "10" and a
    // NUL: 2 + 2 = 4 bytes.
    if (k < static_cast<int>(names.size()) && !names[k].empty())
      total += static_cast<long long>(names[k].size()) + 1;
    else
      total += 2 + decimalDigits(k + 1LL);
  }
  return clampInt(total);
}

// k is 0-based while default names count from 1, so k = 0 with letter R gives R1. A change to the
// default form must be made in nameLength too.
std::string nameOf(const std::vector<std::string>& names, int k, char letter) {
  if (k < static_cast<int>(names.size()) && !names[k].empty()) return names[k];
  return letter + std::to_string(k + 1);
}

// The tests run from the most general class down: one nonlinear row or objective outranks any
// quadratic terms, and quadratic terms outrank a linear model. Integrality then picks between the
// two types of the class found.
int modelType(const Model& m) {
  bool quad = quadNonzeros(m) > 0, nonlinear = m.objective.nonlinear;
  // A @POSD row counts with the quadratic rows: its model is convex once checked.
  for (int i = 0; i < m.nCons; ++i)
    posdRowOf(m, i) ? quad = true : nonlinear = nonlinear || m.rows[i].nonlinear;
  // Sets and semicontinuous variables make a model integer even when no variable is of integer
  // type, so a linear model with a single set is reported as QORDA_TYPE_MILP.
  bool integer = integerCount(m) > 0 || !m.sets.empty() || !m.semiIndex.empty();
  if (nonlinear) return integer ? QORDA_TYPE_MINLP : QORDA_TYPE_NLP;
  // Only the convexity values 1 and 3 select a special quadratic type; with any other value the
  // model falls through to the plain QP or MIQP type.
  if (quad && m.convexity == 1) return integer ? QORDA_TYPE_MIQP_CONVEX : QORDA_TYPE_QP_CONVEX;
  if (quad && m.convexity == 3) return integer ? QORDA_TYPE_MISOCP : QORDA_TYPE_SOCP;
  if (quad) return integer ? QORDA_TYPE_MIQP : QORDA_TYPE_QP;
  return integer ? QORDA_TYPE_MILP : QORDA_TYPE_LP;
}

// Integer-valued information; false when the id is not one of them.
bool intInfo(const Model& m, int id, int& v) {
  const Solution& s = m.sol;
  switch (id) {
    case QORDA_INFO_ROWS: v = m.nCons; return true;
    case QORDA_INFO_COLS: v = m.nVars; return true;
    case QORDA_INFO_NONZEROS: v = clampInt(linearNonzeros(m)); return true;
    case QORDA_INFO_INTEGERS:
      v = static_cast<int>(std::count(m.varType.begin(), m.varType.end(), 'I'));
      return true;
    case QORDA_INFO_BINARIES:
      v = static_cast<int>(std::count(m.varType.begin(), m.varType.end(), 'B'));
      return true;
    case QORDA_INFO_QUAD_NONZEROS: v = quadNonzeros(m); return true;
    case QORDA_INFO_CONES: v = 0; return true;
    case QORDA_INFO_INSTRUCT_LENGTH: v = static_cast<int>(m.code.size()); return true;
    case QORDA_INFO_NUMBERS: v = static_cast<int>(m.numbers.size()); return true;
    case QORDA_INFO_POSD_ROWS: v = posdRowCount(m); return true;
    // Until an LP result is held, the status comes from the progress record.
    case QORDA_INFO_LP_STATUS: v = s.haveLp ? s.lpStatus : m.progress.status; return true;
    case QORDA_INFO_BARRIER_ITERS: v = s.barrierIters; return true;
    case QORDA_INFO_SIMPLEX_ITERS: v = s.simplexIters; return true;
    case QORDA_INFO_MULTISTART: v = s.bestStart; return true;
    case QORDA_INFO_LP_METHOD: v = s.lastMethod; return true;
    // The test is on a nonzero status, not on haveMip, so an integer solve that ended without a
    // solution still reports its own status here.
    case QORDA_INFO_MIP_STATUS: v = s.mipStatus != 0 ? s.mipStatus : m.progress.status; return true;
    case QORDA_INFO_MIP_NODES: v = s.mipNodes; return true;
    case QORDA_INFO_MIP_ITERS: v = s.mipIters; return true;
    case QORDA_INFO_MODEL_TYPE: v = modelType(m); return true;
    case QORDA_INFO_CHANCE_SETS: v = static_cast<int>(m.stoc.chance.size()); return true;
    default: return false;
  }
}

// The objective and status of the last solve, integer or continuous: what a global
// solve reports. Its bound is the objective only when the optimum was proven; a local
// optimum of a nonconvex model bounds nothing.
bool lastObjective(const Solution& s, double& v) {
  // An integer result takes precedence over a continuous one. v is written even when neither
  // exists, so it may be used only if the function returns true.
  v = s.haveMip ? s.mipObjective : s.lpObjective;
  return s.haveMip || s.haveLp;
}

// Prefers the integer result just as lastObjective does, so that status and objective describe the
// same solve; change the two together.
int lastStatus(const Solution& s) { return s.haveMip ? s.mipStatus : s.lpStatus; }

// Double-valued information; false when the id is not one of them or not available.
bool doubleInfo(const Model& m, int id, double& v) {
  const Solution& s = m.sol;
  switch (id) {
    // v is assigned before availability is known. When the flag is false, KXgetInfo drops v and
    // answers QORDA_ERR_UNKNOWN_INFO, the same code as for an id that does not exist.
    case QORDA_INFO_LP_OBJECTIVE: v = s.lpObjective; return s.haveLp;
    case QORDA_INFO_LP_INFEAS: v = s.lpInfeas; return s.haveLp;
    case QORDA_INFO_MIP_OBJECTIVE: v = s.mipObjective; return s.haveMip;
    // A bound can exist before any integer solution does, so this asks for a nonzero status
    // instead of haveMip; NaN marks a bound that was not set.
    case QORDA_INFO_MIP_BOUND: v = s.mipBound; return s.mipStatus != 0 && !std::isnan(v);
    case QORDA_INFO_MIP_PRIMAL_INFEAS: v = s.mipPrimalInfeas; return s.haveMip;
    case QORDA_INFO_MIP_INT_INFEAS: v = s.mipIntInfeas; return s.haveMip;
    case QORDA_INFO_GOP_OBJECTIVE: return lastObjective(s, v);
    case QORDA_INFO_GOP_BOUND:
      // A bound stored by the solve wins over the objective; the comma expression assigns it and
      // then returns true.
      if (s.haveGopBound) return v = s.gopBound, true;
      return lastObjective(s, v) && lastStatus(s) == QORDA_STATUS_OPTIMAL;
    default: return false;
  }
}

// Column-wise copy of the linear part of the rows.
void columnMatrix(const Model& m, int* begin, int* length, double* values, int* rowIndex) {
  // A counting sort from rows to columns: the first pass counts entries per column, the running
  // sum turns counts into start positions, and the last pass drops each entry into its column's
  // next free place.
  std::vector<int> count(m.nVars, 0);
  for (const RowParts& r : m.rows)
    for (int j : r.cols) ++count[j];
  // One element more than there are columns, so the last one holds the total. Counts 2, 0, 1 give
  // 0, 2, 2, 3, and an empty column has equal start and end.
  std::vector<int> pos(m.nVars + 1, 0);
  for (int j = 0; j < m.nVars; ++j) pos[j + 1] = pos[j] + count[j];
  // Must be copied before the filling loop, which advances pos. The caller's begin array therefore
  // needs nVars + 1 elements, length only nVars.
  if (begin) std::copy(pos.begin(), pos.end(), begin);
  if (length) std::copy(count.begin(), count.end(), length);
  for (int i = 0; i < m.nCons; ++i) {
    const RowParts& r = m.rows[i];
    for (size_t k = 0; k < r.cols.size(); ++k) {
      // Rows are visited in rising order, so the row indices within each column come out sorted.
      int at = pos[r.cols[k]]++;
      if (values) values[at] = r.coefs[k];
      if (rowIndex) rowIndex[at] = i;
    }
  }
}

}  // namespace

extern "C" {

// Every output pointer may be null and is then skipped; the handle is the only argument checked.
int KXgetDimensions(KXmodel h, int* nVars, int* nCons, int* nCones, int* nAnnz, int* nQCnnz,
                    int* nConicnnz, int* nNLPnnz, int* nNLPobjnnz, int* varNameLen,
                    int* conNameLen, int* nIntegers) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  // The elements of @POSD matrices count as quadratic nonzeros, not nonlinear ones.
  long long nl = 0, posd = 0;
  // The conditional yields one of the two totals as an lvalue, so each row's columns are added to
  // exactly one of them.
  for (int i = 0; i < m.nCons; ++i)
    (posdRowOf(m, i) ? posd : nl) += static_cast<long long>(m.rows[i].nlCols.size());
  if (nVars) *nVars = m.nVars;
  if (nCons) *nCons = m.nCons;
  if (nCones) *nCones = 0;
  if (nAnnz) *nAnnz = clampInt(linearNonzeros(m));
  // posd is 64-bit, so the addition is done in 64 bits and cannot overflow an int before it is
  // clamped.
  if (nQCnnz) *nQCnnz = clampInt(quadNonzeros(m) + posd);
  if (nConicnnz) *nConicnnz = 0;
  if (nNLPnnz) *nNLPnnz = clampInt(nl);
  if (nNLPobjnnz) *nNLPobjnnz = static_cast<int>(m.objective.nlCols.size());
  // Counts the NUL of each name, so this is the size in bytes of the varText buffer that
  // KXgetNameData fills; conNameLen does the same for rowText.
  if (varNameLen) *varNameLen = nameLength(m.varNames, m.nVars, 'C');
  if (conNameLen) *conNameLen = nameLength(m.rowNames, m.nCons, 'R');
  if (nIntegers) *nIntegers = integerCount(m);
  return QORDA_OK;
}

// The id decides whether an int or a double is written through result, so the caller must pass a
// pointer of the matching type; nothing here can check it. On an error result is left untouched.
int KXgetInfo(KXmodel h, int id, void* result) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!result) return QORDA_ERR_BAD_ARGUMENT;
  int i = 0;
  double d = 0.0;
  if (intInfo(h->m, id, i)) {
    *static_cast<int*>(result) = i;
    return QORDA_OK;
  }
  if (doubleInfo(h->m, id, d)) {
    *static_cast<double*>(result) = d;
    return QORDA_OK;
  }
  return QORDA_ERR_UNKNOWN_INFO;
}

int KXgetLPData(KXmodel h, int* objSense, double* objConst, double* c, double* rhs,
                char* rowTypes, int* colBegin, int* colLength, double* values, int* rowIndex,
                double* lower, double* upper) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (objSense) *objSense = m.objSense;
  if (objConst) *objConst = m.objective.constant;
  if (c) {
    // The objective is returned dense, one value per variable, while the model stores only its
    // nonzero terms; columns without a term keep the 0 written here.
    std::fill(c, c + m.nVars, 0.0);
    for (size_t k = 0; k < m.objective.cols.size(); ++k) c[m.objective.cols[k]] = m.objective.coefs[k];
  }
  for (int i = 0; i < m.nCons; ++i) {
    if (rhs) rhs[i] = rhsOf(m, i);
    if (rowTypes) rowTypes[i] = m.rowType[i];
  }
  // Building the column form costs two passes over all nonzeros, so it is skipped when no matrix
  // array is asked for.
  if (colBegin || colLength || values || rowIndex) columnMatrix(m, colBegin, colLength, values, rowIndex);
  for (int j = 0; j < m.nVars; ++j) {
    if (lower) lower[j] = outBound(m.lower[j]);
    if (upper) upper[j] = outBound(m.upper[j]);
  }
  return QORDA_OK;
}

int KXgetNLPData(KXmodel h, int* colBegin, int* colLength, double* values, int* rowIndex,
                 int* nObjNL, int* objCols, double* objValues, char* nlRowFlags) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  // The same counting scheme as columnMatrix, run over nlCols. Since finish leaves each row's list
  // sorted and without repeats, a row appears at most once in a column.
  std::vector<int> count(m.nVars, 0);
  for (const RowParts& r : m.rows)
    for (int j : r.nlCols) ++count[j];
  std::vector<int> pos(m.nVars + 1, 0);
  for (int j = 0; j < m.nVars; ++j) pos[j + 1] = pos[j] + count[j];
  if (colBegin) std::copy(pos.begin(), pos.end(), colBegin);
  if (colLength) std::copy(count.begin(), count.end(), colLength);
  for (int i = 0; i < m.nCons; ++i) {
    for (int j : m.rows[i].nlCols) {
      int at = pos[j]++;
      // Only the positions carry information: the derivative values depend on the point, so zeros
      // are written.
      if (values) values[at] = 0.0;
      if (rowIndex) rowIndex[at] = i;
    }
    // Follows the nonlinear mark alone, so a row whose only curved terms are quadratic gets 0.
    if (nlRowFlags) nlRowFlags[i] = m.rows[i].nonlinear ? 1 : 0;
  }
  return KXgetNLPObjectiveData(h, nObjNL, objCols, objValues);
}

int KXgetNLPObjectiveData(KXmodel h, int* nObjNL, int* objCols, double* objValues) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const RowParts& o = h->m.objective;
  if (nObjNL) *nObjNL = static_cast<int>(o.nlCols.size());
  if (objCols) std::copy(o.nlCols.begin(), o.nlCols.end(), objCols);
  if (objValues) std::fill(objValues, objValues + o.nlCols.size(), 0.0);
  return QORDA_OK;
}

int KXgetQCData(KXmodel h, int* row, int* col1, int* col2, double* coef) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  int k = 0;
  // Starting at -1 puts the objective's terms first, under row number -1. k runs on across rows:
  // two objective terms and one in row 0 give row = -1, -1, 0.
  for (int i = -1; i < m.nCons; ++i) {
    const RowParts& r = i < 0 ? m.objective : m.rows[i];
    for (const QTerm& q : r.quad) {
      if (row) row[k] = i;
      // The analysis orders each pair so that a <= b and merges repeats, with no factor of one
      // half: 3*x*y + 2*y*x is a single entry with coefficient 5.
      if (col1) col1[k] = q.a;
      if (col2) col2[k] = q.b;
      if (coef) coef[k] = q.coef;
      ++k;
    }
  }
  return QORDA_OK;
}

int KXgetQCDatai(KXmodel h, int row, int* count, int* col1, int* col2, double* coef) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  // Row -1 is valid here and means the objective, unlike in the constraint queries below, which
  // start at 0.
  if (row < -1 || row >= m.nCons) return QORDA_ERR_BAD_INDEX;
  const RowParts& r = row < 0 ? m.objective : m.rows[row];
  // A caller can ask for the count alone, with null arrays, and then call again with arrays of
  // that size.
  if (count) *count = static_cast<int>(r.quad.size());
  for (size_t k = 0; k < r.quad.size(); ++k) {
    if (col1) col1[k] = r.quad[k].a;
    if (col2) col2[k] = r.quad[k].b;
    if (coef) coef[k] = r.quad[k].coef;
  }
  return QORDA_OK;
}

int KXgetConstraintDatai(KXmodel h, int row, char* type, char* nonlinear, double* rhs) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (row < 0 || row >= m.nCons) return QORDA_ERR_BAD_INDEX;
  if (type) *type = m.rowType[row];
  if (nonlinear) *nonlinear = m.rows[row].linear() ? 0 : 1;
  if (rhs) *rhs = rhsOf(m, row);
  return QORDA_OK;
}

int KXgetLPConstraintDatai(KXmodel h, int row, char* type, double* rhs, int* count, int* cols,
                           double* coefs) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (row < 0 || row >= m.nCons) return QORDA_ERR_BAD_INDEX;
  const RowParts& r = m.rows[row];
  if (type) *type = m.rowType[row];
  if (rhs) *rhs = rhsOf(m, row);
  if (count) *count = static_cast<int>(r.cols.size());
  // Columns come in the order they first appear in the row's linear part, not sorted by index;
  // coefs runs parallel to them.
  if (cols) std::copy(r.cols.begin(), r.cols.end(), cols);
  if (coefs) std::copy(r.coefs.begin(), r.coefs.end(), coefs);
  return QORDA_OK;
}

int KXgetVarType(KXmodel h, char* types) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  // Writes one letter per variable and no terminating NUL, so the result is not a C string.
  if (types) std::copy(h->m.varType.begin(), h->m.varType.end(), types);
  return QORDA_OK;
}

int KXgetInstruct(KXmodel h, int* objSense, char* rowTypes, char* varTypes, int* code,
                  double* numbers, double* start, int* objBegin, int* objLength, int* rowBegin,
                  int* rowLength, double* lower, double* upper) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (objSense) *objSense = m.objSense;
  if (rowTypes) std::copy(m.rowType.begin(), m.rowType.end(), rowTypes);
  if (varTypes) std::copy(m.varType.begin(), m.varType.end(), varTypes);
  if (code) std::copy(m.code.begin(), m.code.end(), code);
  if (numbers) std::copy(m.numbers.begin(), m.numbers.end(), numbers);
  if (start) std::copy(m.start.begin(), m.start.end(), start);
  // The begin values are offsets into code, and the matching lengths count code words, which is
  // how analyzeModel reads them.
  if (objBegin) *objBegin = m.objBegin;
  if (objLength) *objLength = m.objLength;
  if (rowBegin) std::copy(m.rowBegin.begin(), m.rowBegin.end(), rowBegin);
  if (rowLength) std::copy(m.rowLength.begin(), m.rowLength.end(), rowLength);
  for (int j = 0; j < m.nVars; ++j) {
    if (lower) lower[j] = outBound(m.lower[j]);
    if (upper) upper[j] = outBound(m.upper[j]);
  }
  return QORDA_OK;
}

int KXgetSemiContData(KXmodel h, int* count, int* index, double* lower, double* upper) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (count) *count = static_cast<int>(m.semiIndex.size());
  // The three arrays run in parallel: entry k of lower and upper belongs to the variable index[k].
  if (index) std::copy(m.semiIndex.begin(), m.semiIndex.end(), index);
  if (lower) std::copy(m.semiLower.begin(), m.semiLower.end(), lower);
  if (upper) std::copy(m.semiUpper.begin(), m.semiUpper.end(), upper);
  return QORDA_OK;
}

int KXgetSETSData(KXmodel h, int* nSets, int* nMembers, char* types, int* card, int* begin,
                  int* count, int* members) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  int at = 0;
  for (size_t s = 0; s < m.sets.size(); ++s) {
    const SosSet& set = m.sets[s];
    if (types) types[s] = static_cast<char>(set.type);
    if (card) card[s] = set.card;
    // at is the number of members written so far, and so also where this set's members begin in
    // the flat list.
    if (begin) begin[s] = at;
    if (count) count[s] = static_cast<int>(set.members.size());
    if (members) std::copy(set.members.begin(), set.members.end(), members + at);
    at += static_cast<int>(set.members.size());
  }
  // The closing element makes begin one longer than the number of sets: sets of 3 and 2 members
  // give 0, 3, 5.
  if (begin) begin[m.sets.size()] = at;
  if (nSets) *nSets = static_cast<int>(m.sets.size());
  if (nMembers) *nMembers = at;
  return QORDA_OK;
}

int KXgetBlockStructure(KXmodel h, int* nBlocks, int* rowBlocks, int* colBlocks, int* type) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  if (nBlocks) *nBlocks = m.nBlocks;
  if (type) *type = m.blockType;
  if (rowBlocks) {
    // The stored list may be shorter than the row count, or empty when no structure was given;
    // clearing first leaves 0 for rows it does not cover.
    std::fill(rowBlocks, rowBlocks + m.nCons, 0);
    std::copy(m.rowBlocks.begin(), m.rowBlocks.end(), rowBlocks);
  }
  if (colBlocks) {
    std::fill(colBlocks, colBlocks + m.nVars, 0);
    std::copy(m.colBlocks.begin(), m.colBlocks.end(), colBlocks);
  }
  return QORDA_OK;
}

int KXgetNameData(KXmodel h, char* title, char* objName, char* rhsName, char* rngName,
                  char* bndName, char** rowNames, char* rowText, char** varNames, char* varText) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  const Model& m = h->m;
  // Each of these five texts is cut to 255 characters plus a NUL, so each buffer passed needs room
  // for 256 bytes.
  const std::pair<char*, const std::string*> texts[] = {
      {title, &m.title}, {objName, &m.objName}, {rhsName, &m.rhsName}, {rngName, &m.rngName},
      {bndName, &m.bndName}};
  for (const auto& [out, text] : texts)
    if (out) std::snprintf(out, 256, "%s", text->c_str());
  auto pack = [](const std::vector<std::string>& names, int count, char letter, char** ptr,
                 char* buffer) {
    // The pointers refer into the text buffer, so without a buffer they are not set either.
    if (!buffer) return;
    for (int k = 0; k < count; ++k) {
      std::string name = nameOf(names, k, letter);
      // The extra byte copies the NUL, and names follow each other without gaps: for R1 and R2 the
      // pointers are at offsets 0 and 3.
      std::memcpy(buffer, name.c_str(), name.size() + 1);
      if (ptr) ptr[k] = buffer;
      buffer += name.size() + 1;
    }
  };
  pack(m.rowNames, m.nCons, 'R', rowNames, rowText);
  pack(m.varNames, m.nVars, 'C', varNames, varText);
  return QORDA_OK;
}

int KXgetConstraintNamei(KXmodel h, int row, char* name) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (row < 0 || row >= h->m.nCons) return QORDA_ERR_BAD_INDEX;
  if (!name) return QORDA_ERR_BAD_ARGUMENT;
  // Writes at most 999 characters and a NUL; a longer name is cut without an error.
  std::snprintf(name, 1000, "%s", nameOf(h->m.rowNames, row, 'R').c_str());
  return QORDA_OK;
}

int KXgetVariableNamej(KXmodel h, int col, char* name) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  // col is 0-based, so column 0 without a name of its own is returned as C1.
  if (col < 0 || col >= h->m.nVars) return QORDA_ERR_BAD_INDEX;
  if (!name) return QORDA_ERR_BAD_ARGUMENT;
  std::snprintf(name, 1000, "%s", nameOf(h->m.varNames, col, 'C').c_str());
  return QORDA_OK;
}

}  // extern "C"
