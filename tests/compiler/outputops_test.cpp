// The OutputOpStream: the words and record ends of output-operation and
// file-name records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "compiler/outputops.h"
#include "compiler_fixture.h"
#include "base/element.h"
#include "core/sets_access.h"

namespace zolma {
namespace {

// Builds character and integer blocks in the workspace, passes them to the two appending calls,
// and compares the words that land in the shared outopWords block. Both calls add to one stream,
// so records are numbered from 1 in call order, whichever call wrote them. Each test reads a
// record back through its first and last word positions, and a refused call must leave the record
// count unchanged.
class OutputOpsTest : public CompilerFixture {
 protected:
  // A character block holding the texts, each followed by its NUL.
  BlockHandle texts(const std::vector<std::string>& parts) {
    std::string all;
    for (const auto& p : parts) all += p + '\0';
    // The extra character keeps the length at least 1, so an empty list still asks for a
    // one-character block.
    std::int64_t n = static_cast<std::int64_t>(all.size()) + 1;
    BlockHandle h = 0;
    int status = 0;
    setblk_(ws_, *st_, 7, n, h, status);
    EXPECT_EQ(status, 0);
    std::memcpy(BlockRef(ws_, *st_, h, 7).base(), all.data(), all.size());
    return h;
  }
  BlockHandle ints(const std::vector<std::int32_t>& v) {
    std::int64_t n = static_cast<std::int64_t>(v.size());
    BlockHandle h = 0;
    int status = 0;
    setblk_(ws_, *st_, 2, n, h, status);
    EXPECT_EQ(status, 0);
    // Block elements count from 1 and the vector from 0, hence k + 1.
    for (std::size_t k = 0; k < v.size(); ++k) putIntAt(ws_, *st_, h, k + 1, v[k]);
    return h;
  }
  std::vector<std::int32_t> record(std::int32_t k) {
    std::vector<std::int32_t> out;
    // Both bounds are inclusive word positions in the shared block.
    for (auto w = outopRecordFirst(ws_, *st_, k); w <= outopRecordLast(ws_, *st_, k); ++w) {
      out.push_back(intAt(ws_, *st_, st_->comp.outopWords, w));
    }
    return out;
  }
};

TEST_F(OutputOpsTest, FileNameRecordsByMode) {
  struct Case {
    std::vector<std::string> texts;
    std::int32_t mode;
    std::vector<std::int32_t> words;
  };
  // Modes 0 and 1 end the record with 0, 87; mode 2 puts the second text and its NUL there
  // instead.
  const Case cases[] = {
      {{}, 0, {0, 87}},
      {{"ab"}, 1, {'a', 'b', 0, 87}},
      {{"ab", "A"}, 2, {'a', 'b', 0, 'A', 0}},
  };
  std::int32_t k = 0;
  for (const Case& c : cases) {
    // Starting at -1 makes a call that never sets the status fail the check.
    int status = -1;
    addtfilenametostream_(ws_, *st_, c.texts.empty() ? texts({""}) : texts(c.texts), c.mode,
                          status);
    ASSERT_EQ(status, 0) << c.mode;
    EXPECT_EQ(record(++k), c.words) << c.mode;
  }
  EXPECT_EQ(st_->comp.outopCount, 3);
}

TEST_F(OutputOpsTest, RefusedFileNamesLeaveNoWords) {
  int status = -1;
  addtfilenametostream_(ws_, *st_, texts({"f", "AB"}), 2, status);
  EXPECT_EQ(status, 2);
  addtfilenametostream_(ws_, *st_, texts({"f", ""}), 2, status);
  EXPECT_EQ(status, 2);
  addtfilenametostream_(ws_, *st_, texts({"f"}), 3, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(st_->comp.outopCount, 0);
  // This accepted call must become record 1, which shows the refusals left nothing ahead of it.
  addtfilenametostream_(ws_, *st_, texts({}), 0, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(record(1), (std::vector<std::int32_t>{0, 87}));
}

TEST_F(OutputOpsTest, OperationRecordsFollowEachOther) {
  int status = -1;
  addoutoptostream_(ws_, *st_, ints({1, 2, 7, 9, 4, 0}), 6, status);
  ASSERT_EQ(status, 0);
  addtfilenametostream_(ws_, *st_, texts({"x"}), 1, status);
  ASSERT_EQ(status, 0);
  // The count, not the block's length, sets the record's size: the 7 stays out.
  addoutoptostream_(ws_, *st_, ints({5, 6, 7}), 2, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(record(1), (std::vector<std::int32_t>{1, 2, 7, 9, 4, 0}));
  EXPECT_EQ(record(2), (std::vector<std::int32_t>{'x', 0, 87}));
  EXPECT_EQ(record(3), (std::vector<std::int32_t>{5, 6}));
}

TEST_F(OutputOpsTest, GrowsPastItsFirstBlocks) {
  int status = -1;
  const BlockHandle src = ints(std::vector<std::int32_t>(100, 3));
  for (int k = 1; k <= 40; ++k) {
    // The count cycles through 1 to 7, well within the 100 source words.
    addoutoptostream_(ws_, *st_, src, k % 7 + 1, status);
    ASSERT_EQ(status, 0);
    addtfilenametostream_(ws_, *st_, texts({std::string(300, 'n')}), 1, status);
    ASSERT_EQ(status, 0);
  }
  EXPECT_EQ(st_->comp.outopCount, 80);
  // Pass k writes records 2k - 1 and 2k, so record 79 is the operation of pass 40, with 40 % 7 + 1
  // = 6 words.
  EXPECT_EQ(record(79), std::vector<std::int32_t>(40 % 7 + 1, 3));
  const auto last = record(80);
  // 300 letters, the NUL and the closing 87 make 302 words.
  ASSERT_EQ(last.size(), 302u);
  EXPECT_EQ(last[299], 'n');
  EXPECT_EQ(last[300], 0);
  EXPECT_EQ(last[301], 87);
}

}  // namespace
}  // namespace zolma
