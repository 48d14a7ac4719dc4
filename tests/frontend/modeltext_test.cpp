// The model text store, its copies, ALTER's line steps and the labelled listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/mem.h"
#include "core/release.h"
#include "frontend/alter.h"
#include "core/listing.h"
#include "core/modeltext.h"
#include "modeltext_fixture.h"

namespace zolma {
namespace {

// Adds to the fixture a way to read back what the listing routine prints.
class ModelTextTest : public ModelTextFixture {
 protected:
  // What look2_ writes, captured from the current output.
  std::string listing(int first, int last, int header, int cut, int label, int offset) {
    std::FILE* f = std::tmpfile();
    st_->con.currentOutput = f;
    look2_(ws_, *st_, first, last, 0, "", header, cut, label, offset);
    // Reset before the file is closed, so later output cannot go to a closed stream.
    st_->con.currentOutput = nullptr;
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    std::fclose(f);
    return out;
  }

};

using Lines = std::vector<std::string>;

TEST_F(ModelTextTest, LinesGrowTheBlocksAndKeepTheirText) {
  ASSERT_TRUE(startModel(ws_, *st_));
  for (int k = 1; k <= 3000; ++k) {
    ASSERT_EQ(storeModelLine(ws_, *st_, std::string(k % 120, 'a' + k % 26)), kStored);
  }
  ASSERT_TRUE(trimModel(ws_, *st_));
  ASSERT_EQ(st_->text.lineCount, 3000);
  for (int k : {1, 77, 2999, 3000}) EXPECT_EQ(modelLine(ws_, *st_, k), std::string(k % 120, 'a' + k % 26));
  // Trimming gives back the room gained by growth but keeps two entries beyond the line count.
  EXPECT_EQ(st_->text.lineCapacity, 3002);
}

TEST_F(ModelTextTest, DeleteRanges) {
  struct Case {
    int first, last;
    Lines after;
  } cases[] = {
      {2, 3, {"a", "dd", ""}}, {3, 9, {"a", "b"}}, {0, 1, {"b", "cc", "dd", ""}},
      {6, 9, {"a", "b", "cc", "dd", ""}}, {3, 2, {"a", "b", "cc", "dd", ""}}, {1, 5, {}},
  };
  for (const Case& c : cases) {
    model({"a", "b", "cc", "dd", ""});
    st_->core.hiddenFlag = 2;
    deline_(ws_, *st_, c.first, c.last);
    EXPECT_EQ(lines(), c.after) << c.first << "-" << c.last;
    // The hidden mark goes only when the last line does; a model with lines left stays hidden.
    EXPECT_EQ(st_->core.hiddenFlag, c.after.empty() ? 0 : 2);
    EXPECT_GE(st_->text.lineCapacity, st_->text.lineCount + 2);
    EXPECT_LE(st_->text.lineCapacity, st_->text.lineCount + 3);  // rounded to whole 8-byte units
    // The blocks stay usable: one more line goes in after the deletion.
    EXPECT_EQ(storeModelLine(ws_, *st_, "zz"), kStored);
    EXPECT_EQ(modelLine(ws_, *st_, st_->text.lineCount), "zz");
  }
}

TEST_F(ModelTextTest, LoadSplitsAtCarriageReturns) {
  model({"old"});
  // A line feed right after a carriage return is dropped, one inside a line is kept, and a tab
  // becomes a blank.
  const char text[] = "x = 1;\r\r\ny\t= 2;\rz\nw\r";
  // The length leaves out the terminator the compiler adds to the array.
  loadmodel_(ws_, *st_, text, sizeof text - 1);
  // The last carriage return ends the last line and starts none (a hidden model's
  // text ends so); an empty line before it stays.
  EXPECT_EQ(lines(), (Lines{"x = 1;", "", "y = 2;", "z\nw"}));
  loadmodel_(ws_, *st_, "a\r\r", 3);
  EXPECT_EQ(lines(), (Lines{"a", ""}));
  // An empty text still replaces the model, leaving no lines.
  loadmodel_(ws_, *st_, "", 0);
  EXPECT_EQ(st_->text.lineCount, 0);
}

TEST_F(ModelTextTest, LoadComparesEveryLine) {
  model({"a", "b"});
  int same = 0;
  // The text matches with no carriage return after its last line.
  mcomp_(ws_, *st_, "a\rb", 3, same);
  EXPECT_EQ(same, kTrue);
  mcomp_(ws_, *st_, "a\rc", 3, same);  // only the last line differs
  EXPECT_EQ(same, kFalse);
  loadmodel_(ws_, *st_, "a\rc", 3);
  EXPECT_EQ(lines(), (Lines{"a", "c"}));
  // The characters are the same as in the stored lines a and c, but without the break between
  // them, so the texts differ.
  mcomp_(ws_, *st_, "ac", 2, same);
  EXPECT_EQ(same, kFalse);
}

TEST_F(ModelTextTest, CopiesSeeLineBreaks) {
  model({"X", "Y"});
  ModelTextCopy copy;
  savmod_(ws_, *st_, copy);
  // The length counts characters only, so the line breaks must be covered by the comparison
  // itself, as the next check shows.
  EXPECT_EQ(copy.length, 2);
  EXPECT_EQ(compare_(ws_, *st_, copy), kTrue);
  model({"XY"});
  EXPECT_EQ(compare_(ws_, *st_, copy), kFalse);
  model({"X", "Z"});
  EXPECT_EQ(compare_(ws_, *st_, copy), kFalse);
  model({"X", "Y"});
  EXPECT_EQ(compare_(ws_, *st_, copy), kTrue);
  model({"", ""});
  savmod_(ws_, *st_, copy);  // no characters: no copy, so always "changed"
  EXPECT_EQ(copy.block, 0);
  EXPECT_EQ(compare_(ws_, *st_, copy), kFalse);
}

// The compile, generation and solve copies of one text share one block of it; a copy
// taken after the text changed holds the new text while the others keep the old one,
// and a text no copy names any more is released.
TEST_F(ModelTextTest, HeaderCopiesShareTheirText) {
  model({"MAX = X;", "X < 4;"});
  ModelTextHeader& t = st_->text;
  const std::int64_t freeWords = st_->mem.freeWords;
  // Counts the slots that hold a block, as a handle below 1 means an empty slot.
  const auto texts = [&t] {
    return std::count_if(t.copyTexts.begin(), t.copyTexts.end(), [](BlockHandle h) { return h >= 1; });
  };
  for (ModelTextCopy* c : {&t.compileCopy, &t.generateCopy, &t.solveCopy}) savmod_(ws_, *st_, *c);
  EXPECT_EQ(texts(), 1);
  for (ModelTextCopy* c : {&t.compileCopy, &t.generateCopy, &t.solveCopy})
    EXPECT_EQ(compare_(ws_, *st_, *c), kTrue);
  // The new line changes the text without touching the copies. Saving only solveCopy then needs a
  // second block, as the other two still name the first.
  ASSERT_EQ(storeModelLine(ws_, *st_, "END"), kStored);
  savmod_(ws_, *st_, t.solveCopy);
  EXPECT_EQ(texts(), 2);
  EXPECT_EQ(compare_(ws_, *st_, t.compileCopy), kFalse);
  EXPECT_EQ(compare_(ws_, *st_, t.solveCopy), kTrue);
  deline_(ws_, *st_, 3, 3);  // the first text again
  EXPECT_EQ(compare_(ws_, *st_, t.generateCopy), kTrue);
  EXPECT_EQ(compare_(ws_, *st_, t.solveCopy), kFalse);
  // The generator and the solver release their copies on their own.
  rlsblk_(*st_, t.compileCopy.block);
  rlsblk_(*st_, t.generateCopy.block);
  savmod_(ws_, *st_, t.solveCopy);
  EXPECT_EQ(texts(), 1);
  EXPECT_EQ(compare_(ws_, *st_, t.solveCopy), kTrue);
  rlsgenerated_(ws_, *st_);
  EXPECT_EQ(texts(), 0);
  // The free count is back to its value before the first copy, so no block of a copied text was
  // left behind.
  EXPECT_EQ(st_->mem.freeWords, freeWords);
}

// The search ignores case but inserts the new text as given. It runs left to right without
// overlap, so aaaaa holds aa twice and keeps its last a. Three a's turned into bbb make 9
// characters, over the limit of 8, and give status 1.
TEST(TxtswpTest, Replacements) {
  struct Case {
    const char *oldText, *newText, *line;
    int max;
    const char* out;
    int count, status;
  } cases[] = {
      {"x", "y", "max = x + X;", 800, "may = y + y;", 3, 0},
      {"aa", "b", "aaaaa", 800, "bba", 2, 0},
      {"x", "", "x+1", 800, "+1", 1, 0},
      {"q", "r", "abc", 800, "abc", 0, 0},
      {"a", "bbb", "aaa", 8, "", 3, 1},
      {"", "", "abc", 800, "", 0, 1},  // an empty old string never loops
      {"", "z", "abc", 800, "", 0, 1},
  };
  for (const Case& c : cases) {
    std::string out;
    int count = -1, status = -1;
    txtswp_(c.oldText, c.newText, c.line, c.max, out, count, status);
    EXPECT_EQ(status, c.status) << c.line;
    // After a failure the output and count are left unchecked, so callers should rely on the
    // status alone.
    if (c.status == 0) {
      EXPECT_EQ(out, c.out) << c.line;
      EXPECT_EQ(count, c.count) << c.line;
    }
  }
}

TEST_F(ModelTextTest, AlterChangesOneLineInPlace) {
  model({"max = x;", "x + y <= 4;", "end"});
  int count = 0, status = -1;
  // The old text X finds the lower-case x.
  alter_(ws_, *st_, 2, "X", "zz", count, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(lines(), (Lines{"max = x;", "zz + y <= 4;", "end"}));
  alter_(ws_, *st_, 3, "end", "", count, status);  // the line would be empty
  EXPECT_EQ(status, 2);
  EXPECT_EQ(modelLine(ws_, *st_, 3), "end");
  // The x in max counts too, so the result would have 6 + 2 * 800 = 1606 characters. The refused
  // change leaves the line as it was.
  alter_(ws_, *st_, 1, "x", std::string(800, 'v'), count, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(modelLine(ws_, *st_, 1), "max = x;");
  alter_(ws_, *st_, 4, "x", "y", count, status);
  EXPECT_EQ(status, 4);
}

TEST_F(ModelTextTest, InsertLines) {
  model({"a", "c"});
  int status = -1;
  insrtl_(ws_, *st_, "b", 2, status);
  EXPECT_EQ(status, 0);
  insrtl_(ws_, *st_, "d", 4, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines(), (Lines{"a", "b", "c", "d"}));
  // With four lines, 6 would leave a gap at 5 and is refused. An empty line is refused at any
  // valid number as well.
  insrtl_(ws_, *st_, "e", 6, status);
  EXPECT_EQ(status, 1);
  insrtl_(ws_, *st_, "", 1, status);
  EXPECT_EQ(status, 1);
}

TEST_F(ModelTextTest, ListingLabelsAndWidth) {
  std::vector<std::string> many;
  for (int k = 1; k <= 120; ++k) many.push_back("l" + std::to_string(k));
  model(many);
  const std::string all = listing(1, 120, 0, 0, 1, 0);
  EXPECT_EQ(all.substr(0, 8), "  1]l1\n ");
  EXPECT_NE(all.find("\n 10]l10\n"), std::string::npos);
  EXPECT_NE(all.find("\n120]l120\n"), std::string::npos);
  EXPECT_EQ(listing(5, 3, 0, 0, 1, 0), "");
  // A first line of 0 is raised to 1, and in the next call a last line of 999 is lowered to 120.
  // Reversed bounds list nothing.
  EXPECT_EQ(listing(0, 2, 0, 0, 1, 0), "1]l1\n2]l2\n");
  EXPECT_EQ(listing(119, 999, 1, 0, 1, 0), " MODEL:\n119]l119\n120]l120\n END\n");
  EXPECT_EQ(listing(1, 1, 0, 0, 0, 0), "l1\n");
}

TEST_F(ModelTextTest, LineThatReachesTheWidthStopsTheListing) {
  model({"ab", std::string(82, 'q'), "cd"});  // label "2]" + 82 characters = 84
  st_->params.linlen = 84;
  EXPECT_EQ(listing(1, 3, 0, 0, 1, 0).substr(0, 5), "1]ab\n");
  // The number of the line that was too wide. A width equal to linlen already counts as too wide;
  // at 85 the same 84 characters pass.
  EXPECT_EQ(st_->err.i[0], 2);
  EXPECT_EQ(st_->msg.lastMessage, 113);
  st_->params.linlen = 85;
  // Cleared by hand, or the 113 from the first listing would still be there.
  st_->msg.lastMessage = 0;
  EXPECT_EQ(listing(2, 2, 0, 0, 1, 0), "2]" + std::string(82, 'q') + "\n");
  EXPECT_EQ(st_->msg.lastMessage, 0);
  st_->params.linlen = 64;
  // With cutting on, the line is shortened instead of refused: 5 for the offset, 2 for the label
  // and 56 characters make 63, one below linlen.
  EXPECT_EQ(listing(2, 2, 0, 1, 1, 5), "     2]" + std::string(56, 'q') + "\n");
}

TEST_F(ModelTextTest, RowSyntaxModelsAreNeverLabelled) {
  model({"MAX 2X", "END"});
  st_->solver.rowSyntaxFlag = 1;
  // Header and labels are both asked for, yet neither appears.
  EXPECT_EQ(listing(1, 2, 1, 0, 1, 0), "MAX 2X\nEND\n");
}

TEST_F(ModelTextTest, Titles) {
  int status = -1;
  std::FILE* f = std::tmpfile();
  // Any output from this call would stand in front of the expected text and fail the final
  // comparison. Of the two calls after savet_, 3 gives the TITLE statement and 1 the readable
  // line.
  printt_(ws_, *st_, f, 3);  // no title: nothing
  savet_(ws_, *st_, "ab", status);
  EXPECT_EQ(status, 0);
  printt_(ws_, *st_, f, 3);
  printt_(ws_, *st_, f, 1);
  std::rewind(f);
  char buf[200] = {};
  // Reads one byte less than the zero-filled buffer holds, so the text is always terminated.
  std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  EXPECT_STREQ(buf, "TITLE ab;\n Model Title: ab\n");
}

}  // namespace
}  // namespace zolma
