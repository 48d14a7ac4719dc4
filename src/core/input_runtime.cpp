// Run-time "?" values: the values a model leaves to be typed in when it runs,
// asked for one variable at a time by its display name.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "services/console.h"
#include "core/input.h"

namespace zolma {

namespace {

constexpr int kDataValues = 1;
constexpr int kAskedStatusLimit = 4;  // starting values are asked below this status code

// The prompt: the variable's display name and " ?", in whole two-character units.
std::string valuePrompt(const Workspace& ws, EnvState& st, int variable) {
  std::array<char, kTextWidth> buf{};
  std::int32_t length = std::clamp(st.params.linlen - 2, 0, kTextWidth);
  vdx2nh_(ws, st, variable, std::span<char>(buf.data(), static_cast<std::size_t>(length)), length);
  std::string prompt(buf.data(), static_cast<std::size_t>(std::clamp(length, 0, kTextWidth)));
  prompt.erase(prompt.find_last_not_of(' ') + 1);
  prompt += " ?";
  if (prompt.size() % 2 != 0) prompt += ' ';
  return prompt;
}

void retryNotice(EnvState& st) {
  const StreamUnit out = st.con.terminalOutput;
  blankl_(st, out, 1);
  lprint_(st, out, "Invalid number, please retry!");
  blankl_(st, out, 1);
}

}  // namespace

void getrtv_(Workspace& ws, EnvState& st, int variable, int, int& status) {
  status = 0;
  const BlockRef values(ws, st, st.model.vars.value, 6);
  if (std::fabs(values.getDouble(variable)) < st.core.infinity) return;
  const std::string prompt = valuePrompt(ws, st, variable);
  while (true) {
    st.con.lineLength = 0;
    st.con.scanPos = 0;
    getrsp_(st, prompt, static_cast<int>(prompt.size() / 2));
    if (st.con.lineLength == 0) {
      status = 1;
      return;
    }
    double sign = 0.0;
    getsgn_(st, sign);
    int bad = 0;
    double value = 0.0;
    getnum_(st, bad, value);
    if (bad != 1) {
      BlockRef(ws, st, st.model.vars.value, 6).putDouble(variable, sign < 0.0 ? -value : value);
      return;
    }
    retryNotice(st);
  }
}

void getrti_(Workspace& ws, EnvState& st, int kind, int& status) {
  status = 0;
  const VariableArrays& v = st.model.vars;
  if (st.con.currentInput == st.con.terminalInput) {
    const StreamUnit out = st.con.terminalOutput;
    blankl_(st, out, 1);
    lprint_(st, out,
            kind == kDataValues ? " Please input data values for the following variables:"
                                : " Please input starting values for the following variables:");
    blankl_(st, out, 1);
  }
  const BlockHandle list = kind == kDataValues ? v.dataInputList : v.startInputList;
  const int count = kind == kDataValues ? v.dataInputCount : v.startInputCount;
  // The generator's variable compression moves the set-attribute variables
  // down; the lists keep their positions from before it. No slide is recorded
  // in these builds, so the entries are used as they stand.
  for (int k = 1; k <= count; ++k) {
    const int variable = BlockRef(ws, st, list, 2).getInt(k);
    if (kind != kDataValues && BlockRef(ws, st, v.status, 2).getInt(variable) >= kAskedStatusLimit)
      continue;
    getrtv_(ws, st, variable, kind, status);
    if (status == 1) return;
  }
}

}  // namespace zolma
