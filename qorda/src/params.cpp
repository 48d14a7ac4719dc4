// Parameters of the environment, model and stochastic scopes, and parameter files.
// A model reads its own value, else its environment's, else the table's default.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "param_table.h"
#include "store.h"

namespace qorda {

// On an unknown id the result is false and isInt keeps whatever the caller had in it.
bool knownParam(int id, bool& isInt) {
  const ParamDef* p = findParam(id);
  if (p) isInt = p->isInt;
  return p != nullptr;
}

namespace {

// A double parameter's integer reading, clamped to the int range (1e10 and NaN would
// otherwise be undefined conversions).
int clampedInt(double d) {
  // Only NaN differs from itself; it has to be caught here because std::clamp would hand it
  // through to the cast.
  if (!(d == d)) return 0;
  // Both limits are exact as doubles, so the cast stays in range: 1e10 gives 2147483647 and 2.9 is
  // cut to 2.
  return static_cast<int>(std::clamp(d, -2147483648.0, 2147483647.0));
}

}  // namespace

// Stores both readings of the value, so that paramInt and paramDouble can each serve a parameter
// set through either type: a double 2.7 is kept as i = 2 and d = 2.7. It checks no id and takes no
// lock; the callers here look the id up first, and setEnv holds the environment's mutex.
int setParam(ParamMap& map, int id, bool isInt, int i, double d) {
  ParamValue v;
  v.isInt = isInt;
  v.i = isInt ? i : clampedInt(d);
  v.d = isInt ? i : d;
  map[id] = v;
  // A hurdle value switches the hurdle on; only parameter 5323 switches it off.
  if (id == QORDA_PAR_MIP_HURDLE) map[QORDA_PAR_MIP_USE_HURDLE] = ParamValue{true, 1, 1.0};
  return QORDA_OK;
}

namespace {

// Copies the stored value into out, the model's own before the environment's. False means neither
// holds one, and out is then untouched.
bool lookup(const Model& m, int id, ParamValue& out) {
  // An id missing from the table is looked for in m.params; the first findParam keeps the scope
  // test from following a null pointer.
  const ParamMap& own = findParam(id) && findParam(id)->scope == kScopeStoc ? m.stocParams : m.params;
  if (auto it = own.find(id); it != own.end()) {
    out = it->second;
    return true;
  }
  // Only the environment's map is locked, the same mutex setEnv writes under; the value is copied
  // out before the lock ends.
  std::lock_guard<std::mutex> lock(m.env->mutex);
  if (auto it = m.env->params.find(id); it != m.env->params.end()) {
    out = it->second;
    return true;
  }
  return false;
}

// An id of the other scope is refused as unknown, so a stochastic parameter cannot land in a map
// where lookup would not search for it.
int setScoped(ParamMap& map, int id, char scope, bool isInt, int i, double d) {
  const ParamDef* p = findParam(id);
  if (!p || p->scope != scope) return QORDA_ERR_UNKNOWN_PARAM;
  return setParam(map, id, isInt, i, d);
}

}  // namespace

// The fallback is used only for an id that has neither a stored value nor a table entry.
int paramInt(const Model& m, int id, int fallback) {
  ParamValue v;
  if (lookup(m, id, v)) return v.isInt ? v.i : clampedInt(v.d);
  const ParamDef* p = findParam(id);
  return p ? static_cast<int>(p->def) : fallback;
}

double paramDouble(const Model& m, int id, double fallback) {
  ParamValue v;
  if (lookup(m, id, v)) return v.isInt ? v.i : v.d;
  const ParamDef* p = findParam(id);
  return p ? p->def : fallback;
}

}  // namespace qorda

using namespace qorda;

namespace {

int setEnv(KXenv env, int id, bool isInt, int i, double d) {
  if (!env) return QORDA_ERR_BAD_HANDLE;
  const ParamDef* p = findParam(id);
  if (!p || p->scope != kScopeModel) return QORDA_ERR_UNKNOWN_PARAM;
  // Setting the hurdle value writes two entries, and the lock spans both, so no lookup falls
  // between them.
  std::lock_guard<std::mutex> lock(env->env.mutex);
  return setParam(env->env.params, id, isInt, i, d);
}

// Parameter file line: "<id> INT <value>" or "<id> DOUBLE <value>"; '#' starts a comment.
int readParamLine(Model& m, const std::string& line) {
  // Without a '#', find gives npos and substr keeps the whole line.
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  std::string word;
  // A blank or comment-only line has no first word and counts as success.
  if (!(in >> word)) return QORDA_OK;
  int id = 0;
  std::string type;
  double value = 0.0;
  try {
    // stoi throws on a word that does not start with a number and on one past the int range; both
    // become a format error instead of an exception leaving the C interface.
    id = std::stoi(word);
  } catch (...) {
    return QORDA_ERR_FILE_FORMAT;
  }
  if (!(in >> type >> value)) return QORDA_ERR_FILE_FORMAT;
  // Lower-case types are accepted too. The unsigned char cast matters because toupper is undefined
  // for negative chars.
  for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (type != "INT" && type != "DOUBLE") return QORDA_ERR_FILE_FORMAT;
  const ParamDef* p = findParam(id);
  if (!p) return QORDA_ERR_UNKNOWN_PARAM;
  bool isInt = type == "INT";
  // The table's scope picks the map, so one file can mix model and stochastic parameters.
  ParamMap& map = p->scope == kScopeStoc ? m.stocParams : m.params;
  return setParam(map, id, isInt, static_cast<int>(value), value);
}

}  // namespace

extern "C" {

int KXsetEnvIntParameter(KXenv env, int id, int value) { return setEnv(env, id, true, value, 0); }
int KXsetEnvDouParameter(KXenv env, int id, double value) {
  return setEnv(env, id, false, 0, value);
}
int KXsetModelIntParameter(KXmodel h, int id, int value) {
  return h ? setScoped(h->m.params, id, kScopeModel, true, value, 0) : QORDA_ERR_BAD_HANDLE;
}
int KXsetModelDouParameter(KXmodel h, int id, double value) {
  return h ? setScoped(h->m.params, id, kScopeModel, false, 0, value) : QORDA_ERR_BAD_HANDLE;
}
int KXsetModelStocIntParameter(KXmodel h, int id, int value) {
  return h ? setScoped(h->m.stocParams, id, kScopeStoc, true, value, 0) : QORDA_ERR_BAD_HANDLE;
}
int KXsetModelStocDouParameter(KXmodel h, int id, double value) {
  return h ? setScoped(h->m.stocParams, id, kScopeStoc, false, 0, value) : QORDA_ERR_BAD_HANDLE;
}

int KXgetModelIntParameter(KXmodel h, int id, int* value) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!findParam(id)) return QORDA_ERR_UNKNOWN_PARAM;
  // A null value pointer makes the call a plain test of the id. The fallback 0 cannot be returned,
  // since the id was just found.
  if (value) *value = paramInt(h->m, id, 0);
  return QORDA_OK;
}

int KXgetModelDouParameter(KXmodel h, int id, double* value) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!findParam(id)) return QORDA_ERR_UNKNOWN_PARAM;
  if (value) *value = paramDouble(h->m, id, 0.0);
  return QORDA_OK;
}

int KXreadModelParameter(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  std::ifstream in(fileName);
  if (!in) return QORDA_ERR_FILE_OPEN;
  Model& m = h->m;
  // Cleared before reading, so that an earlier failure's line does not outlast a successful read.
  m.fileErrorLine = 0;
  m.fileErrorText.clear();
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    int rc = readParamLine(m, line);
    if (rc != QORDA_OK) {
      m.fileErrorLine = n;
      m.fileErrorText = line;
      // Reading stops at the first bad line, while parameters set by the lines before it stay set.
      return rc;
    }
  }
  return QORDA_OK;
}

int KXwriteModelParameter(KXmodel h, const char* fileName) {
  if (!h) return QORDA_ERR_BAD_HANDLE;
  if (!fileName) return QORDA_ERR_BAD_ARGUMENT;
  std::FILE* f = std::fopen(fileName, "w");
  if (!f) return QORDA_ERR_FILE_OPEN;
  std::fprintf(f, "# qorda parameters: id type value\n");
  // Writes the value in effect for each table entry, inherited and default ones included; read
  // back, they become the model's own.
  for (const ParamDef& p : kParamTable) {
    // The table's type decides the format, not the type the value was set with; 17 significant
    // digits bring a double back exactly.
    if (p.isInt)
      std::fprintf(f, "%d INT %d\n", p.id, paramInt(h->m, p.id, 0));
    else
      std::fprintf(f, "%d DOUBLE %.17g\n", p.id, paramDouble(h->m, p.id, 0.0));
  }
  // Flushing first brings out write errors still hidden in the buffer. The next line calls fclose
  // before it tests this flag, so the file is closed after a failed write as well.
  const bool written = std::fflush(f) == 0 && std::ferror(f) == 0;
  return std::fclose(f) == 0 && written ? QORDA_OK : QORDA_ERR_FILE_OPEN;
}

}  // extern "C"
