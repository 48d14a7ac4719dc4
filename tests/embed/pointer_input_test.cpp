// @POINTER input while a model compiles, read through the library's pointer
// primitives from areas registered in an environment handle: values of
// attributes and scalars, member names of primitive and derived sets in SETS
// and DATA sections, and the compile error of each failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../compiler/data_section_fixture.h"
#include "core/mem.h"
#include "datasources/literals.h"
#include "compiler/pointer_input.h"
#include "embed/envhandle.h"

namespace zolma {
namespace {

// S has members and two attributes; T is left without members on purpose, so that cases can fill
// it from an area or provoke the errors of a memberless owner.
const std::vector<std::string> kSets = {"SETS:", "S/A B C/: X, Y;", "T: Z;", "ENDSETS"};

std::vector<std::string> withSets(std::vector<std::string> lines) {
  std::vector<std::string> all = kSets;
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

// Registers eleven areas before each test. An area's position in the handle's list, counted from
// 1, is the number a model writes in @POINTER, so the list in SetUp and the numbers beside the
// fields must stay in step. The areas are the buffers of the fields themselves: a string that is
// reassigned or grown after SetUp could leave a stale address in the list.
class PointerInputTest : public DataSectionFixture {
 protected:
  void SetUp() override {
    DataSectionFixture::SetUp();
    for (void* area : {static_cast<void*>(one_), static_cast<void*>(two_),
                       static_cast<void*>(byMember_), static_cast<void*>(names_.data()),
                       static_cast<void*>(pairs_.data()), static_cast<void*>(three_.data()),
                       static_cast<void*>(bad_.data()), static_cast<void*>(range_.data()),
                       static_cast<void*>(twice_.data()), static_cast<void*>(outside_.data()),
                       static_cast<void*>(nine_)}) {
      handle_.pointers.push_back(area);
    }
    // Connects the compiler's state to this handle; tests that change handle_.pointers later
    // therefore change what the next compile can read.
    st_->embed.handleSlot = &handle_;
  }

  // Gives the number of the set with this name, or 0 when the name is unknown as a set; a name
  // found with another kind also gives 0.
  std::int32_t set(const std::string& name) const {
    std::int32_t kind = 0, number = 0;
    fndnmm_(ws_, *st_, name, kind, number);
    return kind == 1 ? number : 0;
  }

  EnvHandle handle_;
  double one_[3] = {1.5, 2.5, 3.5};                // @POINTER(1)
  double two_[3] = {10, 20, 30};                   // @POINTER(2)
  double byMember_[6] = {1, 10, 2, 20, 3, 30};     // @POINTER(3): X and Y member by member
  std::string names_ = "p\r\n q 1 \n\n  \nR\n";    // @POINTER(4): P, Q1, R
  std::string pairs_ = "A\nB\nC\nA\n";             // @POINTER(5): (A,B), (C,A)
  std::string three_ = "A\nB\nC\n";                // @POINTER(6)
  std::string bad_ = "A-B\n";                      // @POINTER(7)
  std::string range_ = "1\n..\n4\n";               // @POINTER(8)
  std::string twice_ = "P\nP\n";                   // @POINTER(9)
  std::string outside_ = "A\nQ\n";                 // @POINTER(10)
  double nine_[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};   // @POINTER(11)
};

struct ValueCase {
  const char* title;
  std::vector<std::string> lines;
  const char* name;
  const char* values;  // value/status per variable
};

// In the expected texts, values from DATA carry status 6 and start values from INIT status 0. Area
// 3 alternates 1 10 2 20 3 30, so X, Y = @POINTER(3) gives X 1 2 3 and Y 10 20 30, while two
// scalars P, Q take just the first two values of area 2 and Q becomes 20. In the case with X = 5,
// , 7 the gap is the second member: INIT fills it with the second value of its area, 20, and the
// fixed 5 and 7 stay.
const ValueCase kValueCases[] = {
    {"an area per attribute", {"DATA:", "X, Y = @POINTER( 1, 2);", "ENDDATA"}, "Y",
     "10/6 20/6 30/6"},
    {"one area for two attributes", {"DATA:", "X, Y = @POINTER(3);", "ENDDATA"}, "Y",
     "10/6 20/6 30/6"},
    {"one area for two attributes, the first", {"DATA:", "X, Y = @POINTER(3);", "ENDDATA"}, "X",
     "1/6 2/6 3/6"},
    {"scalars from one area", {"DATA:", "P, Q = @POINTER(2);", "ENDDATA"}, "Q", "20/6"},
    {"a scalar and an attribute of their own areas",
     {"DATA:", "P, X = @POINTER(2, 1);", "ENDDATA"}, "X", "1.5/6 2.5/6 3.5/6"},
    {"INIT gives start values", {"INIT:", "X = @POINTER(1);", "ENDINIT"}, "X", "1.5/0 2.5/0 3.5/0"},
    {"INIT leaves data alone",
     {"DATA:", "X = 5, , 7;", "ENDDATA", "INIT:", "X = @POINTER(2);", "ENDINIT"}, "X",
     "5/6 20/0 7/6"},
    {"a derived owner built for its values",
     {"SETS:", "V(S, S): W;", "ENDSETS", "DATA:", "W = @POINTER(11);", "ENDDATA"}, "W",
     "1/6 2/6 3/6 4/6 5/6 6/6 7/6 8/6 9/6"},
    {"an owner of members from an area",
     {"DATA:", "T = @POINTER(4);", "Z = @POINTER(1);", "ENDDATA"}, "Z", "1.5/6 2.5/6 3.5/6"},
};

class PointerValues : public PointerInputTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PointerValues, ReachTheVariables) {
  const ValueCase& c = GetParam();
  // Fatal, because after a compile error the variables would have nothing meaningful to compare.
  ASSERT_EQ(compile(withSets(c.lines)), 0) << c.title;
  EXPECT_EQ(values(c.name), c.values) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Areas, PointerValues, ::testing::ValuesIn(kValueCases));

TEST_F(PointerInputTest, SetMembersInSetsSections) {
  ASSERT_EQ(compile({"SETS:", "U / @POINTER(4) /: W;", "R4 / @POINTER( 8.0000001) /;",
                     "A3 / @POINTER(6) /;", "V(A3, A3) / @POINTER(5) /: VW;", "ENDSETS", "DATA:",
                     "W = 4 5 6;", "ENDDATA"}),
            0);
  EXPECT_EQ(describe(set("U")), "U/0/0/3{P,Q1,R}:W");
  EXPECT_EQ(describe(set("R4")), "R4/0/-2/4{1,2,3,4}:");
  // The four names A B C A are taken two at a time, one for each index position of V, which makes
  // the members (A,B) and (C,A). The 2 after the name goes with these two positions; primitive
  // sets show 0 there.
  EXPECT_EQ(describe(set("V")), "V/2/0/2{(A,B),(C,A)}:VW");
  EXPECT_EQ(values("W"), "4/6 5/6 6/6");
}

TEST_F(PointerInputTest, SetMembersInDataSections) {
  ASSERT_EQ(compile(withSets({"SETS:", "V(S, S): W;", "ENDSETS", "DATA:", "T = @POINTER(4);",
                              "V = @POINTER(5);", "W = @POINTER(2);", "ENDDATA"})),
            0);
  EXPECT_EQ(describe(set("T")), "T/0/-1/3{P,Q1,R}:Z");
  EXPECT_EQ(describe(set("V")), "V/2/0/2{(A,B),(C,A)}:W");
  // The number of values read follows from the owner's members, not from the area: V got two
  // members from area 5, so 30, the third value of area 2, is left unread.
  EXPECT_EQ(values("W"), "10/6 20/6");
}

struct FaultCase {
  const char* title;
  bool alone;  // compiled without the sets S and T
  std::vector<std::string> lines;
  int error;
  std::int32_t argument;  // the message argument, -1 when not checked
};

// Eleven areas are registered, so 12 is the first number past the list and 0 lies just below it;
// 3e9 exceeds the largest 32-bit integer, 2147483647. The same mistake can have a different error
// by place: area 12 gives 134 for values but 274 for members, and an area number that is not whole
// gives 274 for members in DATA but 134 in SETS. Likewise three names for a two-index set give 30
// in DATA and 153 in SETS.
const FaultCase kFaults[] = {
    // Values (getpntrd_ statuses 1 and 3, then the store).
    {"area outside the list", false, {"DATA:", "X = @POINTER(12);", "ENDDATA"}, 134, -1},
    {"area 0", false, {"DATA:", "X = @POINTER(0);", "ENDDATA"}, 134, -1},
    {"area not whole", false, {"DATA:", "X = @POINTER(1.5);", "ENDDATA"}, 134, -1},
    {"area not a number", false, {"DATA:", "X = @POINTER(A);", "ENDDATA"}, 134, -1},
    {"area with more after the number", false,
     {"DATA:", "X = @POINTER(1 2);", "ENDDATA"}, 134, -1},
    {"area too large", false, {"DATA:", "X = @POINTER(3e9);", "ENDDATA"}, 134, -1},
    {"no area", false, {"DATA:", "X = @POINTER();", "ENDDATA"}, 134, -1},
    {"two areas for three objects", false,
     {"DATA:", "X, Y, P = @POINTER(1, 2);", "ENDDATA"}, 134, -1},
    {"one area for attributes of two sets", false,
     {"DATA:", "T = @POINTER(4);", "X, Z = @POINTER(3);", "ENDDATA"}, 6, -1},
    {"one area for an attribute and a scalar", false,
     {"DATA:", "X, P = @POINTER(3);", "ENDDATA"}, 6, -1},
    {"owner without members", false, {"DATA:", "Z = @POINTER(1);", "ENDDATA"}, 114, -1},
    {"owner without members among two sets", false,
     {"DATA:", "X, Z = @POINTER(1, 2);", "ENDDATA"}, 6, -1},
    {"fixed twice", false, {"DATA:", "P = 1;", "P = @POINTER(1);", "ENDDATA"}, 204, 1},
    // Set members in DATA (getpntrset_ statuses 1 and 4, then the names).
    {"a set with its attribute", false, {"DATA:", "T, Z = @POINTER(4);", "ENDDATA"}, 274, -1},
    {"set from an area outside the list", false,
     {"DATA:", "T = @POINTER(12);", "ENDDATA"}, 274, -1},
    {"set from an area not whole", false, {"DATA:", "T = @POINTER(4.5);", "ENDDATA"}, 274, -1},
    {"set with attributes of another set", false,
     {"DATA:", "T, X = @POINTER(4);", "ENDDATA"}, 6, -1},
    {"derived members incomplete", false,
     {"SETS:", "V(S, S);", "ENDSETS", "DATA:", "V = @POINTER(6);", "ENDDATA"}, 30, -1},
    {"derived member outside its parent", false,
     {"SETS:", "V(S, S);", "ENDSETS", "DATA:", "V = @POINTER(10);", "ENDDATA"}, 149, -1},
    {"not a name", false, {"DATA:", "T = @POINTER(7);", "ENDDATA"}, 154, -1},
    {"member twice", false, {"DATA:", "T = @POINTER(9);", "ENDDATA"}, 305, -1},
    // Set members in SETS.
    {"SETS area outside the list", true, {"SETS:", "U / @POINTER(12) /;", "ENDSETS"}, 274, -1},
    {"SETS area not whole", true, {"SETS:", "U / @POINTER(1.5) /;", "ENDSETS"}, 134, -1},
    {"SETS not a name", true, {"SETS:", "U / @POINTER(7) /;", "ENDSETS"}, 154, -1},
    {"SETS member twice", true, {"SETS:", "U / @POINTER(9) /;", "ENDSETS"}, 305, 1},
    {"SETS derived members incomplete", true,
     {"SETS:", "U / A B C /;", "V(U, U) / @POINTER(6) /;", "ENDSETS"}, 153, 3},
    {"SETS derived member outside its parent", true,
     {"SETS:", "U / A B C /;", "V(U, U) / @POINTER(10) /;", "ENDSETS"}, 149, 2},
};

class PointerFaults : public PointerInputTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PointerFaults, GiveTheirError) {
  const FaultCase& c = GetParam();
  // Cases marked alone declare their own sets in SETS; the others need S and T in front of their
  // lines.
  EXPECT_EQ(compile(c.alone ? c.lines : withSets(c.lines)), c.error) << c.title;
  if (c.argument >= 0) {
    EXPECT_EQ(argument_, c.argument) << c.title;
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, PointerFaults, ::testing::ValuesIn(kFaults));

TEST_F(PointerInputTest, DerivedCountMessageNamesTheSetAndTheCounts) {
  // Area 6 holds three names. Two index positions use them in pairs, so two whole members would
  // need four names; the fault table checks the 3 of the same error as its argument.
  ASSERT_EQ(compile({"SETS:", "U / A B C /;", "V(U, U) / @POINTER(6) /;", "ENDSETS"}), 153);
  EXPECT_EQ(messageText(), "V");
  EXPECT_EQ(st_->err.i[2], 4);
}

// With no area registered at all, nothing can be read: no values taken from
// whatever memory the reader holds, no empty set.
TEST_F(PointerInputTest, NothingRegisteredRefusesInput) {
  handle_.pointers.clear();
  EXPECT_EQ(compile(withSets({"DATA:", "X = @POINTER(1);", "ENDDATA"})), 134);
  // Sets the fixture up again for a second compile. This registers the eleven areas once more, so
  // the list has to be emptied again.
  SetUp();
  handle_.pointers.clear();
  EXPECT_EQ(compile({"SETS:", "U / @POINTER(1) /;", "ENDSETS"}), 274);
}

// The readers called directly: a set that already has members, and the
// regrouping of one area read for several objects.
TEST_F(PointerInputTest, ReadersOnTheirOwn) {
  ASSERT_EQ(compile(kSets), 0);
  // Builds a workspace block of the given type with one integer per element. Block elements count
  // from 1, hence k + 1 for the vector's index k.
  const auto block = [&](int type, std::vector<std::int32_t> ints) {
    BlockHandle h = 0;
    std::int64_t n = static_cast<std::int64_t>(ints.size());
    int status = 0;
    setblk_(ws_, *st_, type, n, h, status);
    for (std::size_t k = 0; k < ints.size(); ++k) putIntAt(ws_, *st_, h, k + 1, ints[k]);
    return h;
  };
  // The text "3" in chars, with its entry 2 in ends, plays the part of the argument in
  // @POINTER(3); all reader calls below share it.
  BlockHandle ends = block(2, {2}), chars = 0, names = 0, values = 0;
  std::int64_t position = 0, capacity = 0, count = 0;
  int status = 0;
  storelt_(ws_, *st_, chars, position, capacity, "3", 1, status);
  ASSERT_EQ(status, 0);
  std::int32_t found = 0;
  BlockHandle refs = block(2, {set("S")});
  // S already has the members A, B and C from its declaration, and the reader reports this by
  // status 3 instead of replacing them.
  getpntrset_(ws_, *st_, 1, ends, chars, 1, refs, names, found, status);
  EXPECT_EQ(status, 3);
  getpntrset_(ws_, *st_, 2, ends, chars, 1, refs, names, found, status);
  EXPECT_EQ(status, 1);  // S has one index position, not two
  std::int32_t kind = 0, x = 0, y = 0;
  fndnmm_(ws_, *st_, "X", kind, x);
  fndnmm_(ws_, *st_, "Y", kind, y);
  BlockHandle objects = block(2, {y, x}), codes = block(2, {4, 4});
  // Two objects of three members each make six values. The area stores them member by member as 1
  // 10 2 20 3 30; the reader returns them object by object, so the three values of the first
  // object, 1 2 3, come before 10 20 30 of the second.
  getpntrd_(ws_, *st_, 2, ends, chars, 1, objects, codes, values, count, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(count, 6);
  const BlockRef v(ws_, *st_, values, 6);
  std::vector<double> read;
  for (std::int64_t k = 1; k <= count; ++k) read.push_back(v.getDouble(k));
  EXPECT_EQ(read, (std::vector<double>{1, 2, 3, 10, 20, 30}));
  BlockHandle bad = block(2, {5, 5});
  getpntrd_(ws_, *st_, 2, ends, chars, 1, objects, bad, values, count, status);
  EXPECT_EQ(status, 1);  // code 5 is no scalar and no attribute
  // The count was 6 after the successful call, so 0 shows that a refused call resets it and a
  // caller cannot mistake the earlier values for new ones.
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace zolma
