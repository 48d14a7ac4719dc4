// A compiler session that keeps what each call of the statement compiler hands
// back (state, executable flag, procedure, submodel flag, code range) and
// shows a compile error as the compile step shows it: message error + 10 with
// the line and the caret.
#pragma once

#include <string>
#include <vector>

#include "core/messages.h"
#include "stmt_fixture.h"

namespace zolma {

class CalcFixture : public StatementFixture {
 protected:
  struct Call {
    std::int32_t state = 0, executable = 0, procedure = 0, submodel = 0;
    std::int32_t first = 0, last = 0;  // the call's code words
  };

  // Compiles the lines statement by statement until "END", the end of the text
  // or an error. A call that kept code and is no executable section counts as
  // one model expression, as the compile step counts it.
  int run(const std::vector<std::string>& lines) {
    model(lines);
    defineSets();
    calls_.clear();
    std::int32_t state = kStartState, submodel = 0;
    for (int n = 0; n < 200; ++n) {
      const std::int32_t before = st_->comp.numins;
      std::int32_t arg = 0, exec = 0, proc = 0, outline = 0, safe = 0, error = 0;
      cmpexpzlm_(ws_, *st_, state, arg, exec, proc, submodel, outline, safe, error);
      if (error != 0) {
        error_ = error;
        argument_ = arg;
        return error;
      }
      calls_.push_back({state, exec, proc, submodel, before + 1, st_->comp.numins});
      if (exec == 0 && st_->comp.numins > before) ++st_->comp.numexp;
      if (state == kEndState) return 0;
      if (st_->comp.window.position >= st_->comp.window.end &&
          st_->comp.window.textPosition >= modelTextEnd(ws_, *st_)) {
        return 0;
      }
    }
    return -1;
  }

  // The listing of words first..last, as StatementFixture::listing shows it.
  std::string listRange(std::int32_t first, std::int32_t last) {
    if (last < first) return "";
    const std::string raw = captured([&] { intran_(ws_, *st_, st_->comp.codeBlock, first, last); });
    std::string out;
    std::size_t from = 0;
    while (from < raw.size()) {
      std::size_t to = raw.find('\n', from);
      if (to == std::string::npos) to = raw.size();
      std::string line = raw.substr(from, to - from);
      from = to + 1;
      const std::size_t at = line.find(") ");
      if (at != std::string::npos && at < 12) line = line.substr(at + 1);
      std::string joined, word;
      for (char c : line + " ") {
        if (c != ' ') {
          word += c;
        } else if (!word.empty()) {
          joined += (joined.empty() ? "" : " ") + word;
          word.clear();
        }
      }
      out += (out.empty() ? "" : " | ") + joined;
    }
    return out;
  }
  std::string listCall(std::size_t k) { return listRange(calls_[k].first, calls_[k].last); }

  // The message the compile step shows for the last error.
  std::string message() {
    std::FILE* f = std::tmpfile();
    st_->con.terminalOutput = st_->con.currentOutput = f;
    st_->msg.compileCaretFlag = 1;
    st_->err.i[0] = st_->comp.window.position;
    st_->err.i[1] = argument_;
    errmsh_(&ws_, *st_, error_ + 10);
    st_->msg.compileCaretFlag = 0;
    st_->con.terminalOutput = st_->con.currentOutput = nullptr;
    std::rewind(f);
    std::string out;
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    std::fclose(f);
    return out;
  }

  std::vector<Call> calls_;
  int error_ = 0;
  std::int32_t argument_ = 0;
};

}  // namespace zolma
