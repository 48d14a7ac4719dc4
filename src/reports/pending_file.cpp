// Files written under a temporary name and renamed onto their target when complete.
#include "reports/pending_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolma {

namespace {

std::atomic<unsigned> temporaryCount{0};

}  // namespace

PendingFile::PendingFile(std::string target) : target_(std::move(target)) {
  if (target_.empty() || target_.back() == '/') return;
  struct stat old{};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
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
  if (!temporary_.empty() && !committed_) std::remove(temporary_.c_str());
}

bool PendingFile::commit() {
  if (temporary_.empty() || committed_) return committed_;
  committed_ = std::rename(temporary_.c_str(), target_.c_str()) == 0;
  return committed_;
}

}  // namespace zolma
