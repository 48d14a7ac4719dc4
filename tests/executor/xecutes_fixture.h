// A Workspace and session of their own for the executor tests: a frame to push
// operands on directly, hand-made CodeStreams run through xecutes_p_, and a few
// variables with chosen statuses.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "compiler/opcodes.h"
#include "base/element.h"
#include "base/envstate.h"
#include "frontend/session.h"
#include "core/mem.h"
#include "core/names.h"
#include "core/utils.h"
#include "core/vararrays.h"
#include "executor/operand.h"
#include "executor/ops.h"
#include "executor/ops_types.h"
#include "executor/pending.h"
#include "executor/xecutes.h"
#include "executor/xecutes_frame.h"
#include "executor/xerrors.h"

namespace zolma::testing_exec {

// Shorthand of the operand tables: the number and unfixed type codes, a quiet NaN.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr std::int32_t N = kTypeNumber;
inline constexpr std::int32_t U = kTypeUnfixed;

inline std::string fileText(std::FILE* f) {
  std::fflush(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  return text;
}

class ExecutorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    words_.assign(1 << 18, 0);
    ws.base = words_.data();
    ws.words = static_cast<std::int64_t>(words_.size());
    init_(st);
    st.mem.handleCapacity = 4000;
    intmem_(ws, st);
    st.mem.workspaceBase = ws.base;
    out = std::tmpfile();
    st.con.terminalOutput = out;
    st.con.currentOutput = out;
    f.eerr = &eerr;
    clearerr_(eerr);
  }
  void TearDown() override {
    for (std::int32_t k = 0; k < f.textCount; ++k) rlsblk_(st, f.texts[static_cast<std::size_t>(k)]);
    releasePending(st, f.pend);
    if (out) std::fclose(out);
  }

  // Entries pushed straight onto the frame's stack.
  void num(double v, std::int32_t type = kTypeNumber, std::int32_t ref = -1) {
    OperandStack& s = f.stack;
    ++s.depth;
    s.value[s.depth] = v;
    s.type[s.depth] = type;
    s.ref[s.depth] = ref;
    s.pending[s.depth] = 0;
  }
  void text(const std::string& t) {
    BlockHandle h = 0;
    ASSERT_EQ(newHeapText(ws, st, f, static_cast<std::int32_t>(t.size()), h), Step::kNext);
    const BlockRef b(ws, st, h, 1);
    for (std::size_t i = 0; i < t.size(); ++i) b.putChar(static_cast<std::int64_t>(i) + 1, t[i]);
    b.putChar(static_cast<std::int64_t>(t.size()) + 1, '\0');
    num(static_cast<double>(t.size()), kTypeText, h);
  }
  // An entry carrying a fresh pending record of code 5.
  void pendingNum(double v, std::int32_t stop = 1) {
    num(v);
    ASSERT_TRUE(recordpenderr3_(ws, st, eerr, f.lineno, 5, f.pend, f.stack.pending.data(),
                                f.stack.depth, stop));
  }
  std::string textOf(BlockHandle h) {
    const BlockRef b(ws, st, h, 1);
    std::string t;
    for (std::int64_t i = 1; i <= b.size() && b.getChar(i) != '\0'; ++i) t += b.getChar(i);
    return t;
  }
  Step op(std::int32_t code) { return xecuteOperator(ws, st, f, code); }
  double top() const { return f.stack.value[f.stack.depth]; }
  std::int32_t topType() const { return f.stack.type[f.stack.depth]; }
  std::int32_t topPending() const { return f.stack.pending[f.stack.depth]; }
  // Code, stop flag and EERR of the record the top entry carries.
  std::int32_t topRecord(std::int32_t& stop) {
    ErrorRecord r;
    std::int32_t line = 0;
    std::int32_t code = 0;
    unpackpenderr3_(ws, st, r, line, code, f.pend, f.stack.pending.data(), f.stack.depth, stop);
    return code;
  }

  // Variables 1..n with the given statuses (values 10 * v).
  void variables(const std::vector<std::int32_t>& statuses) {
    int status = 0;
    const auto n = static_cast<std::int32_t>(statuses.size());
    setvarblocks_(ws, st, n, status);
    ASSERT_EQ(status, 0);
    st.model.variableCount = n;
    for (std::int32_t v = 1; v <= n; ++v) {
      BlockRef(ws, st, st.model.vars.status, 2).putInt(v, statuses[static_cast<std::size_t>(v - 1)]);
      BlockRef(ws, st, st.model.vars.value, 6).putDouble(v, 10.0 * v);
      BlockRef(ws, st, st.model.vars.firstReference, 2).putInt(v, kUnsetMark);
    }
  }

  // Primitive sets 1..n with the given member counts, already built, each with
  // one attribute whose variables follow those of the set before.
  void primitiveSets(const std::vector<std::int32_t>& counts) {
    SetTables& t = st.model.sets;
    const auto n = static_cast<std::int32_t>(counts.size());
    for (BlockHandle* h : {&t.setAllocated, &t.ihsmnmems, &t.lxstub, &t.itsdns, &t.lastub,
                           &t.inantr, &t.inxntr, &t.addedMemberCount,
                           &t.addedMemberVariables}) {
      std::int32_t size = n + 2;
      int status = 0;
      setblk_(ws, st, 2, size, *h, status);
      ASSERT_EQ(status, 0);
      for (std::int32_t k = 1; k <= size; ++k) BlockRef(ws, st, *h, 2).putInt(k, 0);
    }
    st.model.setCount = n;
    std::int32_t variable = 1;
    for (std::int32_t s = 1; s <= n + 1; ++s) {
      BlockRef(ws, st, t.lxstub, 2).putInt(s, 1);
      BlockRef(ws, st, t.lastub, 2).putInt(s, s);
      if (s > n) break;
      BlockRef(ws, st, t.setAllocated, 2).putInt(s, 1);
      BlockRef(ws, st, t.ihsmnmems, 2).putInt(s, counts[static_cast<std::size_t>(s - 1)]);
      BlockRef(ws, st, t.inantr, 2).putInt(s, variable);
      variable += counts[static_cast<std::size_t>(s - 1)];
    }
  }

  // CodeStream building.
  void emit(std::initializer_list<std::int32_t> w) { code.insert(code.end(), w); }
  void emitNumber(double v) {
    std::int32_t w[2];
    dp2int_(st, v, std::span<std::int32_t>(w, 2));
    emit({kOpPushN, w[0], w[1]});
  }
  void emitText(const std::string& t) {
    emit({kOpPushStr, static_cast<std::int32_t>(t.size())});
    std::vector<std::int32_t> w((t.size() + 3) / 4, 0);
    if (!w.empty()) std::memcpy(w.data(), t.data(), t.size());  // w.data() is null for ""
    code.insert(code.end(), w.begin(), w.end());
  }
  // Stores the CodeStream as the current code block and points the frame at it.
  void loadCode() {
    std::int32_t n = static_cast<std::int32_t>(code.size()) + 1;
    int status = 0;
    setblk_(ws, st, 2, n, st.comp.codeBlock, status);
    ASSERT_EQ(status, 0);
    const BlockRef b(ws, st, st.comp.codeBlock, 2);
    for (std::size_t i = 0; i < code.size(); ++i) b.putInt(static_cast<std::int64_t>(i) + 1, code[i]);
    refreshCodeBase(st, f);
    f.ip = 1;
    f.iend = static_cast<std::int32_t>(code.size());
  }
  // Runs the whole CodeStream; returns IERR.
  std::int32_t run(bool calcMode = true) {
    loadCode();
    std::int32_t ierr = 0;
    std::int32_t numdef = 0;
    std::int32_t nobjrow = 0;
    bool warn = false;
    xecutes_p_(ws, st, 1, static_cast<std::int32_t>(code.size()), calcMode, notDone, numdef,
               nullptr, nullptr, nobjrow, warn, 1, result, blocks, eerr, ierr);
    return ierr;
  }
  std::string output() { return fileText(out); }

  std::vector<std::int32_t> words_;
  Workspace ws;
  EnvState st{};
  ErrorRecord eerr;
  ExecutorFrame f;
  std::FILE* out = nullptr;
  std::vector<std::int32_t> code;
  ExecutorWorkingBlocks blocks;
  bool notDone = false;
  double result = 0.0;
};

}  // namespace zolma::testing_exec
