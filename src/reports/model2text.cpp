// The translation driver: the library model's dimensions, names, linear data and
// instruction lists read into a LibraryModelData, then written statement by
// statement. The objective and the rows are written by writearownl_.
#include "reports/model2text.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "base/envstate.h"
#include "services/console.h"
#include "core/messages.h"
#include "reports/infix.h"
#include "reports/textstack.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

// Turns the model held by the solver library into model text. translate reads sizes, names, matrix
// and instruction lists into a LibraryModelData, has the names patched and hands the data to
// writeText, which sends the statements to a TranslatedText from MODEL: down to END. The order
// matters: the sizes set the length of the name and matrix buffers, and the names must be final
// before a statement uses them. A nonzero status from a step is reported and travels up as the
// driver's status. model2textnl_ puts the finished translation into two blocks for its caller.
constexpr std::size_t kNameText = 257;

// varNames and rowNames are the character totals of the packed name texts, not counts of names;
// they size the buffers in readNames. qc, nlp and nlpObj serve as switches: one of them above 0 is
// enough to fetch the instruction lists.
struct Dimensions {
  int n = 0, m = 0, nz = 0, qc = 0, conic = 0, nlp = 0, nlpObj = 0, varNames = 0, rowNames = 0,
      integers = 0;
};

void* model(const EnvState& st) { return st.solver.handles.model; }

// Stops at limit, so a text that fills its buffer without a closing zero is still read within
// bounds.
std::string cString(const char* text, std::size_t limit) {
  std::size_t n = 0;
  while (n < limit && text[n] != '\0') ++n;
  return std::string(text, n);
}

// Name k runs from the end of name k - 1 up to ends[k]: the text X1ABC with ends 2 and 5 gives X1
// and ABC. The clamp keeps an end between the previous end and the text size, so one that runs
// backwards gives an empty name instead of a negative length.
NameList unpack(const std::vector<char>& text, const std::vector<int>& ends, int count) {
  NameList names(static_cast<std::size_t>(count));
  int from = 0;
  for (int k = 0; k < count; ++k) {
    const int to = std::clamp(ends[static_cast<std::size_t>(k)], from, static_cast<int>(text.size()));
    names[static_cast<std::size_t>(k)].assign(text.data() + from, static_cast<std::size_t>(to - from));
    from = to;
  }
  return names;
}

// Names and title: generated (RCMPSN) or the library's.
int readNames(EnvState& st, const Dimensions& dim, LibraryModelData& d, int scenario) {
  if (st.params.rcmpsn != 0) {
    usendx_(dim.n, d.variables, 'C');
    usendx_(dim.m, d.rows, 'R');
    d.objectiveName = {"ROBJ"};
    return 0;
  }
  std::vector<char> title(kNameText + 1, '\0'), obj(kNameText + 1, '\0'), other(kNameText + 1, '\0');
  // The extra element keeps data() from being null when the model has no rows or no name text.
  std::vector<char> varText(static_cast<std::size_t>(dim.varNames) + 1), rowText(static_cast<std::size_t>(dim.rowNames) + 1);
  std::vector<int> varEnds(static_cast<std::size_t>(dim.n) + 1), rowEnds(static_cast<std::size_t>(dim.m) + 1);
  // Three of the texts the call returns are not wanted here; they share one buffer and overwrite
  // one another.
  const int rc = _FKXGETNAMEDATA(model(st), title.data(), obj.data(), other.data(), other.data(),
                                 other.data(), rowEnds.data(), rowText.data(), varEnds.data(),
                                 varText.data());
  if (rc != 0) return rc;
  d.title = cString(title.data(), 256);
  d.objectiveName = {cString(obj.data(), 256)};
  d.variables = unpack(varText, varEnds, dim.n);
  d.rows = unpack(rowText, rowEnds, dim.m);
  if (st.solver.highestStage >= 0 && scenario >= 1) {
    d.title = scenarioTitle(d.title, scenario);
  }
  if (st.solver.highestStage >= 0 && st.solver.scenarioCount >= 1) {
    // The number of decimal digits in the scenario count: 9 gives 1, 10 gives 2, and 250 gives
    // log10 of about 2.4, plus 1, cut to 3. The test above keeps a count of 0 away from the
    // logarithm.
    const int digits = static_cast<int>(std::log10(st.solver.scenarioCount) + 1);
    spnamecompact_(d.variables, digits);
    spnamecompact_(d.rows, digits);
  }
  return 0;
}

int readLinear(EnvState& st, const Dimensions& dim, LibraryModelData& d) {
  const auto n = static_cast<std::size_t>(dim.n), m = static_cast<std::size_t>(dim.m);
  const auto nz = static_cast<std::size_t>(std::max(dim.nz, 0));
  d.n = dim.n;
  d.m = dim.m;
  d.objective.assign(n + 1, 0.0);
  d.rhs.assign(m + 1, 0.0);
  d.rowTypes.assign(m + 1, 'N');
  d.lower.assign(n + 1, 0.0);
  d.upper.assign(n + 1, 0.0);
  d.varTypes.assign(n + 1, 'C');
  std::vector<int> begin(n + 1, 0), length(n + 1, 0), rowIndex(nz + 1, 0);
  d.coefficients.assign(nz + 1, 0.0);
  int rc = _FKXGETLPDATA(model(st), &d.sense, &d.objectiveConstant, d.objective.data(), d.rhs.data(),
                         d.rowTypes.data(), begin.data(), length.data(), d.coefficients.data(),
                         rowIndex.data(), d.lower.data(), d.upper.data());
  if (rc == 0) rc = _FKXGETVARTYPE(model(st), d.varTypes.data());
  if (rc != 0) return rc;
  d.coefficients.resize(nz);
  // Until stranspose_ has run, rowEnds holds column ends and columns holds 1-based row numbers;
  // that call gives both their row-wise meaning.
  d.rowEnds.assign(n, 0);
  // stranspose_ starts a column where the one before it ended, so the columns must lie one after
  // another without gaps for these ends to be enough.
  for (std::size_t j = 0; j < n; ++j) d.rowEnds[j] = begin[j] + length[j];
  d.columns.assign(nz, 0);
  for (std::size_t k = 0; k < nz; ++k) d.columns[k] = rowIndex[k] + 1;
  stranspose_(d.coefficients, d.rowEnds, d.columns, dim.m, dim.n);
  return 0;
}

int readInstructions(EnvState& st, const Dimensions& dim, LibraryModelData& d) {
  int length = 0, numbers = 0;
  int rc = _FKXGETINFOI(model(st), QORDA_INFO_INSTRUCT_LENGTH, length);
  if (rc == 0) rc = _FKXGETINFOI(model(st), QORDA_INFO_NUMBERS, numbers);
  // A model without instructions is no error: code stays empty, and the writers then build the
  // objective and the rows from linear and quadratic terms.
  if (rc != 0 || length < 1) return rc;
  d.code.assign(static_cast<std::size_t>(length), 0);
  d.constants.assign(static_cast<std::size_t>(std::max(numbers, 1)), 0.0);
  d.rowBegin.assign(static_cast<std::size_t>(dim.m) + 1, 0);
  d.rowLength.assign(static_cast<std::size_t>(dim.m) + 1, 0);
  void* code = d.code.data();
  void* consts = d.constants.data();
  rc = _FKXGETINSTRUCT(model(st), code, consts, &d.objectiveBegin, &d.objectiveLength,
                       d.rowBegin.data(), d.rowLength.data());
  // Drops the spare element that gave the call a buffer when there are no constants.
  d.constants.resize(static_cast<std::size_t>(numbers));
  if (rc != 0) return rc;
  int quadratic = 0;
  if (dim.qc > 0 && _FKXGETQCDATAI(model(st), -1, &quadratic, nullptr, nullptr, nullptr) != 0) quadratic = 0;
  // A quadratic objective is also written from its instruction list. Row -1 stands for the
  // objective in the query above, and a failed query counts as no quadratic terms.
  d.objectiveNonlinear = dim.nlpObj > 0 || quadratic > 0;
  if (st.core.traceLevel >= 3) {
    const StreamUnit out = st.con.currentOutput;
    lprint_(st, out, " CONSTANT LIST: ");
    for (std::size_t k = 0; k < d.constants.size(); ++k)
      lprint_(st, out, "    " + std::to_string(k + 1) + ". " + modelNumber(d.constants[k], true));
    for (int i = 0; i < dim.m; ++i) {
      lprint_(st, out, " BEGIN I-LIST: " + std::to_string(i + 1));
      const auto b = static_cast<std::size_t>(d.rowBegin[static_cast<std::size_t>(i)]);
      for (int k = 0; k < d.rowLength[static_cast<std::size_t>(i)] && b + k < d.code.size(); ++k)
        lprint_(st, out, "    " + std::to_string(k + 1) + ". " + std::to_string(d.code[b + k]));
    }
  }
  return 0;
}

void writeTitle(const std::string& title, TranslatedText& t) {
  if (title.empty()) return;
  std::string text = title;
  // A semicolon inside the title would end the statement early, so it becomes a blank, as do
  // parentheses and commas.
  for (char& c : text)
    if (c == '(' || c == ')' || c == ',' || c == ';') c = ' ';
  t.pending = "TITLE ";
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto cut = static_cast<std::size_t>(getnextbreak_(rest, static_cast<std::int64_t>(rest.size())));
    std::string piece(rest.substr(0, cut));
    rest.remove_prefix(cut);
    // A changed line count after prtbuf_ shows that the pending line was stored. The piece then
    // opens a new line and is held to linlen - 12 characters, 73 for a line length of 85.
    const std::size_t before = t.ends.size();
    prtbuf_(t, static_cast<std::int64_t>(piece.size()) + 1, true);
    if (t.ends.size() != before && t.linlen > 12) piece.resize(std::min<std::size_t>(piece.size(), t.linlen - 12));
    t.pending += piece;
  }
  t.pending += ";";
  t.store(true);
}

// A failed writer's status as the driver's status, reported once.
int reportWriter(Workspace& ws, EnvState& st, int writerStatus) {
  // The two numberings differ, so a writer's status must pass through here before it is returned:
  // a writer's 4 (heap memory) becomes the driver's 1, and a writer's 5 (too many pending texts)
  // becomes 7.
  switch (writerStatus) {
    case 2: errmsh_(&ws, st, 191); return 6;
    case 3: errmsh_(&ws, st, 327); return 3;
    case 4: errmsh_(&ws, st, 175); return 1;
    case 5: errmsh_(&ws, st, 85); return 7;
    default: errmsh_(&ws, st, 0); return 5;
  }
}

// Row i is 1-based here and 0-based in the library. Without instruction lists, or when the query
// fails, the row is taken as not nonlinear and goes the way of linear and quadratic terms.
bool rowIsNonlinear(EnvState& st, const LibraryModelData& d, std::int32_t i) {
  if (d.code.empty()) return false;
  char type = ' ', nonlinear = 0;
  double rhs = 0.0;
  if (_FKXGETCONSTRAINTDATAI(model(st), i - 1, &type, &nonlinear, &rhs) != 0) return false;
  return nonlinear != 0;
}

// Room for the whole text, so that the text of a large model is not copied as it grows:
// a term takes its column's name, a number of at most 24 characters and 6 more; a row its
// name, relation and right-hand side; a column its bounds; a line its leading blank. The
// room is an upper bound: the pages of what stays unused are never touched.
void reserveText(const LibraryModelData& d, TranslatedText& t) {
  const auto average = [](const NameList& names) {
    std::size_t chars = 0;
    for (const std::string& name : names) chars += name.size();
    return names.empty() ? 0 : chars / names.size();
  };
  // The added 1 makes up for the integer division: names of 3 and 4 characters average 3 and are
  // counted as 4.
  const std::size_t column = average(d.variables) + 1, row = average(d.rows) + 1;
  const std::size_t terms = d.coefficients.size() + static_cast<std::size_t>(std::max(d.n, 0));
  std::size_t chars = terms * (column + 30) + static_cast<std::size_t>(std::max(d.n, 0)) * (column + 64) +
                      static_cast<std::size_t>(std::max(d.m, 0)) * (row + 40);
  chars += chars / 16;
  t.chars.reserve(chars);
  t.ends.reserve(chars / 32);
  // Guesses that half of the coefficients are distinct; 1000 of them ask for 500 entries, which
  // the table rounds up to 512.
  t.numbers.size(d.coefficients.size() / 2);
}

int writeText(Workspace& ws, EnvState& st, const Dimensions& dim, LibraryModelData& d,
              TranslatedText& t) {
  reserveText(d, t);
  t.pending = "MODEL:";
  t.store(true);
  writeTitle(d.title, t);
  // An objective statement is written when there is a constant, a nonlinear part, a nonzero
  // coefficient or a quadratic term. The cheap tests run first, and the library is asked last.
  bool anyObjective = d.objectiveConstant != 0.0 || d.objectiveNonlinear;
  for (std::int32_t j = 1; j <= d.n && !anyObjective; ++j) anyObjective = d.objective[static_cast<std::size_t>(j - 1)] != 0.0;
  int quadratic = 0;
  if (!anyObjective && dim.qc > 0 && _FKXGETQCDATAI(model(st), -1, &quadratic, nullptr, nullptr, nullptr) == 0)
    anyObjective = quadratic > 0;
  // The matrices' sets come first, before any statement uses them. A malformed
  // matrix list is an unsupported 1174.
  const std::string prefix = d.code.empty() ? std::string() : matrixprefix_(d);
  int rc = d.code.empty() ? 0 : wrtmatrixsets_(d, prefix, t);
  if (rc == 3) st.err.i[0] = 1174;
  if (rc == 0 && anyObjective) rc = writearownl_(st, d, true, 1, d.objectiveNonlinear, t);
  std::int32_t matrices = 0;
  for (std::int32_t i = 1; i <= d.m && rc == 0; ++i) {
    // This test must come before the one for free rows, and ++matrices must count the same rows in
    // the same order as wrtmatrixsets_. Otherwise the k-th matrix would use the attribute of
    // another matrix's set.
    if (ismatrixrow_(d, i)) {
      rc = writeamatrix_(d, i, ++matrices, prefix, t);
      if (rc == 3) st.err.i[0] = 1174;
      continue;
    }
    // A free row restricts nothing: it has no statement.
    if (d.rowTypes[static_cast<std::size_t>(i - 1)] == 'N') continue;
    rc = writearownl_(st, d, false, i, rowIsNonlinear(st, d, i), t);
  }
  int cones = 0;
  if (rc == 0 && _FKXGETINFOI(model(st), QORDA_INFO_CONES, cones) == 0) {
    for (std::int32_t k = 0; k < cones && rc == 0; ++k) rc = writeacone_(st, d, k, t);
  }
  // The loops above stop at the first nonzero status, so this one return reports whichever
  // statement failed.
  if (rc != 0) return reportWriter(ws, st, rc);
  wrtintr_(d, t);
  wrtbnds_(d, t, st.params.nonneg != 0);
  rc = wrtsemic_(st, d, t);
  if (rc == 0) rc = wrtsos_(st, d, t);
  if (rc != 0) return reportWriter(ws, st, rc);
  t.pending = "END";
  t.store(true);
  return 0;
}

int translate(Workspace& ws, EnvState& st, TranslatedText& t, int reportFlag, int scenario) {
  Dimensions dim;
  int rc = _FKXGETDIMENSIONS(model(st), dim.n, dim.m, dim.nz, dim.qc, dim.conic, dim.nlp,
                             dim.nlpObj, dim.varNames, dim.rowNames, dim.integers);
  LibraryModelData d;
  if (rc == 0) rc = readNames(st, dim, d, scenario);
  // Tested before the matrix is read, because the general branch below would report this shortage
  // as missing library data, with status 2 instead of 5.
  if (rc == kNamesNoMemory) {
    errmsh_(&ws, st, 0);
    return 5;
  }
  if (rc == 0) rc = readLinear(st, dim, d);
  if (rc != 0) {
    errmsh_(&ws, st, 181);
    return 2;
  }
  std::int32_t varPatched = 0, rowPatched = 0, numbered = 0;
  if (st.params.rcmpsn != 1) {
    // The objective is a row among the rows: it may take no other row's name.
    d.rows.push_back(d.objectiveName.front());
    patchmodelnames_(d.variables, d.rows, varPatched, rowPatched, &numbered);
    // Patching may have changed the borrowed last entry, so the objective takes its name back from
    // there, and rows returns to one name per row.
    d.objectiveName = {d.rows.back()};
    d.rows.pop_back();
  } else {
    patchnames_(d.objectiveName, rowPatched);
  }
  // A purely linear model skips this. Its code stays empty, which writeText and rowIsNonlinear
  // take as the sign that there are no instruction lists.
  if (dim.nlp > 0 || dim.nlpObj > 0 || dim.qc > 0) {
    if (int q = readInstructions(st, dim, d); q != 0) {
      st.err.i[0] = q;
      errmsh_(&ws, st, 191);
      return 6;
    }
  }
  if (int s = writeText(ws, st, dim, d, t); s != 0) return s;
  if ((reportFlag & 1) && (varPatched > 0 || rowPatched > 0)) {
    st.err.i[0] = varPatched;
    st.err.i[1] = rowPatched;
    st.err.i[2] = numbered;  // the last line only when names met and were numbered
    errmsh_(&ws, st, 179);
  }
  return 0;
}

}  // namespace

// A counting sort by row. With m = 2, coefficients 5 6 7, column ends 2 3 and row indices 1 2 1,
// the row counts 2 and 1 add up to starts 0 and 2. The entries land as 5 7 6 with columns 1 2 1
// and row ends 2 3. Indices outside 1 to m are neither counted nor placed.
void stranspose_(std::vector<double>& coefficients, std::vector<std::int64_t>& ends,
                 std::vector<std::int32_t>& indices, std::int32_t m, std::int32_t n) {
  const auto rows = static_cast<std::size_t>(std::max(m, 0));
  std::vector<std::int64_t> start(rows + 1, 0);
  for (const std::int32_t r : indices)
    if (r >= 1 && r <= m) ++start[static_cast<std::size_t>(r)];
  for (std::size_t i = 1; i <= rows; ++i) start[i] += start[i - 1];
  std::vector<double> c(coefficients.size(), 0.0);
  std::vector<std::int32_t> cols(indices.size(), 0);
  // next moves on as a row fills up, while start stays as it is because the row ends are taken
  // from it at the end.
  std::vector<std::int64_t> next(start.begin(), start.end() - 1);
  std::int64_t k = 0;
  for (std::int32_t j = 1; j <= n; ++j) {
    const std::int64_t end = ends[static_cast<std::size_t>(j - 1)];
    for (; k < end; ++k) {
      const std::int32_t r = indices[static_cast<std::size_t>(k)];
      if (r < 1 || r > m) continue;
      const auto at = static_cast<std::size_t>(next[static_cast<std::size_t>(r - 1)]++);
      c[at] = coefficients[static_cast<std::size_t>(k)];
      cols[at] = j;
    }
  }
  coefficients.swap(c);
  indices.swap(cols);
  ends.assign(start.begin() + 1, start.end());
}

int translatelibrarymodel_(Workspace& ws, EnvState& st, TranslatedText& text, int reportFlag,
                           int scenario) {
  text.linlen = st.params.linlen;
  kxbpost_(st, 0, " Generating ZOLMA equivalent ...");
  // The vectors and strings of the translation report a lack of memory by exception; catching it
  // here turns it into status 1 for the callers, which work with status numbers.
  try {
    return translate(ws, st, text, reportFlag, scenario);
  } catch (const std::bad_alloc&) {
    errmsh_(&ws, st, 175);
    return 1;
  }
}

void model2textnl_(Workspace& ws, EnvState& st, std::int32_t& lineCount, BlockHandle& lineEnds,
                   BlockHandle& text, int reportFlag, int scenario, int& status) {
  lineCount = 0;
  TranslatedText t;
  status = translatelibrarymodel_(ws, st, t, reportFlag, scenario);
  // On this path the block handles are left as the caller passed them and lineCount is 0; blocks
  // are made from a complete translation only.
  if (status != 0) return;
  if (translatedtoblocks_(ws, st, t, lineCount, lineEnds, text) != 0) {
    errmsh_(&ws, st, 0);
    status = 5;
  }
}

}  // namespace zolma
