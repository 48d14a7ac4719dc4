// Covers that compute counts of their own from several library queries, and the
// name packer that turns the library's NUL-terminated name lists into packed
// texts with running end positions.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "solverapi/qapicov.h"
#include "solverapi/qapicov_handles.h"

namespace zolma {

using cover::asModel;

namespace {

// The defaults matter only before dimensions() has run. The fields stand in the order in which
// _FKXGETDIMENSIONS takes its outputs, and colNames and rowNames receive name lengths, not numbers
// of names.
struct Dims {
  int cols = 0, rows = 0, annz = 0, qcnnz = 0, conic = 0, nlpnnz = 0, nlpobj = 0;
  int colNames = 0, rowNames = 0, ints = 0;
};

// Fills d through references and hands back the library's code; callers stop on any nonzero value
// before they size a buffer from d.
int dimensions(void* model, Dims& d) {
  return _FKXGETDIMENSIONS(model, d.cols, d.rows, d.annz, d.qcnnz, d.conic, d.nlpnnz, d.nlpobj,
                           d.colNames, d.rowNames, d.ints);
}

// Turns a library count into a vector size. Zero and negative values give 0, so a count of -1
// cannot wrap round to a huge unsigned size.
std::size_t size(int n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// Counts the places that are set, so an index marked several times still counts once.
int countMarks(const std::vector<char>& marks) {
  int count = 0;
  for (char m : marks) count += m != 0;
  return count;
}

// Marks every index of list[0..n) that lies in [low, low + marks.size()).
void markIndexes(std::vector<char>& marks, const std::vector<int>& list, std::size_t n, int low) {
  // The second bound keeps the loop inside the list even when the library reports more entries
  // than the vector was sized for.
  for (std::size_t k = 0; k < n && k < list.size(); ++k) {
    // The subtraction is widened so that it cannot overflow an int. With low = -1, index -1 goes
    // to place 0 and index 4 to place 5.
    const long long at = static_cast<long long>(list[k]) - low;
    if (at >= 0 && at < static_cast<long long>(marks.size())) marks[static_cast<std::size_t>(at)] = 1;
  }
}

// Counts the columns that appear in the objective linearly, nonlinearly or both ways. With c = {2,
// 0, 5} and nonlinear columns {1, 2} all three places are marked, and column 2 counts once.
int objectiveNzCount(void* model, int& count) {
  Dims d;
  if (int rc = dimensions(model, d)) return rc;
  std::vector<double> c(size(d.cols));
  std::vector<int> nlCols(size(d.cols));
  std::vector<char> marks(size(d.cols));
  if (int rc = _FKXGETOBJECTIVEDATA(model, nullptr, nullptr, c.data())) return rc;
  // This assigns rather than adds marks, so it must come before markIndexes. The negated
  // comparison also marks a NaN coefficient, which is not equal to zero.
  for (std::size_t j = 0; j < c.size(); ++j) marks[j] = !(c[j] == 0.0);
  int k = 0;
  if (int rc = KXgetNLPObjectiveData(asModel(model), &k, nlCols.data(), nullptr)) return rc;
  markIndexes(marks, nlCols, size(k), 0);
  count = countMarks(marks);
  return 0;
}

// Counts the distinct rows that own quadratic terms, the objective included. Term rows {-1, 2, 2}
// mark places 0 and 3 and give 2.
int qcExpressionCount(void* model, int& count) {
  int q = 0;
  if (int rc = _FKXGETINFOI(model, QORDA_INFO_QUAD_NONZEROS, q)) return rc;
  // Returning early leaves count at the 0 that guarded stored.
  if (q <= 0) return 0;
  std::vector<int> rows(size(q));
  if (int rc = _FKXGETQCDATA(model, rows.data(), nullptr, nullptr, nullptr)) return rc;
  Dims d;
  if (int rc = dimensions(model, d)) return rc;
  std::vector<char> marks(size(d.rows) + 1);  // place 0 is the objective (row -1)
  markIndexes(marks, rows, rows.size(), -1);
  count = countMarks(marks);
  return 0;
}

// Counts the distinct columns on either side of a quadratic term. The terms (0,1) and (1,1) give
// 2.
int qcVarCount(void* model, int& count) {
  int q = 0;
  if (int rc = _FKXGETINFOI(model, QORDA_INFO_QUAD_NONZEROS, q)) return rc;
  if (q <= 0) return 0;
  int n = 0;
  if (int rc = _FKXGETINFOI(model, QORDA_INFO_COLS, n)) return rc;
  std::vector<int> col1(size(q)), col2(size(q));
  if (int rc = _FKXGETQCDATA(model, nullptr, col1.data(), col2.data(), nullptr)) return rc;
  std::vector<char> marks(size(n));
  markIndexes(marks, col1, col1.size(), 0);
  markIndexes(marks, col2, col2.size(), 0);
  count = countMarks(marks);
  return 0;
}

int nlpVarCount(void* model, int& count) {
  Dims d;
  if (int rc = dimensions(model, d)) return rc;
  // With no nonlinear entries in the rows or the objective, the data query is skipped and count
  // stays 0.
  if (d.nlpnnz == 0 && d.nlpobj == 0) return 0;
  std::vector<int> perCol(size(d.cols)), objCols(size(d.cols));
  int k = 0;
  if (int rc = _FKXGETNLPDATA(model, nullptr, perCol.data(), nullptr, nullptr, &k,
                              objCols.data(), nullptr, nullptr)) {
    return rc;
  }
  std::vector<char> marks(size(d.cols));
  // A nonzero entry count marks a column used nonlinearly in some row; the objective's columns are
  // added afterwards, since this loop overwrites the marks.
  for (std::size_t j = 0; j < perCol.size(); ++j) marks[j] = perCol[j] != 0;
  markIndexes(marks, objCols, size(k), 0);
  count = countMarks(marks);
  return 0;
}

int nlpConstraintCount(void* model, int& count) {
  Dims d;
  if (int rc = dimensions(model, d)) return rc;
  if (d.nlpnnz == 0 && d.nlpobj == 0) return 0;
  std::vector<char> flags(size(d.rows));
  int k = 0;
  if (int rc = _FKXGETNLPDATA(model, nullptr, nullptr, nullptr, nullptr, &k, nullptr, nullptr,
                              flags.data())) {
    return rc;
  }
  // There is one flag for each row and no place for the objective, unlike in nonlinearUnion, where
  // the objective counts as a row.
  count = countMarks(flags);
  return 0;
}

// The rows (the objective counting as one) and the columns with nonlinear or
// quadratic parts, each counted once when it has both kinds.
int nonlinearUnion(void* model, int& rows, int& vars) {
  Dims d;
  if (int rc = dimensions(model, d)) return rc;
  std::vector<char> rowMarks(size(d.rows) + 1), varMarks(size(d.cols));  // row place 0: objective
  if (d.nlpnnz != 0 || d.nlpobj != 0) {
    std::vector<int> perCol(size(d.cols)), objCols(size(d.cols));
    std::vector<char> flags(size(d.rows));
    int k = 0;
    if (int rc = _FKXGETNLPDATA(model, nullptr, perCol.data(), nullptr, nullptr, &k,
                                objCols.data(), nullptr, flags.data())) {
      return rc;
    }
    for (std::size_t j = 0; j < perCol.size(); ++j) varMarks[j] = perCol[j] != 0;
    markIndexes(varMarks, objCols, size(k), 0);
    // Rows shift up by one because place 0 belongs to the objective. Row 3 sets place 4, the same
    // place that markIndexes reaches below with low = -1.
    for (std::size_t r = 0; r < flags.size(); ++r) rowMarks[r + 1] = flags[r] != 0;
    if (d.nlpobj > 0) rowMarks[0] = 1;
  }
  int q = 0;
  // The quadratic part is asked for separately, so a model without nonlinear entries still gets
  // its quadratic rows and columns counted.
  if (int rc = _FKXGETINFOI(model, QORDA_INFO_QUAD_NONZEROS, q)) return rc;
  if (q > 0) {
    std::vector<int> qRows(size(q)), col1(size(q)), col2(size(q));
    if (int rc = _FKXGETQCDATA(model, qRows.data(), col1.data(), col2.data(), nullptr)) return rc;
    markIndexes(rowMarks, qRows, qRows.size(), -1);
    markIndexes(varMarks, col1, col1.size(), 0);
    markIndexes(varMarks, col2, col2.size(), 0);
  }
  // The results are written only after every query has succeeded, so an error leaves the zeros set
  // by nonlinearcounts_.
  rows = countMarks(rowMarks);
  vars = countMarks(varMarks);
  return 0;
}

// Runs a count with its scratch memory; a failed allocation gives 2001.
template <class F>
int guarded(void* model, int& count, F f) {
  // Cleared before the call, as the counting functions return early on errors and empty data
  // without writing it.
  count = 0;
  try {
    return f(model, count);
  } catch (const std::bad_alloc&) {
    count = 0;
    return kCoverNoMemory;
  }
}

// Packs names[0..n) without terminators from the start of text; ends[i] is the
// running total of the lengths. The names lie inside text, so each is moved
// left with an overlap-safe copy; when the library did not write them in order
// they are gathered in a scratch copy first, as moving one could overwrite
// another not yet moved.
void packNames(char** names, std::size_t n, char* text, int* ends) {
  std::vector<std::size_t> len(n);
  bool inOrder = true;
  for (std::size_t i = 0; i < n; ++i) {
    len[i] = names[i] ? std::strlen(names[i]) : 0;
    // A name must start at or after the end of the one before it: after a name of length 3 at
    // offset 0, offset 3 or later is in order.
    if (i > 0 && names[i] && names[i - 1] && names[i] < names[i - 1] + len[i - 1]) inOrder = false;
  }
  // All allocation happens before the first move, so a bad_alloc thrown here leaves text as the
  // library wrote it.
  std::string scratch;
  if (!inOrder) {
    for (std::size_t i = 0; i < n; ++i) scratch.append(names[i] ? names[i] : "", len[i]);
  }
  std::size_t total = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The scratch copy holds the names back to back, so the running total is also the offset of
    // name i in it.
    const char* from = inOrder ? names[i] : scratch.data() + total;
    if (len[i] > 0) std::memmove(text + total, from, len[i]);
    total += len[i];
    // Name i occupies the places from ends[i-1] up to ends[i]. The names "ab" and "cde" become
    // "abcde" with ends {2, 5}.
    ends[i] = static_cast<int>(total);
  }
}

}  // namespace

int _FKXGETOBJECTIVENZCOUNT(void* const& model, int& count) {
  return guarded(model, count, objectiveNzCount);
}

int _FKXGETQCEXPRESSIONCOUNT(void* const& model, int& count) {
  return guarded(model, count, qcExpressionCount);
}

int _FKXGETQCVARCOUNT(void* const& model, int& count) { return guarded(model, count, qcVarCount); }

int _FKXGETNLPVARCOUNT(void* const& model, int& count) {
  return guarded(model, count, nlpVarCount);
}

int _FKXGETNLPCONSTRAINTCOUNT(void* const& model, int& count) {
  return guarded(model, count, nlpConstraintCount);
}

// Has its own try block because guarded carries a single count, while this one must reset two.
int nonlinearcounts_(void* const& model, int& rows, int& vars) {
  rows = vars = 0;
  try {
    return nonlinearUnion(model, rows, vars);
  } catch (const std::bad_alloc&) {
    rows = vars = 0;
    return kCoverNoMemory;
  }
}

int _FKXGETCCCOUNT(void* const& model, int& count) {
  count = 0;
  int sets = 0;
  if (int rc = _FKXGETINFOI(model, 13299, sets)) return rc;
  for (int s = 0; s < sets; ++s) {
    int rows = 0;
    if (int rc = _FKXGETCHANCECONSTRAINT(model, s, nullptr, &rows, nullptr, nullptr, nullptr)) return rc;
    // Adds up set sizes without looking for shared rows: sets of 2 and 3 rows give 5 even if a row
    // is in both.
    count += rows;
  }
  return 0;
}

int _FKXGETNAMEDATA(void* const& model, char* title, char* objName, char* rhsName,
                    char* rngName, char* bndName, int* rowEnds, char* rowText, int* colEnds,
                    char* colText) {
  Dims d;
  // Any failure here becomes kNamesNoDimensions, whereas a failure of the name query below returns
  // the library's own code.
  if (dimensions(model, d) != 0) return kNamesNoDimensions;
  std::vector<char*> rowPtrs, colPtrs;
  try {
    rowPtrs.resize(size(d.rows));
    colPtrs.resize(size(d.cols));
  } catch (const std::bad_alloc&) {
    return kNamesNoMemory;
  }
  // An empty side passes null for both its pointer list and its text, and is not packed, so its
  // end positions are left untouched.
  const bool rows = !rowPtrs.empty(), cols = !colPtrs.empty();
  if (int rc = KXgetNameData(asModel(model), title, objName, rhsName, rngName, bndName,
                             rows ? rowPtrs.data() : nullptr, rows ? rowText : nullptr,
                             cols ? colPtrs.data() : nullptr, cols ? colText : nullptr)) {
    return rc;
  }
  try {
    if (cols) packNames(colPtrs.data(), colPtrs.size(), colText, colEnds);
    if (rows) packNames(rowPtrs.data(), rowPtrs.size(), rowText, rowEnds);
  } catch (const std::bad_alloc&) {
    return kNamesNoMemory;
  }
  return 0;
}

}  // namespace zolma
