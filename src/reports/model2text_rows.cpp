// The statements of a translated model: the objective and the rows (linear,
// quadratic or from their instruction lists), cones, and the restrictions of
// single variables (integer, bounds, semicontinuous, sets). Numbers are written
// so that they read back to the same value; a sign is a piece of its own.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "reports/infix.h"
#include "reports/model2text.h"
#include "reports/textstack.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Writes the single statements of the translated text from a LibraryModelData, asking the library
// again for what that does not hold: quadratic terms, cones, semicontinuous variables and sets.
// The writers build a statement in t.pending, call prtbuf_ with the room the next piece needs
// before adding it, and finish with store. They clear t.pending on entry, so a caller must have
// stored its own text first. writearownl_ takes a nonlinear row whole from its instruction list
// and puts other rows together from linear terms, quadratic terms and relation. The restriction
// writers let several statements share a line.
constexpr double kInfiniteBound = 1e30;

void* model(const EnvState& st) { return st.solver.handles.model; }

// Takes a 1-based number; callers holding 0-based library indices add 1. A number out of range
// gives a shared empty string, so the reference returned stays valid either way.
const std::string& nameOf(const NameList& names, std::int32_t k) {
  static const std::string empty;
  return k >= 1 && k <= static_cast<std::int32_t>(names.size()) ? names[static_cast<std::size_t>(k - 1)] : empty;
}

// A number's text in a buffer of its own, for a statement with two numbers.
class NumberText {
 public:
  // The view from t.numbers lasts until its next call, so a lower bound has to be copied before
  // the upper bound is formatted. The copy is cut to the buffer if the text should be longer.
  explicit NumberText(std::string_view text) : size_(std::min(text.size(), sizeof text_)) {
    std::memcpy(text_, text.data(), size_);
  }
  std::string_view view() const { return {text_, size_}; }
  std::size_t size() const { return size_; }

 private:
  char text_[kModelNumberChars];
  std::size_t size_;
};

// Asks for the room before appending, so that a line break falls between pieces and not inside
// one.
void piece(TranslatedText& t, std::int64_t room, std::string_view text) {
  prtbuf_(t, room, true);
  t.pending.append(text);
}

// One term c * name: " -" or " +" (none for the first), the number unless it is 1.
void term(TranslatedText& t, double c, bool first, std::string_view name) {
  // The number is formatted without its sign, so 2.5 and -2.5 share one text in the table. For c =
  // -2.5 the line gets \" - 2.5 *\" and then the name; for c = 1 as the first term it gets the
  // name alone.
  const double a = std::fabs(c);
  const std::string_view number = a == 1.0 ? std::string_view() : t.numbers(a);
  // Room for sign and number together: 2 characters for the sign, 1 for the blank and the digits,
  // so 6 for \" - 2.5\".
  prtbuf_(t, static_cast<std::int64_t>(number.size()) + (number.empty() ? 2 : 3), true);
  if (c < 0.0) t.pending.append(" -", 2);
  else if (!first) t.pending.append(" +", 2);
  if (!number.empty()) {
    t.pending += ' ';
    t.pending.append(number);
    piece(t, 2, " *");
  }
  loadvname_(t, name);
}

void linearPart(const LibraryModelData& d, bool objective, std::int32_t row, TranslatedText& t,
                bool& first) {
  if (objective) {
    for (std::int32_t j = 1; j <= d.n; ++j) {
      const double c = d.objective[static_cast<std::size_t>(j - 1)];
      if (c == 0.0) continue;
      term(t, c, first, nameOf(d.variables, j));
      first = false;
    }
    return;
  }
  // Row 1 has no predecessor and starts at 0; any other row starts where the row before it ended.
  const std::int64_t from = row > 1 ? d.rowEnds[static_cast<std::size_t>(row - 2)] : 0;
  const std::int64_t to = d.rowEnds[static_cast<std::size_t>(row - 1)];
  for (std::int64_t k = from; k < to; ++k) {
    const double c = d.coefficients[static_cast<std::size_t>(k)];
    if (c == 0.0) continue;
    const std::string& name = nameOf(d.variables, d.columns[static_cast<std::size_t>(k)]);
    // A row that starts with a name such as MAX would read back as another statement.
    term(t, c, first && !opensStatement(name), name);
    first = false;
  }
}

// Quadratic terms v * x(i) * x(j), each pair once, in the library's order.
int quadraticPart(EnvState& st, const LibraryModelData& d, std::int32_t libraryRow,
                  TranslatedText& t, bool& first) {
  int count = 0;
  int rc = _FKXGETQCDATAI(model(st), libraryRow, &count, nullptr, nullptr, nullptr);
  // The first call asks for the count alone. A bad-index answer is taken as a row without
  // quadratic terms; other errors go back to the caller.
  if (rc != 0 || count < 1) return rc == QORDA_ERR_BAD_INDEX ? 0 : rc;
  std::vector<int> a(static_cast<std::size_t>(count)), b(static_cast<std::size_t>(count));
  std::vector<double> v(static_cast<std::size_t>(count));
  rc = _FKXGETQCDATAI(model(st), libraryRow, &count, a.data(), b.data(), v.data());
  if (rc != 0) return rc;
  // Runs from the last triple the library gave to the first. Since first is shared with
  // linearPart, a quadratic term after linear ones gets its plus sign.
  for (int k = count - 1; k >= 0; --k) {
    const double c = v[static_cast<std::size_t>(k)];
    if (c == 0.0) continue;
    const double m = std::fabs(c);
    const std::string_view number = m == 1.0 ? std::string_view() : t.numbers(m);
    prtbuf_(t, static_cast<std::int64_t>(number.size()) + 3, true);
    // Both column indices are 0-based in the library. The test on the name below applies to rows
    // only, as an objective already has MIN= or MAX= in front of its first term.
    const std::string& left = nameOf(d.variables, a[static_cast<std::size_t>(k)] + 1);
    if (c < 0.0) t.pending += " -";
    else if (!first || (libraryRow >= 0 && opensStatement(left))) t.pending += " +";
    if (!number.empty()) {
      t.pending += ' ';
      t.pending.append(number);
      piece(t, 2, " *");
    }
    loadvname_(t, left);
    piece(t, 2, " *");
    loadvname_(t, nameOf(d.variables, b[static_cast<std::size_t>(k)] + 1));
    first = false;
  }
  return 0;
}

int nonlinearPart(EnvState& st, const LibraryModelData& d, bool objective, std::int32_t row,
                  TranslatedText& t) {
  const std::int32_t begin = objective ? d.objectiveBegin : d.rowBegin[static_cast<std::size_t>(row - 1)];
  const std::int32_t length = objective ? d.objectiveLength : d.rowLength[static_cast<std::size_t>(row - 1)];
  // The objective has no row type, so its direction is passed in the same argument: 4 to minimise,
  // 5 to maximise.
  const int relation = objective ? (d.sense == 1 ? 4 : 5) : relationCode(d.rowTypes[static_cast<std::size_t>(row - 1)]);
  // Refuses a column number outside the model instead of reading past the names.
  const ColumnNamer names = [&d](std::int32_t column, bool, std::string& name) {
    if (column < 0 || column >= d.n) return false;
    name = d.variables[static_cast<std::size_t>(column)];
    return true;
  };
  std::string text;
  // The list's start is 0-based in the data and passed on as 1-based. The text must come back with
  // its relation and right-hand side, because writearownl_ adds nothing to it but the semicolon.
  const int rc = inslisttotextnl3_(st, objective ? -1 : row - 1, d.code.data(),
                                   static_cast<std::int64_t>(d.code.size()), d.constants.data(),
                                   static_cast<std::int64_t>(d.constants.size()), begin + 1, length,
                                   relation, names, text);
  // The converter numbers its failures differently: its 2 is this file's 4 (heap memory) and its 4
  // is this file's 2 (library error); other codes pass unchanged.
  if (rc != 0) return rc == 2 ? 4 : rc == 4 ? 2 : rc;
  if (!objective && startsWithStatementWord(text)) text.insert(0, " +");
  std::int64_t position = 0;
  std::string token;
  for (pulltoken_(text, position, token); !token.empty(); pulltoken_(text, position, token)) {
    // When prtbuf_ has stored the line, the token opens a new one, and a blank is put before it
    // unless it brings its own.
    const std::size_t before = t.ends.size();
    prtbuf_(t, static_cast<std::int64_t>(token.size()), true);
    if (t.ends.size() != before && token.front() != ' ') t.pending += ' ';
    t.pending += token;
  }
  while (!t.pending.empty() && t.pending.back() == ' ') t.pending.pop_back();
  return 0;
}

// The relation and the right-hand side of a linear row.
int relationPart(EnvState& st, char type, std::int32_t libraryRow, double rhs, TranslatedText& t) {
  int property = 0;
  const int rc = _FKXGETCONSTRAINTPROPERTY(model(st), libraryRow, property);
  // A row without the property is the ordinary case and gets the plain relation; any other error
  // stops the row with its code in I1.
  if (rc != 0 && rc != QORDA_ERR_NO_PROPERTY) {
    st.err.i[0] = rc;
    return 2;
  }
  const bool convex = rc == 0 && (property == 2 || property == 4);
  const bool concave = rc == 0 && (property == 3 || property == 5);
  prtbuf_(t, 4, true);
  // The marked relation depends on the direction: a convex row is marked for L and E, a concave
  // one for G. A concave L row is written with the plain <=.
  if (type == 'L') t.pending += convex ? " <C=" : " <=";
  if (type == 'G') t.pending += concave ? " >C=" : " >=";
  if (type == 'E') t.pending += convex ? " =C=" : " =";
  const std::string_view number = t.numbers(rhs);
  prtbuf_(t, static_cast<std::int64_t>(number.size()), true);
  t.pending += ' ';
  // The sign is a piece of its own in front of the number, so an L row with right-hand side -4
  // ends in \" <= - 4\".
  if (rhs < 0.0) piece(t, 2, "- ");
  piece(t, static_cast<std::int64_t>(number.size()), number);
  return 0;
}

// Follows the objective's last term, so a sign is needed for positive values too: 10 is written as
// \" + 10\".
void objectiveConstant(double constant, TranslatedText& t) {
  if (constant == 0.0) return;
  const std::string_view number = t.numbers(constant);
  prtbuf_(t, static_cast<std::int64_t>(number.size()), true);
  t.pending += ' ';
  piece(t, 2, constant < 0.0 ? "- " : "+ ");
  piece(t, static_cast<std::int64_t>(number.size()), number);
}

}  // namespace

// The row number is ignored when objective is true. Status 2 comes with the library's code in I1;
// the codes of nonlinearPart are already in this function's numbering.
int writearownl_(EnvState& st, const LibraryModelData& d, bool objective, std::int32_t row,
                 bool nonlinear, TranslatedText& t) {
  t.pending.clear();
  const std::string& name = objective ? nameOf(d.objectiveName, 1) : nameOf(d.rows, row);
  if (!name.empty()) t.pending = "[" + name + "]";
  if (objective) piece(t, 6, d.sense == 1 ? " MIN=" : " MAX=");
  if (nonlinear) {
    if (int rc = nonlinearPart(st, d, objective, row, t); rc != 0) return rc;
  } else {
    bool first = true;
    linearPart(d, objective, row, t, first);
    if (int rc = quadraticPart(st, d, objective ? -1 : row - 1, t, first); rc != 0) {
      st.err.i[0] = rc;
      return 2;
    }
    // Without a term there would be nothing before the relation or the constant. An objective that
    // is just the constant 10 becomes \" MIN= 0 + 10\".
    if (first) piece(t, 2, " 0");
    if (objective) {
      objectiveConstant(d.objectiveConstant, t);
    } else if (int rc = relationPart(st, d.rowTypes[static_cast<std::size_t>(row - 1)], row - 1,
                                     d.rhs[static_cast<std::size_t>(row - 1)], t);
               rc != 0) {
      return rc;
    }
  }
  piece(t, 1, ";");
  t.store(true);
  return 0;
}

int writeacone_(EnvState& st, const LibraryModelData& d, std::int32_t cone, TranslatedText& t) {
  char type = ' ';
  int count = 0;
  // The first call gets the member count without a list, the second fills the list. An unknown
  // cone type or an empty cone also gives status 2, with I1 then 0.
  int rc = _FKXGETCONEDATAI(model(st), cone, &type, count, nullptr);
  std::vector<int> members(static_cast<std::size_t>(std::max(count, 1)));
  if (rc == 0) rc = _FKXGETCONEDATAI(model(st), cone, &type, count, members.data());
  if (rc != 0 || (type != 'Q' && type != 'R') || count < 1) {
    st.err.i[0] = rc;
    return 2;
  }
  std::vector<char> buffer(1024, '\0');
  t.pending.clear();
  if (_FKXGETCONENAMEI(model(st), cone, buffer.data()) == 0 && buffer[0] != '\0') {
    // The cone's name is not among the names the driver patched, so it is patched here before it
    // goes between brackets.
    NameList name = {std::string(buffer.data())};
    std::int32_t patched = 0;
    patchnames_(name, patched);
    t.pending = "[" + name.front() + "]";
  }
  auto member = [&](int k) -> const std::string& { return nameOf(d.variables, members[static_cast<std::size_t>(k)] + 1); };
  if (type == 'Q') {
    for (int k = 1; k <= count; ++k) {
      // Puts member 0 last with a minus sign: three members give x1 ^ 2 + x2 ^ 2 - x0 ^ 2 <= 0.
      const int x = k < count ? k : 0;
      if (k > 1 || count == 1) piece(t, 2, x == 0 ? " -" : " +");
      loadvname_(t, member(x));
      piece(t, 4, " ^ 2");
    }
  } else {
    // The first two members form the product and the others the squares: four members give x2 ^ 2
    // + x3 ^ 2 - 2 * x0 * x1 <= 0.
    for (int k = 2; k < count; ++k) {
      if (k > 2) piece(t, 3, " + ");
      loadvname_(t, member(k));
      piece(t, 4, " ^ 2");
    }
    piece(t, 6, " - 2 *");
    loadvname_(t, member(0));
    piece(t, 2, " *");
    // A cone of one member has no second factor, and reading member 1 would run past the list.
    if (count > 1) loadvname_(t, member(1));
  }
  piece(t, 4, " <=");
  piece(t, 2, " 0");
  piece(t, 1, ";");
  t.store(true);
  return 0;
}

void wrtintr_(const LibraryModelData& d, TranslatedText& t) {
  t.pending.clear();
  for (std::int32_t j = 1; j <= d.n; ++j) {
    const char type = d.varTypes[static_cast<std::size_t>(j - 1)];
    // Other types get no statement here; 'B' becomes @BIN and 'I' becomes @GIN.
    if (type != 'B' && type != 'I') continue;
    prtbuf_(t, 6, false);
    t.pending += type == 'B' ? " @BIN(" : " @GIN(";
    loadvname_(t, nameOf(d.variables, j));
    prtbuf_(t, 2, false);
    t.pending += ");";
  }
  // The loop leaves the last line unstored; nothing is pending when no variable was integer.
  if (!t.pending.empty()) t.store(false);
}

void wrtbnds_(const LibraryModelData& d, TranslatedText& t, bool nonnegDefault) {
  t.pending.clear();
  for (std::int32_t j = 1; j <= d.n; ++j) {
    const double lo = d.lower[static_cast<std::size_t>(j - 1)], up = d.upper[static_cast<std::size_t>(j - 1)];
    // Bounds of 0 and infinity are what a variable has by default, so they may be left out only
    // when nonnegDefault holds.
    if (nonnegDefault && lo == 0.0 && up >= kInfiniteBound) continue;
    const std::string& name = nameOf(d.variables, j);
    const auto len = static_cast<std::int64_t>(name.size());
    // Bounds infinite on both sides are written as @FREE under either default, so the text does
    // not depend on the setting here.
    if (lo <= -kInfiniteBound && up >= kInfiniteBound) {
      prtbuf_(t, len + 10, false);
      t.pending += " @FREE(";
      loadvname_(t, name);
      t.pending += ");";
      continue;
    }
    // Larger bounds are brought down to 1e30 in size: a lower bound of -5 with an upper bound of
    // 1e100 is written with -5 and 1e30.
    const double l = std::clamp(lo, -kInfiniteBound, kInfiniteBound), u = std::clamp(up, -kInfiniteBound, kInfiniteBound);
    const NumberText tl(t.numbers(l)), tu(t.numbers(u));
    // The two comparisons count as 1 when true and make room for a minus sign on either bound.
    prtbuf_(t, static_cast<std::int64_t>(tl.size() + tu.size()) + len + 14 + (l < 0.0) + (u < 0.0), false);
    t.pending += " @BND( ";
    if (l < 0.0) t.pending += '-';
    t.pending.append(tl.view());
    t.pending += ',';
    loadvname_(t, name);
    t.pending += ", ";
    if (u < 0.0) t.pending += '-';
    t.pending.append(tu.view());
    t.pending.append(");", 2);
  }
  if (!t.pending.empty()) t.store(false);
}

int wrtsemic_(EnvState& st, const LibraryModelData& d, TranslatedText& t) {
  int count = 0;
  int rc = _FKXGETSEMICONTCOUNT(model(st), count);
  // At least one element, so that the arrays are not empty when the model has no semicontinuous
  // variables; the data call is skipped then.
  std::vector<int> index(static_cast<std::size_t>(std::max(count, 1)));
  std::vector<double> lower(index.size()), upper(index.size());
  if (rc == 0 && count > 0) rc = _FKXGETSEMICONTDATA(model(st), &count, index.data(), lower.data(), upper.data());
  if (rc != 0) {
    st.err.i[0] = rc;
    // One call name is given for both queries, whichever of them failed.
    solveview::setCallName(st, "KXgetSemiContData");
    return 2;
  }
  t.pending.clear();
  for (int k = 0; k < count; ++k) {
    const std::string& name = nameOf(d.variables, index[static_cast<std::size_t>(k)] + 1);
    const double lo = lower[static_cast<std::size_t>(k)], up = upper[static_cast<std::size_t>(k)];
    const NumberText tl(t.numbers(lo)), tu(t.numbers(up));
    prtbuf_(t, static_cast<std::int64_t>(tl.size() + tu.size() + name.size()) + 18 + (lo < 0.0) + (up < 0.0), false);
    t.pending += " @SEMIC( ";
    if (lo < 0.0) t.pending += '-';
    t.pending.append(tl.view());
    t.pending.append(", ", 2);
    loadvname_(t, name);
    t.pending += ", ";
    if (up < 0.0) t.pending += '-';
    t.pending.append(tu.view());
    t.pending.append(");", 2);
  }
  if (!t.pending.empty()) t.store(false);
  return 0;
}

int wrtsos_(EnvState& st, const LibraryModelData& d, TranslatedText& t) {
  int sets = 0, members = 0;
  int rc = _FKXGETSETSDATACOUNTS(model(st), sets, members);
  std::vector<char> types(static_cast<std::size_t>(std::max(sets, 1)));
  std::vector<int> card(types.size()), begin(types.size() + 1), count(types.size()),
      list(static_cast<std::size_t>(std::max(members, 1)));
  if (rc == 0 && sets > 0)
    rc = _FKXGETSETSDATA(model(st), &sets, &members, types.data(), card.data(), begin.data(),
                         count.data(), list.data());
  if (rc != 0) {
    st.err.i[0] = rc;
    solveview::setCallName(st, "KXgetSetsData");
    return 2;
  }
  t.pending.clear();
  for (int s = 0; s < sets; ++s) {
    const int type = types[static_cast<std::size_t>(s)];
    // Sets are named by their position, SET1, SET2 and so on. The same quoted name in its
    // statements ties the members of a set together.
    const std::string set = std::to_string(s + 1);
    for (int k = 0; k < count[static_cast<std::size_t>(s)]; ++k) {
      const int at = begin[static_cast<std::size_t>(s)] + k;
      // Skips a position outside the member list instead of reading past it.
      if (at < 0 || at >= members) continue;
      const std::string& name = nameOf(d.variables, list[static_cast<std::size_t>(at)] + 1);
      prtbuf_(t, static_cast<std::int64_t>(name.size() + set.size()) + 20, false);
      // Types 1 to 3 give @SOS1 to @SOS3, other types @CARD. X in the second set, of type 1, is
      // written as @SOS1 with 'SET2' and X.
      t.pending += type >= 1 && type <= 3 ? " @SOS" + std::to_string(type) : std::string(" @CARD");
      t.pending += "( 'SET" + set + "', ";
      loadvname_(t, name);
      t.pending += ");";
    }
    // A cardinality set's count is a statement of its own; without it the text
    // would not compile (message 271) and the model would lose its limit.
    const int limit = card[static_cast<std::size_t>(s)];
    // A type 4 set numbered 1 with limit 3 ends with \" @CARD( 'SET1', 3);\". A negative limit
    // writes no count.
    if (type == 4 && limit >= 0) {
      const std::string n = std::to_string(limit);
      prtbuf_(t, static_cast<std::int64_t>(n.size() + set.size()) + 20, false);
      t.pending += " @CARD( 'SET" + set + "', " + n + ");";
    }
  }
  if (!t.pending.empty()) t.store(false);
  return 0;
}

}  // namespace zolma
