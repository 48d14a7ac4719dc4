// The solution summary: the lines of every model status, the optional lines and
// their conditions, the relative-tolerance warning, remarks, block counts and the
// expected values of a stochastic model; the model information block.
#include <algorithm>

#include "solution_fixture.h"

namespace zolma {
namespace {

using testing_reports::SolvedModel;

std::string spaces(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
// The text must be no longer than n: a negative count would become a huge size in spaces() and
// make the string constructor throw.
std::string pad(const std::string& s, int n) { return s + spaces(n - static_cast<int>(s.size())); }
// The 28-column value field with a fixed-form number (it ends 4 columns early).
std::string value28(const std::string& number) { return spaces(24 - static_cast<int>(number.size())) + number; }
// One leading blank, a 31-column label and a number ending at column 24 of its field put the last
// digit in column 56. For "42.50000" that means 16 blanks before the number. Nothing is added
// after the last digit, so the four empty columns of the field must not appear as trailing blanks
// in the output.
std::string listed(const std::string& label, const std::string& number) {
  return " " + pad(label, 31) + value28(number);
}
// Right-aligns the count in its field. With width 38 and field 18, a count of 7 gets 17 blanks
// before it and ends in column 56, in line with the values from listed().
std::string intLine(const std::string& label, int width, int count, int field) {
  const std::string digits = std::to_string(count);
  return pad(label, width) + spaces(field - static_cast<int>(digits.size())) + digits;
}

// Sets up a solve with an objective of 42.5, an equal bound, no infeasibility and 7 iterations, so
// that each test changes only the state its case depends on. The expected lines held as members
// spell out these same values; change them together with SetUp.
class Summary : public SolvedModel {
 protected:
  void SetUp() override {
    SolvedModel::SetUp();
    st->params.precis = 7;
    st->params.terseo = 0;
    st->solver.solverKind = 3;
    st->solver.modelClass = 1;
    st->solver.finalObjective = 42.5;
    st->solver.finalBound = 42.5;
    st->solver.finalInfeasibility = 0.0;
    st->solver.finalIterations = 7;
    // With -1 here the "Extended solver steps" line is not printed; OptionalLines stores 12 to
    // bring it out.
    st->solver.status.ints[4] = -1;
    facts.runSeconds = 1.25;
  }
  std::vector<std::string> summary() {
    // Discards whatever was written before and starts a fresh temporary file, so the second call
    // returns the summary's lines alone.
    lines();
    printSummary(ws, *st, facts);
    return lines();
  }
  // The error codes of the messages printed, in order.
  static std::vector<int> codes(const std::vector<std::string>& out) {
    std::vector<int> found;
    for (const std::string& l : out) {
      // The prefix is 13 characters long, so the rest is the padded number and a bracket, such as
      // "  193]". std::stoi skips the leading blanks and stops at the bracket.
      if (l.rfind(" [Error Code:", 0) == 0) found.push_back(std::stoi(l.substr(13)));
    }
    return found;
  }
  // The lines after the last message.
  static std::vector<std::string> tail(const std::vector<std::string>& out, std::size_t n) {
    // The minimum keeps the start iterator inside the vector when fewer than n lines were printed;
    // the comparison then fails instead of reading out of bounds.
    return std::vector<std::string>(out.end() - static_cast<std::ptrdiff_t>(std::min(n, out.size())), out.end());
  }
  const std::string objective = listed(" Objective value:", "42.50000");
  const std::string bound = listed(" Objective bound:", "42.50000");
  const std::string infeasibilities = listed(" Infeasibilities:", "0.0000000");
  const std::string iterations = intLine("  Total solver iterations:", 38, 7, 18);
  const std::string runtime = pad("  Elapsed runtime seconds:", 30) + spaces(22) + "1.25";
};

// Statuses 1, 8 and 5 differ only in their first line. Status 3 and 9 keep the infeasibilities but
// drop objective and bound, and status 4 goes from its sentence straight to the closing blank.
TEST_F(Summary, EachStatus) {
  const struct {
    int status;
    std::vector<int> messages;
    std::vector<std::string> lines;
  } cases[] = {
      {1, {}, {"  Global optimal solution found.", objective, bound, infeasibilities, iterations, runtime, " "}},
      {8, {}, {"  Local optimal solution found.", objective, bound, infeasibilities, iterations, runtime, " "}},
      {5, {}, {"  Feasible solution found.", objective, bound, infeasibilities, iterations, runtime, " "}},
      // Cut off by the hurdle: no solution was kept, so none is claimed.
      {10, {}, {"  No solution better than the hurdle found.", iterations, runtime, " "}},
      {3, {81}, {"  No feasible solution found.", infeasibilities, iterations, runtime, " "}},
      {9, {201}, {"  Solution is locally infeasible", infeasibilities, iterations, runtime, " "}},
      {4, {82}, {"  Model is unbounded", " "}},
      {6, {193}, {" "}},
      {11, {172}, {" "}},
  };
  for (const auto& c : cases) {
    st->text.modelStatus = c.status;
    const std::vector<std::string> out = summary();
    EXPECT_EQ(codes(out), c.messages) << c.status;
    EXPECT_EQ(tail(out, c.lines.size()), c.lines) << c.status;
    // A message puts its own text before the compared tail, so the exact line count can be
    // required only where no message is expected.
    if (c.messages.empty()) {
      EXPECT_EQ(out.size(), c.lines.size()) << c.status;
    }
  }
}

// A locally infeasible solve is told on the terminal too when output is diverted.
TEST_F(Summary, LocallyInfeasibleAlsoOnTheTerminal) {
  st->text.modelStatus = 9;
  lines();
  std::FILE* diversion = std::tmpfile();
  // Only the current output moves; the terminal output stays on the file that lines() reads.
  st->con.currentOutput = diversion;
  printSummary(ws, *st, facts);
  // lines() also points the current output back at its new file, so closing the diversion below
  // leaves no stream in use that is already closed.
  const std::vector<std::string> terminal = lines();  // the message goes there too
  EXPECT_EQ(std::count(terminal.begin(), terminal.end(), "  Solution is locally infeasible"), 1);
  // The sentence is last because the infeasibility, iteration and runtime lines that follow it
  // went to the diversion only.
  EXPECT_EQ(terminal.back(), "  Solution is locally infeasible");
  std::fclose(diversion);
}

// A numerical error in a named row reports message 69 with that row.
TEST_F(Summary, NumericalErrorNamesTheRow) {
  st->text.modelStatus = 11;
  // The row number turns message 172, which EachStatus expects for this same status, into message
  // 69.
  facts.errorRow = 2;
  const std::vector<std::string> out = summary();
  EXPECT_EQ(codes(out), std::vector<int>{69});
  EXPECT_EQ(st->err.i[0], 2);
}

// An interrupted solve that left no usable status: message 193 and nothing more,
// not even the closing blank line.
TEST_F(Summary, StatusOutsideTheTableEndsAfterItsMessage) {
  st->text.modelStatus = 12;
  const std::vector<std::string> out = summary();
  EXPECT_EQ(codes(out), std::vector<int>{193});
  EXPECT_EQ(out.back(), " ");
  // The final blank belongs to the message. A closing blank from the summary would push this text
  // one line further up.
  EXPECT_EQ(out[out.size() - 2], "  A solution is not available for this model.");
}

TEST_F(Summary, TerseLevels) {
  st->text.modelStatus = 3;
  // At level 2 the summary's own sentence is gone but message 81 still prints, hence a count of
  // one below. Level 3 silences the message as well.
  st->params.terseo = 2;
  const std::vector<std::string> out = summary();
  EXPECT_EQ(codes(out), std::vector<int>{81});
  EXPECT_EQ(std::count(out.begin(), out.end(), "  No feasible solution found."), 1);  // the message's own line
  st->params.terseo = 3;
  EXPECT_TRUE(summary().empty());
}

TEST_F(Summary, OptionalLines) {
  st->solver.status.ints[4] = 12;
  // Without an objective row both the objective and the bound are left out, and the stored -1e307
  // below leaves out the infeasibilities.
  st->solver.loaded.objectiveRow = 0;
  st->solver.finalInfeasibility = -1e307;
  std::vector<std::string> expected = {"  Global optimal solution found.",
                                       intLine("  Extended solver steps:", 38, 12, 18), iterations, runtime, " "};
  EXPECT_EQ(summary(), expected);
  // The bound only for the global, standard and branch-and-price solvers; the
  // multistart step line only for multistart.
  st->solver.loaded.objectiveRow = 1;
  // The bound is still 42.5, so its absence from the second expected list is due to the solver
  // kind alone.
  st->solver.solverKind = 2;
  facts.bestMultistartStep = 3;
  expected = {"  Global optimal solution found.", objective, intLine("  Extended solver steps:", 38, 12, 18),
              "  Best multistart solution found at step:" + spaces(14) + "3", iterations, runtime, " "};
  EXPECT_EQ(summary(), expected);
}

// The warning needs a loosened tolerance of the solver kind in use, a bound, and
// a gap beyond 1e-5 relative.
TEST_F(Summary, RelativeToleranceWarning) {
  const std::string warning = "* Relative optimality tolerance in effect. Better solutions may exist. *";
  const struct {
    int kind;
    double iptolr, glbopt, bound;
    bool warns;
  } cases[] = {
      {3, 1e-3, 1e-5, 40.0, true},   {7, 1e-3, 1e-5, 40.0, true},     {1, 1e-5, 1e-3, 40.0, true},
      {1, 1e-3, 1e-5, 40.0, false},  {3, 1e-5, 1e-3, 40.0, false},    {2, 1e-3, 1e-3, 40.0, false},
      {3, 1e-3, 1e-5, 42.5, false},  {3, 1e-3, 1e-5, -1e307, false},
  };
  st->text.modelStatus = 1;
  for (const auto& c : cases) {
    st->solver.solverKind = c.kind;
    st->params.iptolr = c.iptolr;
    st->params.glbopt = c.glbopt;
    st->solver.finalBound = c.bound;
    const std::vector<std::string> out = summary();
    EXPECT_EQ(std::count(out.begin(), out.end(), warning), c.warns ? 1 : 0) << c.kind << " " << c.bound;
  }
}

TEST_F(Summary, RemarksAndBlockCounts) {
  st->text.modelStatus = 1;
  st->solver.modelClass = 4;
  facts.convex = kTrue;
  // The printed count is one less than this value: 4 gives 3 blocks and 2 gives 1.
  facts.libraryBlocks = 4;
  std::vector<std::string> out = summary();
  EXPECT_EQ(tail(out, 3), (std::vector<std::string>{"  Model is convex quadratic",
                                                    " " + intLine(" Number of decomposition blocks:", 43, 3, 12), " "}));
  facts.libraryBlocks = 2;  // one block: no line
  st->solver.modelClass = 11;
  EXPECT_EQ(tail(summary(), 2), (std::vector<std::string>{"  Model is a second-order cone", " "}));
  // Unlike the decomposition line, the branch-and-price line is printed even for a single block.
  st->solver.solverKind = 7;
  EXPECT_EQ(tail(summary(), 2)[0], " " + intLine(" Number of branch-and-price blocks:", 43, 1, 12));
  // A count of -1 is shown as question marks, not reduced by one.
  facts.libraryBlocks = -1;
  EXPECT_EQ(tail(summary(), 2)[0], "  Number of branch-and-price blocks:                 ???");
}

TEST_F(Summary, ExpectedValuesOfAStochasticModel) {
  st->text.modelStatus = 1;
  st->params.spexpv = 1;
  st->solver.highestStage = 1;
  // The values are in the order of the printed lines: EV, WS, EVPI, EM, EVMU. The -1e307 in fourth
  // place prints as N/A, which fills the 28-column field to its end, whereas numbers stop four
  // columns earlier.
  st->solver.spExpectedValues = {10.0, 8.0, 2.0, -1e307, 1.5};
  auto label = [](const std::string& l) { return " " + pad(l, 44); };
  std::vector<std::string> expected = {
      " ",
      "  Expected value of:",
      label("    Objective (EV):") + value28("10.00000"),
      label("    Wait-and-see model's objective (WS):") + value28("8.000000"),
      label("    Perfect information (EVPI = |EV - WS|):") + value28("2.000000"),
      label("    Policy based on mean outcome (EM):") + spaces(25) + "N/A",
      label("    Modeling uncertainty (EVMU = |EM - EV|):") + value28("1.500000"),
      " ",
  };
  std::vector<std::string> out = summary();
  EXPECT_EQ(tail(out, expected.size()), expected);
  // The objective line shows 10 from the expected values, not the 42.5 that SetUp stored as the
  // final objective.
  EXPECT_EQ(out[1], listed(" Objective value:", "10.00000"));  // EV for a model with stages
  st->solver.highestStage = 2;
  // Removes entries 5 and 6, the EM and EVMU lines, which are not printed once the highest stage
  // is above 1.
  expected.erase(expected.begin() + 5, expected.begin() + 7);
  EXPECT_EQ(tail(summary(), expected.size()), expected);
}

TEST_F(Summary, ModelInformationBlock) {
  st->model.generatedVariables = 8;
  st->model.generatedRows = 3;
  st->solver.loaded.integerVariables = 2;
  st->solver.loaded.nonlinearRows = 1;
  facts.nonzeros = 12;
  const std::vector<std::string> expected = {
      "  Model Class:" + spaces(34) + "      LP",
      " ",
      intLine("  Total variables:", 26, 8, 15),
      intLine("  Nonlinear variables:", 26, 0, 15),
      intLine("  Integer variables:", 26, 2, 15),
      " ",
      intLine("  Total constraints:", 26, 3, 15),
      intLine("  Nonlinear constraints:", 26, 1, 15),
      " ",
      intLine("  Total nonzeros:", 26, 12, 15),
      intLine("  Nonlinear nonzeros:", 26, 0, 15),
      " ",
      " ",
  };
  lines();
  printModelInfo(ws, *st, facts, out);
  EXPECT_EQ(lines(), expected);
  st->params.terseo = 1;
  // lines() closed the earlier file and replaced the member out, so the stream has to be read from
  // the member again; a saved copy of the pointer would be dangling.
  printModelInfo(ws, *st, facts, out);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace zolma
