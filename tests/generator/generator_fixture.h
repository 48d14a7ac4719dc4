// A session record with a Workspace, a solver environment and a stored model
// text, for the generator tests; output of a call can be captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <array>
#include <string_view>

#include "compiler/reader.h"
#include "core/dispnames.h"
#include "core/params.h"
#include "generator/analyzer.h"
#include "generator/compact.h"
#include "generator/compile_step.h"
#include "services/param_table.h"
#include "core/clocks.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "core/modeltext.h"
#include "solverapi/solver_objects.h"

namespace zolma {

class GeneratorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    words_.assign(1 << 21, 0);
    ws_.base = words_.data();
    ws_.words = static_cast<std::int64_t>(words_.size());
    st_ = std::make_unique<EnvState>();
    init_(*st_);
    st_->mem.workspaceBase = ws_.base;
    intmem_(ws_, *st_);
    createqorda_(*st_);
  }
  void TearDown() override {
    deleteqorda_(*st_);
    shutfi_(*st_, 0);
  }

  void model(const std::vector<std::string>& lines) {
    ASSERT_TRUE(startModel(ws_, *st_));
    for (const std::string& l : lines) ASSERT_EQ(storeModelLine(ws_, *st_, l), kStored);
  }

  // Generates the rows without solving anything out: every variable stays open, and one
  // fixed by DATA is a constant.
  void generateOpen(const std::vector<std::string>& rows) {
    model(rows);
    storeIntParam(*st_, param::SUBOUT, 0);
    const int mode = 0;
    ASSERT_EQ(compile_(ws_, *st_, mode), kTrue);
    compressvars_(ws_, *st_);
    ErrorRecord err;
    int status = -1;
    const std::int32_t whole = 0;
    struck_p_(ws_, *st_, whole, nullptr, err, status);
    ASSERT_EQ(status, 0);
  }

  // The number of the variable of that name; 0 when there is none.
  std::int32_t variable(std::string_view name) {
    for (std::int32_t v = 1; v <= st_->model.variableCount; ++v) {
      std::array<char, kTextWidth> text{};
      std::int32_t length = 20;
      vdx2nh_(ws_, *st_, v, text, length);
      if (std::string_view(text.data(), static_cast<std::size_t>(length)) == name) return v;
    }
    return 0;
  }

  template <typename Fn>
  std::string captured(Fn fn) {
    std::FILE* f = std::tmpfile();
    st_->con.currentOutput = f;
    fn();
    st_->con.currentOutput = nullptr;
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    std::fclose(f);
    return out;
  }

  std::vector<std::int32_t> words_;
  Workspace ws_;
  std::unique_ptr<EnvState> st_;
};

}  // namespace zolma
