// What a host's scripts see of the lines they hold and of the start-up files:
// empty lines are skipped while a line holding a blank is an empty answer, a
// question goes to the log, and every script is a whole session that reads
// ZOLMA.CNF and runs AUTOZM.DAT again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zolma.h"

namespace {

void collect(pZolmaEnv, void* user, int message, char*) {
  static_cast<std::vector<int>*>(user)->push_back(message);
}

// Each test runs in a folder of its own, which is the working folder that the
// sessions search for ZOLMA.CNF and AUTOZM.DAT.
class ScriptSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("ZOLMA_14_CNF_FILE");
    ::unsetenv("ZOLMA_14_HOME");
    home_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("zolma_script_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
    env_ = KXcreateEnvZlm();
    ASSERT_NE(env_, nullptr);
    ASSERT_EQ(KXsetCallbackErrorZlm(env_, collect, &messages_), ZOLMA_OK);
  }
  void TearDown() override {
    KXdeleteEnvZlm(env_);
    std::filesystem::current_path(home_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static void write(const char* name, const char* text) { std::ofstream(name) << text; }

  // Runs the script with its output logged; returns the log.
  std::string run(const std::string& script) {
    EXPECT_EQ(KXopenLogFileZlm(env_, "session.log"), ZOLMA_OK);
    EXPECT_EQ(KXexecuteScriptZlm(env_, script.c_str()), ZOLMA_OK);
    EXPECT_EQ(KXcloseLogFileZlm(env_), ZOLMA_OK);
    std::ifstream in("session.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The line SET prints for a parameter asked without a value.
  static std::string current(const std::string& name, int value) {
    std::string v = std::to_string(value);
    return "  Current value for parameter " + name + " is:" + std::string(13 - v.size(), ' ') +
           v;
  }

  std::filesystem::path home_, dir_;
  pZolmaEnv env_ = nullptr;
  std::vector<int> messages_;
};

TEST_F(ScriptSessionTest, ALineHoldingABlankIsAnEmptyAnswer) {
  // The answer to "New value?" is empty: SET shows the value and QUIT still quits.
  const std::string log = run("SET TERSEO 2\nSET TERSEO\n \nQUIT\n");
  EXPECT_NE(log.find(current("TERSEO", 2)), std::string::npos) << log;
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ScriptSessionTest, AQuestionGoesToTheLogWithTheOutput) {
  // With a log open, SET's question stands in the log before the value it asks for,
  // and nothing reaches the host's standard output.
  ::testing::internal::CaptureStdout();
  const std::string log = run("SET PRECIS\n \nQUIT\n");
  std::fflush(stdout);
  const std::string out = ::testing::internal::GetCapturedStdout();
  const std::size_t asked = log.find("New value?");
  ASSERT_NE(asked, std::string::npos) << log;
  EXPECT_LT(asked, log.find("  Current value for parameter PRECIS")) << log;
  EXPECT_EQ(out, "");
}

TEST_F(ScriptSessionTest, EmptyLinesAreSkipped) {
  // With the empty line gone, QUIT is the answer: not a number of 0..3 (message
  // 129); "New value?" is then asked again at the end of the script, which gives
  // the empty answer, so the value is shown after all.
  const std::string log = run("SET TERSEO 2\nSET TERSEO\n\n\r\nQUIT\n");
  EXPECT_EQ(messages_, std::vector<int>{129});
  EXPECT_NE(log.find(current("TERSEO", 2)), std::string::npos) << log;
}

TEST_F(ScriptSessionTest, EachScriptReadsTheStartUpFilesAgain) {
  write("ZOLMA.CNF", "ITRLIM=  5000\n");
  write("AUTOZM.DAT", "SET PRECIS 3\n");
  // The first script changes all three; the second sees ITRLIM from ZOLMA.CNF and
  // PRECIS from AUTOZM.DAT again, and TIMLIM, which neither file names, as the
  // first script left it.
  const std::string first = run("SET ITRLIM 6000\nSET PRECIS 5\nSET TIMLIM 77\nQUIT\n");
  EXPECT_NE(first.find("PRECIS             7             3"), std::string::npos) << first;
  const std::string second = run("SET ITRLIM\n \nSET PRECIS\n \nSET TIMLIM\n \nQUIT\n");
  // AUTOZM.DAT's SET, run before the second script's first line, finds the 5.
  EXPECT_NE(second.find("PRECIS             5             3"), std::string::npos) << second;
  EXPECT_NE(second.find(current("ITRLIM", 5000)), std::string::npos) << second;
  EXPECT_NE(second.find(current("PRECIS", 3)), std::string::npos) << second;
  EXPECT_NE(second.find(current("TIMLIM", 77)), std::string::npos) << second;
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
