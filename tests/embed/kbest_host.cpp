// The K-best loop of GO on a binary knapsack, run as a session through the
// embedding interface: its objectives are the best ones of an enumeration of
// every subset made here, followed by the termination line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "zolma.h"

namespace {

// Seven items give 2^7 = 128 subsets, few enough to enumerate in full. With capacity 215 the best
// choices are items 4, 5, 7 (weight 195, value 160), items 5, 6, 7 (170, 154) and items 2, 3, 5, 6
// (209, 151); the next value is 147. A changed number can create a tie at the third place, which
// the first test refuses.
constexpr int kItems = 7;
constexpr int kValue[kItems] = {23, 31, 29, 44, 53, 38, 63};
constexpr int kWeight[kItems] = {92, 57, 49, 68, 60, 43, 67};
constexpr int kCap = 215;

std::vector<double> enumerated() {
  std::vector<double> values;
  for (int mask = 0; mask < (1 << kItems); ++mask) {
    int v = 0, w = 0;
    for (int j = 0; j < kItems; ++j) {
      // The shift binds tighter than the &, so this tests bit j of the mask; the comma keeps both
      // additions under the if.
      if (mask >> j & 1) v += kValue[j], w += kWeight[j];
    }
    // Equal values of different subsets stay as separate entries, so a position in the sorted list
    // is a rank among solutions, not among distinct values. The empty subset contributes 0.
    if (w <= kCap) values.push_back(v);
  }
  std::sort(values.begin(), values.end(), std::greater<>());
  return values;
}

std::string joined(const int* a) {
  std::string s;
  for (int j = 0; j < kItems; ++j) s += " " + std::to_string(a[j]);
  return s;
}

std::string model() {
  return "MODEL:\nSETS:\n ITEMS: VALUE, WEIGHT, TAKE;\nENDSETS\nDATA:\n ITEMS = I1..I7;\n"
         " VALUE =" + joined(kValue) + ";\n WEIGHT =" + joined(kWeight) + ";\nENDDATA\n"
         "MAX = @SUM( ITEMS: VALUE * TAKE);\n"
         "[CAP] @SUM( ITEMS: WEIGHT * TAKE) <= " + std::to_string(kCap) + ";\n"
         "@FOR( ITEMS: @BIN( TAKE));\nEND\n";
}

class KBestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the name of the running test, so the tests of this suite do not share a
    // session.log.
    dir_ = std::filesystem::temp_directory_path() /
           ("zolma_kbest_" + std::string(::testing::UnitTest::GetInstance()
                                             ->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    env_ = KXcreateEnvZlm();
    ASSERT_NE(env_, nullptr);
  }
  void TearDown() override {
    KXdeleteEnvZlm(env_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Runs the script with its output logged; returns the log.
  std::string run(const std::string& script) {
    const std::string log = (dir_ / "session.log").string();
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning a string does not allow.
    EXPECT_EQ(KXopenLogFileZlm(env_, log.c_str()), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env_, script.c_str()), ZOLMA_OK);
    // Closed before the file is read, so that no output is still waiting in a buffer.
    EXPECT_EQ(KXcloseLogFileZlm(env_), ZOLMA_OK);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Takes the number after every "Objective value:" in the order of the log, so entry k belongs to
  // the solution reported as number k + 1.
  static std::vector<double> objectives(const std::string& log) {
    std::vector<double> v;
    const std::regex line(R"(Objective value:\s+(\S+))");
    for (std::sregex_iterator it(log.begin(), log.end(), line), end; it != end; ++it)
      v.push_back(std::stod((*it)[1]));
    return v;
  }

  std::filesystem::path dir_;
  pZolmaEnv env_ = nullptr;
};

TEST_F(KBestTest, ThreeBestSolutionsInOrder) {
  const std::vector<double> want = enumerated();
  // Guards the access to want[3] below.
  ASSERT_GE(want.size(), 4u);
  ASSERT_GT(want[2], want[3]);  // the third best is unique: the data leave no tie
  const std::string log = run(model() + "SET KBESTS 3\nGO\nSET KBESTS 1\nQUIT\n");
  const std::vector<double> got = objectives(log);
  ASSERT_EQ(got.size(), 3u) << log;
  for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(got[k], want[k]) << "solution " << k + 1;
  EXPECT_NE(log.find(" K-Best termination cause: Solution limit reached."), std::string::npos);
}

TEST_F(KBestTest, FewerSolutionsThanAskedEndTheLoop) {
  // Only the empty choice and C alone fit: two solutions, five asked.
  const std::string script =
      "MODEL:\nMAX = 4 * A + 5 * B + 3 * C;\nA + B + C <= 1;\n7 * A + 9 * B <= 6;\n"
      "@BIN( A); @BIN( B); @BIN( C);\nEND\nSET KBESTS 5\nGO\nSET KBESTS 1\nQUIT\n";
  // A needs 7 and B needs 9 where only 6 is allowed, so their better objective values 4 and 5 must
  // not appear; C does not occur in that row and gives 3.
  const std::string log = run(script);
  const std::vector<double> got = objectives(log);
  ASSERT_EQ(got.size(), 2u) << log;
  EXPECT_DOUBLE_EQ(got[0], 3.0);
  EXPECT_DOUBLE_EQ(got[1], 0.0);
  EXPECT_NE(log.find(" K-Best termination cause: Solution not globally optimal."),
            std::string::npos);
}

}  // namespace
