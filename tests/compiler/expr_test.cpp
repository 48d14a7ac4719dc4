// Expressions, set loops and rows compiled by the statement compiler, shown
// through the CodeStream listing.
#include "stmt_fixture.h"

namespace zolma {
namespace {

struct ListedCase {
  const char* text;
  const char* code;  // listed instructions, " | " between them
};

class ExpressionTest : public StatementFixture,
                       public ::testing::WithParamInterface<ListedCase> {};

TEST_P(ExpressionTest, CompilesToListedCode) {
  ASSERT_EQ(compile({GetParam().text}), 0);
  EXPECT_EQ(listing(), GetParam().code);
}

// S is a primitive set with attribute X, D(S, S) a derived set with attribute C.
constexpr ListedCase kCases[] = {
    // Operator priorities; every binary operator groups left to right.
    {"MIN = 2*A + B;",
     "BEGROW | LINEMARK 1 | PUSHN 0.20000000E+01 | PUSHV A | MUL | PUSHV B | ADD | ENDROW MN"},
    {"A + B * E <= F;",
     "BEGROW | LINEMARK 1 | PUSHV A | PUSHV B | PUSHV E | MUL | ADD | PUSHV F | SUB | ENDROW LT"},
    {"A - B - E = 0;",
     "BEGROW | LINEMARK 1 | PUSHV A | PUSHV B | SUB | PUSHV E | SUB | "
     "PUSHN 0.00000000E+00 | SUB | ENDROW EQ"},
    {"2^3^2 = A;",
     "BEGROW | LINEMARK 1 | PUSHN 0.20000000E+01 | PUSHN 0.30000000E+01 | POW | "
     "PUSHN 0.20000000E+01 | POW | PUSHV A | SUB | ENDROW EQ"},
    {"(A + B) / E >= 1;",
     "BEGROW | LINEMARK 1 | PUSHV A | PUSHV B | ADD | NOP ) 44 | PUSHV E | DIV | "
     "PUSHN 0.10000000E+01 | SUB | ENDROW GT"},
    {"MAX = #NOT# A #AND# B #OR# A #GT# B;",
     "BEGROW | LINEMARK 1 | PUSHV A | NOT | PUSHV B | AND | PUSHV A | PUSHV B | CMPGT | OR | "
     "ENDROW MX"},
    // Function calls with their argument counts.
    {"@PI() = A;", "BEGROW | LINEMARK 1 | PI | NOP ) 104 | PUSHV A | SUB | ENDROW EQ"},
    {"@POW(A, 2) + @ABS(B) <= 4;",
     "BEGROW | LINEMARK 1 | PUSHV A | PUSHN 0.20000000E+01 | POW | NOP ) 76 | PUSHV B | ABS | "
     "NOP ) 45 | ADD | PUSHN 0.40000000E+01 | SUB | ENDROW LT"},
    {"@SMAX(A, B, 1) = E;",
     "BEGROW | LINEMARK 1 | PUSHV A | PUSHV B | PUSHN 0.10000000E+01 | SMAX 3 | PUSHV E | SUB | "
     "ENDROW EQ"},
    {"@SIZE(D) = A;", "BEGROW | LINEMARK 1 | SIZE D | PUSHV A | SUB | ENDROW EQ"},
    // Set calls: index values are a constant part; "@INDEX(" finds member positions.
    {"@IN(S, 2) >= A;",
     "BEGROW | LINEMARK 1 | STOPGEN | PUSHN 0.20000000E+01 | BEGINGEN | IN S | PUSHV A | SUB | "
     "ENDROW GT"},
    {"@IN(D, A + 1, 2) >= 1;",
     "BEGROW | LINEMARK 1 | STOPGEN | PUSHV A | PUSHN 0.10000000E+01 | ADD | "
     "PUSHN 0.20000000E+01 | BEGINGEN | IN D | PUSHN 0.10000000E+01 | SUB | ENDROW GT"},
    {"@INDEX(M2) = A;",
     "BEGROW | LINEMARK 1 | STOPGEN | PUSHN 0.20000000E+01 | BEGINGEN | INDEX <UNKNOWN=0> | "
     "NOP ) 272 | PUSHV A | SUB | ENDROW EQ"},
    {"@INDEX('ZZ') = A;",
     "BEGROW | LINEMARK 1 | STOPGEN | PUSH STR 2 | BEGINGEN | INDEX <UNKNOWN=0> | NOP ) 272 | "
     "PUSHV A | SUB | ENDROW EQ"},
    {"@INDEX(D, M3, M1) = A;",
     "BEGROW | LINEMARK 1 | STOPGEN | PUSHN 0.30000000E+01 | PUSHN 0.10000000E+01 | BEGINGEN | "
     "INDEX D | NOP ) 272 | PUSHV A | SUB | ENDROW EQ"},
    // "@WARN(": raw message text and a condition, closed as a declaration.
    {"@WARN('A too big', A #GT# 1);",
     "BEGROW | LINEMARK 1 | PUSH STR 9 | PUSHV A | PUSHN 0.10000000E+01 | CMPGT | WARN | "
     "NOP ) 265 | ENDROW VT"},
    // Row names.
    {"[R1] A >= 1;",
     "BEGROW | ROWNAME R1 | LINEMARK 1 | PUSHV A | PUSHN 0.10000000E+01 | SUB | ENDROW GT"},
    // Convexity-marked relations.
    {"A <C= B;", "BEGROW | LINEMARK 1 | PUSHV A | CONVEXROW | PUSHV B | SUB | ENDROW LT"},
    // Set functions: the loop's jumps land on POPSET and back on GETNEXT.
    {"@SUM(S(I): X(I)) >= 1;",
     "BEGROW | LINEMARK 1 | PUSHZ 1 | SETUP S | GETNEXT 13 | LINEMARK 1 | BEGSUBSCR | PUSHX 1 | "
     "ENDSUBSCR | PUSHS X | ADD | GOTO -13 | POPSET | NOP ) 44 | PUSHN 0.10000000E+01 | SUB | "
     "ENDROW GT"},
    {"@MAX(S: X) >= @MIN(S(K): X(K));",
     "BEGROW | LINEMARK 1 | PUSH INF | NEGATE | SETUP S | GETNEXT 13 | LINEMARK 1 | BEGSUBSCR | "
     "PUSHX 1 | ENDSUBSCR | PUSHS X | MAX | GOTO -13 | POPSET | NOP ) 69 | PUSH INF | SETUP S | "
     "GETNEXT 13 | LINEMARK 1 | BEGSUBSCR | PUSHX 1 | ENDSUBSCR | PUSHS X | MIN | GOTO -13 | "
     "POPSET | NOP ) 69 | SUB | ENDROW GT"},
    {"@PROD(S(I): X(I)) = 1;",
     "BEGROW | LINEMARK 1 | PUSHN 0.10000000E+01 | SETUP S | GETNEXT 13 | LINEMARK 1 | "
     "BEGSUBSCR | PUSHX 1 | ENDSUBSCR | PUSHS X | MUL | GOTO -13 | POPSET | NOP ) 44 | "
     "PUSHN 0.10000000E+01 | SUB | ENDROW EQ"},
    // A condition: a failed test jumps back to GETNEXT.
    {"@SUM(S(I)| X(I) #GT# 0: X(I)) = 1;",
     "BEGROW | LINEMARK 1 | PUSHZ 1 | SETUP S | GETNEXT 28 | LINEMARK 1 | BEGCND | BEGSUBSCR | "
     "PUSHX 1 | ENDSUBSCR | PUSHS X | PUSHN 0.00000000E+00 | CMPGT | ENDCND | IFGOTO -18 | "
     "BEGSUBSCR | PUSHX 1 | ENDSUBSCR | PUSHS X | ADD | GOTO -28 | POPSET | NOP ) 44 | "
     "PUSHN 0.10000000E+01 | SUB | ENDROW EQ"},
    // An index bound to an enclosing one is tested for equality.
    {"@SUM(S(I): @SUM(D(I,J): C(I,J))) = 1;",
     "BEGROW | LINEMARK 1 | PUSHZ 1 | SETUP S | GETNEXT 38 | LINEMARK 1 | PUSHZ 1 | SETUP D | "
     "GETNEXT 24 | LINEMARK 1 | BEGCND | PUSHX 1 | PUSHX 2 | CMPEQ | ENDCND | IFGOTO -12 | "
     "BEGSUBSCR | PUSHX 2 | PUSHX 3 | ENDSUBSCR | PUSHS C | ADD | GOTO -24 | POPSET | NOP ) 44 | "
     "ADD | GOTO -38 | POPSET | NOP ) 44 | PUSHN 0.10000000E+01 | SUB | ENDROW EQ"},
    // Binding test and condition: the test's failure jumps to the ENDCND.
    {"@FOR(S(I): @SUM(D(I,J)|C(I,J) #GT# 1: C(I,J)) = 1;);",
     "BEGFOR | SETUP S | GETNEXT 63 | LINEMARK 1 | BEGROW | LINEMARK 1 | PUSHZ 1 | SETUP D | "
     "GETNEXT 41 | LINEMARK 1 | BEGCND | PUSHX 1 | PUSHX 2 | CMPEQ | DUPETOS | IFGOTO 15 | "
     "BEGSUBSCR | PUSHX 2 | PUSHX 3 | ENDSUBSCR | PUSHS C | PUSHN 0.10000000E+01 | CMPGT | AND | "
     "ENDCND | IFGOTO -29 | BEGSUBSCR | PUSHX 2 | PUSHX 3 | ENDSUBSCR | PUSHS C | ADD | "
     "GOTO -41 | POPSET | NOP ) 44 | PUSHN 0.10000000E+01 | SUB | ENDROW EQ | GOTO -63 | "
     "POPSET | ENDFOR"},
    // "@FOR(" bodies: each statement is a row of its own.
    {"@FOR(S(I): X(I) >= 1; [R] X(I) <= 2);",
     "BEGFOR | SETUP S | GETNEXT 39 | LINEMARK 1 | BEGROW | LINEMARK 1 | BEGSUBSCR | PUSHX 1 | "
     "ENDSUBSCR | PUSHS X | PUSHN 0.10000000E+01 | SUB | ENDROW GT | BEGROW | ROWNAME R | "
     "LINEMARK 1 | BEGSUBSCR | PUSHX 1 | ENDSUBSCR | PUSHS X | PUSHN 0.20000000E+01 | SUB | "
     "ENDROW LT | GOTO -39 | POPSET | ENDFOR"},
    // A "@FOR(" in a "@FOR(" body opens no row of its own.
    {"@FOR(S(I): @FOR(S(J): X(J) >= X(I)););",
     "BEGFOR | SETUP S | GETNEXT 36 | LINEMARK 1 | BEGFOR | SETUP S | GETNEXT 25 | LINEMARK 1 | "
     "BEGROW | LINEMARK 1 | BEGSUBSCR | PUSHX 2 | ENDSUBSCR | PUSHS X | BEGSUBSCR | PUSHX 1 | "
     "ENDSUBSCR | PUSHS X | SUB | ENDROW GT | GOTO -25 | POPSET | ENDFOR | GOTO -36 | POPSET | "
     "ENDFOR"},
    // An implicit membership test of the innermost index.
    {"@FOR(S: X <= S);",
     "BEGFOR | SETUP S | GETNEXT 24 | LINEMARK 1 | BEGROW | LINEMARK 1 | BEGSUBSCR | PUSHX 1 | "
     "ENDSUBSCR | PUSHS X | BEGSUBSCR | PUSHX 1 | ENDSUBSCR | PUSHSETN S | SUB | ENDROW LT | "
     "GOTO -24 | POPSET | ENDFOR"},
};

INSTANTIATE_TEST_SUITE_P(Table, ExpressionTest, ::testing::ValuesIn(kCases));

class UnaryMinusTest : public StatementFixture {};

TEST_F(UnaryMinusTest, OptionSetsPriorityAgainstPower) {
  option(param::UNARYM, 0);
  ASSERT_EQ(compile({"-A^2 = B;"}), 0);
  EXPECT_EQ(listing(),
            "BEGROW | LINEMARK 1 | PUSHV A | PUSHN 0.20000000E+01 | POW | NEGATE | PUSHV B | SUB | "
            "ENDROW EQ");
  TearDown();
  SetUp();
  option(param::UNARYM, 1);
  ASSERT_EQ(compile({"-A^2 = B;"}), 0);
  EXPECT_EQ(listing(),
            "BEGROW | LINEMARK 1 | PUSHV A | NEGATE | PUSHN 0.20000000E+01 | POW | PUSHV B | SUB | "
            "ENDROW EQ");
}

TEST_F(UnaryMinusTest, LaterLineOfAStatementGetsItsLinemark) {
  ASSERT_EQ(compile({"A", ">= B;"}), 0);
  EXPECT_EQ(listing(), "BEGROW | LINEMARK 1 | PUSHV A | LINEMARK 2 | PUSHV B | SUB | ENDROW GT");
}

}  // namespace
}  // namespace zolma
