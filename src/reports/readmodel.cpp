// RMPS, FRMPS, RMPI and RLPF. The file is read into a library model of its own;
// only when it has been read and translated does that model replace the current
// one, so a file that fails leaves the session's model, its text and the
// library's model as they were.
#include "reports/readmodel.h"

#include <algorithm>
#include <filesystem>

#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/release.h"
#include "services/console.h"
#include "generator/genmod.h"
#include "services/hooks.h"
#include "core/input.h"
#include "core/messages.h"
#include "reports/installmod.h"
#include "reports/model2text.h"
#include "solverapi/apiset.h"
#include "solverapi/param_pass.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"
#include "solverapi/solver_objects.h"

namespace zolma {

namespace {

void setText(std::array<char, kTextWidth>& field, std::string_view text) {
  field.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

void setName(EnvState& st, const std::string& name) { setText(st.err.t2, name.substr(0, 200)); }

constexpr std::string_view kPosts[] = {"Loading MPS file ...", "Loading MPI file ...",
                                       "Loading LP format file ..."};

int readFile(void* model, const std::string& name, int kind, int fixedFormat) {
  if (kind == 1) return _FKXREADMPSFILE(model, name.c_str(), fixedFormat);
  if (kind == 2) return _FKXREADMPIFILE(model, name.c_str());
  const int rc = _FKXREADLPFILE(model, name.c_str());
  if (rc == 0) _FKXLOADNAMEDATATTL(model, "");
  return rc;
}

// The reader's failure as status and message.
int readFailure(Workspace& ws, EnvState& st, void* model, const std::string& name, int kind, int rc) {
  if (rc == QORDA_ERR_BAD_HANDLE || rc == QORDA_ERR_FILE_OPEN) {
    setName(st, name);
    errmsh_(&ws, st, 7);
    return 4;
  }
  int line = 0;
  std::vector<char> text(1024, '\0');
  st.err.i[0] = rc;
  if (_FKXGETFILEERROR(model, line, text.data()) == 0) st.err.i[0] = line;
  st.err.t1.fill(' ');
  if (kind != 3 && text[0] != '\0') {
    std::string shown(text.data());
    while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
    setText(st.err.t1, "    " + shown.substr(0, 196));
  }
  errmsh_(&ws, st, 182);
  return 3;
}

// Translates the library model just read and installs its text.
int translateAndInstall(Workspace& ws, EnvState& st) {
  std::int32_t lines = 0;
  BlockHandle ends = 0, text = 0;
  int status = 0;
  model2textnl_(ws, st, lines, ends, text, -1, 0, status);
  if (status == 0) {
    int installed = 0;
    installmod_(ws, st, lines, ends, text, installed);
    if (installed != 0) {
      errmsh_(&ws, st, 0);
      status = 5;
    } else {
      rlscompandgen_(ws, st);  // the code compiled from the old text is stale
      // The translation is written in the model syntax, whatever the old text was.
      setqordamod_(st, 0);
    }
  }
  rlsblk_(st, ends);
  rlsblk_(st, text);
  return status;
}

}  // namespace

std::string getcomfil_(EnvState& st) {
  ConsoleState& c = st.con;
  nxblnk_(st, 1);
  getrsp_(st, "File name?", 5);
  if (c.lineLength == 0) return {};
  const int from = std::max(c.scanPos, 1);
  const int to = std::min(c.lineLength, kTextWidth - 1);
  std::string name;
  if (to >= from) name.assign(c.typedLine.data() + (from - 1), static_cast<std::size_t>(to - from + 1));
  const std::size_t first = name.find_first_not_of(" \t");
  name.erase(0, first == std::string::npos ? name.size() : first);
  if (const std::size_t nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
  c.lineLength = 0;
  return name;
}

void dormpfile_(Workspace& ws, EnvState& st, int kind, int fixedFormat) {
  const std::string name = getcomfil_(st);
  if (name.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(name, ec)) {
    setText(st.err.t2, name);
    errmsh_(&ws, st, 7);
    return;
  }
  int status = 0;
  loadmpfile_(ws, st, name, kind, fixedFormat, status);
}

void loadmpfile_(Workspace& ws, EnvState& st, const std::string& name, int kind, int fixedFormat,
                 int& status) {
  status = 0;
  setpane0lock2_(st, kPosts[std::clamp(kind, 1, 3) - 1]);
  SolverHandles& h = st.solver.handles;
  int err = 0;
  void* fresh = _FKXCREATEMODEL(h.env, err);
  if (err != 0 || !fresh) {
    errmsh_(&ws, st, 180);
    status = 1;
    return;
  }
  void* const previous = h.model;
  h.model = fresh;
  passparamstoapi_(st);
  passapisetparams_(ws, st);
  const int rc = readFile(fresh, name, kind, fixedFormat);
  status = rc != 0 ? readFailure(ws, st, fresh, name, kind, rc) : translateAndInstall(ws, st);
  kxbremv_(st);
  if (status != 0) {
    h.model = previous;
    _FKXDELETEMODEL(fresh);
    return;
  }
  void* old = previous;
  if (old) _FKXDELETEMODEL(old);
  switch (setupsolverlog_(st)) {
    case 0: break;
    case 1: errmsh_(&ws, st, 7); break;
    default: errmsh_(&ws, st, 191); break;
  }
}

namespace {

// The text made the ModelText; with a new model (not a listing) the model generated
// from the old text goes.
void install(Workspace& ws, EnvState& st, std::int32_t lineCount, BlockHandle lineEnds,
             BlockHandle& text, int& status, bool newModel) {
  status = 0;
  const std::int64_t chars = lineCount > 0 ? BlockRef(ws, st, lineEnds, 2).getInt(lineCount) : 0;
  std::int64_t starts = static_cast<std::int64_t>(lineCount) + 1;
  BlockHandle lineStarts = 0;
  int rc = 0;
  setblk_(ws, st, 2, starts, lineStarts, rc);
  std::int64_t size = std::max<std::int64_t>(chars, 1);
  if (rc == 0 && text > 0) setblk_(ws, st, 1, size, text, rc);
  if (rc != 0 || text < 1) {
    rlsblk_(st, lineStarts);
    status = 1;
    return;
  }
  {
    const BlockRef ends(ws, st, lineEnds, 2), out(ws, st, lineStarts, 2);
    out.putInt(1, 1);
    for (std::int32_t k = 1; k <= lineCount; ++k) out.putInt(k + 1, ends.getInt(k) + 1);
  }
  ModelTextHeader& t = st.text;
  // Only the generated model goes, with the title: the code compiled from the old
  // text (a CALC section may be running it) stays until a reader of a new model
  // releases it.
  if (newModel) {
    rlsgenerated_(ws, st);
    rlsblk_(st, t.title);
    t.titleLength = 0;
  }
  rlsblk_(st, t.characters);
  rlsblk_(st, t.lineStarts);
  t.characters = text;
  text = 0;
  t.charCapacity = size;
  t.lineStarts = lineStarts;
  t.lineCapacity = starts;
  t.lineCount = lineCount;
  t.lostLine = 0;
  if (newModel) solveview::setStatusWord(st, 12);
}

}  // namespace

void installmod_(Workspace& ws, EnvState& st, std::int32_t lineCount, BlockHandle lineEnds,
                 BlockHandle& text, int& status) {
  install(ws, st, lineCount, lineEnds, text, status, true);
}

void installlisting_(Workspace& ws, EnvState& st, std::int32_t lineCount, BlockHandle lineEnds,
                     BlockHandle& text, int& status) {
  install(ws, st, lineCount, lineEnds, text, status, false);
}

}  // namespace zolma
