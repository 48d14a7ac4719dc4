// A file written under a temporary name in its target's folder and renamed onto the
// target only when it is complete: a write that fails leaves an existing file as it
// was and no new file behind.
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
  // The temporary file's name: write the contents there.
  const std::string& path() const { return temporary_; }
  // Renames the temporary file onto the target; false when that failed.
  bool commit();

 private:
  std::string target_, temporary_;
  bool committed_ = false;
};

}  // namespace zolma
