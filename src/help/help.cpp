// The HELP command: frames a topic's text between blank lines at the help's own
// line width, and builds the live parts of the SET topic (the parameter listing
// with its marks) and of the APISET topic (the solver-parameter overrides).
#include "help/help.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/envstate.h"
#include "services/console.h"
#include "services/param_table.h"
#include "core/params.h"
#include "help/help_texts.h"
#include "solverapi/apiset.h"

namespace zolma {

namespace {

constexpr int kHelpLineWidth = 132;
constexpr int kValueWidth = 16;

// Keeps LINLEN at the help's width for the life of the guard.
class LineWidthGuard {
 public:
  explicit LineWidthGuard(EnvState& st) : st_(st), kept_(st.params.linlen) {
    st.params.linlen = kHelpLineWidth;
  }
  ~LineWidthGuard() { st_.params.linlen = kept_; }
  LineWidthGuard(const LineWidthGuard&) = delete;
  LineWidthGuard& operator=(const LineWidthGuard&) = delete;
  int kept() const { return kept_; }

 private:
  EnvState& st_;
  int kept_;
};

void printText(EnvState& st, StreamUnit out, HelpText text) {
  for (const char* line : text) {
    if (*line == '\0') {
      blankl_(st, out, 1);
    } else {
      lprint_(st, out, line);
    }
  }
}

std::string rightJustified(const std::string& s, int width) {
  const auto w = static_cast<std::size_t>(width);
  return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

// The value column of parameter k; LINLEN shows the user's width.
std::string valueField(const EnvState& st, int k, int userWidth) {
  const ParameterValues& p = st.params;
  if (k == param::LINLEN) return rightJustified(std::to_string(userWidth), kValueWidth);
  switch (paramSpec(k).type) {
    case kParamInt:
      return rightJustified(std::to_string(p.intValues[static_cast<std::size_t>(k)]), kValueWidth);
    case kParamReal:
      return helpRealField(p.realValues[static_cast<std::size_t>(k)], kValueWidth,
                           k == param::BIGMVL ? 1 : 5);
    default:
      if (p.intValues[static_cast<std::size_t>(k)] != 0)
        return helpRealField(p.realValues[static_cast<std::size_t>(k)], kValueWidth, 5);
      return rightJustified("NONE", kValueWidth);
  }
}

const char* description(const EnvState& st, int k) {
  if (k == param::HURDLE) {
    return st.params.intValues[param::HURDLE] != 0 ? kHurdleSetDescription
                                                   : kHurdleUnsetDescription;
  }
  return helpParamDescription(k);
}

// "  *nnn   NAME  value   description"
std::string paramLine(EnvState& st, int k, int userWidth) {
  char head[16];
  std::snprintf(head, sizeof head, "  %c%3d   %.6s", checkdef_(st, k), k, paramSpec(k).key);
  return std::string(head) + valueField(st, k, userWidth) + "   " + description(st, k);
}

void printSetTopic(EnvState& st, StreamUnit out, int userWidth) {
  printText(st, out, helpSetHead());
  for (int k = 1; k <= kHelpListedParams; ++k) lprint_(st, out, paramLine(st, k, userWidth));
  bool anyChanged = false;
  for (int k = 1; k <= kParamCount; ++k) anyChanged = anyChanged || checkdef_(st, k) == '*';
  if (anyChanged) {
    blankl_(st, out, 1);
    lprint_(st, out, kHelpFootnote);
  }
  printText(st, out, helpSetTail());
}

// The override listing goes to the terminal whatever the output. The listing
// routine prints on the current output, so that points at the terminal while
// it runs.
class CurrentOutputGuard {
 public:
  CurrentOutputGuard(EnvState& st, StreamUnit unit) : st_(st), kept_(st.con.currentOutput) {
    st.con.currentOutput = unit;
  }
  ~CurrentOutputGuard() { st_.con.currentOutput = kept_; }
  CurrentOutputGuard(const CurrentOutputGuard&) = delete;
  CurrentOutputGuard& operator=(const CurrentOutputGuard&) = delete;

 private:
  EnvState& st_;
  StreamUnit kept_;
};

void printApisetTopic(Workspace& ws, EnvState& st, StreamUnit out) {
  printText(st, out, helpApisetText());
  const StreamUnit terminal = st.con.terminalOutput;
  blankl_(st, terminal, 1);
  {
    CurrentOutputGuard toTerminal(st, terminal);
    dispapiparams_(ws, st);
  }
  blankl_(st, terminal, 1);
}

void printTopic(Workspace& ws, EnvState& st, int topic, StreamUnit out, int userWidth) {
  blankl_(st, out, 1);
  if (topic == kHelpSetTopic) return printSetTopic(st, out, userWidth);
  if (topic == kHelpApisetTopic) return printApisetTopic(ws, st, out);
  const HelpText text = helpTopicText(topic);
  if (text.empty()) {
    blankl_(st, out, 1);
    lprint_(st, out, kHelpNoHelpLine);
    return;
  }
  printText(st, out, text);
}

}  // namespace

std::string helpRealField(double value, int w, int d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(value));
  const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);  // value = m * 10^exp10, 1 <= m < 10
  if (value == 0.0 || (exp10 >= -1 && exp10 <= d - 1)) {
    const int decimals = value == 0.0 ? d - 1 : d - 1 - exp10;
    std::snprintf(buf, sizeof buf, "%#.*f", decimals, value == 0.0 ? 0.0 : value);  // no "-0"
    return rightJustified(buf, w - 4) + "    ";
  }
  // Mantissa digits of the rounded value, written as 0.ddd with the exponent one higher.
  std::string digits(1, buf[0]);
  if (d > 1) digits += std::string(buf + 2, static_cast<std::size_t>(d - 1));
  const int e = exp10 + 1;
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
  return rightJustified(std::string(value < 0 ? "-" : "") + "0." + digits + tail, w);
}

void help_(Workspace& ws, EnvState& st, int topic, StreamUnit stream) {
  // checkdef_ compares the parameter vectors: bring them up to the named copies
  // while LINLEN still holds the user's width.
  loadpvector_(st);
  LineWidthGuard width(st);
  if (topic < 1) {
    printText(st, stream, helpGeneralText());
  } else {
    printTopic(ws, st, topic, stream, width.kept());
  }
  blankl_(st, stream, 1);
}

}  // namespace zolma
