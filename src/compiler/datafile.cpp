// The TextDataFile reader: items separated by blanks, commas or tabs, names for
// objects of kind 4 or 5 and signed numbers for the others, dealt out to the
// objects in turn.
//
// Lines are read whole into a buffer of the reader's own (a long line is never
// cut inside an item), and a carriage return before the line feed is dropped,
// so CR LF files read like LF files.
#include "compiler/datafile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "services/cstream.h"
#include "base/element.h"
#include "core/mem.h"
#include "compiler/tokenizer.h"

namespace zolma {

namespace {

constexpr std::int32_t kNamesKind = 4;
constexpr std::int32_t kMembersKind = 5;

// One whole line without its line end; false at end of input.
bool readLine(StreamUnit f, std::string& line) {
  line.clear();
  char buf[kTextWidth];
  bool any = false;
  while (_FGETS(buf, f)) {
    any = true;
    line += buf;
    if (!line.empty() && line.back() == '\n') break;
  }
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

struct Reader {
  Workspace& ws;
  EnvState& st;
  const std::string& line;
  std::size_t p = 0;

  void skipBlanks() {
    while (p < line.size() && line[p] == ' ') ++p;
  }

  // A name by the name scanner ("!" .. ";" comments skipped).
  bool name(std::array<char, kNameWidth>& out, int& length) {
    int position = static_cast<int>(p);
    enkody_(ws, st, line.data(), position, static_cast<int>(line.size()), out, length);
    p = static_cast<std::size_t>(position);
    return length > 0;
  }

  // An optional sign and an unsigned number by the number scanner; a number
  // above 1e307 is refused.
  bool number(double& value) {
    skipBlanks();
    double sign = 1.0;
    if (p < line.size() && (line[p] == '+' || line[p] == '-')) sign = line[p++] == '-' ? -1.0 : 1.0;
    int position = static_cast<int>(p), status = 1;
    txt2nm_(st, line.data(), position, static_cast<int>(line.size()), status, value);
    if (status != 0) return false;
    p = static_cast<std::size_t>(position);
    value *= sign;
    return true;
  }

  // True when the rest of the line is one closed "!" .. ";" comment and
  // separators: the line has no further item (a name file may carry its own
  // remarks, on lines of their own or after the last item).
  bool onlyComment() const {
    if (p >= line.size() || line[p] != '!') return false;
    const std::size_t close = line.find(';', p);
    if (close == std::string::npos) return false;
    return line.find_first_not_of(" ,\t", close + 1) == std::string::npos;
  }

  // Past the separators after an item; false at the end of the line.
  bool separators() {
    while (p < line.size() && (line[p] == ' ' || line[p] == ',' || line[p] == '\t')) ++p;
    return p < line.size();
  }
};

// Grows a block of `type` to hold one more item (names: 8 units each).
bool roomFor(Workspace& ws, EnvState& st, int type, std::int64_t used, std::int64_t& capacity,
             BlockHandle& h) {
  if (used < capacity) return true;
  const std::int64_t c = std::max<std::int64_t>(2 * capacity + 2, 64);
  std::int64_t n = type == 7 ? c * 8 : c;
  int status = 0;
  if (n > kLargestCount) return false;
  setblk_(ws, st, type, n, h, status);
  if (status != 0) return false;
  capacity = c;
  return true;
}

std::int64_t capacityOf(const Workspace& ws, const EnvState& st, BlockHandle h, int type) {
  if (h < 1) return 0;
  const std::int64_t n = BlockRef(ws, st, h, type).size();
  return type == 7 ? n / 8 : n;
}

struct Counts {
  std::int64_t names = 0;
  std::int64_t numbers = 0;
  std::int64_t namesCap = 0;
  std::int64_t numbersCap = 0;
};

// Reads one line's items. Status 0 or the reader's failure status.
int readItems(Workspace& ws, EnvState& st, const std::string& line, std::int32_t n,
              std::int32_t expected, BlockHandle kinds, BlockHandle& numbers, BlockHandle& names,
              Counts& c) {
  Reader r{ws, st, line};
  r.skipBlanks();
  if (r.p >= line.size()) return 0;
  do {
    const std::int64_t item = c.names + c.numbers;
    const std::int32_t kind = BlockRef(ws, st, kinds, 2).getInt(item % n + 1);
    if ((kind == kNamesKind || kind == kMembersKind) && r.onlyComment()) return 0;
    if (item + 1 > expected) {
      st.err.i[0] = expected;
      return 5;
    }
    if (kind == kNamesKind || kind == kMembersKind) {
      std::array<char, kNameWidth> name;
      int length = 0;
      if (!r.name(name, length)) return 3;
      if (!roomFor(ws, st, 7, c.names, c.namesCap, names)) return 6;
      char* dest = reinterpret_cast<char*>(BlockRef(ws, st, names, 7).base()) + c.names * kNameWidth;
      std::memcpy(dest, name.data(), kNameWidth);
      ++c.names;
    } else {
      double value;
      if (!r.number(value)) return 3;
      if (!roomFor(ws, st, 6, c.numbers, c.numbersCap, numbers)) return 6;
      BlockRef(ws, st, numbers, 6).putDouble(++c.numbers, value);
    }
  } while (r.separators());
  return 0;
}

// The line of a bad item goes to the input-line buffer, where the message
// about it shows it.
void leaveLine(EnvState& st, const std::string& line) {
  const std::size_t n = std::min(line.size(), st.con.inputLine.size());
  st.con.inputLine.fill(' ');
  std::copy_n(line.begin(), n, st.con.inputLine.begin());
  st.con.lineLength = static_cast<std::int32_t>(n);
}

void shrinkTo(Workspace& ws, EnvState& st, int type, std::int64_t items, BlockHandle& h) {
  if (items < 1 || h < 1) return;
  std::int64_t n = type == 7 ? items * 8 : items;
  int status = 0;
  setblk_(ws, st, type, n, h, status);
}

}  // namespace

void getextd2_(Workspace& ws, EnvState& st, const char* fileName, std::int32_t n,
               std::int32_t expected, BlockHandle kinds, BlockHandle& numbers, BlockHandle& names,
               std::int32_t& count, int& status) {
  StreamUnit f = nullptr;
  if (n < 1 || !_FEXISTS(fileName) || !(f = _FOPEN(fileName, "rt"))) {
    status = 1;
    return;
  }
  Counts c;
  c.namesCap = capacityOf(ws, st, names, 7);
  c.numbersCap = capacityOf(ws, st, numbers, 6);
  status = 0;
  std::string line;
  while (status == 0 && readLine(f, line)) {
    status = readItems(ws, st, line, n, expected, kinds, numbers, names, c);
  }
  if (status == 3) leaveLine(st, line);
  const std::int64_t total = c.names + c.numbers;
  count = static_cast<std::int32_t>(std::min<std::int64_t>(total, kLargestCount));
  if (status == 0 && std::ferror(f)) status = 2;
  if (status == 0 && (expected != kCountUnknown ? total != expected : total % n != 0)) {
    st.err.i[1] = count;
    st.err.i[2] = expected;
    status = 4;
  }
  _FCLOSE(f);
  shrinkTo(ws, st, 7, c.names, names);
  shrinkTo(ws, st, 6, c.numbers, numbers);
}

}  // namespace zolma
