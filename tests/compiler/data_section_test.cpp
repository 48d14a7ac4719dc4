// DATA and INIT sections compiled into variable values and statuses, and the
// compile errors of faulty sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/outputops.h"
#include "data_section_fixture.h"

namespace zolma {
namespace {

// Compiles short models and checks what DATA and INIT sections leave behind: variable values with
// their statuses, error numbers, or the records that describe outputs. These set lines are put
// before the lines of a test by withSets, giving S three members with attributes X and Y, and T no
// members but an attribute Z. The case tables feed two parameterized suites, and the fault suite
// runs over two tables. Output tests read records back from the compiled store, while input tests
// first write a file that the compiled section then reads.
const std::vector<std::string> kSets = {"SETS:", "S/A B C/: X, Y;", "T: Z;", "ENDSETS"};

// Sets must be declared before a section can use them, so the shared lines go first. A case can
// still add a SETS section of its own, as those with V(S, S) do.
std::vector<std::string> withSets(std::vector<std::string> lines) {
  std::vector<std::string> all = kSets;
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

struct DataCase {
  const char* title;
  std::vector<std::string> lines;
  const char* name;
  // For example "2/6 4/6 6/6" means 2, 4 and 6, each with status 6. In the table, 6 marks a value
  // given in DATA, 5 a run-time input, and 0 a variable whose value is not fixed by data.
  const char* values;  // values(name): value/status per variable
};

// Values are dealt across the targets, row by row: X Y = 1 2 3 4 5 6 gives X 1, 3, 5 and Y 2, 4,
// 6. A single value, or a single row for several targets, is repeated for each member of S. T has
// no members yet, so Z = 9 8 gives it two. An empty place between commas leaves the variable as it
// was, which is why the INIT value 9 survives on both sides of the 4.
const DataCase kDataCases[] = {
    {"two columns", {"DATA:", "X Y = 1 2 3 4 5 6;", "ENDDATA"}, "Y", "2/6 4/6 6/6"},
    {"signs", {"DATA:", "X = - 1, - - 2, + 3;", "ENDDATA"}, "X", "-1/6 2/6 3/6"},
    {"broadcast of a single value", {"DATA:", "X = 2;", "ENDDATA"}, "X", "2/6 2/6 2/6"},
    {"broadcast per column", {"DATA:", "X Y = 7 8;", "ENDDATA"}, "Y", "8/6 8/6 8/6"},
    {"run-time input broadcast", {"DATA:", "X = ?;", "ENDDATA"}, "X", "inf/5 inf/5 inf/5"},
    {"omitted values keep the start values",
     {"INIT:", "X = 9 9 9;", "ENDINIT", "DATA:", "X = , 4, ;", "ENDDATA"}, "X", "9/0 4/6 9/0"},
    {"scalar targets", {"DATA:", "P, Q = 5, 6;", "ENDDATA"}, "Q", "6/6"},
    {"owner defined by the count", {"DATA:", "Z = 9 8;", "ENDDATA"}, "Z", "9/6 8/6"},
    {"INIT keeps the status", {"INIT:", "X = 1 2 3;", "ENDINIT"}, "X", "1/0 2/0 3/0"},
    {"INIT leaves data alone", {"DATA:", "X = 5 ? 7;", "ENDDATA", "INIT:", "X = 1 2 3;", "ENDINIT"},
     "X", "5/6 inf/5 7/6"},
    {"set target with an attribute", {"DATA:", "T, Z = P 1 Q 2;", "ENDDATA"}, "Z", "1/6 2/6"},
    {"numbers as members", {"DATA:", "T Z = 7 1 8 2;", "ENDDATA"}, "Z", "1/6 2/6"},
    {"derived set target",
     {"SETS:", "V(S, S): W;", "ENDSETS", "DATA", "PAIRS:", "V W = A B 1 C A 2;", "ENDDATA"}, "W",
     "1/6 2/6"},
};

// WithParamInterface adds the parameter to a fixture that already brings its own test base.
class DataSectionCases : public DataSectionFixture,
                         public ::testing::WithParamInterface<DataCase> {};

// The title goes into the failure message, because the generated test name shows just the index of
// the case.
TEST_P(DataSectionCases, StoresTheValues) {
  const DataCase& c = GetParam();
  ASSERT_EQ(compile(withSets(c.lines)), 0) << c.title;
  EXPECT_EQ(values(c.name), c.values) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Sections, DataSectionCases, ::testing::ValuesIn(kDataCases));

TEST_F(DataSectionFixture, RuntimeInputListsCollectTheVariables) {
  ASSERT_EQ(compile(withSets({"DATA:", "X = ?;", "P = ?;", "ENDDATA", "INIT:", "Y = 1 ? 3;",
                              "ENDINIT"})),
            0);
  // Variables are counted, not question marks: X = ? is spread over the three members of S and P
  // adds one, which makes 4. In INIT the ? stands in one place of Y, so the other list has 1.
  EXPECT_EQ(st_->model.vars.dataInputCount, 4);
  EXPECT_EQ(st_->model.vars.startInputCount, 1);
}

struct DataFault {
  const char* title;
  std::vector<std::string> lines;
  // The number compile returns for the faulty model.
  int error;
  std::int32_t argument;  // the message argument, -1 when not checked
};

// Error 19 covers too many and too few values alike, and its argument is the number needed: 3 for
// X = 1 2, and 1 for P = 1 2. Targets without a known size give 146 when the items do not fill
// whole rows, as with seven values for three attributes, or three items for T and Z, where the
// argument is 2.
const DataFault kDataFaults[] = {
    {"seven values for three unsized targets", {"SETS:", "U: A, B, C;", "ENDSETS", "DATA:",
                                                "A B C = 1 2 3 4 5 6 7;", "ENDDATA"}, 146, -1},
    {"fourth value for three scalars", {"DATA:", "P Q R = 1 2 3 4;", "ENDDATA"}, 19, 3},
    {"two values for three members", {"DATA:", "X = 1 2;", "ENDDATA"}, 19, 3},
    {"fixed twice", {"DATA:", "P = 1;", "P = 2;", "ENDDATA"}, 204, -1},
    {"attributes of two sets", {"DATA:", "X Z = 1 2;", "ENDDATA"}, 6, -1},
    {"attribute with a scalar", {"DATA:", "X P = 1 2;", "ENDDATA"}, 6, -1},
    {"set in INIT", {"INIT:", "S = A;", "ENDINIT"}, 143, -1},
    {"name as a value", {"DATA:", "P = A;", "ENDDATA"}, 1, -1},
    {"DATA inside DATA", {"DATA:", "DATA:", "ENDDATA"}, 1, -1},
    {"END inside DATA", {"DATA:", "X = 1 2 3;"}, 1, -1},
    {"second value for one scalar", {"DATA:", "P = 1 2;", "ENDDATA"}, 19, 1},
    {"set defined twice", {"DATA:", "S = D;", "ENDDATA"}, 144, 1},
    {"fraction as a member", {"DATA:", "T = 2.5;", "ENDDATA"}, 148, -1},
    {"run-time input as a member", {"DATA:", "T = ?;", "ENDDATA"}, 159, -1},
    {"member and value count apart", {"DATA:", "T Z = P 1 Q;", "ENDDATA"}, 146, 2},
    {"member twice", {"DATA:", "T = P P;", "ENDDATA"}, 305, -1},
    {"derived member outside its parent", {"SETS:", "V(S, S);", "ENDSETS", "DATA:", "V = A Q;",
                                           "ENDDATA"}, 149, -1},
    {"range with two targets", {"DATA:", "T Z = P1..P3;", "ENDDATA"}, 180, -1},
};

// T has no members in the shared sets, so the range P1..P4 creates four. The set number found by
// name is the index into the member counts.
TEST_F(DataSectionFixture, RangeDefinesTheMembers) {
  ASSERT_EQ(compile(withSets({"DATA:", "T = P1..P4;", "ENDDATA"})), 0);
  std::int32_t kind = 0, t = 0;
  fndnmm_(ws_, *st_, "T", kind, t);
  EXPECT_EQ(at(st_->model.sets.ihsmnmems, t), 4);
}

// Serves two tables, instantiated under the prefixes Sections and Links. GoogleTest needs the
// prefixes to differ within one suite.
class DataSectionFaults : public DataSectionFixture,
                          public ::testing::WithParamInterface<DataFault> {};

TEST_P(DataSectionFaults, GiveTheirError) {
  const DataFault& c = GetParam();
  EXPECT_EQ(compile(withSets(c.lines)), c.error) << c.title;
  // Rows with -1 check the error number alone.
  if (c.argument >= 0) {
    EXPECT_EQ(argument_, c.argument) << c.title;
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, DataSectionFaults, ::testing::ValuesIn(kDataFaults));

}  // namespace
}  // namespace zolma

namespace zolma {
namespace {

class DataLinkTest : public DataSectionFixture {
 protected:
  // The words of OutputOpStream record k.
  std::vector<std::int32_t> record(std::int32_t k) {
    std::vector<std::int32_t> words;
    // The last position belongs to the record, so the loop includes it.
    for (std::int64_t p = outopRecordFirst(ws_, *st_, k); p <= outopRecordLast(ws_, *st_, k); ++p) {
      words.push_back(at(st_->comp.outopWords, p));
    }
    return words;
  }
  // Record texts take one word per character and a closing zero, so "A" becomes 65, 0.
  static void text(std::vector<std::int32_t>& words, const std::string& s) {
    for (char c : s) words.push_back(c);
    words.push_back(0);
  }
};

TEST_F(DataLinkTest, OutputsBecomeRecords) {
  ASSERT_EQ(compile(withSets({"DATA:", "@TEXT() = X, @DUAL(Y);", "@TEXT('f.txt', 'A') = S;",
                              "@TEXT('g') = @STATUS();", "ENDDATA"})),
            0);
  ASSERT_EQ(st_->comp.outopCount, 3);
  // The lone 0 is the absent file name, an empty text with just its closing zero. Without a mode
  // argument the record ends in the single word 87, with no zero after it.
  EXPECT_EQ(record(1), (std::vector<std::int32_t>{1, 2, 1, 2, 4, 5, 0, 87}));
  std::vector<std::int32_t> second = {1, 1, 1, 12};
  text(second, "f.txt");
  // A mode that is given is stored as a terminated text, in the place where the other two records
  // have 87.
  text(second, "A");
  EXPECT_EQ(record(2), second);
  // An output of @STATUS() has -1 as its second word and lists no objects, so the file name
  // follows directly.
  std::vector<std::int32_t> third = {1, -1};
  text(third, "g");
  third.push_back(87);
  EXPECT_EQ(record(3), third);
}

TEST_F(DataLinkTest, TablesAndTheirFileNameFormOneRecord) {
  ASSERT_EQ(compile(withSets({"SETS:", "V(S, S): W;", "ENDSETS", "DATA:", "@TEXT() = @TABLE(X);",
                              "@TEXT('t.txt') = @TABLE(W, S, S);", "ENDDATA"})),
            0);
  ASSERT_EQ(st_->comp.outopCount, 2);
  // For a table the second word is 0 and the third is -3, where write lists have -2. Naming S
  // twice is accepted in the next record because V is indexed by S twice; the same call on X,
  // whose set has one dimension, is error 230 in kLinkFaults.
  EXPECT_EQ(record(1), (std::vector<std::int32_t>{1, 0, -3, 1, 1, 1, 0, 87}));
  std::vector<std::int32_t> second = {1, 0, -3, 3, 1, 3, 1, 2};
  text(second, "t.txt");
  second.push_back(87);
  EXPECT_EQ(record(2), second);
}

// A write list keeps its code in the write-list store and leaves none in the
// CodeStream; its record names the list and where it goes.
TEST_F(DataLinkTest, WriteListsBecomeRecordsWithTheirCode) {
  ASSERT_EQ(compile(withSets({"DATA:", "@TEXT() = @WRITEFOR(S(I): X(I), ' ');",
                              "@TEXT('w.txt', 'a') = @WRITE('n', @NEWLINE(1));", "ENDDATA"})),
            0);
  ASSERT_EQ(st_->comp.outopCount, 2);
  // The word after -2 is the number of the write list, 1 here and 2 in the next record.
  EXPECT_EQ(record(1), (std::vector<std::int32_t>{1, 0, -2, 1, 0, 87}));
  std::vector<std::int32_t> second = {1, 0, -2, 2};
  text(second, "w.txt");
  text(second, "a");
  EXPECT_EQ(record(2), second);
  ASSERT_EQ(st_->comp.outputCount, 2);
  // Two lists need three starts: list k runs from start k up to the word before start k + 1.
  // Rising starts therefore show that neither list is empty.
  const std::int32_t first = at(st_->comp.outputStarts, 1);
  const std::int32_t middle = at(st_->comp.outputStarts, 2);
  const std::int32_t end = at(st_->comp.outputStarts, 3);
  EXPECT_EQ(first, 1);
  EXPECT_GT(middle, first);
  EXPECT_GT(end, middle);
  EXPECT_EQ(st_->comp.numins, 0);
}

TEST_F(DataLinkTest, QrandFillsTheAttributeWithFixedValuesInTheUnitInterval) {
  ASSERT_EQ(compile(withSets({"DATA:", "X = @QRAND(7);", "ENDDATA"})), 0);
  const VariableArrays& v = st_->model.vars;
  std::int32_t kind = 0, x = 0;
  fndnmm_(ws_, *st_, "X", kind, x);
  const SetTables& t = st_->model.sets;
  const std::int32_t s = at(t.idownr, x);
  for (std::int32_t m = 0; m < 3; ++m) {
    // Variables are grouped by member, X and Y side by side, so the next X lies two further on.
    // With a third attribute on S the step would have to be 3.
    const std::int32_t var = at(t.inantr, s) + x - at(t.lastub, s) + m * 2;
    const double value = BlockRef(ws_, *st_, v.value, 6).getDouble(var);
    // Both ends of the interval are excluded, and status 6 marks the results as fixed, like values
    // written out in DATA.
    EXPECT_GT(value, 0.0);
    EXPECT_LT(value, 1.0);
    EXPECT_EQ(at(v.status, var), 6);
  }
}

// Most rows break a rule on the shape of a call or on what it may refer to. @TABLE(X, T) fails
// because T does not index S, and @TABLE(X, S, 2) because the number goes beyond the one dimension
// of S.
const DataFault kLinkFaults[] = {
    {"spreadsheet link in the program", {"DATA:", "@OLE('B.XLS') = X;", "ENDDATA"}, 138, -1},
    {"database output with no data source or title", {"DATA:", "@ODBC() = X;", "ENDDATA"}, 35, -1},
    {"database output with texts for too many columns",
     {"DATA:", "@ODBC('D', 'T', 'A', 'B') = X;", "ENDDATA"}, 35, -1},
    {"old spreadsheet word", {"DATA:", "@WKX() = X;", "ENDDATA"}, 182, -1},
    {"file mode of two letters", {"DATA:", "@TEXT('F', 'AB') = X;", "ENDDATA"}, 21, -1},
    {"sources of two sets", {"DATA:", "@TEXT() = X, Z;", "ENDDATA"}, 6, -1},
    {"unknown source", {"DATA:", "@TEXT() = NOSUCH;", "ENDDATA"}, 25, -1},
    {"modifier on a set", {"DATA:", "@TEXT() = @DUAL(S);", "ENDDATA"}, 158, -1},
    {"QRAND of a set", {"DATA:", "T = @QRAND();", "ENDDATA"}, 176, -1},
    {"QRAND of two targets", {"DATA:", "X Y = @QRAND();", "ENDDATA"}, 177, -1},
    {"QRAND seed not fixed", {"DATA:", "X = @QRAND(NOSUCH);", "ENDDATA"}, 179, -1},
    {"table outside a text output", {"DATA:", "@TEXT() = X, @TABLE(X);", "ENDDATA"}, 1, -1},
    {"table of a set that indexes nothing", {"DATA:", "@TEXT() = @TABLE(X, T);", "ENDDATA"}, 230,
     -1},
    {"table with a set named twice", {"DATA:", "@TEXT() = @TABLE(X, S, S);", "ENDDATA"}, 230, -1},
    {"table number out of range", {"DATA:", "@TEXT() = @TABLE(X, S, 2);", "ENDDATA"}, 230, -1},
    {"write list after a name", {"DATA:", "@TEXT() = X, @WRITE(Y);", "ENDDATA"}, 1, -1},
    {"write outside an output", {"DATA:", "X = @WRITE(1);", "ENDDATA"}, 1, -1},
    {"stochastic mean as the source", {"DATA:", "@TEXT() = @SPMEAN(X);", "ENDDATA"}, 1, -1},
};

// The unnamed namespace is the same one throughout this source file, so the suite defined further
// up can be used here.
INSTANTIATE_TEST_SUITE_P(Links, DataSectionFaults, ::testing::ValuesIn(kLinkFaults));

}  // namespace
}  // namespace zolma

namespace zolma {
namespace {

// "@TEXT(" inputs read a file written for the test.
class TextInputTest : public DataSectionFixture {
 protected:
  // The result of the removal is ignored, so a test that has no file left passes through here too.
  void TearDown() override {
    std::remove(path_.c_str());
    DataSectionFixture::TearDown();
  }
  // Writes and closes the file before returning the source text for the model line. As the call is
  // part of the argument to compile, the file is complete when compilation starts.
  std::string file(const std::string& contents) {
    std::FILE* f = std::fopen(path_.c_str(), "w");
    std::fputs(contents.c_str(), f);
    std::fclose(f);
    return "@TEXT('" + path_ + "')";
  }
  // One file per test: the tests of a run may go at once in separate processes.
  std::string path_ = std::string("zolma_text_input_") +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ldt";
};

// A line end separates values just as a blank does, so two lines still fill the three members.
TEST_F(TextInputTest, ValuesComeFromTheFile) {
  ASSERT_EQ(compile(withSets({"DATA:", "X = " + file("1 2\n3") + ";", "ENDDATA"})), 0);
  EXPECT_EQ(values("X"), "1/6 2/6 3/6");
}

// Items are dealt to the targets in turn: P and Q become the members of T, 5 and 6 the values of
// Z.
TEST_F(TextInputTest, MembersAndValuesComeFromTheFile) {
  ASSERT_EQ(compile(withSets({"DATA:", "T, Z = " + file("P 5\nQ 6") + ";", "ENDDATA"})), 0);
  EXPECT_EQ(values("Z"), "5/6 6/6");
}

// Too few values in a file give the same error 19 as in the section itself, a file that does not
// exist gives 45, and a call without a name gives 50. Each compile gets a fresh session through
// TearDown and SetUp, which also deletes the file of the step before.
TEST_F(TextInputTest, FileFaults) {
  EXPECT_EQ(compile(withSets({"DATA:", "X = " + file("1 2") + ";", "ENDDATA"})), 19);
  TearDown();
  SetUp();
  std::remove(path_.c_str());
  EXPECT_EQ(compile(withSets({"DATA:", "X = @TEXT('" + path_ + "');", "ENDDATA"})), 45);
  TearDown();
  SetUp();
  EXPECT_EQ(compile(withSets({"DATA:", "X = @TEXT();", "ENDDATA"})), 50);
}

}  // namespace
}  // namespace zolma
