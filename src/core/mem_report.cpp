// The MEM report: Workspace, handle and move statistics of the block manager.
#include <cstdio>
#include <string>

#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"

namespace zolma {

namespace {

// An integer right-aligned in width columns (width asterisks when it does not fit).
std::string intField(std::int64_t v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) > width) return std::string(static_cast<std::size_t>(width), '*');
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

std::string padded(const char* label, int width) {
  std::string s = label;
  s.resize(static_cast<std::size_t>(width), ' ');
  return s;
}

std::string intLine(const char* label, int labelWidth, std::int64_t v) {
  return padded(label, labelWidth) + intField(v, 46 - labelWidth);
}

// 1 - (free words above the last block) / freeWords; 0 without free words.
double fragmentation(const BlockTable& t) {
  if (t.freeWords < 1 || t.blockPrev.size() < 3) return 0.0;
  const auto last = static_cast<std::size_t>(t.blockPrev[2]);
  const std::int64_t above = t.workspaceWords - (t.blockStart[last] + t.blockSize[last] - 1);
  return 1.0 - static_cast<double>(above) / static_cast<double>(t.freeWords);
}

}  // namespace

std::array<std::string, 10> memReportLines(const BlockTable& t) {
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%14.3f", fragmentation(t));
  return {
      intLine("  Total generator memory", 30, t.workspaceWords * 4),
      intLine("  Peak generator memory usage", 30, (t.workspaceWords - t.lowestFreeWords) * 4),
      intLine("  Current generator memory usage", 32, (t.workspaceWords - t.freeWords) * 4),
      intLine("  Total handles", 22, t.handleCapacity),
      intLine("  Peak handle usage", 22, std::int64_t{t.handleCapacity} - t.lowestFreeHandles),
      intLine("  Current handle usage", 22, std::int64_t{t.handleCapacity} - t.freeHandles),
      intLine("  Total bytes moved", 22, t.wordsMoved * 4),
      intLine("  Total blocks moved", 22, t.blocksMoved),
      intLine("  Total heap compacts", 22, t.compactions),
      padded("  Fragmentation ratio", 32) + ratio,
  };
}

// Four groups (memory, handles, moves, fragmentation), each after a blank line,
// and a blank line at the end.
void mem_(EnvState& st) {
  const std::array<std::string, 10> lines = memReportLines(st.mem);
  const StreamUnit out = st.con.currentOutput;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i % 3 == 0) blankl_(st, out, 1);
    lprint_(st, out, lines[i]);
  }
  blankl_(st, out, 1);
}

}  // namespace zolma
