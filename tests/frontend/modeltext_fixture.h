// A session with a 4 MB Workspace and a model text store, for the tests of the
// model text and of model hiding.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "core/modeltext.h"

namespace zolma {

class ModelTextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    words_.assign(1 << 20, 0);
    ws_.base = words_.data();
    ws_.words = static_cast<std::int64_t>(words_.size());
    st_ = std::make_unique<EnvState>();
    init_(*st_);
    st_->mem.workspaceBase = ws_.base;
    intmem_(ws_, *st_);
  }
  void model(const std::vector<std::string>& lines) {
    ASSERT_TRUE(startModel(ws_, *st_));
    for (const std::string& l : lines) ASSERT_EQ(storeModelLine(ws_, *st_, l), kStored);
    ASSERT_TRUE(trimModel(ws_, *st_));
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (int k = 1; k <= st_->text.lineCount; ++k) out.push_back(modelLine(ws_, *st_, k));
    return out;
  }
  std::vector<std::int32_t> words_;
  Workspace ws_;
  std::unique_ptr<EnvState> st_;
};

}  // namespace zolma
