// The argument builders of the @ODBC and @OLE links: default data source,
// table, column and range names taken from the objects, the counts of texts
// they accept, and the spreading of derived sets over their index positions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../compiler/sets_section_fixture.h"
#include "datasources/link_args.h"
#include "core/listing.h"

namespace zolma {
namespace {

// Checks which data source, table, column and range names the link argument builders fill in, and
// which object lists and text counts they refuse. SetUp compiles one model, and the helpers turn
// its names into LinkObject entries. The builders complete the list of texts in place, so a test
// prepares it before each call and compares it afterwards. A second fixture at the end compiles
// whole models containing @OLE and checks the error code of the compile instead.
class LinkArgsTest : public SetsSectionFixture {
 protected:
  void SetUp() override {
    SetsSectionFixture::SetUp();
    // S offers several attributes of equal length, D is derived from two parents and has an
    // attribute of its own, and Q is a scalar whose length differs from theirs.
    ASSERT_EQ(compile({"SETS:", "A /A1 A2/: W;", "B /B1 B2 B3/;", "S /S1 S2 S3/: X, Y, Z;",
                       "D(A, B): V;", "ENDSETS", "DATA:", "Q = 1;", "ENDDATA"}),
              0);
  }
  std::int32_t number(std::string_view name) {
    std::int32_t kind = 0, n = 0;
    fndnmm_(ws_, *st_, name, kind, n);
    return n;
  }
  LinkObject attribute(std::string_view name) { return {number(name), 4, 0, 0}; }
  // The set number goes in twice. Spreading a derived set replaces the first with a parent, while
  // the second keeps naming the set itself.
  LinkObject set(std::string_view name, std::int32_t setClass) {
    return {number(name), 12, number(name), setClass};
  }
};

TEST_F(LinkArgsTest, OdbcInputTakesTitleOwnerSetAndObjectNames) {
  LinkTexts texts;
  int status = -1;
  odbcargs_(ws_, *st_, 0, 0, {attribute("X"), attribute("Y")}, texts, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(texts, (LinkTexts{"", "S", "X", "Y"}));  // no TITLE: an empty data source

  savet_(ws_, *st_, " Depot data ", status);
  // Emptied because given texts are kept: the names from the first call would otherwise count as
  // given.
  texts = {};
  odbcargs_(ws_, *st_, 1, number("D"), {}, texts, status);
  ASSERT_EQ(status, 0);
  // The title loses its outer blanks, and a set without attributes takes its parents A and B as
  // columns.
  EXPECT_EQ(texts, (LinkTexts{"Depot data", "D", "A", "B"}));

  // Given texts stay; an empty column text takes the default.
  texts = {"SRC", "", "", "COL_B"};
  odbcargs_(ws_, *st_, 1, number("D"), {}, texts, status);
  EXPECT_EQ(texts, (LinkTexts{"SRC", "D", "A", "COL_B"}));
}

TEST_F(LinkArgsTest, OdbcTextCountsOtherThanDefaultsOrOnePerColumnFail) {
  struct Case {
    LinkTexts texts;
    int status;
  };
  // Two columns allow none, one or two texts, with the columns left to their defaults, or four:
  // source, table and a name for each column. Three and five fit neither form.
  for (const Case& c : {Case{{}, 0}, Case{{"S"}, 0}, Case{{"S", "T"}, 0}, Case{{"S", "T", "C"}, 1},
                        Case{{"S", "T", "C", "D"}, 0}, Case{{"S", "T", "C", "D", "E"}, 1}}) {
    LinkTexts texts = c.texts;
    const LinkTexts before = texts;
    int status = -1;
    odbcargs_(ws_, *st_, 0, 0, {attribute("X"), attribute("Y")}, texts, status);
    EXPECT_EQ(status, c.status) << c.texts.size();
    if (status != 0) {
      EXPECT_EQ(texts, before);
    }
  }
}

TEST_F(LinkArgsTest, OdbcInputSplitsSetColumnsFromValueColumns) {
  // D stands there twice, once for each of its index columns, so with V there are three columns
  // and five texts.
  const std::vector<LinkObject> all = {set("D", 5), set("D", 5), attribute("V")};
  std::vector<LinkObject> sets = all, values = all;
  LinkTexts setTexts = {"SRC", "", "", "PB", "VAL"}, valueTexts = setTexts;
  int status = -1;
  odbcarg2_(ws_, *st_, number("D"), 2, sets, setTexts, status);
  ASSERT_EQ(status, 0);
  // The 2 selects the set columns: the empty third text becomes A, PB stays, and VAL goes with the
  // dropped value column.
  EXPECT_EQ(setTexts, (LinkTexts{"SRC", "D", "A", "PB"}));
  EXPECT_EQ(sets.size(), 2u);
  odbcarg2_(ws_, *st_, number("D"), 0, values, valueTexts, status);
  ASSERT_EQ(status, 0);
  // The 0 selects the value columns, so both index names disappear and VAL moves up behind the
  // table.
  EXPECT_EQ(valueTexts, (LinkTexts{"SRC", "D", "VAL"}));
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].ref, number("V"));
}

TEST_F(LinkArgsTest, OdbcOutputGivesEachIndexPositionOfASetAColumn) {
  LinkTexts texts = {"SRC"};
  std::int32_t count = 0;
  int status = -1;
  odbcarg3_(ws_, *st_, 0, {attribute("V"), set("D", 5)}, texts, count, status);
  ASSERT_EQ(status, 0);
  // Counts all the texts: source, table, one column for V and two for D.
  EXPECT_EQ(count, 5);
  EXPECT_EQ(texts, (LinkTexts{"SRC", "D", "V", "A", "B"}));
}

TEST_F(LinkArgsTest, OdbcOutputFailures) {
  struct Case {
    const char* name;
    std::vector<LinkObject> objects;
    LinkTexts texts;
    int status;
  };
  // A reference of 3 with code 26 is a value given by position. It has neither a name for a column
  // nor a set for a table, so those texts must be given. X alone allows one column text, so four
  // texts are one too many.
  const std::vector<Case> cases = {
      // A scalar (length 1) and an attribute of a 3-member set.
      {"objects of different lengths", {{number("Q"), 0, 0, 0}, attribute("X")}, {"SRC"}, 3},
      {"no data source and no title", {attribute("X")}, {}, 1},
      {"texts for more columns than there are", {attribute("X")}, {"SRC", "T", "A", "B"}, 1},
      {"a value given by position needs a column name", {{3, 26, 0, 0}}, {"SRC", "T"}, 4},
      {"no table and no set to name it", {{3, 26, 0, 0}}, {"SRC"}, 1},
  };
  for (const Case& c : cases) {
    LinkTexts texts = c.texts;
    std::int32_t count = 0;
    int status = -1;
    odbcarg3_(ws_, *st_, 0, c.objects, texts, count, status);
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(texts, c.texts) << c.name << ": a failed build keeps the texts";
  }
}

TEST_F(LinkArgsTest, DerivedSetsSpreadOverTheirParentsForOle) {
  std::vector<LinkObject> spread;
  int status = -1;
  // V passes through unchanged, while D becomes two entries that refer to A and B, so two objects
  // turn into three.
  expandarglist_(ws_, *st_, {attribute("V"), set("D", 5)}, spread, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(spread.size(), 3u);
  EXPECT_EQ(spread[0].ref, number("V"));
  for (std::size_t k : {1u, 2u}) {
    EXPECT_EQ(spread[k].code, 12);
    EXPECT_EQ(spread[k].set, number("D"));
    EXPECT_EQ(spread[k].setClass, 5);
  }
  EXPECT_EQ(spread[1].ref, number("A"));
  EXPECT_EQ(spread[2].ref, number("B"));
  LinkTexts texts = {"book.xlsx"};
  std::int32_t columns = 0;
  ssargs4_(ws_, *st_, false, spread, texts, columns, status);
  ASSERT_EQ(status, 0);
  // The two entries of D still name the same set and share one range, so V and D make two columns.
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(texts, (LinkTexts{"book.xlsx", "V", "D"}));
}

TEST_F(LinkArgsTest, OleRangesDefaultToObjectNames) {
  const std::vector<LinkObject> three = {attribute("X"), attribute("Y"), attribute("Z")};
  LinkTexts texts = {"book.xlsx"};
  std::int32_t columns = 0;
  int status = -1;
  ssargs4_(ws_, *st_, true, three, texts, columns, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(texts, (LinkTexts{"book.xlsx", "X", "Y", "Z"}));
  texts = {"book.xlsx", "RX", "", "RZ"};
  ssargs4_(ws_, *st_, true, three, texts, columns, status);
  // Only the empty text takes the object's name; the given ranges stay.
  EXPECT_EQ(texts, (LinkTexts{"book.xlsx", "RX", "Y", "RZ"}));
  // No workbook named, and no spreadsheet interface to name an active one.
  texts = {"", "RX", "RY", "RZ"};
  ssargs4_(ws_, *st_, true, three, texts, columns, status);
  EXPECT_EQ(status, 4);
  // One range for three columns needs the interface.
  texts = {"book.xlsx", "ALL"};
  ssargs4_(ws_, *st_, true, three, texts, columns, status);
  EXPECT_EQ(status, 6);
  texts = {"book.xlsx", "R1", "R2"};
  ssargs4_(ws_, *st_, true, three, texts, columns, status);
  // Two ranges for three columns are neither a single shared range nor one for each column.
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace zolma

namespace zolma {
namespace {

// In the library's interface modes the spreadsheet link compiles its
// arguments and then fails where the missing back end is first needed.
class OleInTheLibrary : public SetsSectionFixture {
 protected:
  void SetUp() override {
    SetsSectionFixture::SetUp();
    // Set after the base SetUp, which prepares the state this changes.
    st_->con.interfaceMode = 11;
  }
};

TEST_F(OleInTheLibrary, FailsWhereTheInterfaceIsNeeded) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    int error;
  };
  // Two ranges for the single X give 23 and not 20, so the number of ranges is judged before the
  // interface is needed.
  const std::vector<Case> cases = {
      {"set members", {"SETS:", "S /@OLE('book.xlsx')/;", "ENDSETS"}, 20},
      {"set members with no workbook", {"SETS:", "S /@OLE()/;", "ENDSETS"}, 20},
      {"values", {"SETS:", "S /A B/: X;", "ENDSETS", "DATA:", "X = @OLE('book.xlsx');", "ENDDATA"},
       20},
      {"values with too many ranges",
       {"SETS:", "S /A B/: X;", "ENDSETS", "DATA:", "X = @OLE('book.xlsx', 'R1', 'R2');",
        "ENDDATA"},
       23},
      {"output with no workbook",
       {"SETS:", "S /A B/: X;", "ENDSETS", "DATA:", "@OLE('') = X;", "ENDDATA"}, 216},
      // An output is checked while compiling and written after a solve.
      {"output", {"SETS:", "S /A B/: X;", "ENDSETS", "DATA:", "@OLE('book.xlsx') = X;", "ENDDATA"},
       0},
  };
  for (const Case& c : cases) {
    // A fresh state for each case lets every model declare S again.
    SetUp();
    EXPECT_EQ(compile(c.lines), c.error) << c.name;
    TearDown();
  }
}

}  // namespace
}  // namespace zolma
