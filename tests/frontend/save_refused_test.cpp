// A SAVE refused for the width takes away what it wrote, and only that: a regular
// file is removed, a symbolic link stays with its target emptied, and a name that is
// no regular file (a pipe here; a device such as /dev/full in use) is left in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "command_session_fixture.h"

namespace zolma {
namespace {

namespace fs = std::filesystem;

using SaveRefused = CommandSession;

// Line 2 is 95 characters; with its label it needs 97 of the 85 columns LOOK and SAVE
// have by default, so SAVE stops with message 113.
constexpr char kWideModel[] =
    "MODEL:\n! A model with one long line;\n"
    "MAX = 20 * XVARIABLE_ONE + 30 * YVARIABLE_TWO + 40 * ZVARIABLE_THREE + 50 * "
    "WVARIABLE_FOUR + 1;\nEND\n";

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SaveRefused, RegularFileRemovedLinkKeptAndEmptied) {
  const fs::path dir = fs::current_path();
  std::ofstream(dir / "old.zm") << "! an older save;\n";
  std::ofstream(dir / "real.zm") << "! the link's target;\n";
  fs::create_symlink("real.zm", dir / "link.zm");
  run(std::string(kWideModel) + "SAVE old.zm\nSAVE link.zm\nQUIT\n");
  ASSERT_NE(output().find("[Error Code:  113]"), std::string::npos) << output();
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "old.zm")));
  ASSERT_TRUE(fs::is_symlink(dir / "link.zm")) << "the link itself is kept";
  EXPECT_EQ(slurp(dir / "real.zm"), "") << "no partial model is left behind the link";
}

TEST_F(SaveRefused, NameThatIsNoRegularFileIsLeftInPlace) {
  const fs::path dir = fs::current_path();
  // A pipe with a reader stands for a device here: both are written in place.
  ASSERT_EQ(::mkfifo((dir / "pipe.zm").c_str(), 0600), 0);
  std::ifstream reader;
  std::thread drain([&] {
    reader.open(dir / "pipe.zm");
    std::string sink((std::istreambuf_iterator<char>(reader)), std::istreambuf_iterator<char>());
  });
  run(std::string(kWideModel) + "SAVE pipe.zm\nQUIT\n");
  drain.join();
  ASSERT_NE(output().find("[Error Code:  113]"), std::string::npos) << output();
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.zm")) << "the pipe must not be removed";
}

}  // namespace
}  // namespace zolma
