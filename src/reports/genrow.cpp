// The generated model's rows as model text. Linear rows come from the library's
// matrix, nonlinear ones from the instruction lists the library holds. Every
// name is the display name made legal, and names that the legal rule would
// merge (X.1 and X_1, or a member name equal to another variable's name) are
// told apart, so that the listing read back is the same model.
#include "reports/genrow.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>

#include "core/dispnames.h"
#include "base/envstate.h"
#include "services/console.h"
#include "reports/infix.h"
#include "reports/modeltext_names.h"
#include "reports/textstack.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// The same limit is used for fetching display names and for making them distinct, so both steps
// work to one width.
constexpr std::size_t kDisplayWidth = 800;

void* model(const EnvState& st) { return st.solver.handles.model; }

// displayname_ takes its flag in the opposite sense, true for a row, hence the negation.
std::string displayName(const Workspace& ws, const EnvState& st, bool variable, std::int32_t k) {
  return displayname_(ws, st, !variable, k, static_cast<std::int32_t>(kDisplayWidth));
}

std::string legal(const std::string& display) {
  std::string out;
  legalname_(display, out);
  return out;
}

// Legal names of display names, made distinct; names from rowsFrom on are rows.
std::vector<std::string> distinctLegal(const std::vector<std::string>& display, std::size_t rowsFrom) {
  std::vector<std::string> names(display.size());
  // Records which names the legal rule altered, for uniqueNames. X.1 becomes X_1 and is marked,
  // while a variable already called X_1 is not.
  std::vector<char> changed(display.size(), 0);
  for (std::size_t k = 0; k < display.size(); ++k) {
    names[k] = legal(display[k]);
    changed[k] = names[k] != display[k];
  }
  uniqueNames(names, changed, kDisplayWidth, rowsFrom);
  return names;
}

// The model row of every library row, in one pass over the row order (the dummy
// row of a model without constraints has none).
std::vector<std::int32_t> libraryRows(const Workspace& ws, const EnvState& st, std::int32_t m) {
  std::vector<std::int32_t> rows(static_cast<std::size_t>(std::max(m, 0)), 0);
  const std::int32_t obj = solveview::objectiveRow(st);
  // Filling starts behind the dummy row, so the first model row found goes to index 1 when there
  // is one.
  std::int32_t k = solveview::dummyRowFlag(st);
  for (std::int32_t p = solveview::solvedOut(st) + 1; p <= solveview::rowCount(st) && k < m; ++p) {
    const std::int32_t r = solveview::rowOrder(ws, st, p);
    // The objective has a place in the row order but is no constraint of the library, so it takes
    // no index.
    if (obj > 0 && r == obj) continue;
    rows[static_cast<std::size_t>(k++)] = r;
  }
  // Library rows left over after the model's own get numbers that follow rowCount. With rowCount
  // 4, m 5 and 3 rows found, the last two become 5 and 6, which callers can recognize as being
  // above rowCount.
  for (std::int32_t extra = solveview::rowCount(st) + 1; k < m; ++k, ++extra) rows[static_cast<std::size_t>(k)] = extra;
  if (solveview::dummyRowFlag(st) > 0 && m > 0) rows[0] = 0;
  return rows;
}

}  // namespace

// Turns a 0-based column into a 1-based position behind the solved-out variables. With 2 solved
// out and 5 columns, column 0 is read at position 3. Columns past the count are numbered on from
// variableCount: with 7 variables, column 5 gives 8.
std::int32_t apicolx2zlmvarx_(const Workspace& ws, const EnvState& st, std::int32_t column) {
  const std::int32_t columns = solveview::columnCount(st);
  if (column + 1 <= columns) return solveview::variableOrder(ws, st, solveview::solvedOut(st) + column + 1);
  return st.model.variableCount + (column + 1 - columns);
}

// Gives the same answer as libraryRows for a single row, but scans the row order on each call. A
// loop over many rows should use the table that load builds; the two must be changed together.
std::int32_t apirowx2zlmrowx_(const Workspace& ws, const EnvState& st, std::int32_t row) {
  const std::int32_t obj = solveview::objectiveRow(st);
  const std::int32_t wanted = row - solveview::dummyRowFlag(st);
  if (wanted < 0) return 0;
  std::int32_t seen = 0;
  for (std::int32_t p = solveview::solvedOut(st) + 1; p <= solveview::rowCount(st); ++p) {
    const std::int32_t r = solveview::rowOrder(ws, st, p);
    if (obj > 0 && r == obj) continue;
    // The comparison uses the count before this row is added, so wanted 0 matches the first row
    // that is not the objective.
    if (seen++ == wanted) return r;
  }
  // After the scan, seen is the number of constraints found. With rowCount 4, 3 found and wanted
  // 3, the result is 5, as in libraryRows.
  return solveview::rowCount(st) + (wanted - seen) + 1;
}

// Has to succeed before a row or name is asked for. It works in a fixed order: dimensions, names,
// nonlinear flags, then the instruction lists if they are needed. On failure the error code and
// call name are stored and the caller issues the message.
int GeneratedModelText::load(Workspace& ws, EnvState& st) {
  int nz = 0, qc = 0, conic = 0, nlp = 0, nlpObj = 0, vl = 0, rl = 0, ints = 0;
  int rc = _FKXGETDIMENSIONS(model(st), n_, m_, nz, qc, conic, nlp, nlpObj, vl, rl, ints);
  if (rc != 0) {
    st.err.i[0] = rc;
    solveview::setCallName(st, "KXgetDimensions");
    return 2;
  }
  // Columns, then the objective, then the constraints in the library's order.
  std::vector<std::string> display(static_cast<std::size_t>(n_) + 1 + static_cast<std::size_t>(m_));
  for (std::int32_t c = 0; c < n_; ++c) display[static_cast<std::size_t>(c)] = displayName(ws, st, true, apicolx2zlmvarx_(ws, st, c));
  modelRows_ = libraryRows(ws, st, m_);
  const std::int32_t obj = solveview::objectiveRow(st);
  const auto rowsFrom = static_cast<std::size_t>(n_);
  // The objective's slot exists even when the model has none and is then left blank, so that the
  // row names keep their offset of n_ + 1.
  if (obj > 0) display[rowsFrom] = displayName(ws, st, false, obj);
  for (std::int32_t k = 0; k < m_; ++k) {
    const std::int32_t r = modelRows_[static_cast<std::size_t>(k)];
    if (r > 0) display[rowsFrom + 1 + static_cast<std::size_t>(k)] = displayName(ws, st, false, r);
  }
  // Columns, objective and rows go through in one call because a row can clash with a column as
  // well as with another row. Separate calls would not see such clashes.
  std::vector<std::string> names = distinctLegal(display, rowsFrom);
  columnNames_.assign(names.begin(), names.begin() + n_);
  objectiveName_ = names[rowsFrom];
  rowNames_.assign(names.begin() + n_ + 1, names.end());
  nonlinear_.assign(static_cast<std::size_t>(m_), 0);
  bool any = false;
  for (std::int32_t k = 0; k < m_; ++k) {
    char type = ' ', nl = 0;
    double rhs = 0.0;
    if (_FKXGETCONSTRAINTDATAI(model(st), k, &type, &nl, &rhs) == 0 && nl != 0) {
      nonlinear_[static_cast<std::size_t>(k)] = 1;
      any = true;
    }
  }
  int quadratic = 0;
  // Row -1 stands for the objective. Just the count of quadratic terms is wanted, so the data
  // pointers are null.
  if (qc > 0) _FKXGETQCDATAI(model(st), -1, &quadratic, nullptr, nullptr, nullptr);
  objectiveNonlinear_ = nlpObj > 0 || quadratic > 0;
  // A linear model without stages needs no instruction lists. They are not fetched, and
  // displaygeneratedrow_ then finds code empty and prints from the matrix.
  if (!any && !objectiveNonlinear_ && st.solver.highestStage < 0) return 0;
  int length = 0, numbers = 0;
  rc = _FKXGETINFOI(model(st), QORDA_INFO_INSTRUCT_LENGTH, length);
  if (rc == 0) rc = _FKXGETINFOI(model(st), QORDA_INFO_NUMBERS, numbers);
  if (rc == 0) {
    // At least one element is allocated so that data() points at real storage even for a length of
    // 0. The vectors are cut back to the reported lengths after the fetch.
    code.assign(static_cast<std::size_t>(std::max(length, 1)), 0);
    constants.assign(static_cast<std::size_t>(std::max(numbers, 1)), 0.0);
    rowBegin.assign(static_cast<std::size_t>(m_) + 1, 0);
    rowLength.assign(static_cast<std::size_t>(m_) + 1, 0);
    void* c = code.data();
    void* k = constants.data();
    rc = _FKXGETINSTRUCT(model(st), c, k, &objectiveBegin, &objectiveLength, rowBegin.data(), rowLength.data());
    code.resize(static_cast<std::size_t>(length));
    constants.resize(static_cast<std::size_t>(numbers));
  }
  if (rc != 0) {
    st.err.i[0] = rc;
    solveview::setCallName(st, "KXgetInstruct");
    return 2;
  }
  return 0;
}

// An index outside the model yields a static empty string, so the returned reference is valid in
// that case too. References to real names last until load runs again or the object goes away.
const std::string& GeneratedModelText::columnName(std::int32_t c) const {
  static const std::string none;
  return c >= 0 && c < n_ ? columnNames_[static_cast<std::size_t>(c)] : none;
}

const std::string& GeneratedModelText::rowName(std::int32_t k) const {
  static const std::string none;
  if (k == -1) return objectiveName_;
  return k >= 0 && k < m_ ? rowNames_[static_cast<std::size_t>(k)] : none;
}

// A variable that is a column gets the distinct name used in the rows: with 2 solved out, position
// 3 is column 0. For other variables the name is built on each call by the legal rule alone,
// without the step that makes names distinct.
std::string GeneratedModelText::variableName(const Workspace& ws, const EnvState& st, std::int32_t variable) {
  const std::int32_t p = solveview::variablePosition(ws, st, variable) - solveview::solvedOut(st);
  if (p >= 1 && p <= n_) return columnNames_[static_cast<std::size_t>(p - 1)];
  return legal(displayName(ws, st, true, variable));
}

// Returns 0 both for the dummy row and for an index outside the model, so callers test for a value
// below 1.
std::int32_t GeneratedModelText::modelRow(std::int32_t k) const {
  return k >= 0 && k < m_ ? modelRows_[static_cast<std::size_t>(k)] : 0;
}

bool GeneratedModelText::rowNonlinear(std::int32_t k) const {
  return k >= 0 && k < m_ && nonlinear_[static_cast<std::size_t>(k)] != 0;
}

void displaygeneratedrow_(Workspace& ws, EnvState& st, GeneratedModelText& m, std::int32_t r, int& status) {
  const bool nonlinear = r == 1 ? m.objectiveNonlinear() : m.rowNonlinear(r - 2);
  // Only rows that have lists are printed from them (a model with stages has
  // lists for every row when it has any).
  if ((nonlinear || st.solver.highestStage >= 0) && !m.code.empty()) {
    inslistitotext_(ws, st, m, r, status);
  } else {
    displaylinearrow_(ws, st, m, r, status);
  }
}

void inslistitotext_(Workspace& ws, EnvState& st, GeneratedModelText& m, std::int32_t r, int& status) {
  status = 0;
  const bool objective = r == 1;
  const std::int32_t k = r - 2;
  // A row outside the model prints nothing and leaves status 0, so it does not count as a failure.
  if (!objective && (k < 0 || k >= m.constraints())) return;
  const std::int32_t begin = objective ? m.objectiveBegin : m.rowBegin[static_cast<std::size_t>(k)];
  const std::int32_t length = objective ? m.objectiveLength : m.rowLength[static_cast<std::size_t>(k)];
  char type = 'E';
  if (!objective) {
    double rhs = 0.0;
    char nl = 0;
    _FKXGETCONSTRAINTDATAI(model(st), k, &type, &nl, &rhs);
  }
  int sense = 1;
  double constant = 0.0;
  if (objective) _FKXGETOBJECTIVEDATA(model(st), &sense, &constant, nullptr);
  // The objective has no relation of its own, so its sense selects the code, 5 for maximize and 4
  // for minimize; a constraint takes the code of its type.
  const int relation = objective ? (sense == -1 ? 5 : 4) : relationCode(type);
  // Random variable k (from 0) is not a library column: it is the model variable
  // that follows the library's columns in the variable order.
  const ColumnNamer names = [&m, &ws, &st](std::int32_t column, bool random, std::string& name) {
    if (random) {
      if (column < 0 || column >= st.gen.randomVariableCount) return false;
      // Positions count from 1 behind the solved-out variables and the library's columns. With 2
      // solved out and 10 columns, random variable 0 is at position 13.
      const std::int32_t v = solveview::variableOrder(ws, st, solveview::solvedOut(st) + m.columns() + column + 1);
      if (v < 1) return false;
      name = m.variableName(ws, st, v);
      return true;
    }
    if (column < 0 || column >= m.columns()) return false;
    name = m.columnName(column);
    return true;
  };
  std::string text;
  // The library's start is shifted by one for this call, and -1 in place of a row index marks the
  // objective, as in rowName.
  const int rc = inslisttotextnl3_(st, objective ? -1 : k, m.code.data(), static_cast<std::int64_t>(m.code.size()),
                                   m.constants.data(), static_cast<std::int64_t>(m.constants.size()),
                                   begin + 1, length, relation, names, text);
  if (rc != 0) {
    // Translates the converter's codes into the row status described in the header. A converter
    // code of 4 becomes status 2, for which rowFailure issues message 191; codes other than 2, 3
    // and 4 become 5.
    status = rc == 2 ? 3 : rc == 3 ? 4 : rc == 4 ? 2 : 5;
    return;
  }
  text += ";";
  // A row that starts with a name such as MAX would read back as another statement.
  if (!objective && startsWithStatementWord(text)) text.insert(0, " +");
  if (objective) text.insert(0, sense == -1 ? " MAX=" : " MIN=");
  displayrow_(st, m.rowName(objective ? -1 : k), text);
}

// Splits the text by tokens, so a name or number is not broken at a line's end while it fits on a
// line. The last line is printed even when the text is empty.
void displayrow_(EnvState& st, std::string_view name, std::string_view text) {
  const int linlen = st.params.linlen;
  const StreamUnit out = st.con.currentOutput;
  std::string line = " ";
  // The cut leaves room for the leading blank and both brackets. With LINLEN 80 a name keeps at
  // most 76 characters and the line is then 79 long.
  if (!name.empty()) line += "[" + std::string(name.substr(0, static_cast<std::size_t>(std::max(linlen - 4, 0)))) + "]";
  std::size_t indent = 1;
  std::int64_t position = 0;
  std::string token;
  for (pulltoken_(text, position, token); !token.empty(); pulltoken_(text, position, token)) {
    // indent is the length of a line that holds nothing yet, 1 at first and 2 on continuation
    // lines. Comparing with it prevents blank lines when one token is too long by itself. With
    // LINLEN 80 and 70 characters pending, a token of 8 still fits and one of 9 starts a new line.
    if (static_cast<std::int64_t>(line.size() + token.size()) > linlen - 2 && line.size() > indent) {
      lprint_(st, out, line);
      indent = 2;
      line.assign(indent, ' ');
    }
    for (const char c : token) {
      // Runs of blanks shrink to one here, so the spacing of the incoming text is not kept.
      if (c == ' ' && line.size() > indent && line.back() == ' ') continue;
      // Limits the line to linlen - 1 characters. It is reached when a token at the start of a
      // line is longer than the line; the rest of that token is dropped.
      if (static_cast<std::int64_t>(line.size()) >= linlen - 1) continue;
      line.push_back(c);
    }
  }
  lprint_(st, out, line);
}

// The caller owns the line and has to print what remains after the last piece. A piece that would
// bring the length to LINLEN starts a new line: with LINLEN 80, 74 characters pending and one
// blank, a piece of 5 moves down. Its blank is added there too, so the new line begins with two.
void movetobuffer_(EnvState& st, std::string& line, int leadingBlanks, std::string_view piece) {
  if (piece.empty()) return;
  const int linlen = st.params.linlen;
  if (static_cast<std::int64_t>(line.size() + piece.size()) + leadingBlanks >= linlen) {
    lprint_(st, st.con.currentOutput, line.substr(0, static_cast<std::size_t>(linlen)));
    line = " ";
  }
  line.append(static_cast<std::size_t>(leadingBlanks), ' ');
  line.append(piece);
}

void displaylinearrow_(Workspace&, EnvState& st, GeneratedModelText& m, std::int32_t r, int& status) {
  status = 0;
  // A model without an objective prints nothing for row 1 and reports status 0.
  if (r <= 0 || (r == 1 && solveview::objectiveRow(st) == 0)) return;
  std::vector<int> cols;
  std::vector<double> coefs;
  double rhs = 0.0, constant = 0.0;
  int sense = 1;
  char type = ' ';
  const std::int32_t k = r - 2;
  if (r == 1) {
    // The library returns the objective as a full vector over the columns, unlike a constraint.
    // The zeros are dropped here so that one loop can print both kinds.
    std::vector<double> c(static_cast<std::size_t>(std::max(m.columns(), 1)), 0.0);
    if (const int rc = _FKXGETOBJECTIVEDATA(model(st), &sense, &constant, c.data()); rc != 0) {
      st.err.i[0] = rc;
      solveview::setCallName(st, "KXgetLPData");
      status = 2;
      return;
    }
    for (std::int32_t j = 0; j < m.columns(); ++j) {
      if (c[static_cast<std::size_t>(j)] == 0.0) continue;
      cols.push_back(j);
      coefs.push_back(c[static_cast<std::size_t>(j)]);
    }
  } else {
    int count = 0;
    int rc = _FKXGETLPCONSTRAINTNZCOUNT(model(st), k, count);
    cols.assign(static_cast<std::size_t>(std::max(count, 1)), 0);
    coefs.assign(cols.size(), 0.0);
    if (rc == 0) rc = _FKXGETLPCONSTRAINTDATAI(model(st), k, &type, &rhs, &count, cols.data(), coefs.data());
    if (rc != 0) {
      st.err.i[0] = rc;
      solveview::setCallName(st, "KXgetLPConstraintDataI");
      status = 2;
      return;
    }
    // The second call writes count as well, so the arrays are cut to the number of entries it
    // delivered, which also removes the spare element of an empty row.
    cols.resize(static_cast<std::size_t>(count));
    coefs.resize(static_cast<std::size_t>(count));
  }
  const std::string& name = m.rowName(r == 1 ? -1 : k);
  std::string line = " ";
  if (!name.empty() && !(name[0] >= '0' && name[0] <= '9'))
    line += "[" + name.substr(0, static_cast<std::size_t>(std::max(st.params.linlen - 4, 0))) + "]";
  if (r == 1) movetobuffer_(st, line, 1, sense == -1 ? "MAX=" : "MIN=");
  // Stays true until a term has been written. It suppresses a leading + and, after the loop, tells
  // that the row had no terms.
  bool first = true;
  for (std::size_t t = 0; t < coefs.size(); ++t) {
    const double c = coefs[t];
    if (c == 0.0) continue;
    // Signs are separate pieces, and a coefficient of 1 or -1 is not written. Coefficients 3 and
    // -1 on X and Y give 3 * X - Y. A constraint whose first name opens a statement, such as MAX,
    // gets a leading + so that it reads back as an expression.
    if (c < 0.0) movetobuffer_(st, line, 1, "-");
    else if (!first || (r != 1 && opensStatement(m.columnName(cols[t])))) movetobuffer_(st, line, 1, "+");
    if (std::fabs(c) != 1.0) {
      movetobuffer_(st, line, 1, modelNumber(c));
      movetobuffer_(st, line, 1, "*");
    }
    movetobuffer_(st, line, 1, m.columnName(cols[t]));
    first = false;
  }
  // A row without nonzero coefficients still needs a left side, so it is written as 0 followed by
  // the relation, for example 0 <= 5.
  if (first) movetobuffer_(st, line, 1, "0");
  if (r == 1) {
    if (constant != 0.0) {
      movetobuffer_(st, line, 1, constant < 0.0 ? "-" : "+");
      movetobuffer_(st, line, 1, modelNumber(constant));
    }
  } else {
    // The property decides whether the relation carries the C mark. If the call fails, known is
    // false and the plain relation is written.
    int property = 0;
    const bool known = _FKXGETCONSTRAINTPROPERTY(model(st), k, property) == 0;
    const bool convex = known && (property == 2 || property == 4);
    const bool concave = known && (property == 3 || property == 5);
    std::string_view relation = "=";
    // The mark depends on the direction: L and E take it for properties 2 and 4, G for 3 and 5. A
    // G row with property 5 prints >C=, while an L row with property 5 prints <=.
    if (type == 'L') relation = convex ? "<C=" : "<=";
    if (type == 'G') relation = concave ? ">C=" : ">=";
    if (type == 'E') relation = convex ? "=C=" : "=";
    movetobuffer_(st, line, 1, relation);
    if (rhs < 0.0) movetobuffer_(st, line, 1, "-");
    movetobuffer_(st, line, 1, modelNumber(rhs));
  }
  // No blank comes before the semicolon, but it goes through the same length test and may move to
  // a line of its own.
  movetobuffer_(st, line, 0, ";");
  if (line.size() > 1) lprint_(st, st.con.currentOutput, line.substr(0, static_cast<std::size_t>(st.params.linlen)));
}

}  // namespace zolma
