// Display names of variables, rows and set members, and the index and name
// queries they rest on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/dispnames.h"
#include "core/queries.h"
#include "core/setalloc.h"
#include "set_fixture.h"

namespace zolma {
namespace {

// Scalar variable X; PRICE over primitive set S = {A, B}; FLOW over the dense
// set PC = P x C with P = {P1, P2}, C = {C1, C2, C3}; laid out and closed up
// as the generator leaves them.
class DisplayTest : public testing_sets::SetModel {
 protected:
  void SetUp() override {
    SetModel::SetUp();
    addName(st->model.scalarVariableNames, "X");
    st->model.scalarVariableCount = 1;
    // Attributes are numbered in order of declaration, and later tests rely on it: PRICE is 1,
    // FLOW 2 and COST 3.
    s = declare("S", {}, {"PRICE"}, {"A", "B"});
    p = declare("P", {}, {}, {"P1", "P2"});
    c = declare("C", {}, {}, {"C1", "C2", "C3"});
    // With no member list PC holds each pair of its parents, 2 x 3 = 6 members, and the last
    // parent varies fastest: (P2, C3) is member 6.
    pc = declare("PC", {p, c}, {"FLOW", "COST"});
    int status = 0;
    // P and C have no attributes and so need no variables; only S and PC are laid out.
    for (std::int32_t k : {s, pc}) {
      allocset_(ws, *st, k, status);
      ASSERT_EQ(status, 0);
    }
    // Closed up: S's variables right after X, then PC's.
    put(t().inantr, s, 2);
    put(t().inantr, pc, 4);
    // X is variable 1, S takes 2 and 3, and PC takes 4 to 15 with FLOW and COST side by side for
    // each member.
    st->model.variableCount = 1 + 2 + 12;
  }
  std::string vname(std::int32_t v, std::int32_t field = 40) {
    // The '#' filling makes characters that the call leaves unwritten visible.
    std::string text(static_cast<std::size_t>(field), '#');
    // The length goes in as the width of the field and comes back as the length of the name.
    std::int32_t len = field;
    vdx2nh_(ws, *st, v, text, len);
    // What follows the name must be blank up to the end of the field. When the name fills the
    // field the search starts at its end and finds nothing, which passes.
    EXPECT_EQ(text.find_first_not_of(' ', static_cast<std::size_t>(len)), std::string::npos);
    return text.substr(0, static_cast<std::size_t>(len));
  }
  std::string rname(std::int32_t r, std::int32_t field = 40) {
    std::string text(static_cast<std::size_t>(field), '#');
    std::int32_t len = field;
    rdx2nh_(ws, *st, r, text, len);
    return text.substr(0, static_cast<std::size_t>(len));
  }
  std::int32_t s = 0, p = 0, c = 0, pc = 0;
};

TEST_F(DisplayTest, VariableNames) {
  st->model.variableNameWidth = 6;
  // The variable of a PC member is 4 + 2 * (member - 1), plus 1 for COST: FLOW( P1, C3) is member
  // 3 and so variable 8. Short fields cut the name without a mark. Variable 18 lies 3 past the 15
  // model variables, hence _C0003, padded to the name width of 6.
  const struct {
    std::int32_t v, field;
    std::string name;
  } cases[] = {
      {1, 40, "X"},
      {2, 40, "PRICE( A)"},
      {3, 40, "PRICE( B)"},
      {4, 40, "FLOW( P1, C1)"},
      {5, 40, "COST( P1, C1)"},
      {8, 40, "FLOW( P1, C3)"},
      {15, 40, "COST( P2, C3)"},
      {8, 8, "FLOW( P1"},
      {8, 13, "FLOW( P1, C3)"},
      {8, 12, "FLOW( P1, C3"},
      {18, 40, "_C0003"},
      {18, 4, "_C00"},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(vname(k.v, k.field), k.name) << k.v << "/" << k.field;
    // The string form says the same without a field of its own.
    EXPECT_EQ(displayname_(ws, *st, false, k.v, k.field), k.name) << k.v << "/" << k.field;
  }
}

// Before the generator closes them up, the attribute blocks sit at the top of the
// variable arrays, beyond the model-variable count; their variables are still named
// as the attributes', and only a variable outside every block is a generated one.
TEST_F(DisplayTest, AttributeBlocksNotYetClosedUpKeepTheirNames) {
  st->model.variableNameWidth = 6;
  put(t().inantr, s, 101);
  // The model-variable count stays 15 while the blocks start at 101 and 201. COST( P2, C3) is 201
  // + 2 * 5 + 1 = 212, and the first variable past each block gets a generated name counted from
  // 15: 103 - 15 = 88.
  put(t().inantr, pc, 201);
  const struct {
    std::int32_t v;
    std::string name;
  } cases[] = {
      {1, "X"},
      {101, "PRICE( A)"},
      {102, "PRICE( B)"},
      {201, "FLOW( P1, C1)"},
      {212, "COST( P2, C3)"},
      {103, "_C0088"},
      {213, "_C0198"},
  };
  for (const auto& k : cases) EXPECT_EQ(vname(k.v), k.name) << k.v;
}

TEST_F(DisplayTest, RowNames) {
  RowArrays& r = st->model.rows;
  int status = 0;
  grwrow_(ws, *st, 0, status);
  addName(st->model.rowNames, "CAP");
  std::int64_t n = 8;
  setblk_(ws, *st, 2, n, r.indexList, status);
  // Row 1 unnamed; row 2 CAP( P2, C3); row 3 CAP.
  st->model.rowCount = 3;
  st->model.rowNameWidth = 5;
  // Name number 0 marks a row without a name; such a row is shown by its number.
  put(r.nameNumber, 1, 0), put(r.nameNumber, 2, 1), put(r.nameNumber, 3, 1);
  // A row's index entries run from its own start to just before the start of the next row. Row 2
  // has entries 1 to 4 and row 3 none, and the start of row 4 is needed only to close row 3.
  put(r.rowStart, 1, 1), put(r.rowStart, 2, 1), put(r.rowStart, 3, 5), put(r.rowStart, 4, 5);
  // The sets come first and the member positions after them, so P, C, 2, 3 reads as ( P2, C3).
  put(r.indexList, 1, p), put(r.indexList, 2, c), put(r.indexList, 3, 2), put(r.indexList, 4, 3);
  EXPECT_EQ(rname(1), "1");
  EXPECT_EQ(rname(2), "CAP( P2, C3)");
  EXPECT_EQ(rname(3), "CAP");
  EXPECT_EQ(rname(0), "");
  // Rows past the count are numbered from it: 128 - 3 = 125, which fills the name width of 5 after
  // the prefix.
  EXPECT_EQ(rname(128), "_R125");
  for (const std::int32_t row : {0, 1, 2, 3, 128}) {
    EXPECT_EQ(displayname_(ws, *st, true, row), rname(row)) << row;
  }
  EXPECT_EQ(displayname_(ws, *st, true, 2, 6), "CAP( P");
  st->model.rowCount = 12;
  st->model.rowNameWidth = 32;
  put(r.nameNumber, 12, 0);
  put(r.rowStart, 12, 5), put(r.rowStart, 13, 5);
  EXPECT_EQ(rname(12), "12");
  char text[8];
  // The third argument is the number of digits, padded with zeros on the left, and does not
  // include the prefix.
  wrtrcnam_(*st, "_R", 3, 125, text);
  EXPECT_STREQ(text, "_R125");
  wrtrcnam_(*st, "_R", 6, 7, text);
  EXPECT_STREQ(text, "_R0007");
  wrtrcnam_(*st, "_C", 12, 7, text);  // cut to the buffer, still ended
  EXPECT_STREQ(text, "_C00000");
}

TEST_F(DisplayTest, NumberText) {
  char text[25];
  std::int32_t len = 0;
  nm2txt_(*st, -2.5, text, len);
  EXPECT_EQ(len, 3);
  // The text stands at the right end of 24 characters and shows the magnitude only; the length
  // counts just the "2.5".
  EXPECT_EQ(std::string(text, 24), std::string(21, ' ') + "2.5");
}

TEST_F(DisplayTest, MemberTexts) {
  // The size includes the closing NUL: size 8 leaves seven characters, "( P2, C". Size 6 leaves
  // five, but the cut text does not keep a comma at its end, and size 3 leaves nothing worth
  // showing.
  const struct {
    std::int32_t set, member, size;
    std::string text;
  } cases[] = {
      {pc, 6, 100, "( P2, C3)"},
      {pc, 6, 3, ""},
      {pc, 6, 6, "( P2"},
      {pc, 6, 8, "( P2, C"},
      {s, 2, 100, "B"},
      {s, 2, 1, ""},
  };
  for (const auto& k : cases) {
    std::string text(120, '#');
    std::int32_t len = k.size;
    getsetmembername_(ws, *st, k.set, k.member, len, text);
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(len)), k.text) << k.size;
    EXPECT_EQ(text[static_cast<std::size_t>(len)], '\0');
  }
  BlockHandle block = 0;
  std::int64_t length = 0;
  int status = -1;
  getsetmembers_(ws, *st, s, block, length, status);
  ASSERT_EQ(status, 0);
  // Each name is followed by a NUL and one more NUL ends the list: 2 + 2 + 1 = 5.
  EXPECT_EQ(length, 5);
  // memcmp is used because a string comparison would stop at the NUL after A.
  EXPECT_EQ(std::memcmp(BlockRef(ws, *st, block, 1).base(), "A\0B\0\0", 5), 0);
}

TEST_F(DisplayTest, MemberTextByIndexValues) {
  const double values[] = {2.0, 3.0};
  const std::int32_t flags[] = {-1, -1};
  BlockHandle block = 0;
  std::int64_t length = -1;
  int status = -1;
  printsetmembername_(ws, *st, pc, values, flags, 2, 0, block, length, status);
  ASSERT_EQ(status, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(BlockRef(ws, *st, block, 1).base()), "P2   C3");
  // P has two members, so position 3 is refused with status 2 and a length of 0.
  const double outside[] = {3.0, 1.0};
  printsetmembername_(ws, *st, pc, outside, flags, 2, 0, block, length, status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(length, 0);
  // The values are good here; it is the 0 flag together with the mode argument 1 that gives status
  // 3.
  const std::int32_t operand[] = {-1, 0};
  printsetmembername_(ws, *st, pc, values, operand, 2, 1, block, length, status);
  EXPECT_EQ(status, 3);
}

TEST_F(DisplayTest, IndexLookups) {
  put(t().inantr, pc, 101);
  // Attribute 0 asks for the place in the tuple list, 1 and up for a variable of that attribute
  // within the set. Values are rounded before use, so 1.5 is member 2 of S and gives variable 3,
  // while -0.4 becomes 0 and gives -1. An unknown set gives 0 and an index flagged 0 in mode 1
  // gives -2.
  const struct {
    std::int32_t attribute, set, mode;
    std::vector<double> values;
    std::vector<std::int32_t> flags;
    std::int32_t result;
  } cases[] = {
      {2, pc, 0, {2, 2}, {-1, -1}, 101 + 4 * 2 + 1},   // member 5 (P2, C2)
      {0, pc, 0, {2, 2}, {-1, -1}, 9},                  // tuple position (5-1)*2+1
      {1, pc, 0, {3, 1}, {-1, -1}, -1},
      {1, pc, 0, {1.6, 2.4}, {-1, -1}, 101 + 4 * 2},    // rounds to (2, 2)
      {1, s, 0, {-0.4}, {-1}, -1},
      {1, s, 0, {1.5}, {-1}, 3},
      {0, s, 0, {2}, {-1}, at(t().inxntr, s) + 1},
      {1, pc, 1, {1, 1}, {-1, 0}, -2},
      {1, 99, 0, {1}, {-1}, 0},
      {1, s, 0, {1e12}, {-1}, -1},
  };
  for (const auto& k : cases) {
    std::int32_t r = 7;
    getvecvarindex_(ws, *st, k.attribute, k.set, k.mode, k.values.data(), k.flags.data(),
                    static_cast<std::int32_t>(k.values.size()), r);
    EXPECT_EQ(r, k.result) << k.values[0];
  }
}

TEST_F(DisplayTest, NameQueries) {
  std::int32_t set = 0, position = 0;
  // The set is both input and result: 0 searches the sets and returns the one found, while a given
  // set limits the search to it, so C2 is not found in P.
  psendx_(ws, *st, "C2", set, position);
  EXPECT_EQ(set, c);
  EXPECT_EQ(position, 2);
  set = p;
  psendx_(ws, *st, "C2", set, position);
  EXPECT_EQ(position, 0);
  char text[64];
  std::int32_t len = 0;
  gtattr_(ws, *st, 2, text, len);
  EXPECT_EQ(std::string(text, static_cast<std::size_t>(len)), "FLOW");
  gtattr_(ws, *st, 9, text, len);
  EXPECT_EQ(len, 0);
  std::int32_t scalar = -1, attribute = -1;
  EXPECT_EQ(getvarxfromname_(ws, *st, "FLOW", scalar, attribute), 0);
  EXPECT_EQ(attribute, 2);
  EXPECT_EQ(getvarxfromname_(ws, *st, "X", scalar, attribute), 0);
  EXPECT_EQ(scalar, 1);
  // Names are compared with their case, and a set name such as S is no variable.
  EXPECT_EQ(getvarxfromname_(ws, *st, "flow", scalar, attribute), 1);
  EXPECT_EQ(getvarxfromname_(ws, *st, "S", scalar, attribute), 1);
  double values[6];
  EXPECT_EQ(getvarprimal2_(ws, *st, "FLOW", values), 2);  // no solve running
  st->solver.solverKind = 1;
  st->solver.status.doubles[3] = 5.0;
  // FLOW has every second place in PC's block, so member 6 is variable 14; the call gathers the
  // values into one slot per member.
  BlockRef(ws, *st, st->model.vars.value, 6).putDouble(4 + 2 * 5, 42.0);  // FLOW of member 6
  EXPECT_EQ(getvarprimal2_(ws, *st, "FLOW", values), 0);
  EXPECT_EQ(values[5], 42.0);
}

TEST_F(DisplayTest, RowLookupResumesAfterTheLastFind) {
  RowArrays& r = st->model.rows;
  int status = 0;
  grwrow_(ws, *st, 0, status);
  std::int64_t n = 12;
  setblk_(ws, *st, 2, n, r.indexList, status);
  setblk_(ws, *st, 2, n, r.nameIndexCounts, status);
  put(r.nameIndexCounts, 1, 1);
  // Rows 1..3 of row name 1 over P: members 1, 2, 2.
  st->model.rowCount = 3;
  for (std::int32_t row = 1; row <= 3; ++row) {
    put(r.nameNumber, row, 1);
    // Each row has two entries, the set and the member, so the rows start at 1, 3 and 5; the start
    // 7 set for row 4 closes row 3.
    put(r.rowStart, row, 2 * row - 1);
    put(r.indexList, 2 * row - 1, p);
    put(r.indexList, 2 * row, row == 1 ? 1 : 2);
  }
  put(r.rowStart, 4, 7);
  const std::int32_t sets[] = {p};
  const double two[] = {2.0};
  // The row goes in as the last one found and comes out as the next match. Starting from 0 gives
  // row 2, and passing the 2 back in gives row 3.
  std::int32_t row = 0;
  getrx2_(ws, *st, 1, sets, two, 1, row);
  EXPECT_EQ(row, 2);
  getrx2_(ws, *st, 1, sets, two, 1, row);
  EXPECT_EQ(row, 3);
  const double three[] = {3.0};
  getrx2_(ws, *st, 1, sets, three, 1, row);
  // No row holds member 3, so the result is 0, which would also start a new search from the top.
  EXPECT_EQ(row, 0);
}

TEST_F(DisplayTest, DataSourceTextCompare) {
  EXPECT_EQ(itcomp_(ws, *st, "PLANTS.TXT"), 0);  // no data source open
  std::int64_t n = 10;
  int status = 0;
  setblk_(ws, *st, 1, n, st->links.dataSourceBlock, status);
  ASSERT_EQ(status, 0);
  const BlockRef b(ws, *st, st->links.dataSourceBlock, 1);
  // Positions in a block count from 1. The ten characters are stored without a terminator, so the
  // length must be set apart from them.
  for (int k = 0; k < 10; ++k) b.putChar(k + 1, "PLANTS.TXT"[k]);
  st->links.dataSourceLength = 10;
  EXPECT_EQ(itcomp_(ws, *st, "PLANTS.TXT"), 1);
  // A text that is only the beginning of the source name does not count as equal: the lengths must
  // agree too.
  EXPECT_EQ(itcomp_(ws, *st, "PLANTS.TX"), 0);
  EXPECT_EQ(itcomp_(ws, *st, "plants.txt"), 0);
}

}  // namespace
}  // namespace zolma
