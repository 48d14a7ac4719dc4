// A file written under a temporary name in its target's folder and renamed onto the
// target only when it is complete: a write that fails leaves an existing file as it
// was and no new file behind. A symbolic link is written through (its target is
// replaced); a device, pipe or other file that is not a regular one is written in place.
#pragma once

#include <string>

namespace zolma {

class PendingFile {
 public:
  // Creates the temporary file (empty) beside target.
  explicit PendingFile(std::string target);
  ~PendingFile();  // removes the temporary file unless it was committed
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  bool created() const { return !temporary_.empty(); }
  // The temporary file's name (the target's when written in place): write the
  // contents there.
  const std::string& path() const { return temporary_; }
  // Renames the temporary file onto the target; false when that failed.
  bool commit();

 private:
  std::string target_, temporary_;
  bool committed_ = false;
  bool inPlace_ = false;
};

}  // namespace zolma
