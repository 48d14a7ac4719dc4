// The loaded solver model read back column by column into the MatrixBlocks:
// objective and row coefficients with nonlinear and quadratic occurrences
// marked, right-hand sides, row senses and bounds.
#include "solverapi/matrix_blocks.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/hooks.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

namespace {

struct Dimensions {
  int n = 0, m = 0, linear = 0, quadratic = 0, cones = 0, nlRows = 0, nlObjective = 0;
};

// What the library gives back, in plain vectors.
struct LpData {
  int sense = 1;
  double constant = 0.0;
  std::vector<double> c, rhs, values, lower, upper;
  std::vector<char> types;
  std::vector<int> begin, length, rows;
};

// Per column a list of row numbers, held flat: the rows of column j are
// rows[start[j] .. start[j + 1]). Empty (no starts) when no column has any.
struct ColumnRows {
  std::vector<std::int64_t> start;
  std::vector<std::int32_t> rows;
  std::int64_t count(std::size_t j) const { return start.empty() ? 0 : start[j + 1] - start[j]; }
  const std::int32_t* begin(std::size_t j) const { return rows.data() + start[j]; }
  bool contains(std::size_t j, std::int32_t r) const {
    return count(j) > 0 && std::binary_search(begin(j), begin(j) + count(j), r);
  }
};

// What the column pass marks per column and row besides the entries.
struct Columns {
  std::vector<std::int32_t> nonlinearColumn;
  std::vector<std::int32_t> nonlinearRow;  // element 0 the objective, r + 1 row r
  std::vector<double> objective;
  std::vector<char> objectiveFlag;         // column of a nonlinear or quadratic objective
};

int fail(EnvState& st, int rc, const char* name) {
  st.err.i[0] = rc;
  setCallName(st, name);
  return 2;
}

int readLp(EnvState& st, const Dimensions& d, LpData& lp) {
  const auto n = static_cast<std::size_t>(d.n), m = static_cast<std::size_t>(d.m);
  const auto nz = static_cast<std::size_t>(std::max(d.linear, 0));
  lp.c.assign(n + 1, 0.0);
  lp.rhs.assign(m + 1, 0.0);
  lp.types.assign(m + 1, 'E');
  lp.begin.assign(n + 1, 0);
  lp.length.assign(n + 1, 0);
  lp.values.assign(nz + 1, 0.0);
  lp.rows.assign(nz + 1, 0);
  lp.lower.assign(n + 1, 0.0);
  lp.upper.assign(n + 1, 0.0);
  const int rc = _FKXGETLPDATA(st.solver.handles.model, &lp.sense, &lp.constant, lp.c.data(),
                               lp.rhs.data(), lp.types.data(), lp.begin.data(), lp.length.data(),
                               lp.values.data(), lp.rows.data(), lp.lower.data(), lp.upper.data());
  return rc == 0 ? 0 : fail(st, rc, "KXgetLPData");
}

// Nonlinear occurrences: per column the rows it is nonlinear in, in the
// library's order.
int readNonlinear(EnvState& st, const Dimensions& d, Columns& cols, ColumnRows& markers) {
  const auto n = static_cast<std::size_t>(d.n);
  const auto nz = static_cast<std::size_t>(std::max(d.nlRows, 0)) + 1;
  std::vector<int> begin(n + 1, 0), length(n + 1, 0), rows(nz, 0);
  std::vector<double> values(nz, 0.0);
  std::vector<int> objCols(static_cast<std::size_t>(std::max(d.nlObjective, 0)) + n + 1, 0);
  std::vector<double> objValues(objCols.size(), 0.0);
  std::vector<char> flags(static_cast<std::size_t>(d.m) + 1, 0);
  int nObj = 0;
  const int rc = _FKXGETNLPDATA(st.solver.handles.model, begin.data(), length.data(), values.data(),
                                rows.data(), &nObj, objCols.data(), objValues.data(), flags.data());
  if (rc != 0) return fail(st, rc, "KXgetNLPData");
  for (int k = 0; k < nObj; ++k) {
    const int j = objCols[static_cast<std::size_t>(k)];
    if (j < 0 || j >= d.n) continue;
    cols.objectiveFlag[static_cast<std::size_t>(j)] = 1;
    cols.nonlinearColumn[static_cast<std::size_t>(j)] = 1;
  }
  if (objectiveRow(st) > 0 && d.nlObjective > 0) cols.nonlinearRow[0] = 1;
  for (int r = 0; r < d.m && d.nlRows > 0; ++r) {
    if (flags[static_cast<std::size_t>(r)]) cols.nonlinearRow[static_cast<std::size_t>(r) + 1] = 1;
  }
  markers.start.assign(n + 1, 0);
  for (std::size_t j = 0; j < n; ++j) {
    for (int k = begin[j]; k < begin[j] + length[j]; ++k) markers.rows.push_back(rows[static_cast<std::size_t>(k)]);
    markers.start[j + 1] = static_cast<std::int64_t>(markers.rows.size());
  }
  return 0;
}

// Quadratic occurrences: per column the distinct rows (-1 the objective) it is
// quadratic in, in increasing order.
int readQuadratic(EnvState& st, const Dimensions& d, Columns& cols, ColumnRows& quadRows) {
  const auto q = static_cast<std::size_t>(d.quadratic);
  std::vector<int> row(q), c1(q), c2(q);
  std::vector<double> coef(q);
  const int rc = _FKXGETQCDATA(st.solver.handles.model, row.data(), c1.data(), c2.data(), coef.data());
  if (rc != 0) return fail(st, rc, "KXgetQCData");
  // (column, row): two a term at most, room made once (grown by doubling, the pairs
  // of a 160,000-term objective held 3.2 MB at once beside the generated lists).
  std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
  pairs.reserve(2 * q);
  for (std::size_t k = 0; k < q; ++k) {
    const int r = row[k];
    cols.nonlinearRow[static_cast<std::size_t>(r + 1)] = 1;
    for (int j : {c1[k], c2[k]}) {
      if (j < 0 || j >= d.n) continue;
      pairs.emplace_back(j, r);
      if (r == -1) cols.objectiveFlag[static_cast<std::size_t>(j)] = 1;
    }
  }
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  quadRows.start.assign(static_cast<std::size_t>(d.n) + 1, 0);
  for (const auto& [j, r] : pairs) {
    quadRows.rows.push_back(r);
    ++quadRows.start[static_cast<std::size_t>(j) + 1];
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(d.n); ++j) quadRows.start[j + 1] += quadRows.start[j];
  return 0;
}

// Where the column pass puts each entry: counted only (no bases), or also
// written to the entry blocks (1-based, at the running count).
struct EntrySink {
  std::int32_t* values = nullptr;
  std::int32_t* codes = nullptr;
  std::int64_t count = 0;
  void push(double value, std::int32_t code) {
    ++count;
    if (values == nullptr) return;
    _DPUT(values, count, value);
    _IPUT(codes, count, code);
  }
};

void objectiveEntry(const EnvState& st, const LpData& lp, bool maximise, std::size_t j,
                    Columns& cols, EntrySink& sink) {
  if (objectiveRow(st) < 1) return;
  if (cols.objectiveFlag[j]) {
    sink.push(maximise ? -1.0 : 1.0, -1);
    cols.objective[j] = 1.0;
    cols.nonlinearColumn[j] = 1;
  } else if (lp.c[j] != 0.0) {
    sink.push(maximise ? -lp.c[j] : lp.c[j], 1);
    cols.objective[j] = lp.c[j];
  }
}

// Each column's entries in order: objective, quadratic rows, linear
// coefficients (rows where the column is quadratic left out), nonlinear rows.
// With starts, column j's first entry goes to starts element j + 1 (1-based
// entry numbers), and one past the last entry to element n + 1.
void columnPass(const EnvState& st, const Dimensions& d, const LpData& lp, bool maximise,
                const ColumnRows& markers, const ColumnRows& quadRows, Columns& cols,
                EntrySink& sink, std::int32_t* starts) {
  const auto n = static_cast<std::size_t>(d.n);
  const auto start = [&](std::size_t j) {
    if (starts) _IPUT(starts, static_cast<std::int64_t>(j) + 1, static_cast<std::int32_t>(sink.count) + 1);
  };
  for (std::size_t j = 0; j < n; ++j) {
    start(j);
    objectiveEntry(st, lp, maximise, j, cols, sink);
    for (std::int64_t k = 0; k < quadRows.count(j); ++k) {
      const std::int32_t r = quadRows.begin(j)[k];
      if (r < 0) continue;
      sink.push(1.0, -(r + 2));
      cols.nonlinearColumn[j] = 1;
    }
    for (int k = lp.begin[j]; k < lp.begin[j] + lp.length[j]; ++k) {
      const double v = lp.values[static_cast<std::size_t>(k)];
      const int r = lp.rows[static_cast<std::size_t>(k)];
      if (v != 0.0 && !quadRows.contains(j, r)) sink.push(v, r + 2);
    }
    for (std::int64_t k = 0; k < markers.count(j); ++k) {
      sink.push(1.0, -(markers.begin(j)[k] + 2));
      cols.nonlinearColumn[j] = 1;
    }
  }
  start(n);
}

// A block of at least size elements (at least one) holding data, zero after it.
template <typename T>
bool makeBlock(Workspace& ws, EnvState& st, BlockHandle& h, const std::vector<T>& data,
               std::int64_t size = 0) {
  const int type = sizeof(T) == 8 ? 6 : 2;
  std::int64_t n = std::max<std::int64_t>({static_cast<std::int64_t>(data.size()), size, 1});
  int status = 0;
  setblk_(ws, st, type, n, h, status);
  if (status != 0) return false;
  std::int32_t* base = blockBase(ws, st, h);
  for (std::size_t k = 0; k < data.size(); ++k) {
    if constexpr (sizeof(T) == 8) {
      _DPUT(base, static_cast<std::int64_t>(k) + 1, static_cast<double>(data[k]));
    } else {
      _IPUT(base, static_cast<std::int64_t>(k) + 1, static_cast<std::int32_t>(data[k]));
    }
  }
  for (std::int64_t k = static_cast<std::int64_t>(data.size()); k < size; ++k) {
    if constexpr (sizeof(T) == 8) {
      _DPUT(base, k + 1, 0.0);
    } else {
      _IPUT(base, k + 1, 0);
    }
  }
  return true;
}

// A fresh block of n elements of the type; its base, or null when it failed.
std::int32_t* sizedBlock(Workspace& ws, EnvState& st, int type, std::int64_t n, BlockHandle& h) {
  int status = 0;
  setblk_(ws, st, type, n, h, status);
  return status == 0 ? blockBase(ws, st, h) : nullptr;
}

// The entry and column-start blocks, filled by the column pass in place: the
// entries are counted first, so that the blocks are made once at their size and
// the entries are not gathered anywhere else on the way.
bool storeEntries(Workspace& ws, EnvState& st, const Dimensions& d, const LpData& lp,
                  bool maximise, const ColumnRows& markers, const ColumnRows& quadRows,
                  Columns& cols) {
  MatrixBlocks& mb = st.solver.matrix;
  EntrySink counter;
  columnPass(st, d, lp, maximise, markers, quadRows, cols, counter, nullptr);
  mb.entryCount = counter.count;
  mb.capacity = std::max<std::int64_t>(mb.entryCount + 1, 1024);
  // Made in this order before any base is taken: a later block may move the earlier.
  if (!sizedBlock(ws, st, 6, mb.capacity, mb.entryValues) ||
      !sizedBlock(ws, st, 2, mb.capacity, mb.entryRows) ||
      !sizedBlock(ws, st, 2, std::int64_t{d.n} + 1, mb.columnStarts)) {
    return false;
  }
  EntrySink writer{blockBase(ws, st, mb.entryValues), blockBase(ws, st, mb.entryRows)};
  columnPass(st, d, lp, maximise, markers, quadRows, cols, writer,
             blockBase(ws, st, mb.columnStarts));
  for (std::int64_t k = mb.entryCount + 1; k <= mb.capacity; ++k) {
    _DPUT(writer.values, k, 0.0);
    _IPUT(writer.codes, k, 0);
  }
  return true;
}

bool storeBlocks(Workspace& ws, EnvState& st, const Dimensions& d, const LpData& lp, bool maximise,
                 const Columns& cols) {
  MatrixBlocks& mb = st.solver.matrix;
  const auto m = static_cast<std::size_t>(d.m);
  std::vector<double> rhs(m + 2, 0.0), lower(lp.lower.begin(), lp.lower.begin() + d.n);
  std::vector<double> ranges(static_cast<std::size_t>(d.n));
  std::vector<std::int32_t> senses(m + 2, 0);
  rhs[0] = lp.constant;
  senses[0] = maximise ? -1 : 1;
  for (std::size_t r = 0; r < m; ++r) {
    rhs[r + 1] = lp.rhs[r];
    senses[r + 1] = lp.types[r] == 'L' ? 1 : lp.types[r] == 'G' ? -1 : 0;
  }
  for (std::size_t j = 0; j < static_cast<std::size_t>(d.n); ++j) {
    const double up = lp.upper[j];
    ranges[j] = std::fabs(up) >= 1e30 ? up : up - lp.lower[j];
  }
  return makeBlock(ws, st, mb.rightHandSides, rhs) &&
         makeBlock(ws, st, mb.rowSenses, senses) && makeBlock(ws, st, mb.lowerBounds, lower) &&
         makeBlock(ws, st, mb.boundRanges, ranges) &&
         makeBlock(ws, st, mb.nonlinearRows, cols.nonlinearRow) &&
         makeBlock(ws, st, mb.nonlinearColumns, cols.nonlinearColumn) &&
         makeBlock(ws, st, mb.objectiveCoefs, cols.objective);
}

int build(Workspace& ws, EnvState& st) {
  Dimensions d;
  int vl = 0, cl = 0, ni = 0;
  int rc = _FKXGETDIMENSIONS(st.solver.handles.model, d.n, d.m, d.linear, d.quadratic, d.cones,
                             d.nlRows, d.nlObjective, vl, cl, ni);
  if (rc != 0) return fail(st, rc, "KXgetDimensions");
  st.gen.scalar.figures.quadraticCount = d.quadratic;
  LpData lp;
  rc = readLp(st, d, lp);
  if (rc != 0) return rc;
  windoz_(st);
  const std::int32_t obj = objectiveRow(st);
  const bool maximise = obj > 0 && rowKind(ws, st, obj) == 2;
  const auto n = static_cast<std::size_t>(d.n);
  Columns cols;
  cols.nonlinearColumn.assign(n, 0);
  cols.nonlinearRow.assign(static_cast<std::size_t>(d.m) + 1, 0);
  cols.objective.assign(n, 0.0);
  cols.objectiveFlag.assign(n, 0);
  ColumnRows markers, quadRows;
  if (d.quadratic < 1 && d.nlRows + d.nlObjective > 0) rc = readNonlinear(st, d, cols, markers);
  if (d.quadratic >= 1) rc = readQuadratic(st, d, cols, quadRows);
  if (rc != 0) return rc;
  windoz_(st);
  const bool stored = storeEntries(ws, st, d, lp, maximise, markers, quadRows, cols) &&
                      storeBlocks(ws, st, d, lp, maximise, cols);
  return stored ? 0 : 1;
}

}  // namespace

void freematrix_(EnvState& st) {
  MatrixBlocks& mb = st.solver.matrix;
  for (BlockHandle* h : {&mb.entryValues, &mb.entryRows, &mb.columnStarts, &mb.rightHandSides,
                         &mb.rowSenses, &mb.lowerBounds, &mb.boundRanges, &mb.nonlinearRows,
                         &mb.nonlinearColumns, &mb.objectiveCoefs}) {
    rlsblk_(st, *h);
  }
  mb.capacity = 0;
}

void buildmatrix_(Workspace& ws, EnvState& st, int& status) {
  freematrix_(st);
  windoz_(st);
  status = build(ws, st);
  windoz_(st);
}

void setblda_(Workspace& ws, EnvState& st, std::int64_t& capacity, BlockHandle& values2,
              BlockHandle& rows2, int& status) {
  MatrixBlocks& mb = st.solver.matrix;
  capacity = std::max<std::int64_t>(capacity, 1024);
  status = 0;
  for (auto [h, type] : {std::pair<BlockHandle*, int>{&mb.entryValues, 6}, {&values2, 6},
                         {&mb.entryRows, 2}, {&rows2, 2}}) {
    std::int64_t n = capacity;
    setblk_(ws, st, type, n, *h, status);
    if (status != 0) {
      status = 1;
      return;
    }
  }
  mb.capacity = capacity;
}

}  // namespace zolma
