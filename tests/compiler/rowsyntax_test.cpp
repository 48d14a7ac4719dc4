// The row-syntax compiler: the code of objectives, rows, labels and
// declarations, whole-word keywords, comments, titles and the compile errors.
#include <algorithm>
#include <string>
#include <vector>

#include "compiler/rowsyntax.h"
#include "base/element.h"
#include "stmt_fixture.h"

namespace zolma {
namespace {

class RowSyntaxTest : public StatementFixture {
 protected:
  // Compiles the lines row by row: 0 when the text ended after whole rows, else
  // the first compile error (tokenStart_ then holds the caret's position).
  int compileRows(const std::vector<std::string>& lines) {
    model(lines);
    st_->solver.rowSyntaxFlag = 1;
    std::int32_t state = kRowSyntaxStartState;
    rows_ = 0;
    for (int guard = 0; guard < 10000; ++guard) {
      std::int32_t error = 0;
      cmpexpqrd_(ws_, *st_, state, tokenStart_, error);
      if (error == -1) return 0;
      if (error != 0) return error;
      ++rows_;
    }
    return -2;
  }

  // The listing without LINEMARKs, which the cases below do not care about.
  std::string code() {
    std::string all = listing(), out;
    std::size_t from = 0;
    while (from <= all.size()) {
      const std::size_t to = std::min(all.find(" | ", from), all.size());
      const std::string item = all.substr(from, to - from);
      if (item.rfind("LINEMARK", 0) != 0) out += (out.empty() ? "" : " | ") + item;
      from = to + 3;
    }
    return out;
  }

  std::string t1() {
    const std::string t(st_->err.t1.data(), st_->err.t1.size());
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }

  int rows_ = 0;
  std::int32_t tokenStart_ = 0;
};

TEST_F(RowSyntaxTest, ObjectiveCompilesToOneRow) {
  ASSERT_EQ(compileRows({"MAX 2X + 3Y ST"}), 0);
  EXPECT_EQ(listing(),
            "BEGROW | LINEMARK 1 | PUSHN 0.20000000E+01 | PUSHV X | MUL | PUSHN 0.30000000E+01 | "
            "PUSHV Y | MUL | ADD | ENDROW MX");
  EXPECT_EQ(rows_, 1);
}

struct CodeCase {
  std::vector<std::string> lines;
  const char* code;  // the code after the objective MAX X ST (BEGROW | PUSHV X | ENDROW MX)
};

class RowCodeTest : public RowSyntaxTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(RowCodeTest, CompilesTo) {
  std::vector<std::string> lines = {"MAX X", "ST"};
  lines.insert(lines.end(), GetParam().lines.begin(), GetParam().lines.end());
  ASSERT_EQ(compileRows(lines), 0) << GetParam().lines[0];
  const std::string rest = GetParam().code;
  EXPECT_EQ(code(), "BEGROW | PUSHV X | ENDROW MX" + (rest.empty() ? "" : " | " + rest))
      << GetParam().lines[0];
}

const CodeCase kCodeCases[] = {
    {{"-X + Y >= -4"},
     "BEGROW | PUSHV X | NEGATE | PUSHV Y | ADD | PUSHN 0.40000000E+01 | NEGATE | SUB | ENDROW GT"},
    {{"R1) X - 2.5Y = 3"},
     "BEGROW | ROWNAME R1 | PUSHV X | PUSHN 0.25000000E+01 | PUSHV Y | MUL | SUB | "
     "PUSHN 0.30000000E+01 | SUB | ENDROW EQ"},
    {{"3) X < 1"}, "BEGROW | PUSHV X | PUSHN 0.10000000E+01 | SUB | ENDROW LT"},
    // A term after the relation moves to the left side with its sign changed.
    {{"X <= -Y + 4"},
     "BEGROW | PUSHV X | PUSHV Y | ADD | PUSHN 0.40000000E+01 | SUB | ENDROW LT"},
    {{"X >= +Y - 4"},
     "BEGROW | PUSHV X | PUSHV Y | SUB | PUSHN 0.40000000E+01 | NEGATE | SUB | ENDROW GT"},
    // A row whose every term is dropped reads as 0 against its right side.
    {{"0Y <= 4"}, "BEGROW | PUSHN 0.00000000E+00 | PUSHN 0.40000000E+01 | SUB | ENDROW LT"},
    // A row may run over several lines.
    {{"X +", "2Y", "<= 4"},
     "BEGROW | PUSHV X | PUSHN 0.20000000E+01 | PUSHV Y | MUL | ADD | PUSHN 0.40000000E+01 | SUB | "
     "ENDROW LT"},
    {{"END", "INT X"}, "BEGROW | PUSHV X | BIN | ENDROW VT"},
    {{"END", "INTEGER X", "GIN X", "FREE X"},
     "BEGROW | PUSHV X | BIN | ENDROW VT | BEGROW | PUSHV X | GIN | ENDROW VT | BEGROW | PUSHV X | "
     "FREE | ENDROW VT"},
    {{"END", "SUB X 5", "SLB X -2.5"},
     "BEGROW | PUSHV X | PUSHN 0.50000000E+01 | SUBND | ENDROW VT | BEGROW | PUSHV X | "
     "PUSHN -0.25000000E+01 | SLBND | ENDROW VT"},
    {{"END", "FREE 1"}, ""},
    {{"Y <= 1", "END", "GIN 2"},
     "BEGROW | PUSHV Y | PUSHN 0.10000000E+01 | SUB | ENDROW LT | BEGROW | PUSHV X | GIN | ENDROW VT | "
     "BEGROW | PUSHV Y | GIN | ENDROW VT"},
};

INSTANTIATE_TEST_SUITE_P(Rows, RowCodeTest, ::testing::ValuesIn(kCodeCases));

TEST_F(RowSyntaxTest, ALabelIsARowName) {
  ASSERT_EQ(compileRows({"MIN X ST", "LABOR) X >= 2"}), 0);
  EXPECT_EQ(st_->model.rowNames.nameCount, 1);
  std::int32_t kind = 0, number = 0;
  fndnmm_(ws_, *st_, "LABOR", kind, number);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(number, 1);
}

TEST_F(RowSyntaxTest, AZeroTermLeavesNoCodeAndNoVariable) {
  ASSERT_EQ(compileRows({"MAX 0X + 2Y ST"}), 0);
  EXPECT_EQ(code(), "BEGROW | PUSHN 0.20000000E+01 | PUSHV Y | MUL | ENDROW MX");
  EXPECT_EQ(st_->model.scalarVariableCount, 1);
}

// Keywords are whole words: a name that begins with one is a name.
TEST_F(RowSyntaxTest, NamesThatBeginWithKeywordsAreNames) {
  ASSERT_EQ(compileRows({"MAX STEEL + ENDX + SUBX + MAXI + TITLES", "ST", "ENDX <= 2",
                         "STEEL + ENDX <= 4", "END"}),
            0);
  EXPECT_EQ(st_->model.scalarVariableCount, 5);
  EXPECT_EQ(code(),
            "BEGROW | PUSHV STEEL | PUSHV ENDX | ADD | PUSHV SUBX | ADD | PUSHV MAXI | ADD | "
            "PUSHV TITLES | ADD | ENDROW MX | BEGROW | PUSHV ENDX | PUSHN 0.20000000E+01 | SUB | "
            "ENDROW LT | BEGROW | PUSHV STEEL | PUSHV ENDX | ADD | PUSHN 0.40000000E+01 | SUB | "
            "ENDROW LT");
}

TEST_F(RowSyntaxTest, KeywordsInAnyCaseAndSpelling) {
  const std::vector<std::vector<std::string>> texts = {
      {"max x", "st", "x <= 1", "end"},
      {"MAXIMIZE X", "S.T.", "X <= 1", "END"},
      {"Max X", "Subject To", "X <= 1", "End"},
      {"MAX X SUBJECTTO X <= 1 END"},
  };
  for (const auto& t : texts) {
    TearDown();
    SetUp();
    ASSERT_EQ(compileRows(t), 0) << t[0];
    EXPECT_EQ(code(), "BEGROW | PUSHV X | ENDROW MX | BEGROW | PUSHV X | PUSHN 0.10000000E+01 | SUB | ENDROW LT")
        << t[0];
  }
}

// A comment runs to the end of its line, ";" or not; numbers have no exponents.
TEST_F(RowSyntaxTest, CommentsEndAtTheLineEnd) {
  ASSERT_EQ(compileRows({"! profit; per unit", "MIN 2X ! cost; of X", "ST", "X >= 2E1 ! E1 is a name",
                         ">= 0"}),
            0);
  EXPECT_EQ(code(),
            "BEGROW | PUSHN 0.20000000E+01 | PUSHV X | MUL | ENDROW MN | BEGROW | PUSHV X | "
            "PUSHN 0.20000000E+01 | SUB | ENDROW GT | BEGROW | PUSHV E1 | PUSHN 0.00000000E+00 | SUB | "
            "ENDROW GT");
}

TEST_F(RowSyntaxTest, TitleTakesTheRestOfItsLine) {
  ASSERT_EQ(compileRows({"TITLE   Steel  mill plan  ! the plan", "MAX X ST"}), 0);
  ASSERT_GT(st_->text.titleLength, 0);
  const char* t = reinterpret_cast<const char*>(blockBase(ws_, *st_, st_->text.title));
  EXPECT_EQ(std::string(t, static_cast<std::size_t>(st_->text.titleLength)), "Steel  mill plan");
  EXPECT_EQ(code(), "BEGROW | PUSHV X | ENDROW MX");
}

// INT n declares the first n scalar variables; the CodeStream grows to hold
// all of their words however many there are.
TEST_F(RowSyntaxTest, IntOfACountDeclaresTheFirstVariables) {
  std::vector<std::string> lines;
  std::string line = "MAX";
  for (int k = 1; k <= 600; ++k) {
    line += " + X" + std::to_string(k);
    if (line.size() > 700) {
      lines.push_back(line);
      line.clear();
    }
  }
  lines.push_back(line);
  lines.insert(lines.end(), {"ST", "X1 <= 1", "END", "INT 600"});
  ASSERT_EQ(compileRows(lines), 0);
  EXPECT_LE(st_->comp.numins, st_->comp.codeCapacity);
  const std::string all = code();
  std::size_t bins = 0;
  for (std::size_t at = 0; (at = all.find("| BIN |", at)) != std::string::npos; ++at) ++bins;
  EXPECT_EQ(bins, 600u);
  EXPECT_NE(all.find("PUSHV X600 | BIN | ENDROW VT"), std::string::npos);
}

struct ErrorCase {
  std::vector<std::string> lines;
  int error;
  const char* at;  // the text at the caret's position
};

class RowErrorTest : public RowSyntaxTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RowErrorTest, GivesTheErrorAtTheToken) {
  EXPECT_EQ(compileRows(GetParam().lines), GetParam().error) << GetParam().lines.back();
  const ModelTextWindow& w = st_->comp.window;
  ASSERT_GE(tokenStart_, 1);
  const std::string rest(w.characters.data() + tokenStart_ - 1,
                         static_cast<std::size_t>(std::max(w.end - tokenStart_ + 1, 0)));
  EXPECT_EQ(rest.substr(0, std::string(GetParam().at).size()), GetParam().at)
      << GetParam().lines.back();
}

const ErrorCase kErrorCases[] = {
    {{"MAX 2X <= 3"}, 12, "<="},
    {{"MAX X ST", "X <= -Y <= 3"}, 12, "<="},
    {{"MAX X ST", "X) X <= 1"}, 27, "X)"},
    {{"MAX X ST", "R) X <= 1", "R) X <= 2"}, 27, "R)"},
    {{"MAX X ST", "X <= 1 = 2"}, 1, "="},
    {{"MAX X ST", "3.5) X > 1"}, 1, ")"},          // only a whole number labels a row
    {{"X + Y ST"}, 1, "ST"},                       // an objective needs MAX or MIN
    {{"MAX X ST", "R) X <= 1", "END", "INT R"}, 1, "R"},  // not a variable
    {{"MAX X ST", "END", "INT Z"}, 1, "Z"},        // no such variable
    {{"MAX X + Y ST", "END", "INT 2.5"}, 1, "2.5"},
    {{"MAX X + Y ST", "END", "INT 2.999999999"}, 1, "2.999999999"},
    {{"MAX X + Y ST", "END", "INT 3"}, 1, "3"},    // more than the variables
    {{"MAX X + Y ST", "END", "GIN 0"}, 1, "0"},
    {{"MAX X ST", "END", "SUB 5"}, 1, "5"},        // a bound of no variable
    {{"MAX X ST", "END", "INT X 3"}, 1, "3"},      // a number after a whole declaration
    {{"MAX X ST", "X + Y <="}, 1, "<="},            // the text ends inside a row
    {{"MAX 2X + 3Y"}, 1, "Y"},
    {{"MAX X ST", "END", "SUB X"}, 1, "X"},
};

INSTANTIATE_TEST_SUITE_P(Errors, RowErrorTest, ::testing::ValuesIn(kErrorCases));

TEST_F(RowSyntaxTest, ANameInUseIsNamedInTheErrorRecord) {
  EXPECT_EQ(compileRows({"MAX STEEL ST", "STEEL) STEEL <= 1"}), 27);
  EXPECT_EQ(t1(), "STEEL");
}

TEST_F(RowSyntaxTest, IntOfANearlyWholeCount) {
  ASSERT_EQ(compileRows({"MAX X + Y + Z ST", "END", "INT 3.000000001"}), 0);
  EXPECT_NE(code().find("PUSHV Z | BIN"), std::string::npos);
}

TEST_F(RowSyntaxTest, TraceShowsStatesAndSymbols) {
  st_->core.traceLevel = 4;
  const StreamUnit terminal = st_->con.terminalOutput;
  const std::string out = captured([&] {
    st_->con.terminalOutput = st_->con.currentOutput;
    EXPECT_EQ(compileRows({"MAX X ST"}), 0);
    st_->con.terminalOutput = terminal;
  });
  EXPECT_NE(out.find(" CALL GETSYM, ISTATE, MFREE=         1"), std::string::npos) << out;
  EXPECT_NE(out.find(" BACK FROM GETSYM: SYM INDEX, DVAL, KWRK200B, NERR="), std::string::npos);
  EXPECT_NE(out.find("NEXT COMPILER STATE=   2"), std::string::npos);
}

// A symbol without a name (MAX, a number) shows a blank name field and still the
// status after it.
TEST_F(RowSyntaxTest, TraceOfASymbolWithoutANameEndsWithItsStatus) {
  st_->core.traceLevel = 4;
  st_->params.linlen = 100;
  const StreamUnit terminal = st_->con.terminalOutput;
  const std::string out = captured([&] {
    st_->con.terminalOutput = st_->con.currentOutput;
    EXPECT_EQ(compileRows({"MAX 2 X ST"}), 0);
    st_->con.terminalOutput = terminal;
  });
  EXPECT_NE(out.find(" BACK FROM GETSYM: SYM INDEX, DVAL, KWRK200B, NERR=   6      0.00000000E+00"
                     "             0\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("NERR=   2      0.20000000E+01             0\n"), std::string::npos);
}

}  // namespace
}  // namespace zolma
