// The SET command: the parameter by number or key, the new value with its
// checks, SET DEFAULT, and the report of the old and the new value.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/envstate.h"
#include "frontend/command_actions.h"
#include "services/console.h"
#include "core/input.h"
#include "core/messages.h"
#include "services/param_format.h"
#include "services/param_table.h"
#include "core/params.h"

namespace zolma {

namespace {

// Runs SET as a dialogue on the terminal. setpcom_ gets a parameter index from askParameter, has
// askValue turn the answer into a NewValue, and hands that to setpam_. A wrong answer clears the
// command line and asks again, while an empty one ends the command with nothing stored. The old
// values must be read before setpam_ runs, because report takes the new ones from the same
// st.params arrays.
constexpr double kLargestValue = kNoIntMax;

// The parameter's type decides which half counts: an integer uses i, a real uses r, and a hurdle
// uses both, with i as 1 for set or 0 for NONE and r as the value.
struct NewValue {
  std::int32_t i = 0;
  double r = 0.0;
};

// Message 129 for parameter k, a blank line, and the command line cleared.
void refuse(EnvState& st, int k) {
  st.err.i[0] = k;
  errmsh_(nullptr, st, 129);
  blankl_(st, st.con.terminalOutput, 1);
  clearCommandLine(st);
}

// A hurdle's default is always NONE; its current value shows as a number only while its intValues
// flag is nonzero.
std::string valueText(const EnvState& st, int k, bool defaults) {
  const ParamSpec& s = paramSpec(k);
  const ParameterValues& p = st.params;
  if (s.type == kParamInt) return formatListInt(defaults ? s.intDefault : p.intValues[k]);
  if (s.type == kParamReal) return formatListReal(defaults ? s.realDefault : p.realValues[k]);
  const bool set = defaults ? false : p.intValues[k] != 0;
  return set ? formatListReal(p.realValues[k]) : "NONE";
}

void showCurrent(EnvState& st, int k) {
  const StreamUnit out = st.con.terminalOutput;
  lprint_(st, out, std::string("  Current value for parameter ") + paramSpec(k).key +
                       " is: " + valueText(st, k, false));
  lprint_(st, out, "         Default value for parameter is: " + valueText(st, k, true));
  blankl_(st, out, 1);
}

// The parameter asked for: 1..133, 0 when the command ends (-1 after DEFAULT).
int askParameter(EnvState& st) {
  while (true) {
    getrsp_(st, "Parameter?", 5);
    if (st.con.lineLength == 0) {
      errmsh_(nullptr, st, 61);
      return 0;
    }
    int status = 0;
    double v = 0.0;
    getnum_(st, status, v);
    if (status == 0) {
      // Only whole numbers in range pass: 5 is returned, while 0 or 5.5 gets message 128 and a new
      // prompt.
      if (v >= 1.0 && v <= kParamCount && v == std::floor(v)) return static_cast<int>(v);
      st.err.i[1] = kParamCount;
      errmsh_(nullptr, st, 128);
      clearCommandLine(st);
      continue;
    }
    // Blanks are added before the cut so that the key is exactly six characters: DEFAULT becomes
    // DEFAUL, and a three-letter key gets three blanks.
    const std::string key = (typedRestUpper(st, st.con.scanPos) + "      ").substr(0, 6);
    if (key == "DEFAUL") return -1;
    int k = 0;
    getparamx_(nullptr, key.c_str(), k);
    if (k != 0) return k;
    st.err.t1.fill(' ');
    std::memcpy(st.err.t1.data(), key.data(), 6);
    errmsh_(nullptr, st, 130);
    clearCommandLine(st);  // the rest of the line is no answer to the next question
  }
}

// Reads the new value of parameter k; false when the answer was empty (the
// current and the default value are shown then).
bool askValue(EnvState& st, int k, NewValue& nv) {
  const int type = paramSpec(k).type;
  while (true) {
    getrsp_(st, "New value?", 5);
    if (st.con.lineLength == 0) {
      showCurrent(st, k);
      return false;
    }
    int status = 0;
    double v = 0.0;
    readSignedNumber(st, status, v);
    const bool number = status == 0;
    // A larger magnitude is pulled in to 1e307 rather than refused here; the range checks below
    // see the clamped value.
    v = std::clamp(v, -1e307, 1e307);
    if (type == kParamHurdle) {
      if (number) {
        nv = {1, v};
        return true;
      }
      // A hurdle takes any number without a range check, and NONE is the only word it accepts.
      if (restIs(st, "NONE")) {
        nv = {0, 0.0};
        return true;
      }
    } else if (type == kParamInt) {
      // An oversized entry becomes the limit itself, and is then accepted only if the parameter's
      // own range reaches that far.
      v = std::clamp(v, -kLargestValue, kLargestValue);
      if (number && v == std::floor(v) && v >= paramSpec(k).intMin && v <= paramIntMax(k)) {
        nv = {static_cast<std::int32_t>(v), 0.0};
        return true;
      }
    } else if (number && v >= paramSpec(k).realMin && v <= paramRealMax(k)) {
      nv = {0, v};
      return true;
    }
    // Every rejected answer ends up here, whatever the type; the loop then prompts again.
    refuse(st, k);
  }
}

// Covers the four set/unset pairs of old and new value, since an unset hurdle prints NONE instead
// of its number.
std::string hurdleColumns(bool oldSet, double oldV, bool newSet, double newV) {
  if (oldSet && newSet) return std::string(8, ' ') + formatG(oldV, 14, 6) + formatG(newV, 14, 6);
  if (oldSet) return std::string(8, ' ') + formatG(oldV, 14, 6) + "      NONE";
  if (newSet) return std::string(7, ' ') + "       NONE    " + formatG(newV, 14, 6);
  return std::string(7, ' ') + "       NONE          NONE";
}

void report(EnvState& st, int k, std::int32_t oldI, double oldR) {
  const ParamSpec& s = paramSpec(k);
  const ParameterValues& p = st.params;
  std::string line = std::string("    ") + s.key;
  char buf[64];
  if (s.type == kParamInt) {
    std::snprintf(buf, sizeof buf, "%14d%14d", oldI, p.intValues[k]);
    line += buf;
  } else if (s.type == kParamReal) {
    line += std::string(7, ' ') + formatG(oldR, 14, 6) + formatG(p.realValues[k], 14, 6);
  } else {
    line += hurdleColumns(oldI != 0, oldR, p.intValues[k] != 0, p.realValues[k]);
  }
  const StreamUnit out = st.con.terminalOutput;
  blankl_(st, out, 1);
  lprint_(st, out, "   Parameter        Old Value     New Value");
  lprint_(st, out, line);
  blankl_(st, out, 1);
}

}  // namespace

void setpcom_(Workspace&, EnvState& st) {
  loadpvector_(st);
  const int k = askParameter(st);
  if (k == 0) return;
  int status = 0;
  // DEFAULT resets through setpam_ and needs no value, so the second question and the old/new
  // report are skipped.
  if (k < 0) {
    setpam_(st, "DEFAUL", 0, 0.0, status);
    const StreamUnit out = st.con.terminalOutput;
    blankl_(st, out, 1);
    lprint_(st, out, " Default parameter values restored.");
    blankl_(st, out, 1);
    return;
  }
  NewValue nv;
  if (!askValue(st, k, nv)) return;
  const std::int32_t oldI = st.params.intValues[k];
  const double oldR = st.params.realValues[k];
  setpam_(st, paramSpec(k).key, nv.i, nv.r, status);
  // If setpam_ reports failure, message 61 replaces the report.
  if (status != 0) {
    errmsh_(nullptr, st, 61);
    return;
  }
  report(st, k, oldI, oldR);
}

}  // namespace zolma
