// Consistency of the compiler's constant tables: tokens, transitions, token
// attributes and opcode mnemonics.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/opcodes.h"
#include "compiler/token_attrs.h"
#include "compiler/token_table.h"
#include "compiler/transitions.h"

namespace zolma {
namespace {

// These tests hold the compiler's constant tables against fixed counts, sample entries and each
// other, without compiling any text. Token numbers tie the tables together: the token table maps
// texts to numbers, the transition table lists the numbers each state accepts with the state that
// follows, and the attribute table gives an opcode, an argument count and flags per number.
// Opcodes then lead to mnemonics and operand layouts. A token added, removed or renumbered
// therefore has to be carried through all of these tables, and the exact sizes and numbers checked
// here change with it.
TEST(TokenTableTest, HoldsThe334TokensBackToBack) {
  const TokenTable& t = statementTokens();
  ASSERT_EQ(t.count, 334);
  EXPECT_EQ(t.texts.size(), 2602u);
  EXPECT_EQ(t.starts.front(), 1);
  // Starts count from 1 and have a closing entry after the last token, so 2602 characters of text
  // end with 2603.
  EXPECT_EQ(t.starts[334], 2603);
  std::string joined;
  for (int k = 1; k <= 334; ++k) joined += tokenText(t, k);
  EXPECT_EQ(joined, t.texts);
}

TEST(TokenTableTest, TextsAreUniqueAndLookupsFindThem) {
  std::set<std::string_view> seen;
  // insert() reports false for a text already in the set, so a duplicate fails at the number of
  // its second appearance.
  for (int k = 1; k <= kTokenCount; ++k) EXPECT_TRUE(seen.insert(kTokenTexts[k]).second) << k;
  struct Case { std::string_view text; int number; };
  // The lookup takes the whole text: "@BREAK" and "@BREAK(" are two tokens, 303 and 313. An
  // unknown text gives 0, which is no token number.
  const Case cases[] = {{"!1", 1},        {"#NOT#", 4},        {"MAX=", 18},   {"END", 20},
                        {"=C=", 26},      {"@SIZE(", 37},      {"(", 44},      {"@IN(", 73},
                        {"@PSMSTCDF(", 202}, {"@QRAND(", 273}, {"DATA ", 275}, {"!4", 287},
                        {"!5", 289},      {");", 293},         {"@BREAK", 303}, {"@BREAK(", 313},
                        {"@POSD(", 334},  {"@NOSUCH(", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(tokenNumber(c.text), c.number) << c.text;
    // Number 0 has no text to read back, so the round trip is skipped for the unknown token.
    if (c.number) {
      EXPECT_EQ(tokenText(statementTokens(), c.number), c.text);
    }
  }
}

TEST(TransitionTableTest, HasThe149StatesAndEveryTargetInRange) {
  const auto inpt = nsinpt();
  // The 149 states need 150 starts. The entries of state s run from inpt[s - 1] to inpt[s] - 1,
  // counted from 1, so the last start is one more than the number of entries.
  ASSERT_EQ(inpt.size(), 150u);
  EXPECT_EQ(inpt[0], 1);
  EXPECT_EQ(static_cast<std::size_t>(inpt[149]), nsintx().size() + 1);
  // The two arrays run in parallel: entry k of kod2st is the next state for token k of nsintx, so
  // a change to one needs the same change in the other.
  EXPECT_EQ(nsintx().size(), kod2st().size());
  // Equal neighbouring starts are allowed and mean a state without tokens; a falling start would
  // give a negative length.
  for (int s = 1; s <= kStateCount; ++s) EXPECT_LE(inpt[s - 1], inpt[s]) << s;
  for (std::int32_t t : nsintx()) EXPECT_TRUE(t >= 1 && t <= kTokenCount);
  // A next state may be 0, unlike a token number, which starts at 1.
  for (std::int32_t n : kod2st()) EXPECT_TRUE(n >= 0 && n <= kStateCount);
}

TEST(TransitionTableTest, StatesWithoutTokensAndSpareStatesAreEmpty) {
  for (int s : {15, 117, 125, 134, 135, 139, 140, 141, 142, 144, 145, 29, 48, 53, 77, 93, 94,
                98, 107, 114, 115, 119, 120, 121, 124}) {
    EXPECT_TRUE(stateTokens(s).empty()) << s;
  }
  // No transition leads to a spare state.
  const std::set<int> spare = {29, 48, 53, 77, 84, 93, 94, 98, 107, 114, 115, 119, 120, 121, 124};
  // State 84 is among the spare states but not in the list of empty ones above: it is checked only
  // for having no transition into it.
  for (std::int32_t n : kod2st()) EXPECT_FALSE(spare.count(n)) << n;
}

// The states that read "action" leave the choice to the state's action.
TEST(TransitionTableTest, ActionEntriesHoldZero) {
  for (int s : {109, 111, 112, 113}) {
    // The size is asserted first because the next two lines read element 0.
    ASSERT_EQ(stateTokens(s).size(), 1u) << s;
    EXPECT_EQ(stateTokens(s)[0], 1);
    EXPECT_EQ(stateNext(s)[0], 0);
  }
}

// Joins each token with its next state and drops the order. A multiset keeps repeated pairs, so an
// entry lost or doubled by reordering still shows. n must be at least as long as t.
std::multiset<std::pair<int, int>> pairs(std::span<const std::int32_t> t,
                                         std::span<const std::int32_t> n) {
  std::multiset<std::pair<int, int>> out;
  for (std::size_t k = 0; k < t.size(); ++k) out.insert({t[k], n[k]});
  return out;
}

// Matching order moves entries (with their next states) but adds or drops none,
// and no entry comes after a token that would take its text.
TEST(TransitionTableTest, MatchingOrderPutsKeywordsBeforeTheTokensThatWouldReadThem) {
  for (int s = 1; s <= kStateCount; ++s) {
    const auto t = stateTokens(s);
    EXPECT_EQ(pairs(t, stateNext(s)), pairs(stateTokensAsListed(s), stateNextAsListed(s))) << s;
    for (std::size_t i = 0; i < t.size(); ++i) {
      // Every later entry is checked against every earlier one, not just its neighbour, since a
      // shadowing token does harm from any distance ahead.
      for (std::size_t j = i + 1; j < t.size(); ++j) {
        EXPECT_FALSE(tokenShadows(t[i], t[j]))
            << "state " << s << ": " << kTokenTexts[t[i]] << " before " << kTokenTexts[t[j]];
      }
    }
  }
}

// The order is exactly the insertion rule: each listed entry in turn goes just
// before the first entry already placed that shadows it, else at the end.
TEST(TransitionTableTest, MatchingOrderIsTheInsertionRule) {
  for (int s = 1; s <= kStateCount; ++s) {
    const auto listed = stateTokensAsListed(s);
    const auto listedNext = stateNextAsListed(s);
    std::vector<std::pair<int, int>> order;
    for (std::size_t k = 0; k < listed.size(); ++k) {
      // p stops at the first placed entry that shadows the new one. With "=" already placed, "=C="
      // stops at p = 0 and goes in front of it. When nothing shadows the new entry, p reaches the
      // end, so unrelated tokens keep their listed order.
      std::size_t p = 0;
      while (p < order.size() && !tokenShadows(order[p].first, listed[k])) ++p;
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(p), {listed[k], listedNext[k]});
    }
    const auto t = stateTokens(s);
    const auto n = stateNext(s);
    // Equal lengths are required before the element loop, which indexes t and n by the size of
    // order.
    ASSERT_EQ(t.size(), order.size()) << s;
    for (std::size_t k = 0; k < order.size(); ++k) {
      EXPECT_EQ(t[k], order[k].first) << "state " << s << " entry " << k;
      EXPECT_EQ(n[k], order[k].second) << "state " << s << " entry " << k;
    }
  }
}

// Gives the 0-based place of a token text in a state's list. The result for an absent text is -1,
// since 0 is a real place; the callers test for -1 to prove a token is left out and for at least 0
// to prove it is there.
int position(std::span<const std::int32_t> list, std::string_view text) {
  for (std::size_t k = 0; k < list.size(); ++k) {
    if (kTokenTexts[list[k]] == text) return static_cast<int>(k);
  }
  return -1;
}

TEST(TransitionTableTest, SampleRowsExpandAsWritten) {
  // State 1 in the grammar's order: the three class tokens, then "MAX=" "MIN=".
  const auto listed = stateTokensAsListed(1);
  // The listed view is used here because the matching order may move these entries. Index 2 holds
  // the third class token, so "MAX=" is at index 3.
  EXPECT_EQ(kTokenTexts[listed[0]], "!1");
  EXPECT_EQ(kTokenTexts[listed[1]], "!2");
  EXPECT_EQ(kTokenTexts[listed[3]], "MAX=");
  // In matching order "END" and "TITLE" come before the name token, "=C=" before "=".
  EXPECT_LT(position(stateTokens(1), "END"), position(stateTokens(1), "!2"));
  EXPECT_LT(position(stateTokens(1), "TITLE"), position(stateTokens(1), "!2"));
  EXPECT_LT(position(stateTokens(3), "=C="), position(stateTokens(3), "="));
  // FA + FR except six functions, in state 2.
  EXPECT_EQ(position(stateTokens(2), "@FORMAT("), -1);
  EXPECT_GE(position(stateTokens(2), "@DUAL("), 0);
  EXPECT_GE(position(stateTokens(2), "@INTEGRAL("), 0);
  // State 7 adds "@GIN(" after its exception.
  EXPECT_EQ(position(stateTokens(7), "@PSMSTCDF("), -1);
  EXPECT_GE(position(stateTokens(7), "@GIN("), 0);
  // State 5: 2 classes, 4 set functions, FA but one, 3 set tokens, 3 unary operators.
  EXPECT_EQ(stateTokens(5).size(), 151u);
  const auto t8 = stateTokens(8);
  // State 8 accepts a name and nothing else, and then moves to state 9.
  ASSERT_EQ(t8.size(), 1u);
  EXPECT_EQ(t8[0], kTokName);
  EXPECT_EQ(stateNext(8)[0], 9);
}

TEST(TokenAttrsTest, SampleTokensCarryTheirOpcodesAndCounts) {
  struct Case { std::string_view token; int opcode, args, model, threadSafe; };
  // Opcodes may be negative, as -61 for "@PRIORITY(", so the sign does not tell whether a token
  // has one; kNoOpcode does. An args value of -1 is not a count: it appears for "@SMAX(" and also
  // for "ENDDATA", which opens no argument list.
  const Case cases[] = {
      {"#NOT#", 22, 0, 1, 1},        {"]", 161, 0, 1, 1},         {"(", kNoOpcode, 1, 1, 1},
      {"@ABS(", 51, 1, 1, 1},        {"@EXP(", 56, 1, 1, 1},      {"@PHG(", 73, 4, 1, 1},
      {"@SMAX(", 75, -1, 1, 1},      {"@DUAL(", 85, 1, 0, 0},     {"@SYSTEM(", 255, 1, 0, 0},
      {"@RIM(", 95, 1, 0, 0},        {"@IFC(", 99, 1, 0, 0},      {"@YMD2STM(", 280, 6, 1, 1},
      {"@STM2DWK(", 287, 1, 1, 1},   {"@PBTBNCDF(", 239, 4, 1, 1}, {"@PSMSTCDF(", 242, 2, 1, 1},
      {"@ROUNDDOWN(", 299, 2, 1, 1}, {"@PRIORITY(", -61, 2, 1, 0}, {"@FREE(", -17, 1, 1, 1},
      {"@SPDISTSMST(", -66, 2, 1, 0}, {"@SPMAX(", 304, 1, 0, 0},   {"@IMPORT(", kNoOpcode, -1, 0, 0},
      {"@TEXT(", 143, -1, 0, 0},     {"ENDDATA", kNoOpcode, -1, 0, 0}, {"..", kNoOpcode, -1, 0, 1},
      {"@GENXDET(", 153, -1, 0, 1},  {"@BREAK(", 254, 0, 0, 1},    {"@CHARTPSURFACE(", 270, -1, 0, 0},
      {"@INTEGRAL(", 295, 5, 0, 0},  {"@POSD(", 300, 1, 1, 0},
  };
  for (const Case& c : cases) {
    const int t = tokenNumber(c.token);
    EXPECT_EQ(tokenOpcode(t), c.opcode) << c.token;
    EXPECT_EQ(tokenArgCount(t), c.args) << c.token;
    EXPECT_EQ(tokenModelOk(t), c.model) << c.token;
    EXPECT_EQ(tokenThreadSafe(t), c.threadSafe) << c.token;
  }
  // This table has fewer entries than there are tokens, yet tokenModelOk also answers for higher
  // numbers: "@POSD(", token 334, gives 1 and "@BREAK(", token 313, gives 0.
  EXPECT_EQ(nmodelok().size(), 291u);
  // One entry per token plus the unused entry 0 makes 335.
  EXPECT_EQ(nsym2kode().size(), 335u);
}

TEST(OpcodeTableTest, MnemonicsAndListability) {
  struct Case { int op; std::string_view name; bool listable; };
  // A mnemonic does not identify an opcode: 35 and 82 are both "POW", and -32 and -34 share a name
  // too. Having a name does not make an opcode listable either, as 243 shows. The numbers just
  // beyond -66 and 304 give an empty name and are not listable.
  const Case cases[] = {{-66, "SPDSTSMST", true}, {-32, "SPCORRLPEAR", true}, {-34, "SPCORRLPEAR", true},
                        {-16, "LINEMARK", true},  {-15, "NOP )", true},      {0, "ENDROW", true},
                        {13, "PUSH STR", true},   {18, "X", true},           {35, "POW", true},
                        {82, "POW", true},        {133, "?", false},         {243, "SPDSTBTBN", false},
                        {269, "CHARTPCONTOU", true}, {300, "?", false},     {303, "SPMODE", true},
                        {304, "SPMAX", true},     {-67, "", false},          {305, "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(opcodeMnemonic(c.op), c.name) << c.op;
    EXPECT_EQ(opcodeListable(c.op), c.listable) << c.op;
  }
  int unlistable = 0;
  // The count stops at 303; opcode 304 is listable, as the cases above check, so it would add
  // nothing to the 38.
  for (int op = kFirstOpcode; op <= 303; ++op) unlistable += !opcodeListable(op);
  EXPECT_EQ(unlistable, 38);
  for (int op = kFirstOpcode; op <= kLastOpcode; ++op) {
    EXPECT_LE(opcodeMnemonic(op).size(), static_cast<std::size_t>(kMnemonicWidth));
  }
}

// The layout says how to read the words after an opcode, so code that steps through a stream
// depends on it: LINEMARK is followed by one integer, the line number, while BEGROW has no
// operand. With a wrong layout the next operand would be taken for an opcode.
TEST(OpcodeTableTest, OperandLayouts) {
  EXPECT_EQ(operandLayout(kOpPushN), OperandLayout::kDouble);
  EXPECT_EQ(operandLayout(kOpPushS), OperandLayout::kPair);
  EXPECT_EQ(operandLayout(kOpPushStr), OperandLayout::kText);
  EXPECT_EQ(operandLayout(kOpSolve), OperandLayout::kCountList);
  EXPECT_EQ(operandLayout(kOpRank), OperandLayout::kCountList);
  // Opcode 143 belongs to "@TEXT(" in the attribute samples, and 270, checked below, to
  // "@CHARTPSURFACE(".
  EXPECT_EQ(operandLayout(143), OperandLayout::kLink);
  EXPECT_EQ(operandLayout(kOpLinemark), OperandLayout::kInteger);
  EXPECT_EQ(operandLayout(270), OperandLayout::kInteger);
  EXPECT_EQ(operandLayout(31), OperandLayout::kNone);
  EXPECT_EQ(operandLayout(kOpBegRow), OperandLayout::kNone);
}

}  // namespace
}  // namespace zolma
