// The configuration file: its number layout, writing, reading and the search order.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/envstate.h"
#include "frontend/session.h"
#include "frontend/config.h"
#include "services/param_format.h"
#include "services/param_table.h"
#include "core/params.h"

namespace zolma {
namespace {

namespace fs = std::filesystem;

// Puts init_'s defaults on a new heap state. Tests also call this midway to get a state that
// shares nothing with st_.
std::unique_ptr<EnvState> freshState() {
  auto st = std::make_unique<EnvState>();
  init_(*st);
  return st;
}

// Returns an empty string if the file cannot be opened, so a missing file shows up as a failed
// comparison and not as an exception.
std::string readFile(const fs::path& p) {
  std::ifstream f(p);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// call reads it. Existing content is replaced.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }

// A scratch folder that is also the working directory and ZOLMA_14_HOME, with
// ZOLMA_14_CNF_FILE unset; all restored afterwards.
class ConfigTest : public ::testing::Test {
 protected:
  // The process id and test name in the folder name keep tests running at the same time apart. The
  // state is built last, once the folder is current and both variables are unset.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zolma-config-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
    ::unsetenv("ZOLMA_14_CNF_FILE");
    ::unsetenv("ZOLMA_14_HOME");
    st_ = freshState();
  }
  // The working directory moves back first, so that the folder being removed is no longer the
  // current one.
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
    ::unsetenv("ZOLMA_14_CNF_FILE");
    ::unsetenv("ZOLMA_14_HOME");
  }
  // The caller fills the argument that suits the parameter's type and passes 0 for the other;
  // HURDLE uses both. A failed ASSERT_EQ leaves only this helper, not the calling test.
  void set(const char* key, std::int32_t i, double r) {
    int status = 0;
    setpam_(*st_, key, i, r, status);
    ASSERT_EQ(status, 0);
  }
  // Passes getcnf_ a full path, so the search order plays no part. Each call overwrites the same
  // in.cnf.
  void read(const std::string& text, int& exists, int& error) {
    writeFile(dir_ / "in.cnf", text);
    getcnf_(*st_, (dir_ / "in.cnf").c_str(), exists, error);
  }
  std::string path() const { return st_->params.configPath.data(); }

  fs::path dir_, old_;
  std::unique_ptr<EnvState> st_;
};

// The field has width w and d significant digits. Fixed form ends in four blanks, the room an
// exponent would take: 24.0 gives 24.000000, two digits before the point and six after. The form
// is chosen after rounding, so 0.0999999999 becomes 0.1 at eight digits and stays fixed, while 1e8
// needs nine digits before the point and turns to an exponent. The three-digit exponent of 1e307
// takes one of the leading blanks.
TEST(FormatGTest, FixedAndExponentForms) {
  struct Case {
    double x;
    int w, d;
    const char* text;
  } cases[] = {
      {0.75, 16, 8, "  0.75000000    "},  {1e-6, 16, 8, "  0.10000000E-05"},
      {24.0, 16, 8, "   24.000000    "},  {1e10, 16, 8, "  0.10000000E+11"},
      {-2.5, 16, 8, "  -2.5000000    "},  {0.0999999999, 16, 8, "  0.10000000    "},
      {1e8, 16, 8, "  0.10000000E+09"},   {99999999.0, 16, 8, "   99999999.    "},
      {1e-5, 14, 6, "  0.100000E-04"},    {0.1, 14, 6, "  0.100000    "},
      {1e307, 16, 8, " 0.10000000E+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatG(c.x, c.w, c.d), c.text) << c.x;
}

// The parameters are set in a different order from the one expected in the file, so the writer
// must do the ordering itself.
TEST_F(ConfigTest, FreezeWritesTheChangedParametersInNumberOrder) {
  set("LENPAG", 24, 0);
  set("ILFTOL", 0, 1e-6);
  set("RCTLIM", 0, 0.5);
  int result = 0;
  ptconf_(*st_, -1, "ZOLMA.CNF", result);
  EXPECT_EQ(result, -1);
  // The whole file is compared, so a parameter still at its default would show as an extra line.
  // Reals fill the 16-wide field, including the four trailing blanks of fixed form.
  EXPECT_EQ(readFile(dir_ / "ZOLMA.CNF"),
            "! ZOLMA Custom Configuration Data:\n"
            "ILFTOL=  0.10000000E-05\n"
            "LENPAG=  24\n"
            "RCTLIM=  0.50000000    \n");
}

TEST_F(ConfigTest, WrittenFileReadsBackIncludingTheHurdle) {
  set("LENPAG", 24, 0);
  set("HURDLE", 1, 5.0);
  set("LNBIGM", 0, 2.5e9);
  int result = 0;
  ptconf_(*st_, -1, "ZOLMA.CNF", result);
  // Reading into a second state makes sure that the values come from the file and not from the
  // state that wrote it.
  auto other = freshState();
  int exists = 0, error = 0;
  getcnf_(*other, "ZOLMA.CNF", exists, error);
  EXPECT_EQ(exists, 1);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(other->params.lenpag, 24);
  // One HURDLE setting carries two fields: the integer 1 comes back as hurdleSet and the real 5.0
  // as hurdle.
  EXPECT_EQ(other->params.hurdleSet, 1);
  EXPECT_DOUBLE_EQ(other->params.hurdle, 5.0);
  EXPECT_DOUBLE_EQ(other->params.lnbigm, 2.5e9);
}

// An unchanged state has lenpag 0 and linlen 85, so those numbers mean that nothing was applied. A
// lower-case key is passed over without an error. A bad value, such as 2.5 for an integer or 10
// for LINLEN, sets the error but does not stop later lines from being applied. Leading blank lines
// and a carriage return before the line end are accepted.
TEST_F(ConfigTest, ReadingRules) {
  struct Case {
    const char* text;
    int error;
    std::int32_t lenpag;
    std::int32_t linlen;
  } cases[] = {
      {"! ZOLMA Custom Configuration Data:\n", 0, 0, 85},
      {"lenpag=  24\n", 0, 0, 85},
      {"LENPAG 24\n", 0, 24, 85},
      {"LENPAG = 24\n", 1, 0, 85},
      {"LENPAG=  2.5\n", 1, 0, 85},
      {"LINLEN=  10\nLENPAG=  24\n", 1, 24, 85},
      {"LENPAG\nLINLEN=  100\n", 0, 0, 85},  // a key without a value ends reading
      {"\n\nLINLEN=  100\r\n", 0, 0, 100},
  };
  for (const Case& c : cases) {
    // A new state for each case, or a value applied by one case would still be there in the next.
    st_ = freshState();
    int exists = 0, error = 0;
    read(c.text, exists, error);
    EXPECT_EQ(exists, 1) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(st_->params.lenpag, c.lenpag) << c.text;
    EXPECT_EQ(st_->params.linlen, c.linlen) << c.text;
  }
}

TEST_F(ConfigTest, MissingFileIsNoError) {
  // Both start at 1, so getcnf_ has to clear them itself.
  int exists = 1, error = 1;
  getcnf_(*st_, "nothing-here.cnf", exists, error);
  EXPECT_EQ(exists, 0);
  EXPECT_EQ(error, 0);
}

TEST_F(ConfigTest, SearchTakesTheVariablesFirstThenTheWorkingDirectory) {
  fs::create_directories(dir_ / "home");
  writeFile(dir_ / "home" / "ZOLMA.CNF", "LENPAG=  10\n");
  writeFile(dir_ / "ZOLMA.CNF", "LENPAG=  20\n");
  writeFile(dir_ / "named.cnf", "LENPAG=  30\n");
  int exists = 0, error = 0;

  // With neither variable set, the working directory's file is found and its path is kept in
  // relative form. The same state serves every search below, so a path found earlier must not
  // decide a later one.
  getconfig_(*st_, "", "", 260, exists, error);
  EXPECT_EQ(path(), "ZOLMA.CNF");
  EXPECT_EQ(st_->params.lenpag, 20);

  // A trailing slash must make no difference. The paths are compared as fs::path, element by
  // element, so a doubled separator would still match.
  for (const char* home : {"home", "home/"}) {
    ::setenv("ZOLMA_14_HOME", (dir_ / home).c_str(), 1);
    getconfig_(*st_, "", "", 260, exists, error);
    EXPECT_EQ(fs::path(path()), dir_ / "home" / "ZOLMA.CNF");
    EXPECT_EQ(st_->params.lenpag, 10);
  }
  ::setenv("ZOLMA_14_CNF_FILE", (dir_ / "named.cnf").c_str(), 1);
  // ZOLMA_14_HOME is still set here, so 30 instead of 10 shows that the file variable outranks it.
  getconfig_(*st_, "", "", 260, exists, error);
  EXPECT_EQ(path(), (dir_ / "named.cnf").string());
  EXPECT_EQ(st_->params.lenpag, 30);
}

// Both values are longer than the 260 passed to getconfig_. They must be skipped rather than cut
// short, which leaves the working directory's file.
TEST_F(ConfigTest, OverlongVariablesCountAsUnset) {
  writeFile(dir_ / "ZOLMA.CNF", "LENPAG=  20\n");
  ::setenv("ZOLMA_14_CNF_FILE", std::string(300, 'x').c_str(), 1);
  ::setenv("ZOLMA_14_HOME", std::string(512, 'y').c_str(), 1);
  int exists = 0, error = 0;
  getconfig_(*st_, "", "", 260, exists, error);
  EXPECT_EQ(path(), "ZOLMA.CNF");
}

TEST_F(ConfigTest, NoFileAnywhereLeavesThePathEmpty) {
  int exists = 1, error = 1;
  getconfig_(*st_, "", "", 260, exists, error);
  EXPECT_EQ(exists, 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(path(), "");
}

TEST_F(ConfigTest, FreezeWritesWhereTheSessionFoundItsFile) {
  int status = 0;
  putconfig_(*st_, "", "", 260, status);  // nothing found at start-up: first writable place
  EXPECT_EQ(status, 0);
  EXPECT_EQ(path(), "ZOLMA.CNF");  // ZOLMA_14_HOME unset: the working directory
  set("LENPAG", 24, 0);
  // The path is now known from the first call. LENPAG changed in between, so finding it in the
  // file proves that this second call wrote again.
  putconfig_(*st_, "", "", 260, status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(readFile(dir_ / "ZOLMA.CNF").find("LENPAG=  24"), std::string::npos);
}

TEST_F(ConfigTest, FailedFreezeKeepsTheOldFile) {
  writeFile(dir_ / "ZOLMA.CNF", "LENPAG=  20\n");
  // Sets the path by hand, as if the session had already found this file.
  std::strcpy(st_->params.configPath.data(), "ZOLMA.CNF");
  int status = 0;
  {
    // The new file cannot be written whole: a file size limit below its header.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with an
    // error that putconfig_ can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privilege. The header line
    // alone has 35 bytes, so 16 stops the write inside it.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    putconfig_(*st_, "", "", 260, status);
    // The limit applies to the whole process, so it is lifted before the checks, which may
    // themselves write output or files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
  }
  EXPECT_EQ(status, -1);
  // The old text survives only if the target is not truncated before the new content is complete.
  EXPECT_EQ(readFile(dir_ / "ZOLMA.CNF"), "LENPAG=  20\n");
}

TEST_F(ConfigTest, FreezeWritesThroughALink) {
  fs::create_directories(dir_ / "kept");
  writeFile(dir_ / "kept" / "real.cnf", "LENPAG=  20\n");
  // The link's target is relative to the folder holding the link, not to the working directory.
  fs::create_symlink("kept/real.cnf", dir_ / "ZOLMA.CNF");
  std::strcpy(st_->params.configPath.data(), "ZOLMA.CNF");
  set("LENPAG", 24, 0);
  int status = -1;
  putconfig_(*st_, "", "", 260, status);
  EXPECT_EQ(status, 0);
  // Replacing the name ZOLMA.CNF itself would turn the link into a plain file and leave real.cnf
  // old, so both are checked.
  EXPECT_TRUE(fs::is_symlink(dir_ / "ZOLMA.CNF"));
  EXPECT_NE(readFile(dir_ / "kept" / "real.cnf").find("LENPAG=  24"), std::string::npos);
}

}  // namespace
}  // namespace zolma
