// Statements of the formulation report gathered into lines of up to LINLEN.
#pragma once

#include <cstdint>
#include <string>

#include "base/envstate.h"
#include "reports/genrow.h"

namespace zolma {

// The statements of one section, printed in lines of up to LINLEN.
class PendingStatements {
 public:
  explicit PendingStatements(EnvState& st) : st_(st) {}
  // Adds a statement; `parts` is the length of its names and values.
  void add(std::size_t parts, int flushConstant, const std::string& statement) {
    if (flushConstant >= 0 && !text_.empty() &&
        static_cast<std::int64_t>(text_.size() + parts) + flushConstant > st_.params.linlen) {
      flush();
    }
    text_ += statement;
  }
  void alone(const std::string& statement) {
    flush();
    text_ = statement;
    flush();
  }
  void flush() {
    if (text_.empty()) return;
    displayrow_(st_, "", text_);
    text_.clear();
  }

 private:
  EnvState& st_;
  std::string text_;
};

}  // namespace zolma
