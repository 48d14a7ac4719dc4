// A compiler session with a small set model (a primitive set S of M1, M2, M3 with
// attribute X, derived sets D(S, S) with attribute C and T(S, S, S)) and helpers
// that compile model text statement by statement and list the code.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "compiler/codelist.h"
#include "compiler/stmt.h"
#include "compiler_fixture.h"
#include "core/names.h"
#include "services/param_table.h"

namespace zolma {

class StatementFixture : public CompilerFixture {
 protected:
  // Storing a model text releases the compiled model, so the sets come after it.
  void defineSets() {
    addName(st_->model.sets.ksname, "S");
    addName(st_->model.sets.ksname, "D");
    addName(st_->model.sets.ksname, "T");
    addName(st_->model.kaname, "X");
    addName(st_->model.kaname, "C");
    st_->model.setCount = 3;
    st_->model.sets.lxstub = block({1, 1, 3, 6});  // a primitive set has no parents
    st_->model.sets.lastub = block({1, 2, 3, 3});
    st_->model.sets.idownr = block({1, 2});
    st_->model.sets.ndxstb = block({1, 1, 1, 1, 1});  // primitive set of each position
    // S holds the members M1, M2, M3.
    for (const char* m : {"M1", "M2", "M3"}) addName(st_->model.kpname, m);
    st_->model.sets.inxntr = block({1, 0, 0});
    st_->model.sets.ihsmnmems = block({3, 0, 0});
  }

  void addName(NameStore& s, std::string_view text) {
    int status = -1;
    add_name_hash_(ws_, *st_, s.nameBlock, s.nameCount, s.nameCapacity, text,
                   static_cast<std::int32_t>(text.size()), s.hashBlock, s.hashSize, status);
    ASSERT_EQ(status, 0);
  }

  BlockHandle block(const std::vector<std::int32_t>& words) {
    BlockHandle h = 0;
    std::int64_t n = static_cast<std::int64_t>(words.size());
    int status = -1;
    setblk_(ws_, *st_, 2, n, h, status);
    EXPECT_EQ(status, 0);
    std::memcpy(ws_.base + (st_->mem.blockStart[static_cast<std::size_t>(h)] - 1), words.data(),
                4 * words.size());
    return h;
  }

  // Compiles the lines (plus a final "END") statement by statement; returns the
  // first compile error, 0 when all compiled.
  int compile(const std::vector<std::string>& lines, bool withEnd = true) {
    std::vector<std::string> text = lines;
    if (withEnd) text.push_back("END");
    model(text);
    defineSets();
    std::int32_t state = kStartState;
    for (int calls = 0; calls < 100; ++calls) {
      std::int32_t arg = 0, exec = 0, proc = 0, sub = 0, outline = 0, safe = 0, error = 0;
      cmpexpzlm_(ws_, *st_, state, arg, exec, proc, sub, outline, safe, error);
      if (calls == 0) threadSafe_ = safe;  // the first statement's flag
      if (error != 0) return error;
      if (state == kEndState) return 0;
      if (!withEnd && st_->comp.window.position >= st_->comp.window.end) return 0;
    }
    return -1;
  }

  // The listing of the whole CodeStream, one instruction per line without its
  // position and with runs of blanks cut to one.
  std::string listing() {
    const std::int32_t n = st_->comp.numins;
    if (n == 0) return "";
    const std::string raw =
        captured([&] { intran_(ws_, *st_, st_->comp.codeBlock, 1, n); });
    std::istringstream in(raw);
    std::string out;
    for (std::string line; std::getline(in, line);) {
      const std::size_t at = line.find(')');
      std::istringstream words(line.substr(at + 1));
      std::string joined;
      for (std::string w; words >> w;) joined += (joined.empty() ? "" : " ") + w;
      out += (out.empty() ? "" : " | ") + joined;
    }
    return out;
  }

  void option(int parameter, int value) { st_->params.intValues[parameter] = value; }

  std::int32_t threadSafe_ = 0;
};

}  // namespace zolma
