// DATA and INIT sections compiled into variable values and statuses, and the
// compile errors of faulty sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_section_fixture.h"

namespace zolma {
namespace {

const std::vector<std::string> kSets = {"SETS:", "S/A B C/: X, Y;", "T: Z;", "ENDSETS"};

std::vector<std::string> withSets(std::vector<std::string> lines) {
  std::vector<std::string> all = kSets;
  all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

struct DataCase {
  const char* title;
  std::vector<std::string> lines;
  const char* name;
  const char* values;  // values(name): value/status per variable
};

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
};

class DataSectionCases : public DataSectionFixture,
                         public ::testing::WithParamInterface<DataCase> {};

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
  EXPECT_EQ(st_->model.vars.dataInputCount, 4);
  EXPECT_EQ(st_->model.vars.startInputCount, 1);
}

struct DataFault {
  const char* title;
  std::vector<std::string> lines;
  int error;
  std::int32_t argument;  // the message argument, -1 when not checked
};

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
};

class DataSectionFaults : public DataSectionFixture,
                          public ::testing::WithParamInterface<DataFault> {};

TEST_P(DataSectionFaults, GiveTheirError) {
  const DataFault& c = GetParam();
  EXPECT_EQ(compile(withSets(c.lines)), c.error) << c.title;
  if (c.argument >= 0) EXPECT_EQ(argument_, c.argument) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Sections, DataSectionFaults, ::testing::ValuesIn(kDataFaults));

}  // namespace
}  // namespace zolma
