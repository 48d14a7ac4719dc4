// APISET overrides: the list of parameter ids with their type and value, its
// printing, its sending to the solver library after QORDA.PAR, and the APISET
// dialogue.
#include "solverapi/apiset.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "services/cstream.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "services/console.h"
#include "core/input.h"
#include "core/messages.h"
#include "solverapi/qapicov.h"

namespace zolma {

namespace {

// Keeps the overrides as triples of doubles in one workspace block, numbered from 1, with
// apiOverrides.count telling how many are in use. storeapiparam_ replaces or appends an entry and
// clearapiparams_ empties the list; both set apiOverridesChanged. passapisetparams_ lets the
// library read the parameter file first and sends the entries afterwards, so an entry wins over
// the file for the same model parameter. apisetDialogue collects id, type and value through the
// ask functions and stores them once all three have been accepted.
constexpr double kCap = 2147483640.0;
constexpr int kDoubleType = 1;

// Id and type are whole numbers held as doubles to fit the block, and are cast back to int where
// they are used.
struct Entry {
  double id = 0.0, type = 0.0, value = 0.0;
};

Entry entryAt(const Workspace& ws, const EnvState& st, int k) {
  // The base is looked up on each call and not kept, because making or growing a block can move
  // it. Entry k takes elements 3k - 2 to 3k, so entry 2 is in elements 4, 5 and 6.
  const std::int32_t* base = blockBase(ws, st, st.solver.apiOverrides.block);
  Entry e;
  _DGET(base, 3 * k - 2, e.id);
  _DGET(base, 3 * k - 1, e.type);
  _DGET(base, 3 * k, e.value);
  return e;
}

// The block must already reach element 3k; storeapiparam_ grows it before calling.
void putEntry(Workspace& ws, EnvState& st, int k, const Entry& e) {
  std::int32_t* base = blockBase(ws, st, st.solver.apiOverrides.block);
  _DPUT(base, 3 * k - 2, e.id);
  _DPUT(base, 3 * k - 1, e.type);
  _DPUT(base, 3 * k, e.value);
}

void setT2(EnvState& st, std::string_view text) {
  // The field has a fixed width: short text is padded with blanks and long text is cut.
  st.err.t2.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), st.err.t2.size()), st.err.t2.begin());
}

// 6 significant digits in 18 columns: fixed notation and 4 blanks for
// magnitudes from 0.1 up to 10^6, else exponent notation.
std::string general18(double v) {
  char buf[64];
  const double a = std::fabs(v);
  // Zero and NaN fail this test and take the exponent form, which also keeps log10 away from 0.
  if (a >= 0.1 && a < 1e6) {
    // For 1234.5 this gives 4 integer digits and 2 decimals, printed as 1234.50. For 123456 no
    // decimals remain, so the second format adds the point itself and uses one column less for the
    // number.
    const int intDigits = static_cast<int>(std::floor(std::log10(a))) + 1;
    const int decimals = std::max(6 - intDigits, 0);
    std::snprintf(buf, sizeof buf, decimals > 0 ? "%14.*f    " : "%13.*f.    ", decimals, v);
  } else {
    std::snprintf(buf, sizeof buf, "%18.5E", v);
  }
  return buf;
}

std::string entryLine(const Entry& e) {
  char buf[96];
  if (e.type == kDoubleType) {
    std::snprintf(buf, sizeof buf, "%9d    double%s", static_cast<int>(e.id),
                  general18(e.value).c_str());
  } else {
    // The width of 17 ends an int in column 33, where the number of a fixed-notation double also
    // ends before its 4 blanks.
    std::snprintf(buf, sizeof buf, "%9d    int%17d", static_cast<int>(e.id),
                  static_cast<int>(e.value));
  }
  return buf;
}

// Sends one entry to the three scopes, environment first; true when one accepted it.
bool sendEntry(EnvState& st, const Entry& e, int& stocCode) {
  void* env = st.solver.handles.env;
  void* model = st.solver.handles.model;
  const int id = static_cast<int>(e.id);
  int a = 0, b = 0;
  if (e.type == kDoubleType) {
    // All three calls are made even after one succeeds, so a parameter known to several scopes is
    // set in each. stocCode goes back to the caller for the report.
    a = _FKXSETENVDOUPARAMETER(env, id, e.value);
    b = _FKXSETMODELDOUPARAMETER(model, id, e.value);
    stocCode = _FKXSETMODELSTOCDOUPARAMETER(model, id, e.value);
  } else {
    const int v = static_cast<int>(e.value);
    a = _FKXSETENVINTPARAMETER(env, id, v);
    b = _FKXSETMODELINTPARAMETER(model, id, v);
    stocCode = _FKXSETMODELSTOCINTPARAMETER(model, id, v);
  }
  return a == 0 || b == 0 || stocCode == 0;
}

void reportRefused(Workspace& ws, EnvState& st, const Entry& e, int stocCode) {
  const bool isDouble = e.type == kDoubleType;
  st.err.i[0] = static_cast<int>(e.id);
  st.err.i[1] = isDouble ? 1 : 0;
  if (isDouble) {
    st.err.d[0] = e.value;
  } else {
    st.err.i[2] = static_cast<int>(e.value);
  }
  errmsh_(&ws, st, 231);
  // Message 231 must be out before this, since the library code overwrites the id in the same
  // slot.
  st.err.i[0] = stocCode;
  setT2(st, isDouble ? "KXsetDouParameter" : "KXsetIntParameter");
  errmsh_(&ws, st, 191);
}

void readParFile(EnvState& st) {
  if ((_FEXISTS(kApiParFile) & 1) == 0) return;
  if (st.solver.parFileAnnounced == 0 && st.params.terseo < 2) {
    lprint_(st, st.con.currentOutput, " Reading API parameters from: QORDA.PAR");
    if (st.con.currentOutput) std::fflush(st.con.currentOutput);
    std::fflush(stdout);
  }
  // Set even when terse output suppressed the line, so a later call stays silent too; the file
  // itself is read again on every call.
  st.solver.parFileAnnounced = kTrue;
  _FKXREADMODELPARAMETER(st.solver.handles.model, kApiParFile);
}

// ---- The dialogue -------------------------------------------------------------

bool firstWordIs(EnvState& st, std::string_view word) {
  std::array<char, 32> token{};
  gettoken_(st, token);
  std::string_view t(token.data(), token.size());
  t = t.substr(0, t.find(' '));
  return t == word;
}

// Discards the rest of the line so that the next question prompts.
void dropLine(EnvState& st) { st.con.lineLength = 0; }

// Step 1-3: the id; 0 when the command ends (after the list or DEFAULT).
int askId(Workspace& ws, EnvState& st) {
  while (true) {
    getrsp_(st, "API Parameter ID? ", 9);
    if (st.con.lineLength == 0) {
      dispapiparams_(ws, st);
      blankl_(st, st.con.currentOutput, 1);
      return 0;
    }
    int status = 0;
    double v = 0.0;
    // getnum_ may move the scan position, so it is saved and put back to let the same word be
    // tested as DEFAULT.
    const int at = st.con.scanPos;
    getnum_(st, status, v);
    if (status != 0) {
      st.con.scanPos = at;
      if (firstWordIs(st, "DEFAULT")) {
        clearapiparams_(st);
        blankl_(st, st.con.currentOutput, 1);
        lprint_(st, st.con.currentOutput, " Default Qorda API parameter values restored.");
        blankl_(st, st.con.currentOutput, 1);
        return 0;
      }
    } else {
      // The cap keeps the cast to int in range: 3000000000 becomes 2147483640 and is accepted,
      // while 0, -4 and 2.5 fail the next test. An accepted id is at least 1, which leaves 0 free
      // to mean the end.
      v = std::min(v, kCap);
      if (v >= 1.0 && v == std::floor(v)) return static_cast<int>(v);
    }
    errmsh_(&ws, st, 228);
    dropLine(st);
  }
}

// Step 4: the type; -1 when the command ends.
int askType(Workspace& ws, EnvState& st) {
  while (true) {
    getrsp_(st, "Int or Double?", 7);
    // The end is -1 here because 0 already stands for int.
    if (st.con.lineLength == 0) return -1;
    std::array<char, 32> token{};
    gettoken_(st, token);
    std::string_view t(token.data(), token.size());
    t = t.substr(0, t.find(' '));
    if (t == "INT") return 0;
    if (t == "DOUBLE") return 1;
    if (!t.empty()) errmsh_(&ws, st, 229);
    dropLine(st);
  }
}

// Step 5: the value; false when the command ends.
bool askValue(Workspace& ws, EnvState& st, int type, double& value) {
  while (true) {
    getrsp_(st, "Parameter value?", 8);
    if (st.con.lineLength == 0) return false;
    double sign = 0.0;
    // The sign is read apart from the number, so "-5" arrives as a negative sign and 5 and is
    // joined below, before the range is applied.
    getsgn_(st, sign);
    int status = 0;
    getnum_(st, status, value);
    if (status == 0) {
      if (sign < 0) value = -value;
      if (type == kDoubleType) return true;
      // Clamping makes the later cast to int fit. A fraction such as 2.5 is refused for an int,
      // whereas a double returned above without clamp or whole-number test.
      value = std::clamp(value, -kCap, kCap);
      if (value == std::floor(value)) return true;
    }
    errmsh_(&ws, st, 230);
    dropLine(st);
  }
}

}  // namespace

void storeapiparam_(Workspace& ws, EnvState& st, int id, int type, double value, int& status) {
  ApiParamOverrides& o = st.solver.apiOverrides;
  int k = 1;
  while (k <= o.count && entryAt(ws, st, k).id != static_cast<double>(id)) ++k;
  // The search ends at count + 1 when the id is new; a known id is overwritten in place, so an id
  // occurs once. With 2 entries, a new id asks for 9 elements and fills 7 to 9.
  if (k > o.count) {
    std::int64_t n = 3 * static_cast<std::int64_t>(o.count + 1);
    int s = 0;
    setblk_(ws, st, 6, n, o.block, s);
    if (s != 0) {
      status = 1;
      return;
    }
    // Raised after the block has grown, so a failure leaves the count as it was.
    o.count += 1;
  }
  putEntry(ws, st, k, Entry{static_cast<double>(id), static_cast<double>(type), value});
  st.solver.apiOverridesChanged = kTrue;
  status = 0;
}

void clearapiparams_(EnvState& st) {
  ApiParamOverrides& o = st.solver.apiOverrides;
  if (o.count == 0) return;
  rlsblk_(st, o.block);
  // The count must drop together with the block, since readers of the list rely on it alone to
  // know whether entries exist.
  o.count = 0;
  st.solver.apiOverridesChanged = kTrue;
}

void dispapiparams_(Workspace& ws, EnvState& st) {
  const ApiParamOverrides& o = st.solver.apiOverrides;
  if (o.count == 0) return;
  StreamUnit out = st.con.currentOutput;
  lprint_(st, out, " Custom Qorda API Parameter Settings:");
  blankl_(st, out, 1);
  lprint_(st, out, "   Index    Type           Value");
  for (int k = 1; k <= o.count; ++k) lprint_(st, out, entryLine(entryAt(ws, st, k)));
}

void passapisetparams_(Workspace& ws, EnvState& st) {
  readParFile(st);
  for (int k = 1; k <= st.solver.apiOverrides.count; ++k) {
    const Entry e = entryAt(ws, st, k);
    int stocCode = 0;
    // A refused entry is reported and the loop goes on with the next one.
    if (!sendEntry(st, e, stocCode)) reportRefused(ws, st, e, stocCode);
  }
}

void apisetDialogue(Workspace& ws, EnvState& st) {
  nxblnk_(st, 1);
  const int id = askId(ws, st);
  if (id == 0) return;
  const int type = askType(ws, st);
  if (type < 0) return;
  double value = 0.0;
  // Ending the dialogue at any question returns before the store, so the list stays unchanged.
  if (!askValue(ws, st, type, value)) return;
  int status = 0;
  storeapiparam_(ws, st, id, type, value, status);
  if (status != 0) {
    errmsh_(&ws, st, 0);
    return;
  }
  blankl_(st, st.con.currentOutput, 1);
  if (st.solver.apiOverrides.count == 0) return;
  dispapiparams_(ws, st);
  blankl_(st, st.con.currentOutput, 1);
}

}  // namespace zolma
