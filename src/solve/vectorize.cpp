// The vectorized model listing: the loaded linear model read back from the solver
// library and printed as model text with a set of columns (objective coefficients,
// bounds, types), a set of rows (right-hand sides, senses), a derived set of nonzeros
// and the generic statements that rebuild the model from them.
#include "solve/vectorize.h"

#include <array>
#include <cctype>
#include <new>
#include <string>
#include <vector>

#include "services/cstream.h"
#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/listing.h"
#include "core/messages.h"
#include "solverapi/model_loading.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Reads a loaded linear model into one LinearModel and writes it to the current output as
// set-based model text. listing checks the dimensions, then prints the head, loads the names,
// fetches the data and prints data and statements, in that order, because printHead leaves the
// DATA section open at the column attributes and printData continues it. The codes written by
// typeCode and rowCode are the numbers that the conditions in printStatements test, so both sides
// must change together. vectorize_ wraps the run, turns an allocation failure into a message and
// ends the progress display.
constexpr std::size_t kNameRoom = 1000;
// A free row (or a row of any type other than L, E, G) is listed as a '<=' row with
// an unreachable right-hand side, so that it stays in the model but never binds.
constexpr double kFreeRowRhs = 1e30;

// What the listing reads from the library.
struct LinearModel {
  // listing sets n, m and nz before fetch runs, since fetch sizes its arrays from them.
  int n = 0, m = 0, nz = 0, sense = 0;
  double constant = 0.0;
  std::vector<double> obj, lower, upper, rhs, values;
  std::vector<char> colTypes, rowTypes;
  std::vector<int> colBegin, rowIndex;
  std::vector<std::string> colNames, rowNames;
};

// Letters and digits stay, blanks and ')' go, anything else becomes '_'; a name
// that begins with a digit gets a leading '_'.
std::string legalName(std::string_view name) {
  std::string out;
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) out += '_';
  // For example "X(1,2)" loses its ')' and has '(' and ',' replaced, which gives X_1_2.
  for (char c : name) {
    if (c == ' ' || c == ')') continue;
    out += (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) ? c : '_';
  }
  return out;
}

std::string number(double v) {
  std::array<char, 64> buf{};
  const int length = _DOUBLE2TXT(v, buf);
  // A negative length from the conversion counts as 0 and yields an empty field.
  return std::string(buf.data(), static_cast<std::size_t>(std::max(length, 0)));
}

void line(EnvState& st, std::string_view text) { lprint_(st, st.con.currentOutput, " " + std::string(text)); }

void dataLine(EnvState& st, const std::vector<std::string>& fields) {
  std::string s = "       ";
  for (std::size_t k = 0; k < fields.size(); ++k) s += (k ? ", " : "") + fields[k];
  line(st, s);
}

// Codes below 3 make printStatements declare the column integer with @GIN, so 'B' and 'I' fall
// under that condition and 'C' does not.
std::string typeCode(char t) {
  switch (t) {
    case 'C': return "3";
    case 'B': return "1";
    case 'I': return "2";
    default: return std::string(1, t);
  }
}

// The row's code and right-hand side as listed.
std::pair<std::string, double> rowCode(char t, double rhs) {
  // The sign of the code picks the row's block in printStatements: above 0 is '<=', 0 is '=',
  // below 0 is '>='. A row of type 'N' with right-hand side 5 is listed with code 1 and 1e30.
  switch (t) {
    case 'L': return {"1", rhs};
    case 'E': return {"0", rhs};
    case 'G': return {"-1", rhs};
    default: return {"1", kFreeRowRhs};
  }
}

// Fetches the model's data; false after the failure was reported.
bool fetch(Workspace& ws, EnvState& st, LinearModel& lm) {
  void* const& model = st.solver.handles.model;
  // The extra element keeps every array non-empty, so data() points at storage even with no rows
  // or nonzeros. colBegin also needs it for the end of the last column.
  lm.obj.resize(lm.n + 1);
  lm.lower.resize(lm.n + 1);
  lm.upper.resize(lm.n + 1);
  lm.colTypes.resize(lm.n + 1);
  lm.rhs.resize(lm.m + 1);
  lm.rowTypes.resize(lm.m + 1);
  lm.colBegin.resize(lm.n + 1);
  lm.rowIndex.resize(lm.nz + 1);
  lm.values.resize(lm.nz + 1);
  // The first nonzero code stops the chain and is the one reported; the six calls share one name
  // in the message.
  int rc = _FKXGETOBJECTIVEDATA(model, &lm.sense, &lm.constant, lm.obj.data());
  if (rc == 0) rc = _FKXGETLPBOUNDS(model, lm.lower.data(), lm.upper.data());
  if (rc == 0) rc = _FKXGETVARTYPE(model, lm.colTypes.data());
  if (rc == 0) rc = _FKXGETRHSVALS(model, lm.rhs.data());
  if (rc == 0) rc = _FKXGETCONSTRAINTTYPES(model, lm.rowTypes.data());
  if (rc == 0) rc = _FKXGETLPCONSTMATRIX(model, lm.colBegin.data(), lm.rowIndex.data(), lm.values.data());
  if (rc != 0) {
    solveview::libraryError(ws, st, rc, "KXgetLPData");
    return false;
  }
  std::vector<char> name(kNameRoom, '\0');
  for (int j = 0; j < lm.n; ++j) {
    if ((rc = _FKXGETVARIABLENAMEJ(model, j, name.data())) != 0) {
      solveview::libraryError(ws, st, rc, "KXgetVariableNameJ");
      return false;
    }
    lm.colNames.push_back(legalName(name.data()));
  }
  for (int i = 0; i < lm.m; ++i) {
    if ((rc = _FKXGETCONSTRAINTNAMEI(model, i, name.data())) != 0) {
      solveview::libraryError(ws, st, rc, "KXgetConstraintNameI");
      return false;
    }
    lm.rowNames.push_back(legalName(name.data()));
  }
  return true;
}

void printHead(Workspace& ws, EnvState& st) {
  blankl_(st, st.con.currentOutput, 1);
  line(st, "MODEL:");
  if (st.text.titleLength > 0) printt_(ws, st, st.con.currentOutput, 3);
  blankl_(st, st.con.currentOutput, 1);
  // NONZ is derived from ROW and COL, so its data lines must give row, column and coefficient in
  // that order. X gets no data because it is the unknown to solve for.
  for (const char* s : {" SETS:", "    COL: OBJ, SLB, SUB, TYPEC, X;", "    ROW: RHS, TYPER;",
                        "    NONZ( ROW, COL): COEF;", " ENDSETS"})
    line(st, s);
  blankl_(st, st.con.currentOutput, 1);
  line(st, " DATA:");
  line(st, "    COL, OBJ, SLB, SUB, TYPEC =");
}

void printData(EnvState& st, const LinearModel& lm) {
  const bool window = st.con.interfaceMode == 13 || st.con.interfaceMode == 14;
  for (int j = 0; j < lm.n; ++j) {
    // The fields must keep the order of the attribute line that printHead ended with.
    dataLine(st, {lm.colNames[j], number(lm.obj[j]), number(lm.lower[j]), number(lm.upper[j]),
                  typeCode(lm.colTypes[j])});
    if (window) kxbupdt_(st, 1);
  }
  line(st, "    ;");
  blankl_(st, st.con.currentOutput, 1);
  line(st, "    ROW, RHS, TYPER =");
  for (int i = 0; i < lm.m; ++i) {
    const auto [code, rhs] = rowCode(lm.rowTypes[i], lm.rhs[i]);
    dataLine(st, {lm.rowNames[i], number(rhs), code});
    if (window) kxbupdt_(st, 1);
  }
  line(st, "    ;");
  blankl_(st, st.con.currentOutput, 1);
  line(st, "    NONZ, COEF =");
  for (int j = 0; j < lm.n; ++j) {
    // Column j owns the entries from colBegin[j] up to but not including colBegin[j + 1]. With
    // colBegin 0, 2, 3, column 0 lists entries 0 and 1 and column 1 lists entry 2; an empty column
    // lists nothing.
    for (int k = lm.colBegin[j]; k < lm.colBegin[j + 1]; ++k)
      dataLine(st, {lm.rowNames[lm.rowIndex[k]], lm.colNames[j], number(lm.values[k])});
    if (window) kxbupdt_(st, 1);
  }
  line(st, "    ;");
  line(st, " ENDDATA");
  blankl_(st, st.con.currentOutput, 1);
}

void printStatements(EnvState& st, int sense) {
  const StreamUnit out = st.con.currentOutput;
  // Any other sense leaves the objective statement out, and the constraints and bounds still
  // follow.
  if (sense == 1 || sense == -1) {
    line(st, sense == 1 ? " MIN = @SUM( COL( J): OBJ( J) * X( J));" : " MAX = @SUM( COL( J): OBJ( J) * X( J));");
    blankl_(st, out, 1);
  }
  static constexpr const char* kBlocks[][3] = {
      {" @FOR( ROW( I) | TYPER( I) #GT# 0:", "    @SUM( NONZ( I, J): COEF( I, J) * X( J)) <= RHS( I)", " );"},
      {" @FOR( ROW( I) | TYPER( I) #EQ# 0:", "    @SUM( NONZ( I, J): COEF( I, J) * X( J)) = RHS( I)", " );"},
      {" @FOR( ROW( I) | TYPER( I) #LT# 0:", "    @SUM( NONZ( I, J): COEF( I, J) * X( J)) >= RHS( I)", " );"},
      {" @FOR( COL( J) | TYPEC( J) #LT# 3:", "    @GIN( X( J))", " );"},
      {" @FOR( COL( J):", "    @BND( SLB( J), X( J), SUB( J))", " );"}};
  for (const auto& block : kBlocks) {
    for (const char* s : block) line(st, s);
    blankl_(st, out, 1);
  }
  line(st, "END");
}

int listing(Workspace& ws, EnvState& st) {
  void* const& model = st.solver.handles.model;
  if (!model) return kFalse;
  LinearModel lm;
  int q = 0, conic = 0, nl = 0, nlObj = 0, vl = 0, cl = 0, ni = 0;
  const int rc = _FKXGETDIMENSIONS(model, lm.n, lm.m, lm.nz, q, conic, nl, nlObj, vl, cl, ni);
  if (rc != 0) {
    solveview::libraryError(ws, st, rc, "KXgetDimensions");
    return kFalse;
  }
  // Quadratic or nonlinear terms cannot be expressed by the COEF table, so such a model is turned
  // down before anything is printed.
  if ((lm.n == 0 && lm.m == 0) || q + nl + nlObj > 0) return kFalse;
  if (st.con.interfaceMode == 13 || st.con.interfaceMode == 14) {
    // The total matches the kxbupdt_ steps in printData: one per column, one per row, then one per
    // column again for the nonzeros. With 3 columns and 2 rows that is 8.
    kxbpost_(st, lm.m + 2 * lm.n, " Generating vectorized equivalent...");
  }
  printHead(ws, st);
  int status = 0;
  // This has to come before fetch, which asks the library for the row and column names by index.
  loadnames_(ws, st, st.params.rcmpsn, status);
  if (status == 1) {
    solveview::setCallName(st, "KXloadNames");
    errmsh_(&ws, st, 0);
    return kFalse;
  }
  if (status == 2) {
    solveview::setCallName(st, "KXloadNames");
    errmsh_(&ws, st, 191);
    return kFalse;
  }
  // Every library read ends before the first data line, so a failed call can leave the head in the
  // output but no partial data.
  if (!fetch(ws, st, lm)) return kFalse;
  printData(st, lm);
  printStatements(st, lm.sense);
  printb_(st, st.con.currentOutput);
  return kTrue;
}

}  // namespace

int vectorize_(Workspace& ws, EnvState& st) {
  int result = kFalse;
  try {
    result = listing(ws, st);
  } catch (const std::bad_alloc&) {
    errmsh_(&ws, st, 0);
  }
  // Placed after the catch so that it runs on success, on each early return of listing and after a
  // failed allocation.
  kxbremv_(st);
  return result;
}

}  // namespace zolma
