// Data loading: TextDataFile reading with its statuses, the value rule of
// DATA, INIT and fixed values, and sets made from names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "compiler/datafile.h"
#include "core/setalloc.h"
#include "../core/set_fixture.h"

namespace zolma {
namespace {

// Checks how outside data gets into a model, in two stages. The first fixture writes a text to a
// file, has getextd2_ split it into names and numbers, and copies the resulting blocks into plain
// vectors for comparison. The second starts from an allocated set S with one attribute and calls
// the loaders directly: putval_ and loadattr_ for values under the status rules, and loadset_ for
// members built from a block of names. Blocks and their items are numbered from 1 throughout.
class DataFileTest : public testing_sets::SetModel {
 protected:
  // Removing a file that was never written returns false and does not throw, so the missing-file
  // test can share this.
  void TearDown() override { std::filesystem::remove(path_); }

  struct Read {
    int status;
    std::int32_t count;
    // Names come without their trailing blanks. They and the numbers keep the order in which they
    // were read.
    std::vector<std::string> names;
    std::vector<double> numbers;
  };

  // Reads text for objects of the given kinds.
  Read read(const std::string& text, const std::vector<std::int32_t>& kinds,
            std::int32_t expected = kCountUnknown) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it. Binary mode keeps CR LF pairs and other bytes as the test
    // wrote them.
    std::ofstream(path_, std::ios::binary) << text;
    BlockHandle kindBlock = 0, numbers = 0, names = 0;
    std::int64_t n = static_cast<std::int64_t>(kinds.size());
    int status = 0;
    setblk_(ws, *st, 2, n, kindBlock, status);
    for (std::size_t i = 0; i < kinds.size(); ++i) put(kindBlock, static_cast<std::int64_t>(i) + 1, kinds[i]);
    // Starting from -1 shows up a status or count that the reader leaves unset.
    Read r{-1, -1, {}, {}};
    getextd2_(ws, *st, path_.c_str(), static_cast<std::int32_t>(kinds.size()), expected, kindBlock,
              numbers, names, r.count, r.status);
    if (names > 0) {
      const auto* p = reinterpret_cast<const char*>(BlockRef(ws, *st, names, 7).base());
      // A name takes eight units of this block type, so the size divided by 8 is the number of
      // names.
      const std::int64_t stored = BlockRef(ws, *st, names, 7).size() / 8;
      for (std::int64_t k = 0; k < stored; ++k) {
        std::string name(p + k * kNameWidth, kNameWidth);
        // For an entirely blank name the search gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased.
        name.erase(name.find_last_not_of(' ') + 1);
        r.names.push_back(name);
      }
    }
    if (numbers > 0) {
      const BlockRef b(ws, *st, numbers, 6);
      for (std::int64_t k = 1; k <= b.size(); ++k) r.numbers.push_back(b.getDouble(k));
    }
    return r;
  }

  // One file per test: the tests run as separate processes at the same time.
  std::string path_ = std::string("zolma_datafile_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
};

using Names = std::vector<std::string>;
using Numbers = std::vector<double>;

// Six items go round three objects: A and B to the first, 1 and 3 to the second, 2 and 4 to the
// third. Commas and blanks separate alike, and the numbers of both columns share one block in
// reading order.
TEST_F(DataFileTest, ItemsDealtToObjects) {
  const Read r = read("A 1,2\nB,3 4\n", {5, 0, 0});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.count, 6);
  EXPECT_EQ(r.names, (Names{"A", "B"}));
  EXPECT_EQ(r.numbers, (Numbers{1, 2, 3, 4}));
}

TEST_F(DataFileTest, Statuses) {
  // Status 3 is an item or character that cannot be read, 4 too few items or an incomplete last
  // row, 5 more items than expected. The expected number counts items, not rows: two rows of a
  // name and a number need 4. The pair 1,,2 fills one row for two objects, so the double comma
  // adds no item. A remark must be closed by a semicolon, and 2e308 fails because it exceeds the
  // range of a double.
  const struct {
    std::string text;
    std::vector<std::int32_t> kinds;
    std::int32_t expected;
    int status;
  } cases[] = {
      {"1 2 3 4 5\n", {0, 0}, kCountUnknown, 4},
      {"1 2 3 4 5 6\n", {0, 0}, kCountUnknown, 0},
      {"\t1 2\n", {0, 0}, kCountUnknown, 3},
      {"1,,2\n", {0, 0}, kCountUnknown, 0},
      {"1 2 3\n", {0}, 2, 5},
      {"1 2\n", {0}, 3, 4},
      {"! note ; A B\n", {4}, kCountUnknown, 0},
      {"! note A B\n", {4}, kCountUnknown, 3},
      {"! 1\n", {0}, kCountUnknown, 3},
      {"1.5e3 -2 +.5\n", {0}, 3, 0},
      {"2e308\n", {0}, kCountUnknown, 3},
      {"x\n", {0}, kCountUnknown, 3},
      {"9A\n", {4}, kCountUnknown, 3},
      {"\n\n  \nAB\n", {4}, kCountUnknown, 0},
      // Remarks on name lines of their own and after the last name.
      {"A\n! note;\n  ! more ;\nB ! last;\n", {4}, 2, 0},
      {"A 1 ! note;\nB 2\n", {4, 0}, 4, 0},
      {"A\n! note\n", {4}, kCountUnknown, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.text, c.kinds, c.expected).status, c.status) << c.text;
  }
  // The message arguments differ by fault. With too many items the first holds the expected 2;
  // with too few the second holds the 2 read and the third the 3 expected.
  const Read over = read("1 2 3\n", {0}, 2);
  EXPECT_EQ(st->err.i[0], 2);
  EXPECT_EQ(over.numbers, (Numbers{1, 2}));  // items read before stay
  read("1 2\n", {0}, 3);
  EXPECT_EQ(st->err.i[1], 2);
  EXPECT_EQ(st->err.i[2], 3);
  EXPECT_EQ(read("1.5e3 -2 +.5\n", {0}).numbers, (Numbers{1500, -2, 0.5}));
}

// A file that cannot be opened gives status 1, and the zero handles passed in come back unchanged.
TEST_F(DataFileTest, MissingFileLeavesBlocksAlone) {
  BlockHandle kinds = 0, numbers = 0, names = 0;
  std::int32_t count = -1;
  int status = -1;
  getextd2_(ws, *st, "/nonexistent/zolma/data.txt", 1, kCountUnknown, kinds, numbers, names, count,
            status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(numbers, 0);
  EXPECT_EQ(names, 0);
}

TEST_F(DataFileTest, CrLfAndLongLines) {
  const Read crlf = read("A,1\r\nB,2\r\n", {4, 0});
  EXPECT_EQ(crlf.status, 0);
  EXPECT_EQ(crlf.names, (Names{"A", "B"}));
  // An item that straddles the 800th character of a line stays whole.
  std::string line(797, ' ');
  // With the "0 " put in front, 799 characters come before this number, so its 1 is the 800th
  // character of the line and 2345 lies beyond.
  line += "12345 6\n";
  const Read longLine = read("0 " + line, {0});
  EXPECT_EQ(longLine.status, 0);
  EXPECT_EQ(longLine.numbers, (Numbers{0, 12345, 6}));
  // With this flag a name may begin with a digit, which gave status 3 for 9A above. The result
  // also shows that letters are stored in upper case.
  st->model.nameStartFlag = 1;
  EXPECT_EQ(read("9a\n", {4}).names, (Names{"9A"}));
}

class LoadTest : public testing_sets::SetModel {
 protected:
  void SetUp() override {
    SetModel::SetUp();
    s = declare("S", {}, {"V"}, {"A", "B", "C"});
    int status = 0;
    allocset_(ws, *st, s, status);
    // Read after allocset_, which gives the set its variables. With V as the sole attribute,
    // members A, B and C own first, first + 1 and first + 2.
    first = at(t().inantr, s);
  }
  double value(std::int32_t x) { return BlockRef(ws, *st, st->model.vars.value, 6).getDouble(x); }
  std::int32_t status(std::int32_t x) { return at(st->model.vars.status, x); }
  std::int32_t s = 0, first = 0;
};

TEST_F(LoadTest, ValueRules) {
  // Mode 1 stores and sets status 6, but refuses a variable already at 5 or 6 with result 1. Mode
  // 0 keeps the status and silently skips variables at 4 or 6. Mode 2 overwrites even a fixed
  // value and leaves status 6.
  const struct {
    std::int32_t before;
    std::int32_t mode;
    double stored;
    std::int32_t after;
    int result;
  } cases[] = {
      {0, 1, 9.0, 6, 0},  {6, 1, 1.0, 6, 1}, {5, 1, 1.0, 5, 1}, {2, 0, 9.0, 2, 0},
      {4, 0, 1.0, 4, 0},  {6, 0, 1.0, 6, 0}, {6, 2, 9.0, 6, 0}, {0, 2, 9.0, 6, 0},
  };
  for (const auto& c : cases) {
    // The value is reset to 1 for each case and 9 is offered, so a stored 1 means the offer was
    // not taken.
    BlockRef(ws, *st, st->model.vars.value, 6).putDouble(first, 1.0);
    put(st->model.vars.status, first, c.before);
    int result = -1;
    putval_(ws, *st, first, 9.0, c.mode, result);
    EXPECT_EQ(value(first), c.stored) << c.before << "/" << c.mode;
    EXPECT_EQ(status(first), c.after) << c.before << "/" << c.mode;
    EXPECT_EQ(result, c.result) << c.before << "/" << c.mode;
  }
}

TEST_F(LoadTest, AttributeLoadReportsTheFirstConflict) {
  put(st->model.vars.status, first, 6);
  put(st->model.vars.status, first + 1, 0);
  put(st->model.vars.status, first + 2, 0);
  const double values[] = {1, 2, 3};
  int result = 0;
  // The first member is already fixed, so the result is 1 and the second message argument names
  // its variable.
  loadattr_(ws, *st, 1, 0, values, 1, result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(st->err.i[1], first);
  EXPECT_EQ(value(first + 2), 3.0);  // later members still load
}

TEST_F(LoadTest, LoadSet) {
  const std::int32_t p = declare("P", {}, {}, {"X", "Y"});
  const std::int32_t pq = declare("PQ", {p, s}, {"W"});
  const std::int32_t triple = declare("T", {pq, p}, {});
  BlockHandle names = 0;
  // Eight units for each of the twelve names, as in the reading helper.
  std::int64_t units = 8 * 12;
  int status = 0;
  setblk_(ws, *st, 7, units, names, status);
  // Taken in pairs: (X, A), (Y, C), (X, B), (Z, X), and (Y, A) twice. The loads below choose their
  // part by a starting name and a number of names.
  const char* words[] = {"X", "A", "Y", "C", "X", "B", "Z", "X", "Y", "A", "Y", "A"};
  for (int k = 0; k < 12; ++k) {
    putnam_(0, BlockRef(ws, *st, names, 7).base(), k + 1, words[k], static_cast<std::int32_t>(std::strlen(words[k])));
  }
  // Five names do not divide into pairs, which gives status 3. The set stays undefined, so the
  // next load with six names succeeds.
  loadset_(ws, *st, pq, names, 1, 5, status);
  EXPECT_EQ(status, 3);
  loadset_(ws, *st, pq, names, 1, 6, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(at(t().ihsmnmems, pq), 3);
  EXPECT_EQ(at(t().itsdns, pq), 0);
  // The third pair is X, B: member 1 of P and member 2 of S.
  EXPECT_EQ(tupleOf(pq, 3), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(at(t().setAllocated, pq), 1);
  // The set has its members by now, and a second load is refused with status 2.
  loadset_(ws, *st, pq, names, 1, 2, status);
  EXPECT_EQ(status, 2);
  // T has dimension 3 (PQ contributes two primitive positions).
  loadset_(ws, *st, triple, names, 1, 3, status);
  EXPECT_EQ(status, 0);
  // X, A and Y become 1, 1 and 2. The first two together must be a member of PQ, and (X, A) was
  // loaded as its first.
  EXPECT_EQ(tupleOf(triple, 1), (std::vector<std::int32_t>{1, 1, 2}));
  const std::int32_t other = declare("O", {p, s}, {});
  // Starts at the seventh name, Z, which is not a member of P. That gives status 4, with the name
  // in the message text.
  loadset_(ws, *st, other, names, 7, 2, status);
  EXPECT_EQ(status, 4);
  EXPECT_EQ(st->err.t1[0], 'Z');
  const std::int32_t dup = declare("DUP", {p, s}, {});
  loadset_(ws, *st, dup, names, 9, 4, status);  // (Y, A) twice
  EXPECT_EQ(status, 6);
}

}  // namespace
}  // namespace zolma
