// Model text written by zolma: numbers that read back exactly, legal and
// distinct names, the text-object stack, the infix converter's parentheses and
// the installation of a translated text as the current model.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "../frontend/modeltext_fixture.h"
#include "base/element.h"
#include "compiler/token_table.h"
#include "core/mem.h"
#include "reports/infix.h"
#include "reports/installmod.h"
#include "reports/model2text.h"
#include "reports/model2text_numbers.h"
#include "reports/modeltext_names.h"
#include "reports/textstack.h"
#include "reports/translated_text.h"

namespace zolma {
namespace {

TEST(ModelNumber, EveryDoubleReadsBackToItself) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<double> values = {0.1, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 123456789.123456789,
                                std::nextafter(1.0, 2.0), 1e30, 5e-324};
  for (int k = 0; k < 2000; ++k) values.push_back(unit(random) * std::pow(10.0, k % 40 - 20));
  for (const double v : values) {
    EXPECT_EQ(std::strtod(modelNumber(v, true).c_str(), nullptr), v) << modelNumber(v, true);
    EXPECT_EQ(std::strtod(modelNumber(v).c_str(), nullptr), std::fabs(v));
  }
  // Short values stay short; a negative zero is 0.
  EXPECT_EQ(modelNumber(0.1), "0.1");
  EXPECT_EQ(modelNumber(-2.5, true), "-2.5");
  EXPECT_EQ(modelNumber(-0.0, true), "0");
  EXPECT_EQ(modelNumber(1e30), "1e+30");
  // 0.1 + 0.2 needs all 17 digits; 16 would give 0.3, another number.
  EXPECT_EQ(modelNumber(0.1 + 0.2), "0.30000000000000004");
  // Undefined values (0/0 of a calculation, negative on this machine) are written as 0/0.
  const double zero = 0.0;
  for (const double undefined : {zero / zero, -(zero / zero), std::nan("")}) {
    EXPECT_EQ(modelNumber(undefined, true), "(0/0)");
    EXPECT_EQ(modelNumber(undefined), "(0/0)");
  }
}

// The text is the first of %.15g, %.16g and %.17g that reads back: model text written
// before stays byte for byte the same. Checked against printf itself on random bit
// patterns, on short decimals at every scale, at the ends of fixed notation and on
// subnormal values.
TEST(ModelNumber, TheTextIsPrintfsFirstThatReadsBack) {
  const auto printfText = [](double v) {
    char buf[40];
    for (int digits = 15; digits <= 17; ++digits) {
      std::snprintf(buf, sizeof buf, "%.*g", digits, v);
      if (std::strtod(buf, nullptr) == v) break;
    }
    return std::string(buf);
  };
  std::mt19937_64 random(11);
  std::vector<double> values = {1e-4, 9.99999999999999e-5, 1e-5, 1e15, 999999999999999.0,
                                1e16, 123456789012345.6, 5e-324, 2.2250738585072014e-308,
                                2.2250738585072009e-308, 1.7976931348623157e308, 1.0, 10.0, 100.0,
                                0.30000000000000004, 1e22, 1e23, 4.35, 0.1 * 3};
  for (int k = 0; k < 20000; ++k) {
    std::uint64_t bits = random();
    double v = 0.0;
    std::memcpy(&v, &bits, sizeof v);
    if (std::isfinite(v)) values.push_back(v);
    const int digits = 1 + static_cast<int>(random() % 17);
    const std::string mantissa = std::to_string(random() % 100000000000000000ULL).substr(0, digits);
    values.push_back(std::strtod((mantissa + "e" + std::to_string(static_cast<int>(random() % 640) - 330)).c_str(), nullptr));
    // Powers of two (a rounding interval narrower below than above) and their neighbours.
    const double power = std::ldexp(1.0, static_cast<int>(random() % 2090) - 1060);
    values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308)});
    // Decimals scaled by an inexact power of ten, as a quick reader makes them: mostly
    // 16 and 17 digits.
    values.push_back(static_cast<double>(random() % 100000000) * std::pow(10.0, -static_cast<int>(random() % 12)));
  }
  for (const double v : values) {
    if (v == 0.0) continue;
    ASSERT_EQ(modelNumber(v, true), printfText(v)) << v;
    ASSERT_EQ(modelNumber(v), printfText(std::fabs(v))) << v;
  }
}

TEST(LegalNames, TheRuleAndDistinctResults) {
  const struct {
    const char* display;
    const char* legal;
  } cases[] = {{"X( A, 1)", "X_A_1"}, {"1A.B", "_1A_B"}, {"x(1)", "__1"}, {"", ""}, {" )", ""}};
  for (const auto& c : cases) {
    std::string out;
    legalname_(c.display, out);
    EXPECT_EQ(out, c.legal) << c.display;
  }
  // X.1 and the name X_1 would become one name: the one already legal keeps it.
  NameList names = {"X_1", "X_1", "X_1_2"};
  uniqueNames(names, {1, 0, 0}, 64);
  EXPECT_EQ(names, (NameList{"X_1_3", "X_1", "X_1_2"}));
  // Long names that all changed, taken in order: the first keeps its form, the
  // next gets a suffix on a stem cut to the width, and the name that already had
  // that form moves on to the next free number.
  const std::string longName(70, 'L');
  NameList many = {longName, longName, std::string(62, 'L') + "_2", longName};
  uniqueNames(many, {1, 1, 1, 1}, 64);
  const std::string stem(62, 'L');
  EXPECT_EQ(many, (NameList{longName, stem + "_2", stem + "_3", stem + "_4"}));
}

// Every word of the language that can open a statement (the tokens that are not
// functions, operators or token classes) is one a row may not start with bare.
TEST(StatementWords, EveryKeywordOfTheLanguageIsGuarded) {
  for (int k = 1; k <= kTokenCount; ++k) {
    std::string word(kTokenTexts[static_cast<std::size_t>(k)]);
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) continue;
    while (!word.empty() && (word.back() == '=' || word.back() == ':' || word.back() == ' ')) word.pop_back();
    EXPECT_TRUE(opensStatement(word)) << word;
  }
  for (const char* name : {"MAXIMUM", "X", "ENDX", "MAX_2", "_END", "M"}) EXPECT_FALSE(opensStatement(name)) << name;
  const struct {
    const char* text;
    bool guarded;
  } rows[] = {{" MAX = 2;", true},  {"min * Y = 1", true}, {"END", true},       {" MAXX + Y", false},
              {" - MAX = 2", false}, {"( MAX) = 2", false}, {"2 * MAX", false}, {"", false}};
  for (const auto& r : rows) EXPECT_EQ(startsWithStatementWord(r.text), r.guarded) << r.text;
}

TEST(PatchNames, NamesOfAFileStayDistinct) {
  NameList names = {"x", "X", "1A.B", std::string(70, 'A'), "GOOD", "a.b", "A_B"};
  std::int32_t patched = 0;
  patchnames_(names, patched);
  EXPECT_EQ(patched, 4);
  EXPECT_EQ(names[0], "X_2");
  EXPECT_EQ(names[1], "X");
  EXPECT_EQ(names[2], "_1A_B");
  EXPECT_EQ(names[3], std::string(64, 'A'));
  EXPECT_EQ(names[4], "GOOD");
  EXPECT_EQ(names[5], "A_B_2");
  EXPECT_EQ(names[6], "A_B");
  // A row may not share a variable's name: an MPS file may name both X (the
  // row gives way), and a patched name gives way to one that needed no change.
  NameList variables = {"X", "y"}, rows = {"X", "R", "Y"};
  std::int32_t v = 0, r = 0;
  patchmodelnames_(variables, rows, v, r);
  EXPECT_EQ(variables, (NameList{"X", "Y_2"}));
  EXPECT_EQ(rows, (NameList{"X_2", "R", "Y"}));
  EXPECT_EQ(v, 1);
  EXPECT_EQ(r, 1);
}

TEST(PatchNames, CountsOnlyWhatChangedAndWhatMet) {
  // Capitals alone change no name of the model language; a display name X(A) comes
  // back as the model text writes it; x and X meet, and one is numbered.
  NameList variables = {"x_a", "X(A)", "Y(B,C)", "z"}, rows = {"r1", "Z"};
  std::int32_t v = 0, r = 0, numbered = -1;
  patchmodelnames_(variables, rows, v, r, &numbered);
  EXPECT_EQ(variables, (NameList{"X_A", "X_A_2", "Y_B_C", "Z_2"}));
  EXPECT_EQ(rows, (NameList{"R1", "Z"}));
  EXPECT_EQ(v, 3);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(numbered, 2);
  NameList plain = {"cost", "SUPPLY_1"}, none = {"r"};
  patchmodelnames_(plain, none, v, r, &numbered);
  EXPECT_EQ(v + r + numbered, 0);
}

TEST(GeneratedNames, WidthAndScenarioRules) {
  NameList names;
  usendx_(120, names, 'C');
  EXPECT_EQ(names.front(), "C001");
  EXPECT_EQ(names.back(), "C120");
  usendx_(9, names, 'R');
  EXPECT_EQ(names.back(), "R9");
  NameList s = {"X_SC0000003", "NAC0000011"};
  spnamecompact_(s, 2);
  EXPECT_EQ(s, (NameList{"X_SC04", "_NAC12"}));
  NameList keep = {"X_SC0000003", "Y_SC0100003"};
  spnamecompact_(keep, 2);
  EXPECT_EQ(keep[0], "X_SC0000003");
  EXPECT_EQ(scenarioTitle("", 12), "Scenario 12");
  EXPECT_EQ(scenarioTitle("Ten chars.", 12), "Ten chars. - Scenario 12");
  EXPECT_EQ(scenarioTitle(std::string(240, 'T'), 12), std::string(240, 'T') + " - ");
}

class TextTest : public ModelTextFixture {};

TEST_F(TextTest, StackOperations) {
  TextObjectStack s;
  for (int k = 0; k < 2048; ++k) ASSERT_EQ(pushstring_(*st_, "x", s), 0);
  EXPECT_EQ(pushstring_(*st_, "x", s), 2);
  EXPECT_EQ(s.count(), 2048);
  TextObjectStack t;
  pushstring_(*st_, "abc", t);
  wraptopwithparens_(*st_, t);
  EXPECT_EQ(t.top(), " (abc)");
  pushstring_(*st_, K0PLUS, t);
  pushstring_(*st_, " Y", t);
  appendtoptwoobjs_(*st_, t);
  EXPECT_EQ(t.count(), 2);
  EXPECT_EQ(t.top(), " Y");
  pushstring_(*st_, "(a", t);
  appendstringtoobj_(*st_, 3, ")", t);
  EXPECT_EQ(t.count(), 2);
  appendstringtoobj_(*st_, 1, ")", t);
  EXPECT_EQ(t.objects[0], " (abc))");
  std::string token;
  std::int64_t p = 0;
  const std::string text = "  AB CD";
  pulltoken_(text, p, token);
  EXPECT_EQ(token, "  AB ");
  pulltoken_(text, p, token);
  EXPECT_EQ(token, "CD");
  pulltoken_(text, p, token);
  EXPECT_EQ(token, "");
}

// Postfix lists and their infix texts; names X, Y, Z are columns 0, 1, 2 and
// constants 0..3 are 2, 3, 0.1, -4.
TEST_F(TextTest, InfixKeepsTheOrderOfOperations) {
  const std::vector<double> constants = {2.0, 3.0, 0.1, -4.0};
  const ColumnNamer names = [](std::int32_t c, bool, std::string& name) {
    if (c < 0 || c > 2) return false;
    name = std::string(1, static_cast<char>('X' + c));
    return true;
  };
  constexpr int X = 1063, N = 1062;
  const struct {
    std::vector<std::int32_t> code;
    int relation;
    const char* text;
  } cases[] = {
      // x - (y + z): the right operand of a minus keeps its parentheses.
      {{X, 0, X, 1, X, 2, 1001, 1002}, 0, " X - ( Y + Z)"},
      {{X, 0, X, 1, 1002, X, 2, 1002}, 0, " X - Y - Z"},
      {{X, 0, X, 1, X, 2, 1001, 1003}, 0, " X * ( Y + Z)"},
      {{X, 0, X, 1, 1003, X, 2, 1003}, 0, " X * Y * Z"},
      {{X, 0, X, 1, X, 2, 1004, 1004}, 0, " X / ( Y / Z)"},
      {{X, 0, X, 1, 1005, X, 2, 1005}, 0, " ( X ^ Y) ^ Z"},
      {{X, 0, N, 0, 1005, 1017}, 0, " - ( X ^ 2)"},
      {{X, 0, 1017, N, 0, 1005}, 0, " ( - X) ^ 2"},
      {{X, 0, X, 1, 1017, 1003}, 0, " X * ( - Y)"},
      {{X, 0, N, 3, 1003}, 0, " X * ( -4)"},
      {{N, 3, X, 0, 1003}, 0, " -4 * X"},
      {{X, 0, 1017, X, 1, 1004}, 0, " - X / Y"},
      {{N, 3, X, 0, 1005}, 0, " ( -4) ^ X"},
      {{X, 0, 1017, X, 1, 1001}, 0, " - X + Y"},
      {{X, 0, X, 1, 1010, 1014}, 0, " #NOT# ( X #LT# Y)"},
      {{X, 0, N, 2, 1001, 1019}, 0, " @SQRT( X + 0.1)"},
      {{X, 0, X, 1, X, 2, 1057, 3}, 0, " @SMIN( X, Y, Z)"},
      {{1022}, 0, " @PI()"},
      {{X, 0, 1017, X, 1, X, 1, X, 2, 1002, 1056, 3}, 0, " - X + Y + ( Y - Z)"},
      {{X, 0, X, 1, 1017, 1056, 2}, 0, " X + ( - Y)"},
      {{X, 0, X, 1, X, 2, 1001, 1071, 1, 2}, 0, " X * ( Y + Z)"},
      // A row from another writer: the relation and 0 come last.
      {{X, 0, X, 1, 1003, N, 1, 1002}, 1, " X * Y - 3 <= 0"},
      // zolma's own generator: the last minus separates the two sides.
      {{1070, -101, X, 0, X, 1, 1003, N, 1, 1002}, 1, " X * Y <= 3"},
      {{1070, -101, X, 0, X, 1, X, 2, 1001, 1002, N, 1, 1002}, 3, " X - ( Y + Z) >= 3"},
      {{1070, -101, X, 0, X, 1, 1005, 1070, -201}, 4, " @POW( X, Y)"},
  };
  for (const auto& c : cases) {
    std::string text;
    EXPECT_EQ(inslisttotextnl3_(*st_, -1, c.code.data(), static_cast<std::int64_t>(c.code.size()),
                                constants.data(), 4, 1, static_cast<std::int64_t>(c.code.size()),
                                c.relation, names, text),
              0);
    EXPECT_EQ(text, c.text);
  }
  // Codes past the function table have no text: status 3 with the code.
  for (const std::int32_t code : {1174, 1175, 1032, 1161}) {
    const std::vector<std::int32_t> list = {X, 0, X, 1, code};
    std::string text;
    EXPECT_EQ(inslisttotextnl3_(*st_, -1, list.data(), 5, constants.data(), 4, 1, 5, 0, names, text), 3);
    EXPECT_EQ(st_->err.i[0], code);
  }
  // A list that needs more pending texts than the stack holds.
  std::vector<std::int32_t> deep;
  for (int k = 0; k < 2049; ++k) deep.insert(deep.end(), {X, 0});
  std::string text;
  EXPECT_EQ(inslisttotextnl3_(*st_, -1, deep.data(), static_cast<std::int64_t>(deep.size()), constants.data(), 4, 1,
                              static_cast<std::int64_t>(deep.size()), 0, names, text),
            5);
}

TEST(Transpose, ColumnsBecomeRowsInColumnOrder) {
  // Columns 1..3 of a 2-row matrix: (1: r1 1, r2 2) (2: r2 3) (3: r1 4).
  std::vector<double> c = {1, 2, 3, 4};
  std::vector<std::int64_t> ends = {2, 3, 4};
  std::vector<std::int32_t> idx = {1, 2, 2, 1};
  stranspose_(c, ends, idx, 2, 3);
  EXPECT_EQ(c, (std::vector<double>{1, 4, 2, 3}));
  EXPECT_EQ(idx, (std::vector<std::int32_t>{1, 3, 1, 2}));
  EXPECT_EQ(ends, (std::vector<std::int64_t>{2, 4}));
}

TEST(PendingLine, FlushRule) {
  TranslatedText t;
  t.linlen = 20;
  prtbuf_(t, 21, true);
  EXPECT_EQ(t.lineCount(), 0);  // an empty pending line is never stored
  t.pending = "ABC";
  prtbuf_(t, 15, true);
  EXPECT_EQ(t.lineCount(), 0);  // 3 + 15 < 19
  prtbuf_(t, 16, true);
  EXPECT_EQ(t.lineCount(), 1);
  EXPECT_EQ(t.chars, " ABC");
  loadvname_(t, "NAME");
  EXPECT_EQ(t.pending.view(), " NAME");
  EXPECT_EQ(getnextbreak_("ABCDEF", 4), 4);
  EXPECT_EQ(getnextbreak_("AB CD", 5), 3);
}

// The table of number texts gives modelNumber's text whatever the values that meet in
// its slots; the pending line grows past its first room and is used again.
TEST(PendingLine, NumberTextsAndGrowth) {
  NumberTexts numbers;
  numbers.size(0);  // the smallest table: many values share slots
  std::mt19937_64 random(3);
  std::vector<double> values;
  for (int k = 0; k < 5000; ++k) values.push_back(static_cast<double>(random() % 3000) * 0.001 - 1.5);
  for (const double v : {0.1 + 0.2, -2.5, 1e30, 5e-324, -1.7976931348623157e308}) values.push_back(v);
  for (const double v : values) ASSERT_EQ(numbers(v), modelNumber(v)) << v;
  TranslatedText t;
  t.linlen = 5000;
  std::string expected;
  for (int k = 0; k < 300; ++k) {
    loadvname_(t, "NAME" + std::to_string(k));
    expected += " NAME" + std::to_string(k);
  }
  EXPECT_EQ(t.pending.view(), expected);
  t.store(false);
  t.pending = "END";
  t.store(true);
  EXPECT_EQ(t.chars, expected + " END");
  EXPECT_EQ(t.ends, (std::vector<std::int64_t>{static_cast<std::int64_t>(expected.size()),
                                               static_cast<std::int64_t>(expected.size()) + 4}));
}

TEST_F(TextTest, InstalledTextIsTheModelAndKeepsItsLines) {
  model({"MAX = X;"});
  TranslatedText t;
  for (const char* line : {"MODEL:", "MAX = X + Y;", "END"}) {
    t.pending = line;
    t.store(true);
  }
  std::int32_t lines = 0;
  BlockHandle ends = 0, text = 0;
  ASSERT_EQ(translatedtoblocks_(ws_, *st_, t, lines, ends, text), 0);
  int status = 1;
  installmod_(ws_, *st_, lines, ends, text, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(text, 0);
  EXPECT_EQ(this->lines(), (std::vector<std::string>{" MODEL:", " MAX = X + Y;", " END"}));
  EXPECT_EQ(lineStart(ws_, *st_, 1), 1);
  EXPECT_EQ(lineStart(ws_, *st_, 2), 8);
  EXPECT_EQ(lineStart(ws_, *st_, 4), static_cast<std::int32_t>(t.chars.size()) + 1);
  EXPECT_EQ(st_->text.modelStatus, 12);
  rlsblk_(*st_, ends);
}

}  // namespace
}  // namespace zolma
