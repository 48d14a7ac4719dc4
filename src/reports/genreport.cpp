// The formulation report (GEN, @GEN, SHOWNL): the generated model printed back
// as model text: its rows, then what the library holds about single variables
// and rows (semicontinuous bounds, sets, bounds and types, priorities, row
// blocks) and END. Read back as a model it is the model the solver received:
// with NONNEG 0 a variable is free unless bounded, so its [0, inf) bounds are
// written too.
#include <algorithm>
#include <string>
#include <vector>

#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/listing.h"
#include "core/messages.h"
#include "reports/gen_pending.h"
#include "reports/genreport.h"
#include "reports/genrow.h"
#include "reports/modeltext_names.h"
#include "reports/report_util.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Bounds at or beyond this magnitude count as infinite. boundsAndTypes tests with <= and >=, so a
// stored 1e31 is infinite as well, and it clamps what it writes to this value.
constexpr double kInfiniteBound = 1e30;

void* model(const EnvState& st) { return st.solver.handles.model; }

std::string real(double v) { return modelNumber(v, true); }

// The code and the call's name have to be stored before message 191 is issued. The result is false
// in each case, so a section can return this call directly and end the report with its message
// printed.
bool libraryFailure(Workspace& ws, EnvState& st, int rc, std::string_view call) {
  st.err.i[0] = rc;
  solveview::setCallName(st, call);
  errmsh_(&ws, st, 191);
  return false;
}

// The count is asked for first because it sizes the arrays; with none, the section prints nothing
// and still succeeds. A failed count skips the data call and shares its error exit.
bool semicontinuous(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  int count = 0;
  int rc = _FKXGETSEMICONTCOUNT(model(st), count);
  if (rc == 0 && count < 1) return true;
  std::vector<int> index(static_cast<std::size_t>(std::max(count, 1)));
  std::vector<double> lower(index.size()), upper(index.size());
  if (rc == 0) rc = _FKXGETSEMICONTDATA(model(st), &count, index.data(), lower.data(), upper.data());
  if (rc != 0) return libraryFailure(ws, st, rc, "KXgetSemiContData");
  for (int k = 0; k < count; ++k) {
    const std::string& name = m.columnName(index[static_cast<std::size_t>(k)]);
    const std::string l = real(lower[static_cast<std::size_t>(k)]), u = real(upper[static_cast<std::size_t>(k)]);
    // The fixed characters of this statement come to 15, so the 23 passed to add breaks the line a
    // little early. With the texts 0, X and 10, parts is 4 and the test adds 27 to the pending
    // length, while 19 characters are appended.
    p.add(l.size() + name.size() + u.size(), 23, "@SEMIC( " + l + ", " + name + ", " + u + "); ");
  }
  p.flush();
  return true;
}

// Takes the set number from 1, while the caller counts from 0. Without a stored name, or with one
// that is all blanks, the number itself makes the name: the library's first set becomes SET1.
std::string sosSetName(Workspace& ws, EnvState& st, int k) {
  const NameStore& names = st.model.sosSetNames;
  if (k >= 1 && k <= names.nameCount && names.nameBlock > 0) {
    std::array<char, kNameWidth> text{};
    std::int32_t length = 0;
    getnam_(blockBase(ws, st, names.nameBlock), k, text, length);
    // The clamp keeps the string inside the buffer whatever length comes back, and the blanks that
    // pad a stored name are then stripped from its end.
    std::string name(text.data(), static_cast<std::size_t>(std::clamp(length, 0, kNameWidth)));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty()) return name;
  }
  return "SET" + std::to_string(k);
}

// Writes one statement per set member and repeats the set's name in each, since the statements of
// one set are tied together by that name alone. Nothing is added to p until both library calls
// have succeeded.
bool sets(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  int count = 0, members = 0;
  int rc = _FKXGETSETSDATACOUNTS(model(st), count, members);
  if (rc == 0 && count < 1) return true;
  std::vector<char> types(static_cast<std::size_t>(std::max(count, 1)) + 1);
  std::vector<int> card(types.size()), begin(types.size() + 1), size(types.size()),
      list(static_cast<std::size_t>(std::max(members, 1)) + 1);
  if (rc == 0)
    rc = _FKXGETSETSDATA(model(st), &count, &members, types.data(), card.data(), begin.data(), size.data(), list.data());
  if (rc != 0) return libraryFailure(ws, st, rc, "KXgetSetsData");
  for (int s = 0; s < count; ++s) {
    const std::string set = sosSetName(ws, st, s + 1);
    const int type = types[static_cast<std::size_t>(s)];
    // A set's members lie at begin[s] to begin[s] + size[s] - 1 of the list. With begin 4 and size
    // 3 those are positions 4, 5 and 6; positions outside the list are skipped.
    for (int k = 0; k < size[static_cast<std::size_t>(s)]; ++k) {
      const int at = begin[static_cast<std::size_t>(s)] + k;
      if (at < 0 || at >= members) continue;
      const std::string& name = m.columnName(list[static_cast<std::size_t>(at)]);
      // The type digit becomes part of the keyword: type 2, set S and column X give @SOS2( 'S',
      // X).
      if (type < 4) {
        const std::string kind = type >= 1 && type <= 3 ? std::to_string(type) + "( '" : "";
        p.add(set.size() + name.size(), 22, "@SOS" + kind + set + "', " + name + "); ");
      } else {
        p.add(set.size() + name.size(), 22, "@CARD( '" + set + "', " + name + "); ");
      }
    }
    // A cardinality set needs its limit besides its members. The -1 stops add from flushing first,
    // so the limit stays in the same text as the last member; abs turns a stored -3 into 3.
    if (type == 4) p.add(0, -1, "@CARD( '" + set + "', " + std::to_string(std::abs(card[static_cast<std::size_t>(s)])) + "); ");
  }
  p.flush();
  return true;
}

// Bounds and types are both fetched before the first statement is added, so a library failure
// leaves no half-written section. The arrays are sized by the library's column count, while the
// loop stops at the smaller of the two counts.
bool boundsAndTypes(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  const std::int32_t n = std::min(solveview::columnCount(st), m.columns());
  if (n < 1) return true;
  std::vector<double> lower(static_cast<std::size_t>(m.columns()) + 1), upper(lower.size());
  std::vector<char> types(lower.size(), 'C');
  int rc = _FKXGETVARIABLEBOUNDS(model(st), lower.data(), upper.data());
  if (rc != 0) return libraryFailure(ws, st, rc, "KXgetLPData");
  rc = _FKXGETVARIABLETYPES(model(st), types.data());
  if (rc != 0) return libraryFailure(ws, st, rc, "KXgetVarType");
  const bool nonneg = st.params.nonneg != 0;
  for (std::int32_t c = 0; c < n; ++c) {
    const auto j = static_cast<std::size_t>(c);
    const std::string& name = m.columnName(c);
    const char type = types[j];
    const double lo = lower[j], up = upper[j];
    // A binary column is complete with @BIN, so its bounds are not written. A general integer goes
    // on to the bound tests below and may get @GIN and @BND together.
    if (type == 'B') {
      p.add(name.size(), 17, "@BIN( " + name + "); ");
      continue;
    }
    if (type == 'I') p.add(name.size(), 17, "@GIN( " + name + "); ");
    // Free is the default with NONNEG 0, so such a column needs a statement only when NONNEG is
    // on.
    if (lo <= -kInfiniteBound && up >= kInfiniteBound) {
      if (nonneg) p.add(name.size(), 18, "@FREE( " + name + "); ");
      continue;
    }
    // With NONNEG on, [0, inf) is the default and is left out. With NONNEG 0 the same column falls
    // through and gets @BND with 0 and 1e30, as it would otherwise read back as free.
    if (nonneg && lo == 0.0 && up >= kInfiniteBound) continue;
    const std::string l = real(std::max(lo, -kInfiniteBound)), u = real(std::min(up, kInfiniteBound));
    p.add(l.size() + name.size() + u.size(), 21, "@BND( " + l + ", " + name + ", " + u + "); ");
  }
  p.flush();
  return true;
}

void priorities(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  const PriorityList& list = st.exec.priorities;
  if (list.count < 1 || list.variable < 1 || list.priority < 1) return;
  // Solved-out variables take the first positions of the variable order and the solver's columns
  // follow. With 3 solved out and 10 columns, positions 4 to 13 are accepted below.
  const std::int32_t first = solveview::solvedOut(st), last = first + solveview::columnCount(st);
  for (std::int64_t k = 1; k <= list.count; ++k) {
    const std::int32_t v = BlockRef(ws, st, list.variable, 2).getInt(k);
    const std::int32_t priority = BlockRef(ws, st, list.priority, 2).getInt(k);
    const std::int32_t position = solveview::variablePosition(ws, st, v);
    // Priority 0 gets no statement, nor does a variable that is not among the solver's columns,
    // since the printed model has no such column to attach it to.
    if (priority == 0 || position <= first || position > last) continue;
    const std::string name = m.variableName(ws, st, v), digits = std::to_string(priority);
    p.add(name.size() + digits.size(), 24, "@PRIORITY( " + name + ", " + digits + "); ");
  }
  p.flush();
}

void rowBlocks(Workspace& ws, EnvState& st, GeneratedModelText& m, PendingStatements& p) {
  if (st.model.rows.blockStructureCount < 1 || st.model.rows.blockNumber < 1) return;
  // Starting at the dummy row flag passes over the dummy row, which stands for no row of the
  // model.
  for (std::int32_t k = solveview::dummyRowFlag(st); k < m.constraints(); ++k) {
    const std::int32_t row = m.modelRow(k);
    // Library rows beyond the model's own carry numbers above rowCount (see libraryRows), so this
    // test keeps the read of blockNumber within the model's rows.
    if (row < 1 || row > solveview::rowCount(st)) continue;
    const std::string digits = std::to_string(solveview::intAt(ws, st, st.model.rows.blockNumber, row));
    const std::string& name = m.rowName(k);
    p.add(digits.size() + name.size(), 24, "@BLOCKROW( " + digits + ", " + name + "); ");
  }
  p.flush();
}

// The message of a failed row.
void rowFailure(Workspace& ws, EnvState& st, int status) {
  // Indexed by the status of displaygeneratedrow_: status 2 gives message 191 and status 4 gives
  // 327. The clamp keeps other values inside the table.
  static constexpr int kMessages[] = {0, 0, 191, 175, 327, 85};
  errmsh_(&ws, st, kMessages[std::clamp(status, 0, 5)]);
}

}  // namespace

// Each line starts with ! and ends with a semicolon, so the warning reads back as comments and
// leaves the model unchanged.
void dispfixedvwarn_(Workspace&, EnvState& st) {
  if (solveview::solvedOut(st) <= 0) return;
  static constexpr const char* kLines[] = {
      " !                       *** WARNING ***                        ;",
      " ! Fixed variables have been substituted out of the formulation.;",
      " ! To see them here, set the generator's fixed variable         ;",
      " ! reduction option to none and generate the model again.       ;",
      " ! Restore the option to its default before solving, since it   ;",
      " ! usually makes the solve faster.                              ;"};
  for (const char* line : kLines) lprint_(st, st.con.currentOutput, line);
}

// The names and lists are loaded once and shared by all sections. A nonzero nonlinearOnly prints
// bare nonlinear rows, without MODEL:, the sections after the rows, or END, so that output is not
// a whole model.
void displaygeneratedmodel_(Workspace& ws, EnvState& st, int nonlinearOnly) {
  const StreamUnit out = st.con.currentOutput;
  GeneratedModelText m;
  if (m.load(ws, st) != 0) {
    errmsh_(&ws, st, 191);
    return;
  }
  const bool all = nonlinearOnly == 0;
  const int mode = st.con.interfaceMode;
  if (mode == 13 || mode == 14) kxbpost_(st, 0, " Building formulation report ...");
  if (all) {
    lprint_(st, out, " MODEL:");
    dispfixedvwarn_(ws, st);
  }
  printt_(ws, st, out, 3);
  // The last posdRowCount constraints are not printed as rows. Constraint k is generated row k +
  // 2, hence the loop limit of last + 1: with 5 constraints and 1 such row, last is 4 and r ends
  // at 5, which is constraint 3.
  const std::int32_t last = m.constraints() - solveview::figures(st).posdRowCount;
  for (std::int32_t r = solveview::objectiveRow(st) > 0 ? 1 : 2; r <= last + 1; ++r) {
    if (r >= 2 && r - 2 < solveview::dummyRowFlag(st)) continue;
    const bool nonlinear = r == 1 ? m.objectiveNonlinear() : m.rowNonlinear(r - 2);
    if (!all && !nonlinear) continue;
    kxbupdt_(st, r);
    int status = 0;
    displaygeneratedrow_(ws, st, m, r, status);
    if (status != 0) {
      rowFailure(ws, st, status);
      return;
    }
    if (reportutil::interrupted(ws, st, r)) return;
  }
  if (!all) return;
  PendingStatements p(st);
  // The chain stops at the first section that fails. That section has already issued its message,
  // and the listing then ends without END.
  if (!semicontinuous(ws, st, m, p) || !sets(ws, st, m, p) || !boundsAndTypes(ws, st, m, p)) return;
  priorities(ws, st, m, p);
  rowBlocks(ws, st, m, p);
  if (st.solver.highestStage >= 0 && !dispstochasticstatements_(ws, st, m)) return;
  lprint_(st, out, " END");
  blankl_(st, out, 1);
  kxbremv_(st);
}

}  // namespace zolma
