// The literal store: texts appended with their NUL, named by their first
// position, read back whole across a growth of the block; refused arguments.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "datasources/literals.h"

namespace zolma {
namespace {

class LiteralsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    words_.assign(1 << 16, 0);
    ws_.base = words_.data();
    ws_.words = static_cast<std::int64_t>(words_.size());
    st_ = std::make_unique<EnvState>();
    init_(*st_);
    st_->mem.handleCapacity = 100;
    intmem_(ws_, *st_);
  }
  std::string read(std::int64_t start, std::size_t room = 800) {
    std::vector<char> buffer(room);
    std::int32_t length = -1;
    strfrmhp_(ws_, *st_, block_, start, buffer, length);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
  }
  std::vector<std::int32_t> words_;
  Workspace ws_{};
  std::unique_ptr<EnvState> st_;
  BlockHandle block_ = 0;
  std::int64_t position_ = 0, capacity_ = 0;
};

TEST_F(LiteralsTest, TextsKeepTheirPositionsAcrossGrowth) {
  std::vector<std::pair<std::int64_t, std::string>> stored;
  for (int k = 0; k < 40; ++k) {
    const std::string text = "text number " + std::to_string(k);
    const std::int64_t first = position_ + 1;
    int status = -1;
    storelt_(ws_, *st_, block_, position_, capacity_, text.data(),
             static_cast<std::int64_t>(text.size()), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(position_, first + static_cast<std::int64_t>(text.size()));  // the new NUL
    stored.emplace_back(first, text);
  }
  EXPECT_GT(capacity_, 256);  // grown past the first block
  for (const auto& [first, text] : stored) EXPECT_EQ(read(first), text);
  EXPECT_EQ(read(stored[3].first, 5), "text");  // cut to the buffer, NUL-ended
  int status = 0;
  const std::int64_t negative = -1;
  storelt_(ws_, *st_, block_, position_, capacity_, "x", negative, status);
  EXPECT_EQ(status, 1);
}

TEST_F(LiteralsTest, NoBlockReadsAsAnEmptyText) {
  EXPECT_EQ(read(1), "");
}

}  // namespace
}  // namespace zolma
