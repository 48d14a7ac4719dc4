// The data-link transfers of CALC statements: the statuses the readers and
// writers return (which the executor turns into its error codes), the
// interleaving of @POINTER values, and the member stream of a set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../compiler/sets_section_fixture.h"
#include "core/setalloc.h"
#include "datalinks/link_transfers.h"
#include "executor/ops_types.h"

namespace zolma {
namespace {

// Compiles small models, then calls the data-link transfer routines directly with hand-made
// argument lists and checks the statuses and the values moved. build has to come first, because
// attribute looks names up in the compiled model and values reads the storage set up for its
// attributes. For the readers, refs lists the n target objects and then the m pointers or file
// texts; a pointer's number stands in vals at the same index. The writers take their objects as
// pairs of reference and type code instead.
class LinkTransfersTest : public SetsSectionFixture {
 protected:
  // Compiles the sets and builds them with their attribute variables.
  void build(const std::vector<std::string>& lines) {
    ASSERT_EQ(compile(lines), 0);
    // Sets are numbered from 1 in the order they are declared, so a parent set declared first is
    // also built first.
    for (std::int32_t s = 1; s <= st_->model.setCount; ++s) {
      int status = 0;
      allocset_(ws_, *st_, s, status);
      ASSERT_EQ(status, 0);
    }
  }
  std::int32_t attribute(std::string_view name) {
    std::int32_t kind = 0, number = 0;
    fndnmm_(ws_, *st_, name, kind, number);
    return number;
  }
  // A heap text holding t and a NUL; status of the allocation.
  int newText(const std::string& t, std::int32_t& h) {
    // One place more than the text for the closing NUL, so even an empty text asks for a block of
    // one character.
    std::int64_t n = static_cast<std::int64_t>(t.size()) + 1;
    BlockHandle handle = 0;
    int status = 0;
    getblk_(ws_, *st_, 1, n, handle, status);
    if (status != 0) return status;
    const BlockRef b(ws_, *st_, handle, 1);
    for (std::size_t i = 0; i < t.size(); ++i) b.putChar(static_cast<std::int64_t>(i) + 1, t[i]);
    b.putChar(static_cast<std::int64_t>(t.size()) + 1, '\0');
    // Handed over only after the allocation succeeded; on failure h keeps its former value. The
    // block stays allocated until rlsblk_ is called on it.
    h = handle;
    return 0;
  }
  // The values of attribute a in member order.
  std::vector<double> values(std::int32_t a) {
    const SetTables& t = st_->model.sets;
    // The attribute number alone is enough: the table of owners leads to the set and so to its
    // member count.
    const std::int32_t s = at(t.idownr, a);
    std::vector<double> out;
    for (std::int32_t m = 1; m <= at(t.ihsmnmems, s); ++m) {
      // Storage runs member by member, with the attributes of one member side by side. In a set
      // with two attributes, member 3 therefore lies (3 - 1) * 2 = 4 places after member 1 of the
      // same attribute.
      const std::int32_t x = at(t.inantr, s) + (m - 1) * attributesOf(ws_, *st_, s) + a - at(t.lastub, s);
      out.push_back(BlockRef(ws_, *st_, st_->model.vars.value, 6).getDouble(x));
    }
    return out;
  }
};

TEST_F(LinkTransfersTest, OnePointerForSeveralObjectsInterleavesMembers) {
  build({"SETS:", "S /A B C D E/: X, Y;", "ENDSETS"});
  // The last 0 only fills the pointer's slot; its number is the third entry of vals.
  const std::int32_t refs[] = {attribute("X"), attribute("Y"), 0};
  const std::int32_t types[] = {kTypeAttribute, kTypeAttribute, kTypeNumber};
  const double vals[] = {0, 0, 2.00000005};
  const std::int32_t n = 2, m = 1;
  int status = -1;
  pointerread_(ws_, *st_, vals, refs, types, n, m, status);
  ASSERT_EQ(status, 0);  // within the feasibility tolerance
  // The numbers 1, 2, 3 and so on are dealt out member by member: A gets 1 for X and 2 for Y, B
  // gets 3 and 4, which leaves the odd numbers in X and the even ones in Y.
  EXPECT_EQ(values(refs[0]), (std::vector<double>{1, 3, 5, 7, 9}));
  EXPECT_EQ(values(refs[1]), (std::vector<double>{2, 4, 6, 8, 10}));
}

TEST_F(LinkTransfersTest, PointerReadStatuses) {
  build({"SETS:", "S /A B/: X, Y;", "T /P/: Z;", "ENDSETS"});
  const std::int32_t x = attribute("X"), y = attribute("Y"), z = attribute("Z");
  struct Case {
    std::vector<std::int32_t> refs, types;
    std::vector<double> vals;
    std::int32_t n, m;
    int status;
    std::int32_t pointer;  // ErrorRecord I1 for status 4
  };
  // Two objects with two pointers is one pointer each, and there 2.00000005 is refused although a
  // single shared pointer accepts it. Status 4 records the whole part of the refused number: 2, 0
  // and 1 for 2.00000005, 0 and 1.5. Three objects with two pointers match neither form and give
  // 1, as does a pointer that is not a number. X and Z sharing one pointer give 3, because their
  // sets differ.
  const Case cases[] = {
      {{x, y, 0, 0}, {kTypeAttribute, kTypeAttribute, kTypeNumber, kTypeNumber}, {0, 0, 1, 2.00000005}, 2, 2, 4, 2},
      {{x, y, 0, 0}, {kTypeAttribute, kTypeAttribute, kTypeNumber, kTypeNumber}, {0, 0, 0, 2}, 2, 2, 4, 0},
      {{x, y, z, 0, 0}, {kTypeAttribute, kTypeAttribute, kTypeAttribute, kTypeNumber, kTypeNumber}, {0, 0, 0, 1, 2}, 3, 2, 1, -1},
      {{x, z, 0}, {kTypeAttribute, kTypeAttribute, kTypeNumber}, {0, 0, 1}, 2, 1, 3, -1},
      {{x, 0}, {kTypeAttribute, kTypeUnfixed}, {0, 1}, 1, 1, 1, -1},
      {{x, y, 0}, {kTypeAttribute, kTypeAttribute, kTypeNumber}, {0, 0, 1.5}, 2, 1, 4, 1},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that a number left by the case before cannot satisfy the check.
    st_->err.i[0] = -1;
    int status = -1;
    pointerread_(ws_, *st_, c.vals.data(), c.refs.data(), c.types.data(), c.n, c.m, status);
    EXPECT_EQ(status, c.status) << c.n << " objects, " << c.m << " pointers";
    if (c.status == 4) {
      EXPECT_EQ(st_->err.i[0], c.pointer);
    }
  }
}

TEST_F(LinkTransfersTest, PointerWriteRefusesSetsAmongValues) {
  build({"SETS:", "S /A B/: X;", "ENDSETS"});
  const double one[] = {1};
  // Pairs of reference and code: set number 1 with code 12, then attribute X with code 4.
  const std::int32_t setFirst[] = {1, 12, attribute("X"), 4};
  const std::int32_t setLater[] = {attribute("X"), 4, 1, 12};
  const std::int32_t a = 1, p = 2, zero = 0;
  int status = -1;
  pointerwrite_(ws_, *st_, one, setFirst, a, p, nullptr, status);
  // The position of the set decides the status: 1 when it leads the list, 2 when it follows an
  // attribute. An empty object list also gives 1.
  EXPECT_EQ(status, 1);
  pointerwrite_(ws_, *st_, one, setLater, a, p, nullptr, status);
  EXPECT_EQ(status, 2);
  pointerwrite_(ws_, *st_, one, setLater, a, zero, nullptr, status);
  EXPECT_EQ(status, 1);
  const double zeroPointer[] = {0};
  const std::int32_t set[] = {1, 12};
  const std::int32_t single = 1;
  pointerwrite_(ws_, *st_, zeroPointer, set, a, single, nullptr, status);
  // A set on its own gets as far as the check of the pointer number, where 0 is refused.
  EXPECT_EQ(status, 4);
}

TEST_F(LinkTransfersTest, MemberStreamOfADerivedSetHasOneLinePerIndex) {
  build({"SETS:", "A /A1 A2/;", "B /B1 B2/;", "D(A, B) /A1 B2, A2 B1, A2 B2/;", "ENDSETS"});
  BlockHandle text = 0;
  std::int64_t length = 0;
  int status = -1;
  // D is the third set declared, hence number 3.
  streamset_(ws_, *st_, 3, text, length, status);
  ASSERT_EQ(status, 0);
  const std::string expected = "A1\nB2\nA2\nB1\nA2\nB2\n";
  // Six lines of three characters make 18, and the length also counts the closing NUL, giving 19.
  EXPECT_EQ(length, static_cast<std::int64_t>(expected.size()) + 1);
  std::string got;
  for (std::int64_t i = 1; i <= length; ++i) got += BlockRef(ws_, *st_, text, 1).getChar(i);
  EXPECT_EQ(got, expected + '\0');
  rlsblk_(*st_, text);
  // Number 4 lies past the three sets of this model.
  streamset_(ws_, *st_, 4, text, length, status);
  EXPECT_EQ(status, 2);
}

TEST_F(LinkTransfersTest, TextReadStatuses) {
  build({"SETS:", "S /A B/: X, Y;", "T /P/: Z;", "ENDSETS"});
  const std::string dir;  // the test program's own working folder
  const std::string six = dir + "six.txt";
  std::FILE* f = std::fopen(six.c_str(), "w");
  // Six numbers, while X and Y over the two members of S take 2 * 2 = 4.
  std::fputs("1 2\n3 4\n5 6\n", f);
  std::fclose(f);
  struct Case {
    std::vector<std::int32_t> refs;
    std::string file;
    int status;
  };
  const std::int32_t x = attribute("X"), y = attribute("Y"), z = attribute("Z");
  const Case cases[] = {
      {{x, z}, six, 5},                      // different parent sets, file not read
      {{x}, dir + "missing.txt", 2},          // cannot open
      {{x, y}, six, 12},                      // six values, four needed
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> refs = c.refs, types(c.refs.size(), kTypeAttribute);
    std::int32_t h = 0;
    ASSERT_EQ(newText(c.file, h), 0);
    // The handle of the file name follows the objects in refs; types has entries for the objects
    // only.
    refs.push_back(h);
    const std::int32_t n = static_cast<std::int32_t>(c.refs.size()), m = 1, mode = 2;
    int status = -1;
    textread_(ws_, *st_, refs.data(), types.data(), n, m, mode, status);
    EXPECT_EQ(status, c.status) << c.file;
    rlsblk_(*st_, h);
  }
  // Reads what the last case left in the error record, so the case with the wrong number of values
  // has to stay last.
  EXPECT_EQ(st_->err.i[1], 4);  // the values needed
}

// Without a spreadsheet back end the interface never starts; a database
// transfer without a data source fails when the session cannot connect.
TEST_F(LinkTransfersTest, BackEndsFailAtTheirFirstStep) {
  build({"SETS:", "S /A B/: X;", "T /P/: Z;", "ENDSETS"});
  std::int32_t book = 0, empty = 0;
  ASSERT_EQ(newText("book.xls", book), 0);
  ASSERT_EQ(newText("", empty), 0);
  const std::int32_t x = attribute("X"), z = attribute("Z");
  const std::int32_t refs[] = {x, book}, emptyRefs[] = {x, empty}, types[] = {kTypeAttribute};
  const std::int32_t one = 1, mode = 2;
  int status = -1;
  excelread_(ws_, *st_, refs, types, one, one, mode, status);
  // A named workbook gets as far as starting the interface and gives 6; the empty name is refused
  // earlier with 4.
  EXPECT_EQ(status, 6);
  excelread_(ws_, *st_, emptyRefs, types, one, one, mode, status);
  EXPECT_EQ(status, 4);
  // The writer takes the workbook text first and then each object as a reference with its code,
  // the reverse of the reader's order.
  const std::int32_t pairs[] = {x, 4};
  excelwrite_(ws_, *st_, &book, pairs, one, one, nullptr, status);
  EXPECT_EQ(status, 6);
  const std::int32_t mixed[] = {x, z}, mixedTypes[] = {kTypeAttribute, kTypeAttribute};
  const std::int32_t two = 2, none = 0;
  odbcread_(ws_, *st_, mixed, mixedTypes, two, none, mode, status);
  // X and Z belong to different sets. The status is 5 and not the 3 of a failed connection, so the
  // objects are compared before connecting.
  EXPECT_EQ(status, 5);
  odbcread_(ws_, *st_, refs, types, one, none, mode, status);
  EXPECT_EQ(status, 3);
  EXPECT_NE(st_->err.t1[0], ' ');  // the driver manager's own words
  // No data source named and no title to take it from.
  odbcwrite_(ws_, *st_, &book, pairs, none, one, nullptr, status);
  EXPECT_EQ(status, 11);
}

// Values gathered after a solve interleave the objects member by member.
TEST_F(LinkTransfersTest, CollectedValuesInterleaveObjects) {
  build({"SETS:", "S /A B C/: X, Y;", "ENDSETS"});
  const std::int32_t refs[] = {attribute("X"), attribute("Y"), 0};
  const std::int32_t types[] = {kTypeAttribute, kTypeAttribute, kTypeNumber};
  const double vals[] = {0, 0, 1};
  const std::int32_t n = 2, m = 1;
  int status = -1;
  pointerread_(ws_, *st_, vals, refs, types, n, m, status);  // X 1 3 5, Y 2 4 6
  ASSERT_EQ(status, 0);
  // With no handle and a capacity of 0, the first ptrput2_ call has to provide the block itself.
  BlockHandle block = 0;
  std::int64_t capacity = 0, last = 0;
  const std::int64_t stride = 2;
  const std::string y = "Y" + std::string(31, ' ');
  // Object k puts its value for member m at (m - 1) * stride + k. Y as object 2 fills places 2, 4
  // and 6, which makes 6 the last place used; X then fills 1, 3 and 5, so the objects may be
  // gathered in either order.
  ptrput2_(ws_, *st_, block, capacity, std::span<const char>(y.data(), 32), 4, 2, stride, last, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(last, 6);
  // The same kind of name without padding: blanks up to 32 characters are accepted but not needed.
  ptrput2_(ws_, *st_, block, capacity, std::span<const char>("X", 1), 4, 1, stride, last, status);
  ASSERT_EQ(status, 0);
  std::vector<double> got;
  for (std::int64_t i = 1; i <= 6; ++i) got.push_back(BlockRef(ws_, *st_, block, 6).getDouble(i));
  EXPECT_EQ(got, (std::vector<double>{1, 2, 3, 4, 5, 6}));
  // Code 5 asks for dual values, which are refused with status 4 while dualco is 0.
  st_->params.dualco = 0;
  int unknown = -1;
  const std::string out = captured([&] {
    ptrput2_(ws_, *st_, block, capacity, std::span<const char>("X", 1), 5, 1, stride, last, status);
    ptrput2_(ws_, *st_, block, capacity, std::span<const char>("NOSUCH", 6), 4, 1, stride, last,
             unknown);
  });
  EXPECT_EQ(status, 4);
  EXPECT_EQ(unknown, 2);
  EXPECT_NE(out.find("dual computations"), std::string::npos) << out;
  EXPECT_NE(out.find("Unrecognized model object name: NOSUCH"), std::string::npos) << out;
  rlsblk_(*st_, block);
}

TEST(NfirstcharTest, FirstNonBlank) {
  EXPECT_EQ(nfirstchar_("   12", 5), 4);
  // Positions count from 1, and an all-blank text gives one past its length, 5 + 1.
  EXPECT_EQ(nfirstchar_("     ", 5), 6);
  EXPECT_EQ(nfirstchar_("x", 1), 1);
}

}  // namespace
}  // namespace zolma
