// The lines of a catalogue entry: conditions, list and formatted forms, and the
// values in braces (numbers, texts, names) that a line shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "services/cstream.h"
#include "core/dispnames.h"
#include "base/element.h"
#include "base/envstate.h"
#include "base/invariant.h"
#include "core/names.h"
#include "services/console.h"
#include "core/message_catalogue.h"
#include "core/message_print.h"
#include "core/messages.h"
#include "services/param_format.h"
#include "services/param_table.h"

namespace zolma {

namespace {

std::string_view trimBlanks(std::string_view s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// --- Numbers -----------------------------------------------------------------

// Iw: right-aligned in w columns, w asterisks when it does not fit.
std::string fixedWidth(std::string s, int w) {
  if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string intField(long long v, int w) { return fixedWidth(std::to_string(v), w); }

// Ew.4: "0.dddd", E, the exponent's sign and (at least) two digits.
std::string exponentField(double v, int w, int d) {
  if (!std::isfinite(v)) return fixedWidth(v != v ? "NaN" : (v < 0 ? "-Inf" : "Inf"), w);
  std::string mantissa = "0." + std::string(static_cast<std::size_t>(d), '0');
  int exponent = 0;
  if (v != 0.0) {
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.*e", d - 1, std::fabs(v));  // d.ddde+xx
    mantissa =
        "0." + std::string(1, sci[0]) + std::string(sci + 2, static_cast<std::size_t>(d - 1));
    exponent = std::atoi(std::strchr(sci, 'e') + 1) + 1;
  }
  char tail[16];
  std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return fixedWidth((v < 0 ? "-" : "") + mantissa + tail, w);
}

std::string printfField(double v, std::string_view conversion) {
  std::array<char, 64> buf{};
  if (conversion == "%d") {
    std::snprintf(buf.data(), buf.size(), "%lld", static_cast<long long>(v));
  } else {
    _SPRINTFD(buf, std::string(conversion).c_str(), v);
  }
  return buf.data();
}

// --- Sources -------------------------------------------------------------------

int errInt(const EnvState& st, std::string_view name) {
  if (name.size() == 2 && name[0] == 'I' && name[1] >= '1' && name[1] <= '4') {
    return st.err.i[static_cast<std::size_t>(name[1] - '1')];
  }
  if (name.size() == 2 && (name[0] == 'R' || name[0] == 'V') && name[1] >= '1' && name[1] <= '3') {
    const auto k = static_cast<std::size_t>(name[1] - '1');
    return name[0] == 'R' ? st.msg.nonUniqueRows[k] : st.msg.nonUniqueVariables[k];
  }
  if (name == "NUNIQ") return st.msg.nonUniqueCount;
  return 0;
}

const ParamSpec* paramOf(const EnvState& st) {
  const int k = st.err.i[0];
  return k >= 1 && k <= kParamCount ? &paramSpec(k) : nullptr;
}

bool paramIsInt(const ParamSpec& p) { return p.type == kParamInt; }

// A numeric source: integer or double, by its name.
bool numericSource(const EnvState& st, std::string_view name, double& value, bool& isInt) {
  isInt = true;
  if (name.size() == 2 && name[0] == 'D' && name[1] >= '1' && name[1] <= '5') {
    isInt = false;
    value = st.err.d[static_cast<std::size_t>(name[1] - '1')];
    return true;
  }
  const ParamSpec* p = paramOf(st);
  if (name == "PMIN" || name == "PMAX") {
    if (!p) return value = 0.0, true;
    isInt = paramIsInt(*p);
    const bool lo = name == "PMIN";
    value = isInt ? (lo ? p->intMin : p->intMax) : (lo ? p->realMin : p->realMax);
    return true;
  }
  if (name == "BIGBOUND") return isInt = false, value = st.core.infinity, true;
  if (name == "W") return value = st.con.lineMax, true;
  if (name == "NAMELEN") return value = kNameWidth, true;
  if (name == "NLINES") return value = st.text.lineCount, true;
  if (name == "SRCLINE") return value = st.msg.errorSourceLine, true;
  if (name == "TRUNCATED") return value = st.comp.clippedNumbers, true;
  value = errInt(st, name);
  return name.size() == 2 || name == "NUNIQ";
}

std::string_view textField(const std::array<char, kTextWidth>& t) { return {t.data(), t.size()}; }

std::string textSource(const EnvState& st, std::string_view name) {
  if (name == "T1") return std::string(textField(st.err.t1));
  if (name == "T2") return std::string(textField(st.err.t2));
  const std::string_view line(st.con.inputLine.data(), st.con.inputLine.size());
  const std::size_t width = static_cast<std::size_t>(std::max(st.params.linlen, 0));
  if (name == "DATALINE") {
    const int n = std::min(st.params.linlen - 5, std::clamp(st.con.lineLength, 0, kTextWidth));
    return std::string(line.substr(0, static_cast<std::size_t>(std::max(n, 0))));
  }
  // WORD: from the line's start up to and including its first blank.
  const std::size_t blank = line.find(' ');
  const std::size_t n = blank == std::string_view::npos ? line.size() : blank + 1;
  return std::string(line.substr(0, std::min(n, width)));
}

// Entry k of a name store, without trailing blanks; empty when there is none.
std::string storedName(const MessagePass& p, const NameStore& store, std::int64_t k) {
  if (!p.ws || !p.ws->base || store.nameBlock <= 0 || k < 1 || k > store.nameCount) return {};
  std::array<char, kNameWidth> buf{};
  std::int32_t length = 0;
  getnam_(BlockRef(*p.ws, p.st, store.nameBlock, 7).base(), k, buf, length);
  return std::string(buf.data(), static_cast<std::size_t>(std::clamp(length, 0, kNameWidth)));
}

// The widest display names: these messages show a whole name up to the
// line-length limit instead of LINLEN.
bool wideNames(int n, bool row) {
  if (n == 66 || n == 205) return true;
  return row ? (n == 344 || n == 345) : (n == 270 || n == 277);
}

std::string displayName(const MessagePass& p, bool row, int index, int limit) {
  if (!p.ws || !p.ws->base || index < 1) return {};
  std::array<char, kTextWidth> buf{};
  if (limit <= 0) limit = wideNames(p.number, row) ? kTextWidth : p.st.params.linlen;
  std::int32_t length = std::clamp(limit, 0, kTextWidth);
  const std::span<char> text(buf.data(), static_cast<std::size_t>(length));
  if (row) {
    rdx2nh_(*p.ws, p.st, index, text, length);
  } else {
    vdx2nh_(*p.ws, p.st, index, text, length);
  }
  return std::string(trimBlanks(
      std::string_view(buf.data(), static_cast<std::size_t>(std::clamp(length, 0, kTextWidth)))));
}

// {KIND I1} and {KIND I1,I2}: a name from the model's tables.
std::string nameField(const MessagePass& p, std::string_view kind, std::string_view args,
                      int limit) {
  const std::size_t comma = args.find(',');
  const int i = errInt(p.st, args.substr(0, comma));
  const ModelTables& m = p.st.model;
  if (kind == "VAR" || kind == "ROW") return displayName(p, kind == "ROW", i, limit);
  std::string name;
  if (kind == "ROWNAME") name = storedName(p, m.rowNames, i);
  if (kind == "SET") name = storedName(p, m.sets.ksname, i);
  if (kind == "MEMBER") name = storedName(p, m.kpname, i);
  if (kind == "SOSSET") name = storedName(p, m.sosSetNames, i);
  if (kind == "CCSET") name = storedName(p, m.chanceSetNames, i);
  if (kind == "ATTR" && comma == std::string_view::npos) name = storedName(p, m.kaname, i);
  if (kind == "ATTR" && comma != std::string_view::npos && p.ws && p.ws->base && i >= 1 &&
      i <= m.setCount && m.sets.lastub > 0) {
    const int first = BlockRef(*p.ws, p.st, m.sets.lastub, 2).getInt(i);
    name = storedName(p, m.kaname, first + errInt(p.st, args.substr(comma + 1)) - 1);
  }
  if (limit > 0 && static_cast<int>(name.size()) > limit)
    name.resize(static_cast<std::size_t>(limit));
  return name;
}

// The text of one value in braces.
std::string field(const MessagePass& p, std::string_view spec) {
  std::string_view source = spec;
  std::string_view format;
  if (const std::size_t at = spec.find_first_of(":%"); at != std::string_view::npos) {
    source = spec.substr(0, at);
    format = spec.substr(spec[at] == ':' ? at + 1 : at);
  }
  if (const std::size_t blank = source.find(' '); blank != std::string_view::npos) {
    const int limit = format.empty() ? 0 : std::atoi(std::string(format).c_str());
    return nameField(p, source.substr(0, blank), source.substr(blank + 1), limit);
  }
  if (source == "T1" || source == "T2" || source == "DATALINE" || source == "WORD") {
    std::string text = textSource(p.st, source);
    if (format == "nul195") return text.substr(0, std::min<std::size_t>(text.find('\0'), 195));
    if (format == "cutI3")
      return text.substr(0, static_cast<std::size_t>(std::clamp(p.st.err.i[2], 0, kNameWidth)));
    if (!format.empty())
      text.resize(std::min<std::size_t>(text.size(),
                                        std::strtoul(std::string(format).c_str(), nullptr, 10)));
    return text;
  }
  double value = 0.0;
  bool isInt = true;
  numericSource(p.st, source, value, isInt);
  if (format.starts_with('%')) return printfField(value, format);
  if (format == "abs") return std::to_string(std::llabs(static_cast<long long>(value)));
  if (format == "G24") return formatListReal(value);
  if (format.starts_with('E'))
    return exponentField(value, std::atoi(std::string(format.substr(1)).c_str()), 4);
  if (format.starts_with('I')) {
    const int w = std::atoi(std::string(format.substr(1)).c_str());
    return isInt ? intField(static_cast<long long>(value), w) : formatListReal(value);
  }
  return isInt ? std::to_string(static_cast<long long>(value)) : formatListReal(value);
}

// --- Conditions ----------------------------------------------------------------

bool compare(long long a, std::string_view op, long long b) {
  if (op == "=") return a == b;
  if (op == "!=") return a != b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "<") return a < b;
  return a <= b;  // "<="
}

bool atom(const MessagePass& p, std::string_view c) {
  const EnvState& st = p.st;
  const ParamSpec* ps = paramOf(st);
  if (c == "I1row") return st.err.i[0] >= 1 && st.err.i[0] <= st.model.rowCount;
  if (c == "I1attr") return st.err.i[0] >= 1 && st.err.i[0] <= st.model.sets.attributeCount;
  if (c == "I2set") return st.err.i[1] >= 1 && st.err.i[1] <= st.model.setCount;
  if (c == "T1")
    return std::any_of(st.err.t1.begin(), st.err.t1.end(),
                       [](char ch) { return ch != ' ' && ch != '\0'; });
  if (c == "caret") return st.msg.compileCaretFlag != 0;
  if (c == "Pint") return ps && paramIsInt(*ps);
  if (c == "Preal") return ps && !paramIsInt(*ps);
  if (c == "Pmax" || c == "Pnomax") {
    const bool none = ps && (paramIsInt(*ps) ? ps->intMax == -1 : ps->realMax == -1.0);
    return ps && (c == "Pnomax") == none;
  }
  const std::size_t op = c.find_first_of("=!<>");
  const std::size_t num = c.find_first_not_of("=!<>", op);
  if (op == std::string_view::npos || num == std::string_view::npos) return false;
  return compare(errInt(st, c.substr(0, op)), c.substr(op, num - op),
                 std::atoll(std::string(c.substr(num)).c_str()));
}

// Strips the line's conditions; false when one of them does not hold.
bool conditionsHold(const MessagePass& p, std::string_view& line) {
  while (line.starts_with('[')) {
    const std::size_t close = line.find(']');
    std::string_view alternatives = line.substr(1, close - 1);
    line.remove_prefix(close + 1);
    bool any = false;
    while (!alternatives.empty() && !any) {
      const std::size_t bar = alternatives.find('|');
      any = atom(p, alternatives.substr(0, bar));
      alternatives.remove_prefix(bar == std::string_view::npos ? alternatives.size() : bar + 1);
    }
    if (!any) return false;
  }
  return true;
}

void printTail(const MessagePass& p, std::string_view tail) {
  if (tail == "@caret") {
    if (p.st.msg.compileCaretFlag == 0) return;
    blankl_(p.st, p.out, 1);
    pt2err_(p.st, p.out, p.st.err.i[0]);
  } else if (tail == "@window") {
    pt2err_(p.st, p.out, p.st.err.i[0]);
  } else if (tail == "@source") {
    printSourceLineTail(p);
  } else if (tail == "@library") {
    printLibraryTextTail(p);
  } else if (tail == "@unexpected") {
    printMessageLines(p, kUnexpectedText);
  }
}

// --- Texts from outside ----------------------------------------------------------

// T1 and T2 carry texts from outside (a database driver's reason, a file name, a
// system's error): such a text is shown whole, never cut at LINLEN.
bool outsideText(std::string_view spec) {
  const std::string_view source = spec.substr(0, spec.find_first_of(":%"));
  return source == "T1" || source == "T2";
}

// The text as it is shown: up to its first NUL, tabs as blanks, without carriage
// returns and trailing blanks; its own line ends stay.
std::string cleanOutsideText(std::string text) {
  text.resize(std::min(text.size(), text.find('\0')));
  std::replace(text.begin(), text.end(), '\t', ' ');
  std::erase(text, '\r');
  const std::size_t last = text.find_last_not_of(" \n");
  text.resize(last == std::string::npos ? 0 : last + 1);
  return text;
}

// Where a line of at most width characters ends: after its last word that fits
// (at a blank past the first word from position from on), else at width.
std::size_t breakAt(std::string_view text, std::size_t from, std::size_t width) {
  if (text.size() <= width) return text.size();
  const std::size_t word = text.find_first_not_of(' ', from);
  const std::size_t blank = text.substr(0, width + 1).find_last_of(' ');
  return blank != std::string_view::npos && word != std::string_view::npos && blank > word
             ? blank
             : width;
}

// Prints a line whose outside text begins at textStart, wrapped at LINLEN onto
// further lines indented as the text began (or as the line did, when the text
// begins far to the right); the text's own line ends start new lines.
void printWrapped(const MessagePass& p, const std::string& out, std::size_t textStart) {
  const auto width = static_cast<std::size_t>(p.st.params.linlen);
  const std::size_t leading = std::min(out.find_first_not_of(' '), out.size());
  const std::size_t indent = textStart <= width / 2 ? textStart : std::min(leading, width / 2);
  std::string_view rest = out;
  std::size_t from = textStart;  // the fixed words before the text are never broken
  bool first = true;
  while (first || !rest.empty()) {
    const std::size_t lineEnd = std::min(rest.find('\n'), rest.size());
    const std::string pad = first ? std::string() : std::string(indent, ' ');
    const std::size_t room = width - pad.size();
    const std::size_t n = breakAt(rest.substr(0, lineEnd), from, room);
    lprint_(p.st, p.out, pad + std::string(rest.substr(0, n)));
    rest.remove_prefix(n);
    const std::size_t next = rest.find_first_not_of(' ');
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
    if (rest.starts_with('\n')) rest.remove_prefix(1);
    from = 0;
    first = false;
  }
}

// One line of an entry, built and printed.
void printLine(const MessagePass& p, std::string_view line) {
  if (!conditionsHold(p, line)) return;
  if (line.starts_with('@')) return printTail(p, line);
  if (line.empty()) return blankl_(p.st, p.out, 1);
  std::string out;
  if (line.starts_with('+')) {
    out = " ";
    line.remove_prefix(1);
  }
  std::size_t textStart = std::string::npos;
  while (!line.empty()) {
    const std::size_t open = line.find('{');
    out.append(line.substr(0, open));
    if (open == std::string_view::npos) break;
    const std::size_t close = line.find('}', open);
    const std::string_view spec = line.substr(open + 1, close - open - 1);
    if (outsideText(spec)) {
      textStart = out.size();
      out += cleanOutsideText(field(p, spec));
    } else {
      out += field(p, spec);
    }
    line.remove_prefix(close + 1);
  }
  const bool wraps = textStart != std::string::npos && p.st.params.linlen > 0 &&
                     (out.size() > static_cast<std::size_t>(p.st.params.linlen) ||
                      out.find('\n') != std::string::npos);
  if (wraps) return printWrapped(p, out, textStart);
  if (out.size() > kTextWidth) out.resize(kTextWidth);
  lprint_(p.st, p.out, out);
}

}  // namespace

void printMessageLines(const MessagePass& pass, std::string_view text) {
  while (true) {
    const std::size_t nl = text.find('\n');
    try {
      printLine(pass, text.substr(0, nl));
    } catch (const InvariantError&) {
      // A name table that does not hold what the message refers to: the line
      // is left out rather than the report lost.
    }
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
}

}  // namespace zolma
