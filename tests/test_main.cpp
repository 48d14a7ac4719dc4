// The main of every unit test program: each run works in a fresh temporary folder of
// its own, so that files a test writes by relative name (or that the code under test
// writes into its working directory) never land in the source or build tree. The folder
// is removed when the tests end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path makeWorkFolder() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "zolma-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::filesystem::path work = makeWorkFolder();
  if (work.empty() || chdir(work.c_str()) != 0) {
    std::fprintf(stderr, "cannot make a temporary working folder\n");
    return 1;
  }
  const int rc = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::current_path(work.parent_path(), ec);
  std::filesystem::remove_all(work, ec);
  return rc;
}
