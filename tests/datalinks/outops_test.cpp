// The output operations after a solve: walking the OutputOpStream, skipping
// empty kinds, the failures of back ends this build lacks (with message 134 and
// the walk ended), and the two list helpers.
#include "datalinks/outops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../compiler/compiler_fixture.h"
#include "compiler/outputops.h"
#include "base/element.h"
#include "core/sets_access.h"
#include "datalinks/outops_run.h"

namespace zolma {
namespace {

// Feeds hand-written operation records to the output stage and checks the text shown, the final
// status and whether the walk went on. text spells a string as one word per character with a zero
// word after it, join strings such lists together, and add appends the result to the stream that
// run walks in order. Putting iters_ behind another record makes its number in out_ the sign that
// the walk reached the next record. The later tests call the cell writer and the two list helpers
// directly.
std::vector<std::int32_t> text(const std::string& s) {
  std::vector<std::int32_t> w(s.begin(), s.end());
  w.push_back(0);
  return w;
}

// Takes the first list by value, so the caller's list is unchanged. Joining {0} after a text puts
// a second zero word there, which closes a list of names.
std::vector<std::int32_t> join(std::vector<std::int32_t> a, const std::vector<std::int32_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class OutopsTest : public CompilerFixture {
 protected:
  void SetUp() override {
    CompilerFixture::SetUp();
    st_->con.terminalOutput = nullptr;
  }
  void add(const std::vector<std::int32_t>& words) {
    std::int64_t n = std::ssize(words);
    BlockHandle h = 0;
    int status = 0;
    setblk_(ws_, *st_, 2, n, h, status);
    ASSERT_EQ(status, 0);
    for (std::size_t k = 0; k < words.size(); ++k) putIntAt(ws_, *st_, h, k + 1, words[k]);
    addoutoptostream_(ws_, *st_, h, static_cast<std::int32_t>(words.size()), status);
    ASSERT_EQ(status, 0);
    // The block only carries the words to the stream and is released straight afterwards.
    rlsblk_(*st_, h);
  }
  int run() {
    int status = -1;
    out_ = captured([&] { runoutops_(ws_, *st_, status); });
    return status;
  }
  bool shows(const std::string& s) const { return out_.find(s) != std::string::npos; }

  // @TEXT() = @ITERS(); to the current output.
  const std::vector<std::int32_t> iters_ = {1, -2, 0, 'W'};
  std::string out_;
};

TEST_F(OutopsTest, EmptyStreamPrintsNothing) {
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(out_, "");
}

TEST_F(OutopsTest, KindsWithoutWorkAreSkippedAndTheNextRuns) {
  st_->solver.status.ints[3] = 17;
  // The first word of a record is its kind; 0 and 7 bring no work, and the walk must still find
  // the start of the record behind them.
  add({0, 1, 5, 4});
  add({7, 1, 5, 4});
  add(iters_);
  EXPECT_EQ(run(), 0);
  EXPECT_TRUE(shows("Running output operations ...")) << out_;
  EXPECT_TRUE(shows(std::string(13, ' ') + "17\n")) << out_;
}

// words is the complete record, status what the run returns, and message a fragment that must
// appear ahead of the closing message.
struct FailureCase {
  const char* name;
  std::vector<std::int32_t> words;
  int status;
  const char* message;
};

TEST_F(OutopsTest, FailuresShowTheirMessageThen134AndEndTheWalk) {
  // Kind 1 is @TEXT, 2 the OLE link, 3 ODBC and 5 @POINTER. A positive second word counts the
  // pairs of reference and code that follow, as in 1, 1, 4 for one object; -1 or -2 names a
  // special value without pairs. The pointer 2147483641 still fits in 32 bits, so it is refused by
  // a limit below the type's own.
  const std::vector<FailureCase> cases = {
      {"ole object list", join({2, 1, 1, 4}, join(text("book.xls"), join(text("R"), {0}))), 33,
       "Unable to initialize workbook for OLE transfers."},
      {"odbc object list to an unknown data source",
       join({3, 1, 1, 4}, join(text("src"), join(text("tab"), {0}))), 20,
       "The ODBC server returned the following error message:"},
      {"pointer number not whole", join({5, -1}, text("3.5")), 28,
       "Invalid argument list for @POINTER function."},
      {"pointer number too large", join({5, -2}, text("2147483641")), 28,
       "Invalid argument list for @POINTER function."},
      {"pointer object list", join({5, 1, 1, 4}, text("3")), 29,
       "Error (1) performing @POINTER() output operation."},
      {"text object code past the literal", join({1, 1, 1, 14}, {0, 'W'}), 22,
       "An unexpected error occurred."},
      {"table of a set that does not exist", {1, 0, -3, 1, 0, 1, 0, 'W'}, 100,
       "An unexpected error occurred."},
      {"text to a folder that does not exist", join({1, -1}, join(text("/no/such/dir/f"), {'W'})),
       27, "Error (1) performing @TEXT() output operation."},
  };
  for (const FailureCase& c : cases) {
    // Every case starts from a fresh fixture, so the stream holds no records of the case before.
    SetUp();
    st_->solver.status.ints[3] = 17;
    add(c.words);
    add(iters_);
    EXPECT_EQ(run(), c.status) << c.name;
    EXPECT_TRUE(shows(c.message)) << c.name << "\n" << out_;
    EXPECT_TRUE(shows("Unable to complete all output operations.")) << c.name;
    // The cause has to come before the closing message.
    EXPECT_LT(out_.find(c.message), out_.find("Unable to complete all")) << c.name;
    // 17 would come from iters_, the record behind the failing one.
    EXPECT_FALSE(shows("17\n")) << c.name << ": the walk went on\n" << out_;
    TearDown();
  }
}

// A WriteList holding the items: a string is a text cell, a double a number.
struct Item {
  std::string text;
  double number = 0.0;
  // Tells which of the two fields counts. The default lets a lone string in braces make a text
  // cell; num clears it.
  bool isText = true;
};

class WriteCellsTest : public OutopsTest {
 protected:
  // Fills the write list by hand and prints it. kinds and positions have one entry per item, and a
  // position points into characters or numbers depending on the kind.
  std::string write(const std::vector<Item>& items) {
    WriteList& w = st_->exec.writeList;
    // Nothing here enlarges the character block, so the texts with their NULs must fit in 4096
    // places; the longest test uses 5 * 451 + 13 = 2268.
    std::int64_t n = std::max<std::int64_t>(std::ssize(items), 1), chars = 4096;
    int s = 0;
    setblk_(ws_, *st_, 2, n, w.kinds, s);
    setblk_(ws_, *st_, 2, n, w.positions, s);
    setblk_(ws_, *st_, 6, n, w.numbers, s);
    setblk_(ws_, *st_, 1, chars, w.characters, s);
    for (const Item& it : items) {
      ++w.itemsUsed;
      std::int32_t at = 0;
      if (it.isText) {
        // "Cost=" occupies places 1 to 6 with its NUL, so the next text starts at 7.
        at = w.charactersUsed + 1;
        const BlockRef c(ws_, *st_, w.characters, 1);
        for (std::size_t k = 0; k <= it.text.size(); ++k) {
          c.putChar(at + static_cast<std::int64_t>(k), k < it.text.size() ? it.text[k] : '\0');
        }
        w.charactersUsed += static_cast<std::int32_t>(it.text.size()) + 1;
      } else {
        // Numbers are counted on their own: the first number has position 1 whatever texts precede
        // it.
        at = ++w.numbersUsed;
        BlockRef(ws_, *st_, w.numbers, 6).putDouble(at, it.number);
      }
      putIntAt(ws_, *st_, w.kinds, w.itemsUsed, it.isText ? kWriteItemText : kWriteItemNumber);
      putIntAt(ws_, *st_, w.positions, w.itemsUsed, at);
    }
    return captured([&] {
      OutopRun r{ws_, *st_};
      outopWriteCells(r, st_->con.currentOutput);
    });
  }
  static Item num(double v) { return {"", v, false}; }
};

TEST_F(WriteCellsTest, NumbersAndTextsRunTogetherUpToTheirLineFeeds) {
  // Cells get no padding or separators, and no line feed is added after the last one.
  EXPECT_EQ(write({{"Cost="}, num(-2.5), {"\n"}, num(1e20), {" x\n"}, num(3)}),
            "Cost=-2.5\n1e+20 x\n3");
}

TEST_F(WriteCellsTest, TextWithoutLineFeedsStaysOnOneLine) {
  std::vector<Item> items(5, Item{std::string(450, 'x')});
  items.push_back({std::string(10, 'y') + "\n" + "z"});
  // 2250 characters without a line feed stay unbroken; the first break is the one inside the sixth
  // text.
  EXPECT_EQ(write(items), std::string(2250, 'x') + std::string(10, 'y') + "\nz");
}

TEST_F(OutopsTest, RangeListCountsNamesUpToTwoZeroWords) {
  add(join(text("ab"), join(text("c"), join(text("def"), {0}))));
  // Puts more zero words behind the closing zero at place 10, which the last count below reads.
  add({0, 0});
  std::int64_t p = 1;
  // The names start at places 1, 4 and 6, so counting from 4 leaves "c" and "def".
  EXPECT_EQ(nrangelistcount_(ws_, *st_, p), 3);
  p = 4;
  EXPECT_EQ(nrangelistcount_(ws_, *st_, p), 2);
  p = 10;
  // Place 10 is the closing zero itself: it ends one empty name, and the zero after it ends the
  // list.
  EXPECT_EQ(nrangelistcount_(ws_, *st_, p), 1);
}

TEST_F(OutopsTest, NextBreakFindsTheFirstLineFeedInTheWindow) {
  std::int64_t n = 8;
  BlockHandle h = 0;
  int status = 0;
  setblk_(ws_, *st_, 1, n, h, status);
  const std::string s = "ab\ncd\nef";
  for (std::size_t i = 0; i < s.size(); ++i) {
    BlockRef(ws_, *st_, h, 1).putChar(static_cast<std::int64_t>(i) + 1, s[i]);
  }
  struct Case {
    std::int64_t first, last, found;
  };
  // Without a line feed in the window the result is one past its end: 9 for 7 to 8, and 4 for the
  // empty window 4 to 3.
  for (const Case c : {Case{1, 8, 3}, Case{4, 8, 6}, Case{7, 8, 9}, Case{4, 3, 4}}) {
    std::int64_t first = c.first, last = c.last;
    EXPECT_EQ(findnextbreak_(ws_, *st_, h, first, last), c.found) << c.first << ".." << c.last;
  }
}

}  // namespace
}  // namespace zolma
