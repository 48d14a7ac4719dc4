// The listing of a set that DEBUG found. With TERSEO 0 it is model text that reads back
// as the same infeasible core: headings are comments, each row a constraint over
// legalized scalar names, each bound a statement, and the variables' domains follow
// (@FREE where the set has no lower bound of its own, @GIN for integer variables, then
// @SEMIC and the SOS and cardinality sets they belong to, and the sets those reach
// through their members), so that the pasted text keeps the set's rows, bounds,
// integrality and sets.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/names.h"
#include "services/console.h"
#include "core/messages.h"
#include "reports/genrow.h"
#include "solve/debug.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

using namespace solveview;

namespace {

constexpr std::size_t kNameField = 200;
constexpr std::size_t kRowLine = 76;  // a written row breaks its terms into lines of this

struct Listing {
  Workspace& ws;
  EnvState& st;
  const DebugSet& set;
  bool full;  // TERSEO 0: model text
  StreamUnit out;
  std::unique_ptr<GeneratedModelText> lists;  // loaded for the first nonlinear row
  void line(const std::string& text) { lprint_(st, out, text); }
  void heading(const char* terse, const char* full) { line(this->full ? full : terse); }
};

std::string trimmed(const char* text, std::int32_t length) {
  std::string s(text, static_cast<std::size_t>(std::max(length, 0)));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string variableName(const Workspace& ws, const EnvState& st, int column) {
  std::array<char, kNameField> text{};
  std::int32_t length = kNameField;
  vdx2nh_(ws, st, apivndx2zlmndx_(ws, st, column), text, length);
  return trimmed(text.data(), length);
}

std::string rowName(const Workspace& ws, const EnvState& st, int row) {
  const std::int32_t r = apirndx2zlmndx_(ws, st, row);
  if (r < 1) return "R" + std::to_string(row + 1);
  std::array<char, kTextWidth> text{};
  std::int32_t length = kTextWidth;
  rdx2nh_(ws, st, r, text, length);
  return trimmed(text.data(), length);
}

// A display name as a name of model text: X( 1, 2) becomes X_1_2.
std::string legal(std::string name) {
  if (!name.empty() && name.back() == ')') name.pop_back();
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  std::vector<char> text(name.begin(), name.end());
  text.resize(std::max<std::size_t>(text.size() + 1, kNameField), ' ');
  std::int32_t length = static_cast<std::int32_t>(name.size()), unchanged = 0;
  fixaname_(text, length, 1, unchanged);
  return trimmed(text.data(), length);
}

// |v| in the listing's number form, with a leading "-" when negative.
std::string number(const EnvState& st, double v) {
  std::array<char, 24> text{};
  std::int32_t length = 0;
  nm2txt_(st, v, text, length);
  std::string digits(text.data() + 24 - length, static_cast<std::size_t>(length));
  return v < 0 ? "-" + digits : digits;
}

// The columns of an instruction list (operands of PUSHVAR; the codes with one operand
// word skip it).
void columnsOfList(const std::vector<std::int32_t>& code, std::int32_t begin, std::int32_t length,
                 std::vector<int>& columns) {
  constexpr std::array<std::int32_t, 9> kOneOperand{1062, 1063, 1092, 1054, 1057, 1058, 1069, 1138, 1070};
  const auto end = std::min<std::size_t>(code.size(), static_cast<std::size_t>(begin) + static_cast<std::size_t>(length));
  for (std::size_t k = static_cast<std::size_t>(std::max(begin, 0)); k < end; ++k) {
    if (code[k] == 1174) return;  // a matrix row: its columns are not needed for domains
    if (std::find(kOneOperand.begin(), kOneOperand.end(), code[k]) == kOneOperand.end()) continue;
    if (code[k] == 1063 && k + 1 < end) columns.push_back(code[k + 1]);
    ++k;
  }
}

// A nonlinear row as the generated model writes it. False after a failure (reported).
bool writeNonlinearRow(Listing& l, int row, std::vector<int>& columns) {
  int status = 0;
  displaygeneratedrow_(l.ws, l.st, *l.lists, row + 2, status);
  static constexpr int kMessages[] = {0, 0, 191, 175, 327, 85};
  if (status >= 1 && status <= 5) {
    errmsh_(&l.ws, l.st, kMessages[status]);
    return false;
  }
  columnsOfList(l.lists->code, l.lists->rowBegin[static_cast<std::size_t>(row)],
              l.lists->rowLength[static_cast<std::size_t>(row)], columns);
  return true;
}

// Whether library row `row` is nonlinear; the instruction lists are loaded at the
// first question. False with `failed` set when they cannot be loaded (reported).
bool nonlinearRow(Listing& l, int row, bool& failed) {
  failed = false;
  if (!l.lists) {
    l.lists = std::make_unique<GeneratedModelText>();
    if (l.lists->load(l.ws, l.st) != 0) {
      errmsh_(&l.ws, l.st, 191);
      failed = true;
      return false;
    }
  }
  return l.lists->rowNonlinear(row) && static_cast<std::size_t>(row) < l.lists->rowBegin.size();
}

// A library row as a constraint: [NAME] terms relation right-hand side;
bool writeRow(Listing& l, int row, std::vector<int>& columns) {
  bool failed = false;
  if (nonlinearRow(l, row, failed)) return writeNonlinearRow(l, row, columns);
  if (failed) return false;
  void* model = l.st.solver.handles.model;
  int count = 0;
  char type = 'N';
  double rhs = 0.0;
  int rc = _FKXGETLPCONSTRAINTDATAI(model, row, &type, &rhs, &count, nullptr, nullptr);
  std::vector<int> cols(static_cast<std::size_t>(std::max(count, 0)));
  std::vector<double> coefs(cols.size());
  if (rc == 0) rc = _FKXGETLPCONSTRAINTDATAI(model, row, &type, &rhs, &count, cols.data(), coefs.data());
  if (rc != 0) {
    libraryError(l.ws, l.st, rc, "KXgetLPConstraintDatai");
    return false;
  }
  std::string text = "  [" + legal(rowName(l.ws, l.st, row)) + "]";
  bool first = true;
  for (std::size_t k = 0; k < cols.size(); ++k) {
    const double a = coefs[k];
    std::string term = first ? (a < 0 ? " -" : " ") : (a < 0 ? " - " : " + ");
    if (std::abs(a) != 1.0) term += number(l.st, std::abs(a)) + " * ";
    term += legal(variableName(l.ws, l.st, cols[k]));
    if (text.size() + term.size() > kRowLine) {
      l.line(text);
      text = "   ";
    }
    text += term;
    first = false;
    columns.push_back(cols[k]);
  }
  if (first) text += " 0";
  const char* relation = type == 'L' ? " <= " : type == 'G' ? " >= " : " = ";
  // The relation and right-hand side break onto a line of their own as a term does: a
  // line past the width would lose its end, the closing ";" of the statement first.
  const std::string end = relation + number(l.st, rhs) + ";";
  if (text.size() + end.size() > kRowLine) {
    l.line(text);
    text = "  ";
  }
  l.line(text + end);
  return true;
}

// Rows of an IIS, sufficient ones first.
bool listRows(Listing& l, std::vector<int>& columns) {
  const DebugSet& s = l.set;
  if (s.sufficientRows > 0) {
    blankl_(l.st, l.out, 1);
    l.heading(" Sufficient Rows:", " !Sufficient Rows:");
    l.heading(" (Dropping any sufficient row will make the model feasible.)",
              " (Dropping any sufficient row will make the model feasible.);");
  }
  for (std::size_t k = 0; k < s.rows.size(); ++k) {
    if (static_cast<int>(k) == s.sufficientRows) {
      blankl_(l.st, l.out, 1);
      l.heading(" Necessary Rows:", " !Necessary Rows:");
      if (l.st.solver.loaded.integerVariables >= 1) {
        l.line(" (If none of the necessary and sufficient rows, or integrality");
        l.heading("  requirements are dropped, then the model remains infeasible.)",
                  "  requirements are dropped, then the model remains infeasible.);");
      } else {
        l.line(" (If none of the necessary and sufficient rows are dropped,");
        l.heading("  then the model remains infeasible.)", "  then the model remains infeasible.);");
      }
    }
    if (!l.full) {
      l.line("  " + rowName(l.ws, l.st, s.rows[k]));
    } else if (!writeRow(l, s.rows[k], columns)) {
      return false;
    }
  }
  return true;
}

void boundHeadings(Listing& l, std::size_t j) {
  const DebugSet& s = l.set;
  if (j == 0 && s.sufficientCols > 0) {
    if (s.infeasible) {
      blankl_(l.st, l.out, 1);
      l.heading(" Sufficient Variable Bounds:", " !Sufficient Variable Bounds:");
      l.heading(" (Dropping any sufficient bound will make the model feasible.)",
                " (Dropping any sufficient bound will make the model feasible.);");
    } else {
      l.line(" Sufficient Variables:");
      l.line("  (Dropping any sufficient variable will make the model bounded.)");
    }
  }
  if (static_cast<int>(j) != s.sufficientCols) return;
  blankl_(l.st, l.out, 1);
  if (s.infeasible) {
    l.heading(" Necessary Variable Bounds:", " !Necessary Variable Bounds:");
    l.line(" (If none of the necessary and sufficient bounds are dropped,");
    l.heading("  then the model remains infeasible.)", "  then the model remains infeasible.);");
  } else {
    l.line(" Necessary Variables:");
    l.line(" (If none of the necessary and sufficient variables are dropped,");
    l.line("  then the model remains unbounded.)");
  }
}

// Bounds of an IIS (as statements in full) or the variables of an IUS.
bool listColumns(Listing& l, std::vector<int>& columns, std::vector<char>& ownLower) {
  const DebugSet& s = l.set;
  std::vector<double> lower, upper;
  if (s.infeasible && !s.cols.empty()) {
    int n = 0, m = 0, x = 0;
    _FKXGETDIMENSIONS(l.st.solver.handles.model, n, m, x, x, x, x, x, x, x, x);
    lower.assign(static_cast<std::size_t>(std::max(n, 1)), 0.0);
    upper.assign(lower.size(), 0.0);
    if (const int rc = _FKXGETLPBOUNDS(l.st.solver.handles.model, lower.data(), upper.data()); rc != 0) {
      libraryError(l.ws, l.st, rc, "KXgetLPBounds");
      return false;
    }
  }
  for (std::size_t j = 0; j < s.cols.size(); ++j) {
    boundHeadings(l, j);
    const int c = s.cols[j];
    if (!s.infeasible || !l.full || c < 0 || static_cast<std::size_t>(c) >= lower.size()) {
      l.line("  " + variableName(l.ws, l.st, c));
      continue;
    }
    const bool isLower = s.kinds[j] == -1;
    const double v = isLower ? lower[static_cast<std::size_t>(c)] : upper[static_cast<std::size_t>(c)];
    if (isLower && v >= 0.0) ownLower[static_cast<std::size_t>(c)] = 1;
    columns.push_back(c);
    std::array<char, 24> text{};
    std::int32_t length = 0;
    nm2txt_(l.st, v, text, length);
    l.line("  " + legal(variableName(l.ws, l.st, c)) + (isLower ? " >= " : " <= ") +
           (v < 0 ? "-" : " ") + std::string(text.data() + 24 - length, static_cast<std::size_t>(length)) + ";");
  }
  return true;
}

std::string sosSetName(const Workspace& ws, const EnvState& st, int k) {
  const NameStore& names = st.model.sosSetNames;
  if (k >= 1 && k <= names.nameCount && names.nameBlock > 0) {
    std::array<char, kNameWidth> text{};
    std::int32_t length = 0;
    getnam_(blockBase(ws, st, names.nameBlock), k, text, length);
    const std::string name = trimmed(text.data(), std::clamp(length, 0, kNameWidth));
    if (!name.empty()) return name;
  }
  return "SET" + std::to_string(k);
}

// @SEMIC statements of the semicontinuous columns among `columns` (sorted).
bool semicontinuousLines(Listing& l, const std::vector<int>& columns, std::vector<std::string>& lines) {
  void* model = l.st.solver.handles.model;
  int count = 0;
  int rc = _FKXGETSEMICONTCOUNT(model, count);
  std::vector<int> index(static_cast<std::size_t>(std::max(count, 1)));
  std::vector<double> lower(index.size()), upper(index.size());
  if (rc == 0 && count > 0) rc = _FKXGETSEMICONTDATA(model, &count, index.data(), lower.data(), upper.data());
  if (rc != 0) {
    libraryError(l.ws, l.st, rc, "KXgetSemiContData");
    return false;
  }
  for (std::size_t k = 0; k < static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(index.size()))); ++k) {
    if (!std::binary_search(columns.begin(), columns.end(), index[k])) continue;
    lines.push_back("  @SEMIC( " + number(l.st, lower[k]) + ", " + legal(variableName(l.ws, l.st, index[k])) +
                    ", " + number(l.st, upper[k]) + ");");
  }
  return true;
}

// The model's SOS and cardinality sets: per set its type, cardinality and members.
struct ModelSet {
  int type = 0, card = 0;
  std::vector<int> members;
};

bool modelSets(Listing& l, std::vector<ModelSet>& out) {
  void* model = l.st.solver.handles.model;
  int sets = 0, members = 0;
  int rc = _FKXGETSETSDATACOUNTS(model, sets, members);
  if (rc == 0 && sets < 1) return true;
  std::vector<char> types(static_cast<std::size_t>(std::max(sets, 1)) + 1);
  std::vector<int> card(types.size()), begin(types.size() + 1), size(types.size()),
      list(static_cast<std::size_t>(std::max(members, 1)) + 1);
  if (rc == 0)
    rc = _FKXGETSETSDATA(model, &sets, &members, types.data(), card.data(), begin.data(), size.data(), list.data());
  if (rc != 0) {
    libraryError(l.ws, l.st, rc, "KXgetSetsData");
    return false;
  }
  sets = std::clamp(sets, 0, static_cast<int>(types.size()) - 1);
  members = std::clamp(members, 0, static_cast<int>(list.size()));
  for (std::size_t s = 0; s < static_cast<std::size_t>(sets); ++s) {
    ModelSet set{types[s], card[s], {}};
    for (int k = 0; k < size[s]; ++k)
      if (const int at = begin[s] + k; at >= 0 && at < members) set.members.push_back(list[static_cast<std::size_t>(at)]);
    out.push_back(std::move(set));
  }
  return true;
}

// The columns of the set found, with the members of every SOS and cardinality set that
// shares a column with them, until no set adds one: the library's set keeps all of the
// model's sets, and a set reached only through another (an SOS3 over the members of an
// SOS1 of a listed row's column) is part of the conflict. Sets that share no column with
// these are left out; their points do not meet the listed rows. Sorted.
std::vector<int> closedUnderSets(std::vector<int> columns, const std::vector<ModelSet>& sets,
                                 std::vector<char>& listed) {
  std::sort(columns.begin(), columns.end());
  columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
  listed.assign(sets.size(), 0);
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t s = 0; s < sets.size(); ++s) {
      if (listed[s]) continue;
      const std::vector<int>& own = sets[s].members;
      if (std::none_of(own.begin(), own.end(), [&](int c) { return std::binary_search(columns.begin(), columns.end(), c); }))
        continue;
      listed[s] = 1;
      grew = true;
      columns.insert(columns.end(), own.begin(), own.end());
      std::sort(columns.begin(), columns.end());
      columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    }
  }
  return columns;
}

// The listed SOS and cardinality sets, each whole (so that its order and count stay the
// model's), as the statements of the generated model.
void setLines(Listing& l, const std::vector<ModelSet>& sets, const std::vector<char>& listed,
              std::vector<std::string>& lines) {
  for (std::size_t s = 0; s < sets.size(); ++s) {
    if (!listed[s]) continue;
    const std::string set = sosSetName(l.ws, l.st, static_cast<int>(s) + 1);
    const int type = sets[s].type;
    const std::string head = type >= 1 && type <= 3 ? "  @SOS" + std::to_string(type) : std::string("  @CARD");
    for (int c : sets[s].members) lines.push_back(head + "( '" + set + "', " + legal(variableName(l.ws, l.st, c)) + ");");
    if (type == 4) lines.push_back("  @CARD( '" + set + "', " + std::to_string(std::abs(sets[s].card)) + ");");
  }
}

// The domains that make the pasted text the same core: a variable of the set is free
// unless the set gives it a lower bound of 0 or more, and integer when it is one (a
// binary one too: its bounds 0 and 1 are members of the set like any other, listed
// when needed); its semicontinuous range and the SOS and cardinality sets it belongs
// to follow.
bool listDomains(Listing& l, const std::vector<int>& found, const std::vector<char>& ownLower) {
  std::vector<ModelSet> sets;
  if (!modelSets(l, sets)) return false;
  std::vector<char> listed;
  const std::vector<int> columns = closedUnderSets(found, sets, listed);
  std::vector<char> types(ownLower.size() + 1, 'C');
  if (const int rc = _FKXGETVARTYPE(l.st.solver.handles.model, types.data()); rc != 0) {
    libraryError(l.ws, l.st, rc, "KXgetVarType");
    return false;
  }
  std::vector<std::string> lines;
  for (int c : columns) {
    if (c < 0 || static_cast<std::size_t>(c) >= ownLower.size()) continue;
    const std::string name = legal(variableName(l.ws, l.st, c));
    if (!ownLower[static_cast<std::size_t>(c)]) lines.push_back("  @FREE( " + name + ");");
    const char t = types[static_cast<std::size_t>(c)];
    if (t == 'I' || t == 'B') lines.push_back("  @GIN( " + name + ");");
  }
  if (!semicontinuousLines(l, columns, lines)) return false;
  setLines(l, sets, listed, lines);
  if (lines.empty()) return true;
  blankl_(l.st, l.out, 1);
  l.line(" !Domains of the variables above:;");
  for (const std::string& text : lines) l.line(text);
  return true;
}

}  // namespace

bool listdebugset_(Workspace& ws, EnvState& st, const DebugSet& set) {
  Listing l{ws, st, set, st.params.terseo == 0, st.con.currentOutput, nullptr};
  std::vector<int> columns;
  int n = 0, m = 0, x = 0;
  _FKXGETDIMENSIONS(st.solver.handles.model, n, m, x, x, x, x, x, x, x, x);
  std::vector<char> ownLower(static_cast<std::size_t>(std::max(n, 0)), 0);
  if (set.infeasible && !listRows(l, columns)) return false;
  if (!listColumns(l, columns, ownLower)) return false;
  if (set.infeasible && l.full && !columns.empty()) return listDomains(l, columns, ownLower);
  return true;
}

}  // namespace zolma
