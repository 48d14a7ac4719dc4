// The SOLUTION report: column geometry at several line widths and precisions,
// the dual column, the short form, header texts, name patterns and the checks
// that stop or warn before the report.
#include <algorithm>

#include "solution_fixture.h"

namespace zolma {
namespace {

using testing_reports::SolvedModel;

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A number of fixed form in a field of the given width: it ends 4 columns
// before the field's end.
std::string fixedField(const std::string& number, int width) {
  return blanks(width - 4 - static_cast<int>(number.size())) + number + blanks(4);
}
std::string exponentField(const std::string& number, int width) {
  return blanks(width - static_cast<int>(number.size())) + number;
}
std::string rtrim(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}
std::string name(const std::string& n, int width) { return blanks(width - static_cast<int>(n.size())) + n; }

class SolutionReport : public SolvedModel {
 protected:
  void SetUp() override {
    SolvedModel::SetUp();
    st->params.terseo = 1;  // no model information block
    st->params.linlen = 85;
    st->params.precis = 7;
    setVariable(1, 5.0, 0.0);
    setVariable(2, 0.0, 1.25);
    setVariable(3, 1.5);
    setVariable(5, 2.0, -0.5);
    setVariable(8, 0.5e-3, 3e8);
    setRow(1, 42.5, 1.0);
    setRow(2, 1e-12, 2.5);
    setRow(3, -3.0, -1.0);
  }
  std::vector<std::string> report(int allValues, std::string_view header = "", std::string_view pattern = "") {
    lines();
    outsoldet_(ws, *st, facts, allValues, header, pattern, 1);
    std::vector<std::string> all = lines();
    // Drop the warning that the solution may be nonoptimal: no model text was saved.
    const auto at = std::find(all.begin(), all.end(), "  for the current model.");
    if (at != all.end()) all.erase(all.begin(), at + 2);
    return all;
  }
};

TEST_F(SolutionReport, FullReportWithDualColumn) {
  const int w = 39, f = 20;
  const std::vector<std::string> expected = {
      " " + blanks(w - 8) + "Variable" + blanks(11) + "Value" + blanks(8) + "Reduced Cost",
      rtrim(" " + name("X", w) + fixedField("5.000000", f) + fixedField("0.0000000", f)),
      rtrim(" " + name("Y", w) + fixedField("0.0000000", f) + fixedField("1.250000", f)),
      rtrim(" " + name("PRICE( A)", w) + fixedField("1.500000", f) + fixedField("0.0000000", f)),
      rtrim(" " + name("PRICE( B)", w) + fixedField("0.0000000", f) + fixedField("0.0000000", f)),
      rtrim(" " + name("FLOW( P1)", w) + fixedField("2.000000", f) + fixedField("-0.5000000", f)),
      rtrim(" " + name("FLOW( P2)", w) + fixedField("0.0000000", f) + fixedField("0.0000000", f)),
      rtrim(" " + name("COST( P1)", w) + fixedField("0.0000000", f) + fixedField("0.0000000", f)),
      rtrim(" " + name("COST( P2)", w) + exponentField("0.5000000E-03", f) + exponentField("0.3000000E+09", f)),
      " ",
      " " + blanks(w - 3) + "Row" + blanks(4) + "Slack or Surplus" + blanks(6) + "Dual Price",
      rtrim(" " + name("OBJ", w) + fixedField("42.50000", f) + fixedField("1.000000", f)),
      rtrim(" " + name("CAP", w) + fixedField("0.0000000", f) + fixedField("2.500000", f)),
      rtrim(" " + name("DEM", w) + fixedField("3.000000", f) + fixedField("-1.000000", f)),
      " ",
  };
  EXPECT_EQ(report(1), expected);
}

// The name width and the column positions follow LINLEN and PRECIS.
TEST_F(SolutionReport, GeometryFollowsWidthAndPrecision) {
  const struct {
    int linlen, precis, dualco, width;
  } cases[] = {{85, 7, 1, 39}, {85, 7, 0, 59}, {64, 3, 1, 26}, {64, 3, 0, 42}, {120, 12, 1, 64}, {120, 12, 0, 89}};
  for (const auto& c : cases) {
    st->params.linlen = c.linlen;
    st->params.precis = c.precis;
    st->params.dualco = c.dualco;
    const std::vector<std::string> out = report(1, "", "X");
    ASSERT_EQ(out.size(), 3u) << c.linlen << "/" << c.precis;
    const std::string& heading = out[0];
    const std::string& x = out[1];
    EXPECT_EQ(heading.find("Variable"), static_cast<std::size_t>(c.width - 7)) << c.linlen << "/" << c.precis;
    EXPECT_EQ(x.find('X'), static_cast<std::size_t>(c.width)) << c.linlen;
    // The value ends where "Value" ends: PRECIS + 9 columns after the name.
    const std::size_t valueEnd = heading.find("Value") + 5;
    EXPECT_EQ(valueEnd, static_cast<std::size_t>(c.width + 1 + c.precis + 9)) << c.linlen;
    EXPECT_EQ(x[valueEnd - 1], '0') << c.linlen;
    EXPECT_EQ(heading.find("Reduced Cost") != std::string::npos, c.dualco == 1) << c.linlen;
    EXPECT_LE(x.size(), static_cast<std::size_t>(c.linlen));
  }
}

TEST_F(SolutionReport, TooNarrowForTheColumns) {
  st->params.linlen = 64;
  st->params.precis = 17;  // W = 64 - 34 - 32 < 1
  lines();
  outsoldet_(ws, *st, facts, 1, "", "", 1);
  const std::vector<std::string> out = lines();
  EXPECT_EQ(out[1], " [Error Code:  239]");
  EXPECT_EQ(std::count(out.begin(), out.end(), "  Variable"), 0);
  EXPECT_EQ(out.size(), 6u);
}

// Each condition of the dual column switches it off on its own; missing duals
// under DUALCO warn with message 196.
TEST_F(SolutionReport, DualColumnOnlyWhenDualsAreOn) {
  auto hasDualColumn = [&](std::vector<std::string> out) {
    return std::any_of(out.begin(), out.end(), [](const std::string& l) { return l.find("Dual Price") != std::string::npos; });
  };
  EXPECT_TRUE(hasDualColumn(report(1)));
  st->params.dualco = 0;
  EXPECT_FALSE(hasDualColumn(report(1)));
  st->params.dualco = 1;
  facts.kbestCounter = 2;
  EXPECT_FALSE(hasDualColumn(report(1)));
  facts.kbestCounter = 0;
  st->solver.loaded.objectiveRow = 0;
  EXPECT_FALSE(hasDualColumn(report(1)));
  st->solver.loaded.objectiveRow = 1;
  facts.dualsValid = kFalse;
  lines();
  outsoldet_(ws, *st, facts, 1, "", "", 1);
  const std::vector<std::string> out = lines();
  EXPECT_EQ(out[1], " [Error Code:  196]");
  EXPECT_EQ(out[3], "  A dual solution does not exist for this model.  Only the");
  EXPECT_FALSE(hasDualColumn(out));
}

// The short form: nonzero variables, and rows whose slack is zero after the
// zero tolerance (CAP's 1e-12 counts as binding).
TEST_F(SolutionReport, NonzeroesKeepsNonzeroVariablesAndBindingRows) {
  std::vector<std::string> names;
  for (const std::string& l : report(0)) {
    const std::size_t first = l.find_first_not_of(' ');
    if (first != std::string::npos) names.push_back(l.substr(first, l.find("  ", first) - first));
  }
  const std::vector<std::string> expected = {"Variable", "X", "PRICE( A)", "FLOW( P1)", "COST( P2)", "Row", "CAP"};
  EXPECT_EQ(names, expected);
}

TEST_F(SolutionReport, NonzeroesOfAnAllZeroSolutionPrintsNoVariableHeading) {
  for (std::int32_t v = 1; v <= 8; ++v) setVariable(v, 0.0);
  const std::vector<std::string> out = report(0);
  EXPECT_EQ(std::count_if(out.begin(), out.end(), [](const std::string& l) { return l.find("Variable") != std::string::npos; }), 0);
  EXPECT_EQ(out.size(), 4u);  // blank, row heading, CAP, blank
}

// A header text: the text first, then one number per line, no headings or names.
TEST_F(SolutionReport, HeaderTextPrintsValuesOnly) {
  const int f = 20;
  const std::vector<std::string> expected = {
      " Flows at the optimum",
      rtrim(" " + fixedField("2.000000", f)),
      rtrim(" " + fixedField("0.0000000", f)),
      " ",
  };
  EXPECT_EQ(report(1, "Flows at the optimum", "FLOW"), expected);
}

// A pattern naming an attribute lists its variables in member order, exactly as
// the full report does; patterns also filter the rows.
TEST_F(SolutionReport, NamePatterns) {
  auto names = [&](std::string_view pattern) {
    std::vector<std::string> found;
    for (const std::string& l : report(1, "", pattern)) {
      const std::size_t first = l.find_first_not_of(' ');
      if (first == std::string::npos) continue;
      const std::string n = l.substr(first, l.find("  ", first) - first);
      if (n != "Variable" && n != "Row") found.push_back(n);
    }
    return found;
  };
  const std::vector<std::string> full = names("");
  const std::vector<std::string> price = names("PRICE");
  ASSERT_EQ(price.size(), 2u);
  EXPECT_EQ(std::search(full.begin(), full.end(), price.begin(), price.end()) - full.begin(), 2);
  EXPECT_EQ(names("X"), std::vector<std::string>{"X"});
  EXPECT_EQ(names("*(P2)"), (std::vector<std::string>{"FLOW( P2)", "COST( P2)"}));
  EXPECT_EQ(names("%%%"), (std::vector<std::string>{"OBJ", "CAP", "DEM"}));
  EXPECT_EQ(names("c*"), (std::vector<std::string>{"COST( P1)", "COST( P2)", "CAP"}));
  EXPECT_EQ(names("X* D*"), (std::vector<std::string>{"X", "DEM"}));
}

// A caller's own heading replaces "Variable", right-aligned over the names; a
// filtered-out or unprinted variable leaves the heading unprinted.
TEST_F(SolutionReport, VariableLineWithItsOwnHeading) {
  int headingPrinted = 0;
  lines();
  pvline_(ws, *st, 2, 1, "X", headingPrinted, 1, "Scenario 1", 0, 1, 1);
  pvline_(ws, *st, 1, 1, "X", headingPrinted, 1, "Scenario 1", 0, 1, 0);
  EXPECT_EQ(headingPrinted, 0);
  pvline_(ws, *st, 1, 1, "X", headingPrinted, 1, "Scenario 1", 0, 1, 1);
  pvline_(ws, *st, 3, 1, "", headingPrinted, 1, "Scenario 1", 0, 1, 1);
  EXPECT_EQ(headingPrinted, kTrue);
  const std::vector<std::string> out = lines();
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], " " + blanks(39 - 10) + "Scenario 1" + blanks(11) + "Value" + blanks(8) + "Reduced Cost");
  EXPECT_EQ(out[1].find('X'), 39u);
  EXPECT_EQ(out[2].find("PRICE( A)"), 31u);
}

TEST_F(SolutionReport, TwoStarsInOneWordAreRefused) {
  lines();
  outsoldet_(ws, *st, facts, 1, "", "X*Y*", 1);
  const std::vector<std::string> out = lines();
  const std::vector<std::string> expected = {" ", " [Error Code:  328]", " ",
                                             "  Multiple wildcard characters (*) not supported.", " "};
  EXPECT_EQ(out, expected);
}

// No stored solution: message 193 with warnings on, nothing at all without.
TEST_F(SolutionReport, NoSolution) {
  facts.solutionValid = kFalse;
  lines();
  outsoldet_(ws, *st, facts, 1, "", "", 1);
  std::vector<std::string> out = lines();
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[3], "  A solution is not available for this model.");
  outsoldet_(ws, *st, facts, 1, "", "", 0);
  EXPECT_TRUE(lines().empty());
}

// An infeasible solution that was stored is still reported, after warning 92.
TEST_F(SolutionReport, InfeasibleSolutionWarnsThenReports) {
  st->text.modelStatus = 3;
  lines();
  outsoldet_(ws, *st, facts, 1, "", "X", 1);
  const std::vector<std::string> out = lines();
  ASSERT_GE(out.size(), 8u);
  EXPECT_EQ(out[1], " [Error Code:   92]");
  EXPECT_EQ(out[3], "  Warning: The current solution may be nonoptimal/infeasible");
  EXPECT_NE(out[6].find("Variable"), std::string::npos);
}

}  // namespace
}  // namespace zolma
