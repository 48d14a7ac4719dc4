// Writing the generated model to files: checks that there is a model to write and a
// place to write it, passes the names to the library model, has the library write the
// file under a temporary name and puts it in place when it is complete. A stochastic
// model is written as a file set (stoc_files.cpp).
#include "reports/model_files.h"

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "base/envstate.h"
#include "services/written_file.h"
#include "services/hooks.h"
#include "core/messages.h"
#include "generator/scalar_lists.h"
#include "reports/pending_file.h"
#include "reports/stoc_files.h"
#include "solverapi/model_loading.h"
#include "solverapi/qapicov.h"
#include "solverapi/solve_view.h"

namespace zolma {

namespace {

void cannotOpen(Workspace& ws, EnvState& st, const std::string& name) {
  solveview::setCallName(st, name);
  errmsh_(&ws, st, 7);
}

// The caller must have checked kind beforehand, because the default branch writes an LP file for
// any value other than MPS or MPI.
int writeKind(void* const& model, const std::string& path, int kind) {
  switch (kind) {
    case kModelFileMps: return _FKXWRITEMPSFILE(model, path.c_str(), 0);
    case kModelFileMpi: return _FKXWRITEMPIFILE(model, path.c_str());
    default: return _FKXWRITELPFILE(model, path.c_str());
  }
}

}  // namespace

void writeFailed(Workspace& ws, EnvState& st, const std::string& name) {
  setwritefailure_(st, name);
  errmsh_(&ws, st, 195);
}

void writeRefused(Workspace& ws, EnvState& st, int rc, std::string_view writer) {
  if (rc == kLibraryNumberRange) return errmsh_(&ws, st, 173);
  solveview::libraryError(ws, st, rc, writer);
}

namespace {

const char* writerName(int kind) {
  switch (kind) {
    case kModelFileMps: return "KXwriteMPSFile";
    case kModelFileMpi: return "KXwriteMPIFile";
    default: return "KXwriteLPFile";
  }
}

// True when there is a model with something left to write; else reported.
bool somethingToWrite(Workspace& ws, EnvState& st) {
  if (st.text.lineCount < 1) {
    errmsh_(&ws, st, 5);
    return false;
  }
  // The first count is widened so the sum is done in 64 bits and cannot overflow. Each solved-out
  // unit takes two off the total: 3 variables and 2 rows with 2 solved out leave 5 - 4 = 1, which
  // is still written, while 0 or less gives message 357.
  const std::int64_t left = static_cast<std::int64_t>(st.model.variableCount) + st.model.rowCount -
                            2 * static_cast<std::int64_t>(solveview::solvedOut(st));
  if (left < 1) {
    errmsh_(&ws, st, 357);
    return false;
  }
  return true;
}

bool namesPassed(Workspace& ws, EnvState& st) {
  int status = 0;
  // Only statuses 1 and 2 are reported here; any other nonzero status stops the write without a
  // message from this function.
  loadnames_(ws, st, st.params.rcmpsn, status);
  if (status == 1) errmsh_(&ws, st, 0);
  if (status == 2) errmsh_(&ws, st, 191);
  return status == 0;
}

void writeModelFile(Workspace& ws, EnvState& st, const std::string& name, int kind) {
  if (!somethingToWrite(ws, st)) return;
  statupd_(st, 0, 1);
  if (!namesPassed(ws, st)) return;
  // This branch comes before the check of kind, so the stochastic writer receives kind unchecked.
  if (st.solver.highestStage >= 0) return writeStochasticFiles(ws, st, name, kind);
  if (kind < kModelFileMps || kind > kModelFileLp) return;
  // Creating a temporary file says nothing about the target itself, so a directory or a
  // write-protected file of that name is turned away first.
  if (canopenfile_(name, 1) == kFalse) return cannotOpen(ws, st, name);
  PendingFile file(name);
  if (!file.created()) return cannotOpen(ws, st, name);
  // The library is given the temporary path, while messages use the name the user asked for. Both
  // error returns below leave without commit, so a partial file is not put in place.
  const int rc = writeKind(st.solver.handles.model, file.path(), kind);
  if (rc == kLibraryWriteFailed) return writeFailed(ws, st, name);
  if (rc != 0) return writeRefused(ws, st, rc, writerName(kind));
  if (!file.commit()) cannotOpen(ws, st, name);
}

}  // namespace

void dosmp_(Workspace& ws, EnvState& st, std::string_view fileName, int kind) {
  // Without a NUL, find gives npos and substr keeps the whole name.
  const std::string name(fileName.substr(0, fileName.find('\0')));
  writeModelFile(ws, st, name, kind);
  // Reached after failed writes too, since writeModelFile reports its errors and returns normally.
  if (st.params.lowmem != 0) freescalarlists_(st);
}

int canopenfile_(const std::string& fileName, int mode) {
  if (mode != 1) {
    std::FILE* f = std::fopen(fileName.c_str(), "r");
    if (!f) return kFalse;
    std::fclose(f);
    return kTrue;
  }
  struct stat old{};
  // A failing stat is not a refusal: the file may simply not exist yet, and the probe below
  // decides.
  if (::stat(fileName.c_str(), &old) == 0 &&
      (S_ISDIR(old.st_mode) || ::access(fileName.c_str(), W_OK) != 0)) {
    return kFalse;
  }
  const PendingFile probe(fileName);
  return probe.created() ? kTrue : kFalse;
}

void appext_(std::string& name, std::string_view extension) { name += extension; }

void removeext_(std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::size_t dot = name.find_last_of('.');
  // A dot before the last slash belongs to a folder: "out.d/model" stays whole, while "run.1.mps"
  // becomes "run.1".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return;
  name.erase(dot);
}

}  // namespace zolma
