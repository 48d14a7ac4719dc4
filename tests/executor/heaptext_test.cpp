// Heap texts: length and the case-blind comparison with wildcards.
#include "executor/heaptext.h"

#include "xecutes_fixture.h"

namespace zolma::testing_exec {
namespace {

class HeapTextTest : public ExecutorTest {
 protected:
  // Each call reads the handle right after its own push, so two calls in one argument list may run
  // in either order. The entries stay on the stack until the caller resets the depth.
  BlockHandle make(const std::string& t) {
    text(t);
    return f.stack.ref[f.stack.depth];
  }
};

// A wildcard on either side stands for one character that must exist: "N*" equals "NY", but "N"
// sorts before "N*". Bytes above 127 keep their case and rank as unsigned, so "z" comes before
// "\x80".
TEST_F(HeapTextTest, WildcardCompare) {
  struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"abc", "ABC", 0},  {"AB", "ABC", -1}, {"ABC", "AB", 1},  {"N*", "NY", 0},
      {"N1X", "N*", 0},   {"N", "N*", -1},   {"A%C", "ABC", 0}, {"AXC", "A%C", 0},
      {"AB", "AB%", -1},  {"*", "", 1},      {"", "", 0},       {"ABD", "ABC", 1},
      {"a", "B", -1},     {"\xe9", "\xc9", 1}, {"\xc9", "\xc9", 0}, {"z", "\x80", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(hstrcmpw_(ws, st, make(c.a), make(c.b)), c.expected);
    f.stack.depth = 0;
  }
}

TEST_F(HeapTextTest, LengthStopsAtTheNul) {
  EXPECT_EQ(heapstringlength_(ws, st, make("")), 0);
  const BlockHandle h = make("ABCDE");
  EXPECT_EQ(heapstringlength_(ws, st, h), 5);
  // Character positions count from 1, so a NUL at 3 leaves "AB".
  BlockRef(ws, st, h, 1).putChar(3, '\0');
  EXPECT_EQ(heapstringlength_(ws, st, h), 2);
}

TEST_F(HeapTextTest, UpperFoldsOnlyAsciiLetters) {
  EXPECT_EQ(upper_('a'), 'A');
  EXPECT_EQ(upper_('z'), 'Z');
  EXPECT_EQ(upper_('Q'), 'Q');
  EXPECT_EQ(upper_('{'), '{');
  EXPECT_EQ(upper_('\xe9'), '\xe9');
}

}  // namespace
}  // namespace zolma::testing_exec
