// A host that hands a model large @POINTER areas: the names of 100,000 set members
// and their bounds go in, and the solution, the members and the status come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "zolma.h"

namespace {

// max sum X with X(i) <= C(i): the optimum is X = C, worth the sum of C.
constexpr const char* kLargeModel =
    "SET TERSEO 3\nMODEL:\nSETS:\nS: C, X;\nENDSETS\nDATA:\nS = @POINTER(1);\nC = @POINTER(2);\n"
    "@POINTER(3) = X;\n@POINTER(4) = S;\n@POINTER(5) = @STATUS();\nENDDATA\n"
    "MAX = @SUM(S: X);\n@FOR(S: X <= C);\nEND\nGO\nQUIT\n";

TEST(LargePointerHost, AHundredThousandMembersInAndOut) {
  constexpr long kMembers = 100000;
  std::string names;
  for (long k = 1; k <= kMembers; ++k) names += "m" + std::to_string(k) + "\n";
  std::vector<double> cap(kMembers), x(kMembers, -1.0);
  double sum = 0;
  for (long k = 0; k < kMembers; ++k) sum += cap[static_cast<std::size_t>(k)] = k % 7 + 1;
  // The members come back upper-cased, one per line, NUL-terminated.
  std::string upper = names;
  for (char& ch : upper) ch = ch == 'm' ? 'M' : ch;
  std::vector<char> members(upper.size() + 16, '#');
  double status = -1;

  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  ASSERT_EQ(KXopenLogFileZlm(env, "large.log"), ZOLMA_OK);
  // The Workspace of the default size is too small for the model: a larger one
  // kept in the configuration file serves the next script.
  ASSERT_EQ(KXexecuteScriptZlm(env, "SET MXMEMB 256\nFREEZE\nQUIT\n"), ZOLMA_OK);
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, names.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, cap.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, x.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, members.data(), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, &status, &index), ZOLMA_OK);
  ASSERT_EQ(KXexecuteScriptZlm(env, kLargeModel), ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);

  EXPECT_EQ(status, 0.0);
  long wrong = 0;
  double total = 0;
  for (long k = 0; k < kMembers; ++k) {
    const auto i = static_cast<std::size_t>(k);
    wrong += x[i] != cap[i];
    total += x[i];
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(total, sum);
  EXPECT_EQ(std::string(members.data(), upper.size()), upper);
  EXPECT_EQ(members[upper.size()], '\0');
  EXPECT_EQ(members[upper.size() + 1], '#');  // nothing written beyond the text
}

// Names longer than a member name may be (64 characters) are cut to 64; blanks are
// dropped, CR LF ends a line as LF does, and empty lines give no member.
TEST(LargePointerHost, MemberNamesAreCutBlankFreeAndCounted) {
  const std::string longName(100, 'a');
  const std::string text = "first one\r\n\r\n" + longName + "\n   \nlast";
  char out[512];
  std::fill(std::begin(out), std::end(out), '#');
  double count = -1;
  pZolmaEnv env = KXcreateEnvZlm();
  ASSERT_NE(env, nullptr);
  int index = 0;
  ASSERT_EQ(KXsetPointerZlm(env, const_cast<char*>(text.c_str()), &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, out, &index), ZOLMA_OK);
  ASSERT_EQ(KXsetPointerZlm(env, &count, &index), ZOLMA_OK);
  ASSERT_EQ(KXopenLogFileZlm(env, "names.log"), ZOLMA_OK);
  ASSERT_EQ(KXexecuteScriptZlm(env, "MODEL:\nSETS:\nS: X;\nENDSETS\nDATA:\nS = @POINTER(1);\n"
                                    "ENDDATA\nCALC:\n@POINTER(2) = S;\nN = @SIZE(S);\n"
                                    "@POINTER(3) = N;\n"
                                    "ENDCALC\nMAX = @SUM(S: X);\n@FOR(S: X <= 1);\nEND\nGO\n"
                                    "QUIT\n"),
            ZOLMA_OK);
  EXPECT_EQ(KXdeleteEnvZlm(env), ZOLMA_OK);
  EXPECT_EQ(count, 3.0);
  const std::string want = "FIRSTONE\n" + std::string(64, 'A') + "\nLAST\n";
  EXPECT_EQ(std::string(out, want.size()), want);
  EXPECT_EQ(out[want.size()], '\0');
}

}  // namespace
