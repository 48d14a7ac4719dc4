// The tokenizer: token sequences of model texts, the class scanners and the
// recognition of every literal token in every state that allows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/token_table.h"
#include "compiler/tokenizer.h"
#include "compiler/transitions.h"
#include "compiler_fixture.h"

namespace zolma {
namespace {

// Every literal token, longest first, then the number, name and quoted-text classes.
std::vector<std::int32_t> generalList() {
  std::vector<std::int32_t> out;
  // Order decides which entry wins: in a list where "<" stood before "<=", the shorter one could
  // be taken first. Counting down to 1 also keeps the unsigned len from wrapping below zero. Texts
  // longer than 16 characters would be left out.
  for (std::size_t len = 16; len >= 1; --len) {
    for (int t = 1; t <= kTokenCount; ++t) {
      const std::string_view x = kTokenTexts[t];
      // Texts that begin with '!' do not stand for themselves in a model, so they cannot be looked
      // for as literals; the classes that are wanted are added by number below.
      if (x[0] != '!' && x.size() == len && x != "?") out.push_back(t);
    }
  }
  // The classes go last because a name would also match the letters of a word literal such as END.
  for (int t : {kTokNumber, kTokName, kTokQuotedText}) out.push_back(t);
  return out;
}

class TokenizerTest : public CompilerFixture {
 protected:
  // The tokens read until the text ends or nothing matches, each as its text or,
  // for a class, "n:value", "i:value", "id:NAME", "q:item", "t:item".
  std::vector<std::string> read(const std::vector<std::string>& lines,
                                std::vector<std::int32_t> allowed = generalList(),
                                int boundary = kTokEnd) {
    model(lines);
    // Set on each read, so a test chooses the row syntax by changing rowSyntax_ before it calls
    // read.
    st_->solver.rowSyntaxFlag = rowSyntax_;
    std::vector<std::string> out;
    // The bound ends the loop even if a scanner reports a match without moving on; a text of more
    // than 100 tokens would be cut there without a mark.
    for (int guard = 0; guard < 100; ++guard) {
      Symbol s;
      getsym_(ws_, *st_, statementTokens(), allowed, boundary, s);
      // The comma operator appends the mark first and then yields out as the returned value.
      // Status is tested before match, since a failed call need not have a usable match.
      if (s.status) return out.push_back("status:" + std::to_string(s.status)), out;
      if (s.match == -1) return out;
      if (s.match == 0) return out.push_back("no match"), out;
      // A positive match is the place in allowed counted from 1, not a token number, so it must be
      // turned back into one through the same list.
      out.push_back(describe(allowed[static_cast<std::size_t>(s.match - 1)], s));
    }
    return out;
  }

  static std::string describe(int t, const Symbol& s) {
    char buf[64];
    switch (t) {
      // %g keeps six significant digits, which is why .5e1 is expected as "n:5" and the clipped
      // 1E400 as "n:1e+307".
      case kTokNumber: std::snprintf(buf, sizeof buf, "n:%g", s.numValue); return buf;
      case kTokInteger: return "i:" + std::to_string(s.intValue);
      // Name and item are character arrays with a separate length; the length, not a terminator,
      // says where the text ends.
      case kTokName: return "id:" + std::string(s.name.data(), static_cast<std::size_t>(s.nameLength));
      case kTokQuotedText: return "q:" + std::string(s.item.data(), static_cast<std::size_t>(s.itemLength));
      case kTokText: return "t:" + std::string(s.item.data(), static_cast<std::size_t>(s.itemLength));
      // A literal is shown with its table spelling, not as the model wrote it: "MAX" at the end of
      // one line and "=" on the next come out as "MAX=".
      default: return std::string(kTokenTexts[t]);
    }
  }

  int rowSyntax_ = 0;
};

using V = std::vector<std::string>;

TEST_F(TokenizerTest, ModelStatementsTokenize) {
  struct Case { V lines; V tokens; };
  // The cases fix these rules: blanks and line ends may split a literal, names come out in upper
  // case, a comment runs through its semicolon, and a quoted text may hold '!', ';' and ')'. An E
  // with no digits after it is no exponent, so "2E X" gives 2, E and X.
  const Case cases[] = {
      {{"MAX = 2*X + 3.5;"}, {"MAX=", "n:2", "*", "id:X", "+", "n:3.5", ";"}},
      {{"MAX", "= x;"}, {"MAX=", "id:X", ";"}},
      {{"@sum( cities(i): cost(i)) <= .5e1;"},
       {"@SUM(", "id:CITIES", "(", "id:I", ")", ":", "id:COST", "(", "id:I", ")", ")", "<=", "n:5", ";"}},
      {{"X =C= Y # eq # Z;"}, {"id:X", "=C=", "id:Y", "#EQ#", "id:Z", ";"}},
      {{"X ! a comment; + Y;"}, {"id:X", "+", "id:Y", ";"}},
      {{"'a!b);,' ;"}, {"q:a!b);,", ";"}},
      {{"DATA:", "X = 1;"}, {"DATA:", "id:X", "=", "n:1", ";"}},
      {{"2E X"}, {"n:2", "id:E", "id:X"}},
      {{"1E400"}, {"n:1e+307"}},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.lines), c.tokens) << c.lines[0];
}

TEST_F(TokenizerTest, EndNeedsWhiteSpaceAfterIt) {
  // END stands before the name class, so an id:END result shows that the literal was refused and
  // not merely tried later.
  const std::vector<std::int32_t> list = {kTokEnd, tokenNumber(";"), kTokName};
  EXPECT_EQ(read({"ENDDATA"}, list), (V{"id:ENDDATA"}));
  // A semicolon is not white space, so END falls through to the name class here; one blank before
  // the semicolon is enough to change the result.
  EXPECT_EQ(read({"END;"}, list), (V{"id:END", ";"}));
  EXPECT_EQ(read({"END ;"}, list), (V{"END", ";"}));
  // The end of the text counts as white space.
  EXPECT_EQ(read({"END"}, list), (V{"END"}));
}

TEST_F(TokenizerTest, TrailingBlankOfATokenAsksForWhiteSpace) {
  // The blank inside "DATA " is part of the token's text and is met by a line end as well, as the
  // first case shows. "DATAX" has neither a colon nor white space after DATA and ends up as a
  // name.
  const std::vector<std::int32_t> list = {tokenNumber("DATA:"), tokenNumber("DATA "), kTokName};
  EXPECT_EQ(read({"DATA", "X"}, list), (V{"DATA ", "id:X"}));
  EXPECT_EQ(read({"DATA:"}, list), (V{"DATA:"}));
  EXPECT_EQ(read({"DATAX"}, list), (V{"id:DATAX"}));
}

TEST_F(TokenizerTest, RangesIntegersAndLongNames) {
  const std::vector<std::int32_t> list = {kTokNumber, kTokInteger, tokenNumber(".."), kTokName};
  // The number class is tried first but refuses a number that runs into "..", so the integer class
  // takes the 1. The 5 has nothing after it and is taken as a number.
  EXPECT_EQ(read({"1..5"}, list), (V{"i:1", "..", "n:5"}));
  // Ten nines would pass the integer bound, so the scan stops after nine digits and the remaining
  // two form the next token.
  EXPECT_EQ(read({"99999999999"}, {kTokInteger}), (V{"i:999999999", "i:99"}));
  const std::string longName(70, 'A');
  // A name holds at most 64 characters; the other 6 of the 70 are not dropped but read as a name
  // of their own.
  EXPECT_EQ(read({longName}, list), (V{"id:" + std::string(64, 'A'), "id:AAAAAA"}));
}

TEST_F(TokenizerTest, ClippedNumbersAreCounted) {
  read({"1E400 2 3E999"});
  // 1E400 and 3E999 are clipped and counted, the 2 between them is not; the tokens returned by
  // read do not matter here.
  EXPECT_EQ(st_->comp.clippedNumbers, 2);
}

TEST_F(TokenizerTest, RowSyntaxNumbersHaveNoExponent) {
  rowSyntax_ = 1;
  // With the flag set the scan stops before the E, and E1 is then free to match as a name.
  EXPECT_EQ(read({"2E1"}), (V{"n:2", "id:E1"}));
}

TEST_F(TokenizerTest, TextItems) {
  // The delimiters stand before the text class, so a comma or parenthesis is matched as itself
  // where an item could start.
  const std::vector<std::int32_t> text = {tokenNumber(")"), tokenNumber(","), kTokText};
  // An unquoted item keeps its case and inner blanks and ends at the comma. In quotes the
  // parenthesis belongs to the item, and only the one after the closing quote is a token.
  EXPECT_EQ(read({"my file.txt, 'b)c')"}, text), (V{"t:my file.txt", ",", "t:b)c", ")"}));
  // A quoted text never spans lines.
  EXPECT_EQ(read({"'abc", "def'"}, {kTokQuotedText}), (V{"no match"}));
  // Quoted text refuses an unquoted item.
  EXPECT_EQ(read({"abc"}, {kTokQuotedText}), (V{"no match"}));
}

TEST_F(TokenizerTest, DuplicateEntriesMatchAtTheirFirstPlace) {
  model({"; ;"});
  // The name class fails on a semicolon, so the first entry that fits is the second; a result of 3
  // would mean that the later duplicate had won.
  const std::vector<std::int32_t> list = {kTokName, kTokSemicolon, kTokSemicolon};
  Symbol s;
  getsym_(ws_, *st_, statementTokens(), list, kTokEnd, s);
  EXPECT_EQ(s.match, 2);
}

TEST_F(TokenizerTest, TokensCarryTheirModelLine) {
  model({"X", "", "  Y;"});
  const auto list = generalList();
  Symbol s;
  getsym_(ws_, *st_, statementTokens(), list, kTokEnd, s);
  EXPECT_EQ(st_->comp.window.currentLine, 1);
  getsym_(ws_, *st_, statementTokens(), list, kTokEnd, s);
  EXPECT_EQ(std::string(s.name.data(), 1), "Y");
  EXPECT_EQ(st_->comp.window.currentLine, 3);
}

// A failed class scan that crossed into the next line leaves the line of the token start.
TEST_F(TokenizerTest, NoMatchLeavesTheLineOfTheTokenStart) {
  model({"'abc", "def'"});
  Symbol s;
  const std::vector<std::int32_t> list = {kTokQuotedText};
  getsym_(ws_, *st_, statementTokens(), list, 0, s);
  EXPECT_EQ(s.match, 0);
  EXPECT_EQ(st_->comp.window.currentLine, 1);
}

TEST_F(TokenizerTest, EveryLiteralTokenIsRecognizedInEveryStateThatAllowsIt) {
  // The count keeps the test from passing on empty state lists; it is compared with a lower bound
  // at the end.
  int checked = 0;
  for (int s = 1; s <= kStateCount; ++s) {
    const auto list = stateTokens(s);
    for (std::int32_t t : list) {
      const std::string_view text = kTokenTexts[t];
      if (text[0] == '!') continue;
      // The added " 1" supplies the white space that END and the tokens with a trailing blank ask
      // for.
      model({std::string(text) + " 1"});
      Symbol sym;
      getsym_(ws_, *st_, statementTokens(), list, kTokEnd, sym);
      // This has to be an ASSERT: with a match of 0 or -1 the next check would index outside the
      // list.
      ASSERT_GE(sym.match, 1) << "state " << s << " token " << text;
      // Texts are compared instead of list places, so an earlier entry with the same text is
      // accepted.
      EXPECT_EQ(kTokenTexts[list[static_cast<std::size_t>(sym.match - 1)]], text)
          << "state " << s;
      ++checked;
    }
  }
  EXPECT_GT(checked, 4000);
}

// The lead index of a state only narrows the tokens tried: with it, getsym_ takes
// the same token, ending at the same place, as when every token is tried. The
// texts are each literal of the state and texts that split a literal with
// blanks, lower-case it, start a number, a name or a quoted text, or start with
// a character that no token names.
TEST_F(TokenizerTest, TheLeadIndexTakesTheTokenThatTheFullListTakes) {
  const std::vector<std::string> extra = {
      "1.5 X",   ".5 ;",    "12 ",     "x1 + 2", "_a ",     "'q' ",    "\"q\" ", "@ sum( i",
      "@su m(",  "< = 2",   "#eq#",    "# eq #", "END ",    "end1 ",   "data: ",  "Data x",
      ")",       "?",       "1..3",    "~ x",    "@size(",  "@ENDX",   "e1",      "=c=",
      "<c = 1",  ">",       "@pi( )",  "@",      "!c; X",   "sets:",   "calc x",  "1 .. 3"};
  int compared = 0;
  for (int s = 1; s <= kStateCount; ++s) {
    const auto list = stateTokens(s);
    // The index is built from the very list that is passed to getsym_, since a match is a place in
    // that list.
    const LeadIndex leads(statementTokens(), list);
    std::vector<std::string> texts = extra;
    for (std::int32_t t : list) {
      const std::string_view text = kTokenTexts[t];
      if (text[0] != '!') texts.push_back(std::string(text) + " 1");
    }
    for (const std::string& text : texts) {
      Symbol full, narrowed;
      model({text});
      getsym_(ws_, *st_, statementTokens(), list, kTokEnd, full);
      // The end position is saved now because loading the model again for the second call replaces
      // the window.
      const int fullEnd = st_->comp.window.position;
      model({text});
      getsym_(ws_, *st_, statementTokens(), list, kTokEnd, narrowed, &leads);
      // Places are compared as they are, so a text that matches nothing must give the same 0 or -1
      // both ways.
      ASSERT_EQ(narrowed.match, full.match) << "state " << s << " text " << text;
      EXPECT_EQ(st_->comp.window.position, fullEnd) << "state " << s << " text " << text;
      ++compared;
    }
  }
  EXPECT_GT(compared, 8000);
}

TEST_F(TokenizerTest, LookAheadAndTextItems) {
  model({"  @ole( 'book.xls' ) = X;"});
  int status = 0;
  filbuf_(ws_, *st_, status);
  // A token that is found is reported as -1 and one that is not as 0; neither is a position.
  EXPECT_EQ(findtoken_(*st_, tokenNumber("@OLE("), 0), -1);
  EXPECT_EQ(findtoken_(*st_, tokenNumber("@TEXT("), 0), 0);
  std::array<char, 20> buf{};
  int length = -1;
  const auto& chars = st_->comp.window.characters;
  // std::find gives an index from 0, so adding 1 counts the characters through the parenthesis,
  // and getmst_ reads the argument after it. Blanks and quotes around book.xls are not part of the
  // result.
  st_->comp.window.position = static_cast<int>(std::find(chars.begin(), chars.end(), '(') - chars.begin()) + 1;
  getmst_(ws_, *st_, buf, length);
  EXPECT_EQ(std::string(buf.data(), static_cast<std::size_t>(length)), "book.xls");
}

TEST_F(TokenizerTest, TraceAtLevelFour) {
  model({"X;"});
  st_->core.traceLevel = 4;
  const std::vector<std::int32_t> list = {kTokName};
  const std::string out = captured([&] {
    Symbol s;
    getsym_(ws_, *st_, statementTokens(), list, 0, s);
  });
  // The trace shows the length and text of the name, and the success line shows its place in the
  // one-entry list, which is 1.
  EXPECT_NE(out.find(" BACK FROM ENKODE - NBYTES, KNAME:     1 X"), std::string::npos) << out;
  EXPECT_NE(out.find(" EXIT GETSYM, SUCCESS: NDXKOD, MODPTR =     1"), std::string::npos) << out;
}

TEST(ScannerTest, NumbersFromABuffer) {
  EnvState st{};
  // Status 0 is a number, 1 no number and 2 a number clipped to 1e307. The field last counts the
  // characters used, leading blanks included: "  12.5+" uses 6 and leaves the plus sign.
  struct Case { std::string text; int status; double value; int last; };
  const Case cases[] = {
      {"  12.5+", 0, 12.5, 6},  {".5", 0, 0.5, 2},      {"1..5", 1, 0, 0},     {"abc", 1, 0, 0},
      {"2E", 0, 2, 1},          {"2e-2x", 0, 0.02, 4},   {"1E400", 2, 1e307, 5}, {"1.2.3", 0, 1.2, 3},
      {"7 8", 0, 7, 1},         {std::string(129, '1'), 1, 0, 0},
  };
  for (const Case& c : cases) {
    int p = 0, status = -1;
    double v = -1;
    txt2nm_(st, c.text.data(), p, static_cast<int>(c.text.size()), status, v);
    EXPECT_EQ(status, c.status) << c.text;
    // On refusal only the position is defined: it stays at 0 so that another scanner can try the
    // same text.
    if (status != 1) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
    EXPECT_EQ(p, c.last) << c.text;
  }
}

// Numbers whose digits make an integer of at most 2^53 under an exact power of
// ten are converted without from_chars; every number must still come out as the
// correctly rounded value from_chars gives (the standard library is the reference).
TEST(ScannerTest, NumbersRoundAsFromChars) {
  EnvState st{};
  // The fixed texts sit at the edges of the short conversion. 9007199254740993 is 2^53 + 1, which
  // no double holds, and 1e22 is the last power of ten that a double holds exactly.
  std::vector<std::string> texts = {
      "0.1", "0.07657000000000001", "9007199254740992", "9007199254740993", "900719925474099.3",
      "1e22", "1e23", "3e-22", "3e-23", "123456789012345678", "1234567890123456789012",
      "0.000000000000000000001234", "4.35", "2.675", "1.7976931348623157e308", "5e-324",
      "0.30000000000000004", "7e-1", "00012.5000", "1234567.000000000000000001",
  };
  // Digit strings of every length up to 20, with a point and an exponent here and there.
  unsigned seed = 12345;
  // A fixed seed and wrapping unsigned arithmetic repeat the same texts on each run. The shift
  // drops the low bits, which repeat quickly in a generator of this kind.
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (int k = 0; k < 20000; ++k) {
    std::string t;
    const unsigned digits = 1 + next() % 20;
    for (unsigned d = 0; d < digits; ++d) t += static_cast<char>('0' + next() % 10);
    // The point may go before the first digit or after the last, so forms such as ".5" and "5."
    // are covered too.
    if (next() % 2) t.insert(next() % (t.size() + 1), ".");
    if (next() % 3 == 0) t += "e" + std::to_string(static_cast<int>(next() % 60) - 30);
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    int p = 0, status = -1;
    double v = -1;
    txt2nm_(st, t.data(), p, static_cast<int>(t.size()), status, v);
    double expected = 0;
    std::from_chars(t.data(), t.data() + t.size(), expected);
    if (expected > 1e307) continue;  // clipped, checked above
    ASSERT_EQ(status, 0) << t;
    // Exact equality is needed: EXPECT_DOUBLE_EQ allows a few units in the last place and would
    // hide a rounding difference.
    ASSERT_EQ(v, expected) << t;
    ASSERT_EQ(p, static_cast<int>(t.size())) << t;
  }
}

TEST(ScannerTest, IntegersStopBeforeTheBound) {
  EnvState st{};
  std::string text = " 2147483640 5";
  int p = 0, status = -1;
  std::int32_t v = 0;
  txt2int_(st, text.data(), p, static_cast<int>(text.size()), status, v);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(v, 2147483640);
  text = "2147483641";
  p = 0;
  txt2int_(st, text.data(), p, static_cast<int>(text.size()), status, v);
  // Taking the last digit would give 2147483641, past the largest accepted value 2147483640, so
  // nine digits are used and the 1 stays unread.
  EXPECT_EQ(v, 214748364);
  EXPECT_EQ(p, 9);
}

TEST(ScannerTest, ExponentFormOfTheListings) {
  // The mantissa lies between 0.1 and 1, so 2.0 is written as 0.2 times ten to the first. With 8
  // decimals that makes 14 characters, right-aligned in 20.
  EXPECT_EQ(formatExponent(2.0, 20, 8), "      0.20000000E+01");
  EXPECT_EQ(formatExponent(0.0, 20, 8), "      0.00000000E+00");
  EXPECT_EQ(formatExponent(-0.00125, 20, 8), "     -0.12500000E-02");
}

}  // namespace
}  // namespace zolma
