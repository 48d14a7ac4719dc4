// The model text fixture's session with the solver library added, whose command loop
// the test runs over command files and whose output it reads back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/mem.h"
#include "frontend/commands.h"
#include "modeltext_fixture.h"
#include "frontend/session.h"
#include "solverapi/solver_objects.h"

namespace zolma {

class CommandSession : public ModelTextFixture {
 protected:
  void SetUp() override {
    ModelTextFixture::SetUp();
    createqorda_(*st_);
    out_ = std::tmpfile();
    st_->con.terminalOutput = st_->con.currentOutput = out_;
  }
  void TearDown() override {
    deleteqorda_(*st_);
    if (out_) std::fclose(out_);
    for (std::FILE* f : inputs_) std::fclose(f);
  }
  // Runs the command loop over the given commands (which end with QUIT), read as a
  // command file: the terminal of the test binary is not read.
  void run(const std::string& commands) {
    std::FILE* in = std::tmpfile();
    inputs_.push_back(in);
    std::fputs(commands.c_str(), in);
    std::rewind(in);
    st_->con.terminalInput = nullptr;
    st_->con.currentInput = in;
    void* slot = nullptr;
    commnd_(ws_, *st_, slot);
  }
  // Everything the session has written so far.
  std::string output() {
    std::fflush(out_);
    std::rewind(out_);
    std::string text(1 << 16, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), out_));
    return text;
  }
  std::FILE* out_ = nullptr;
  std::vector<std::FILE*> inputs_;
};

}  // namespace zolma
