// The texts of the numbers of a translated model, each distinct value formatted
// once: a model's coefficients repeat a few values many times over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "reports/modeltext_names.h"

namespace zolma {

class NumberTexts {
 public:
  // Room for about `expected` distinct values (the table has at most 8192 entries).
  void size(std::size_t expected);
  // modelNumber(value), valid until the next call.
  std::string_view operator()(double value);

 private:
  struct Entry {
    std::uint64_t bits = 0;
    std::uint8_t length = 0;  // 0: empty
    char text[23] = {};
  };
  std::vector<Entry> entries_;
  char scratch_[kModelNumberChars] = {};
};

}  // namespace zolma
