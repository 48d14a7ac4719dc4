// Names read from a host's text area, one per line.
#include <gtest/gtest.h>

#include <string>

#include "datasources/pointer_io.h"

namespace zolma {
namespace {

// Splits a text into names of fixed width and checks the result against a table. found counts the
// lines that are not blank, stored how many of them maxNames let in, and names is the expected
// start of the buffer.
struct Case {
  const char* text;
  int maxNames;
  int width;
  int found;
  int stored;
  std::string names;
};

TEST(PointerNamesTest, SplitsLinesDropsBlanksCutsAndPads) {
  const Case cases[] = {
      {"A1\n\nB 2\r\n", 10, 3, 2, 2, "A1 B2 "},
      {"A1\n\nB 2\r\n", 1, 3, 2, 1, "A1 "},
      {"LONGNAME\nX", 5, 4, 2, 2, "LONGX   "},
      {"  \n \r\n", 5, 4, 0, 0, ""},
      {"", 5, 4, 0, 0, ""},
      {"TAB\tIN", 5, 8, 1, 1, "TAB\tIN  "},
  };
  for (const Case& c : cases) {
    std::string names(c.maxNames * c.width, '#');
    int stored = -1, found = -1;
    splitptrnames_(c.text, c.maxNames, c.width, names.data(), stored, found);
    EXPECT_EQ(found, c.found) << c.text;
    EXPECT_EQ(stored, c.stored) << c.text;
    EXPECT_EQ(names.substr(0, c.names.size()), c.names) << c.text;
    // Places after the stored names must still hold the '#' filling.
    EXPECT_EQ(names.find_first_not_of('#', c.names.size()), std::string::npos) << c.text;
  }
}

}  // namespace
}  // namespace zolma
