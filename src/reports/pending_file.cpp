// Files written under a temporary name and renamed onto their target when complete.
#include "reports/pending_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolma {

namespace {

std::atomic<unsigned> temporaryCount{0};

// The file a name finally stands for: a symbolic link is followed (a relative link from
// its own folder), so that the link stays and its target gets the new text. A chain of
// more than 40 links is left as it is; opening it will fail.
std::string followLinks(std::string name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (int hop = 0; hop < 40 && fs::is_symlink(name, ec); ++hop) {
    const fs::path link = fs::read_symlink(name, ec);
    if (ec) break;
    name = link.is_absolute() ? link.string() : (fs::path(name).parent_path() / link).string();
  }
  return name;
}

}  // namespace

PendingFile::PendingFile(std::string target) : target_(followLinks(std::move(target))) {
  if (target_.empty() || target_.back() == '/') return;
  struct stat old{};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  // A device, a pipe or another file that is not a regular one cannot be replaced: it is
  // written in place.
  if (exists && !S_ISREG(old.st_mode)) {
    temporary_ = target_;
    inPlace_ = true;
    return;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = target_ + ".~" + std::to_string(::getpid()) + "_" +
                       std::to_string(temporaryCount.fetch_add(1));
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return;
    }
    // The new file keeps the permissions of the one it replaces.
    if (exists) (void)::fchmod(fd, old.st_mode & 07777);
    ::close(fd);
    temporary_ = std::move(name);
    return;
  }
}

PendingFile::~PendingFile() {
  if (!temporary_.empty() && !committed_ && !inPlace_) std::remove(temporary_.c_str());
}

bool PendingFile::commit() {
  if (temporary_.empty() || committed_) return committed_;
  committed_ = inPlace_ || std::rename(temporary_.c_str(), target_.c_str()) == 0;
  return committed_;
}

}  // namespace zolma
