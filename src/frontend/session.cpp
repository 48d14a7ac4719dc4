// The session driver: banner, configuration file, Workspace sizing, the start-up
// file, the command loop and the fixed order of shut-down.
#include "frontend/session.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include <sys/mman.h>

#include "core/clocks.h"
#include "services/cstream.h"
#include "base/envstate.h"
#include "datasources/odbc_session.h"
#include "base/invariant.h"
#include "core/mem.h"
#include "core/release.h"
#include "frontend/commands.h"
#include "frontend/config.h"
#include "services/console.h"
#include "core/messages.h"
#include "core/streams.h"
#include "solverapi/qapicov.h"
#include "solverapi/solver_objects.h"

namespace zolma {

namespace {

constexpr std::int64_t kWordsPerMegabyte = 1048576 / 4;
constexpr std::int64_t kProbeWords = 64000;
constexpr std::int64_t kSearchResolution = 10000;

constexpr const char* kNotice[] = {
    "  Copyright (c) the zolma developers. All rights reserved.",
    "  zolma builds, solves and reports optimization models.",
    "  Type HELP for a list of commands.",
};

using WordArray = std::unique_ptr<std::int32_t[]>;

WordArray allocWords(std::int64_t words) {
  if (words <= 0 || static_cast<std::uint64_t>(words) > SIZE_MAX / sizeof(std::int32_t)) {
    return nullptr;
  }
  return WordArray(new (std::nothrow) std::int32_t[static_cast<std::size_t>(words)]);
}

bool tryAllocWords(std::int64_t words) { return allocWords(words) != nullptr; }

// Computed in 64 bits: a large MXMEMB neither overflows nor comes out empty.
std::int64_t requestedWords(std::int64_t mxmemb) {
  return mxmemb > 0 ? kWordsPerMegabyte * mxmemb : 0;
}

// Asks for large pages over the whole 2 MB stretches of the Workspace: its blocks
// (model text, its saved copies, the compiled code) are first touched a page at a
// time, and a fault per 4 KB page cost more than the copies into them. A refusal
// changes nothing.
void preferLargePages(std::int32_t* base, std::int64_t words) {
#ifdef MADV_HUGEPAGE
  constexpr std::uintptr_t kLarge = std::uintptr_t{2} << 20;
  const auto from = reinterpret_cast<std::uintptr_t>(base);
  const std::uintptr_t to = from + static_cast<std::uintptr_t>(words) * sizeof(std::int32_t);
  const std::uintptr_t first = (from + kLarge - 1) / kLarge * kLarge;
  const std::uintptr_t last = to / kLarge * kLarge;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)base;
  (void)words;
#endif
}

void printBanner(EnvState& st) {
  StreamUnit out = st.con.currentOutput;
  char product[128] = "  ZOLMA/LNX32";
  _APPVERTOSTR(product, 14, 0, 1, 56, "15 Oct 13");
  lprint_(st, out, product);
  blankl_(st, out, 1);

  char version[801] = {};
  char build[801] = {};
  _FKXGETVERSIONINFO(version, build);
  build[std::strcspn(build, "\r\n")] = '\0';
  lprint_(st, out, std::string("  QORDA API ") + version + " (" + build + ")");
  blankl_(st, out, 1);

  for (const char* line : kNotice) lprint_(st, out, line);
}

void shutDown(Workspace& ws, EnvState& st) {
  for (int n = st.con.divertDepth; n > 0; --n) dorvrt_(st);
  closetakefiles_(st);
  exitdbs_(st);
  rlscompandgen_(ws, st);
  freelibrary_(st);
}

// Builds the block tables, runs the start-up file and the command loop, and
// takes the session down. A failure that the command loop could not recover
// from ends the session with its short text instead of stopping the process.
int runSession(Workspace& ws, EnvState& st, void*& handleSlot) {
  try {
    intmem_(ws, st);
    st.mem.workspaceBase = ws.base;
    if (!st.solver.handles.env) createqorda_(st);
    autozm_(st);
    commnd_(ws, st, handleSlot);
    shutDown(ws, st);
    return 1;
  } catch (const InvariantError& e) {
    lprint_(st, st.con.terminalOutput, e.what());
  } catch (const std::bad_alloc&) {
    lprint_(st, st.con.terminalOutput, "OUT OF MEMORY");
  } catch (...) {
    lprint_(st, st.con.terminalOutput, "UNKNOWN EXCEPTION");
  }
  return 2;
}

// The Workspace of MXMEMB megabytes, or when they cannot be had the most that can
// (sizeworkspace_). The full size is asked for first: sizing it by a trial
// allocation would map and unmap the whole Workspace once more.
WordArray allocWorkspace(std::int64_t mxmemb, std::int64_t& words) {
  const std::int64_t request = requestedWords(mxmemb);
  if (request >= kProbeWords) {
    words = request / 8 * 8;
    if (WordArray w = allocWords(words)) return w;
  }
  words = sizeworkspace_(mxmemb, tryAllocWords);
  return allocWords(words);
}

}  // namespace

std::int64_t sizeworkspace_(std::int64_t mxmemb, bool (*tryAlloc)(std::int64_t)) {
  const std::int64_t request = requestedWords(mxmemb);
  if (!tryAlloc(kProbeWords)) return 0;
  std::int64_t size = request;
  if (request < kProbeWords || !tryAlloc(request)) {
    std::int64_t lo = kProbeWords;
    std::int64_t hi = request > kProbeWords ? request : kProbeWords;
    while (hi - lo > kSearchResolution) {
      std::int64_t mid = lo + (hi - lo) / 2;
      (tryAlloc(mid) ? lo : hi) = mid;
    }
    size = static_cast<std::int64_t>(static_cast<double>(lo) * 0.9f);
  }
  return size / 8 * 8;
}

int zolma_(EnvState& st, void*& handleSlot) {
  Workspace ws;
  st.mem.workspaceBase = nullptr;
  st.solver.handles.model = nullptr;
  printBanner(st);

  int exists = 0;
  int error = 0;
  getconfig_(st, "", "", 260, exists, error);
  if (error > 0) errmsh_(nullptr, st, 132);

  st.con.currentInput = st.con.terminalInput;
  int result = 0;
  std::int64_t size = 0;
  WordArray words = allocWorkspace(st.params.mxmemb, size);
  if (words) {
    ws.base = words.get();
    ws.words = size;
    preferLargePages(ws.base, ws.words);
    result = runSession(ws, st, handleSlot);
  }
  if (st.solver.handles.model) {
    _FKXDELETEMODEL(st.solver.handles.model);
    st.solver.handles.model = nullptr;
  }
  st.mem.workspaceBase = nullptr;
  return result;
}

}  // namespace zolma
