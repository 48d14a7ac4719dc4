// The file-name helpers of the model-file writers and the temporary file that is
// renamed onto its target only when complete.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model_files.h"
#include "reports/pending_file.h"

namespace zolma {
namespace {

namespace fs = std::filesystem;

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The entries of a folder, by name.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ModelFileNames, RemoveExtCutsOnlyInTheLastPathComponent) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"plan.mps", "plan"},        {"a.b.c", "a.b"},         {"plan", "plan"},
      {"out.d/plan", "out.d/plan"}, {"out.d/plan.mps", "out.d/plan"}, {"./plan", "./plan"},
      {"../x.y/z", "../x.y/z"},    {"dir/.", "dir/"},        {"", ""},
  };
  for (const auto& c : cases) {
    std::string name = c.in;
    removeext_(name);
    EXPECT_EQ(name, c.out) << c.in;
  }
}

TEST(ModelFileNames, AppExtAppendsTheExtension) {
  std::string name = "out.d/plan";
  removeext_(name);
  appext_(name, ".SMPS");
  EXPECT_EQ(name, "out.d/plan.SMPS");
}

TEST(ModelFileNames, CanOpenForWritingNeitherCreatesNorEmpties) {
  fs::create_directories("probe");
  std::ofstream("probe/old.mps") << "old text\n";
  EXPECT_EQ(canopenfile_("probe/old.mps", 1), kTrue);
  EXPECT_EQ(slurp("probe/old.mps"), "old text\n");
  EXPECT_EQ(canopenfile_("probe/new.mps", 1), kTrue);
  EXPECT_FALSE(fs::exists("probe/new.mps"));
  EXPECT_EQ(entries("probe"), std::vector<std::string>{"old.mps"});
  // A folder that does not exist, and a target that is a folder.
  EXPECT_EQ(canopenfile_("no_such_folder/x.mps", 1), kFalse);
  EXPECT_EQ(canopenfile_("probe", 1), kFalse);
  EXPECT_EQ(canopenfile_("", 1), kFalse);
  // Reading: the file must exist.
  EXPECT_EQ(canopenfile_("probe/old.mps", 0), kTrue);
  EXPECT_EQ(canopenfile_("probe/new.mps", 0), kFalse);
}

TEST(PendingFileTest, CommitReplacesTheTargetAndKeepsItsPermissions) {
  fs::create_directories("commit");
  std::ofstream("commit/model.lp") << "old\n";
  ::chmod("commit/model.lp", 0640);
  {
    PendingFile file("commit/model.lp");
    ASSERT_TRUE(file.created());
    std::ofstream(file.path()) << "new\n";
    EXPECT_EQ(slurp("commit/model.lp"), "old\n");  // untouched until the commit
    ASSERT_TRUE(file.commit());
  }
  EXPECT_EQ(slurp("commit/model.lp"), "new\n");
  struct stat s{};
  ASSERT_EQ(::stat("commit/model.lp", &s), 0);
  EXPECT_EQ(s.st_mode & 07777, 0640u);
  EXPECT_EQ(entries("commit"), std::vector<std::string>{"model.lp"});
}

TEST(PendingFileTest, AnAbandonedFileLeavesTheOldOneAndNoTemporary) {
  fs::create_directories("abandon");
  std::ofstream("abandon/model.mps") << "old\n";
  {
    PendingFile file("abandon/model.mps");
    ASSERT_TRUE(file.created());
    std::ofstream(file.path()) << "half writ";
  }
  EXPECT_EQ(slurp("abandon/model.mps"), "old\n");
  EXPECT_EQ(entries("abandon"), std::vector<std::string>{"model.mps"});
  {
    PendingFile none("abandon/missing/model.mps");
    EXPECT_FALSE(none.created());
    EXPECT_FALSE(none.commit());
  }
  EXPECT_FALSE(fs::exists("abandon/missing"));
}


TEST(PendingFileTest, ALinkIsWrittenThroughAndStaysALink) {
  fs::create_directories("link/real");
  std::ofstream("link/real/model.mps") << "old\n";
  fs::create_symlink("real/model.mps", "link/relative.mps");
  fs::create_symlink("relative.mps", "link/chain.mps");
  fs::create_symlink("real/new.mps", "link/dangling.mps");
  for (const char* name : {"link/relative.mps", "link/chain.mps", "link/dangling.mps"}) {
    PendingFile file(name);
    ASSERT_TRUE(file.created()) << name;
    std::ofstream(file.path()) << name << "\n";
    ASSERT_TRUE(file.commit()) << name;
    EXPECT_TRUE(fs::is_symlink(name)) << name;
    EXPECT_EQ(slurp(name), std::string(name) + "\n");
  }
  EXPECT_EQ(slurp("link/real/model.mps"), "link/chain.mps\n");
  EXPECT_EQ(entries("link/real"), (std::vector<std::string>{"model.mps", "new.mps"}));
}

// A file that is not a regular one (a pipe of the test's own here, as a device would
// be) is written in place: no temporary file beside it, nothing renamed over it. The
// read end is opened first, without waiting, so that opening the write end does not
// block; the text is small enough to sit in the pipe until it is read.
TEST(PendingFileTest, APipeIsWrittenInPlace) {
  fs::create_directories("fifo");
  ASSERT_EQ(::mkfifo("fifo/pipe", 0600), 0);
  const int reader = ::open("fifo/pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  {
    PendingFile file("fifo/pipe");
    ASSERT_TRUE(file.created());
    EXPECT_EQ(file.path(), "fifo/pipe");
    std::ofstream(file.path()) << "text\n";
    EXPECT_TRUE(file.commit());
  }
  char buffer[16] = {};
  const ssize_t got = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0), "text\n");
  struct stat s{};
  ASSERT_EQ(::lstat("fifo/pipe", &s), 0);
  EXPECT_TRUE(S_ISFIFO(s.st_mode));
  EXPECT_EQ(entries("fifo"), std::vector<std::string>{"pipe"});
}

}  // namespace
}  // namespace zolma
