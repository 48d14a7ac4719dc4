// The stochastic file sets: the four names built from the given one, the checks that
// they can be written, the library's SMPS or SMPI writer, the index file and the
// closing report. The files are written under temporary names and put in place
// together, the index file last, when all of them are complete.
#include "reports/stoc_files.h"

#include <array>
#include <cstdio>
#include <memory>

#include "base/envstate.h"
#include "services/console.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "reports/model_files.h"
#include "reports/pending_file.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

// Index, core, time and stochastic data, in this order.
constexpr std::size_t kIndex = 0, kCore = 1, kTime = 2, kStoc = 3;

std::array<std::string, 4> setNames(const std::string& fileName, int kind) {
  std::string base = fileName;
  removeext_(base);
  std::array<std::string, 4> names;
  constexpr std::array<const char*, 4> kExtensions = {"", ".CORE", ".TIME", ".STOC"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    names[k] = base;
    appext_(names[k], k == kIndex ? (kind == kModelFileMps ? ".SMPS" : ".SMPI") : kExtensions[k]);
  }
  return names;
}

void cannotOpen(Workspace& ws, EnvState& st, const std::string& name) {
  solveview::setCallName(st, name);
  errmsh_(&ws, st, 7);
}

bool writeText(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

void report(EnvState& st, const std::array<std::string, 4>& names) {
  const StreamUnit out = st.con.terminalOutput;
  lprint_(st, out, " SP model written to the following files:");
  for (const std::string& name : names) lprint_(st, out, "    " + name);
  blankl_(st, out, 1);
  printb_(st, out);
}

}  // namespace

void writeStochasticFiles(Workspace& ws, EnvState& st, const std::string& fileName, int kind) {
  if (kind != kModelFileMps && kind != kModelFileMpi) {
    errmsh_(&ws, st, 152);
    return;
  }
  const std::array<std::string, 4> names = setNames(fileName, kind);
  for (const std::string& name : names)
    if (canopenfile_(name, 1) == kFalse) return cannotOpen(ws, st, fileName);
  std::array<std::unique_ptr<PendingFile>, 4> files;
  for (std::size_t k = 0; k < files.size(); ++k) {
    files[k] = std::make_unique<PendingFile>(names[k]);
    if (!files[k]->created()) return cannotOpen(ws, st, fileName);
  }
  void* const& model = st.solver.handles.model;
  const char *core = files[kCore]->path().c_str(), *time = files[kTime]->path().c_str(),
             *stoc = files[kStoc]->path().c_str();
  const int rc = kind == kModelFileMps ? _FKXWRITESMPSFILE(model, core, time, stoc, 0)
                                       : _FKXWRITESMPIFILE(model, core, time, stoc);
  if (rc == kLibraryWriteFailed) return writeFailed(ws, st, fileName);
  if (rc != 0)
    return writeRefused(ws, st, rc, kind == kModelFileMps ? "KXwriteMPSFile" : "KXwriteMPIFile");
  std::string index;
  for (std::size_t k = kCore; k <= kStoc; ++k) index += "    " + names[k] + "\n";
  if (!writeText(files[kIndex]->path(), index)) return writeFailed(ws, st, names[kIndex]);
  for (std::size_t k : {kCore, kTime, kStoc, kIndex})
    if (!files[k]->commit()) return cannotOpen(ws, st, fileName);
  if (st.params.terseo == 0) report(st, names);
}

}  // namespace zolma
