// @OLE and @ODBC transfers of CALC sections and procedures. This build has no
// spreadsheet or database back end, so each transfer checks what it can without
// one and then fails where the back end would first be needed: a workbook that
// cannot be opened, a database session that cannot be started.
#include <string>

#include "core/envstate.h"
#include "core/sets_access.h"
#include "datalinks/link_texts.h"
#include "datalinks/link_transfers.h"
#include "executor/ops_types.h"

namespace zolma {

namespace {

constexpr std::string_view kNoDatabase = "Could not initialize database object.";

// excelread_ / excelwrite_: no workbook named and none active (4), or the
// named workbook cannot be opened (its name in T2).
int workbookFailure(const Workspace& ws, EnvState& st, const std::int32_t* args, std::int32_t a,
                    int openFailure) {
  const std::string workbook = a >= 1 ? linkArgumentText(ws, st, args[0]) : std::string();
  if (workbook.empty()) return 4;
  putErrorText(st.err.t2, workbook);
  return openFailure;
}

int databaseFailure(EnvState& st, int status) {
  putErrorText(st.err.t1, kNoDatabase);
  return status;
}

// The set an object belongs to for @ODBC input: its owner for an attribute, 0
// for a scalar variable, the set itself otherwise.
std::int32_t ownerOf(const Workspace& ws, const EnvState& st, std::int32_t ref, std::int32_t type) {
  if (type == kTypeAttribute) return intAt(ws, st, st.model.sets.idownr, ref);
  if (type == kTypeVariable) return 0;
  return ref;
}

}  // namespace

void excelread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t*,
                const std::int32_t& n, const std::int32_t& m, const std::int32_t&, int& status) {
  status = workbookFailure(ws, st, refs + n, m, 7);
}

void excelwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t*,
                 const std::int32_t& a, const std::int32_t&, const std::int32_t*, int& status) {
  status = workbookFailure(ws, st, args, a, 1);
}

void odbcread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
               const std::int32_t& n, const std::int32_t&, const std::int32_t&, int& status) {
  for (std::int32_t k = 1; k < n; ++k) {
    if (ownerOf(ws, st, refs[k], types[k]) != ownerOf(ws, st, refs[0], types[0])) {
      status = 5;
      return;
    }
  }
  status = databaseFailure(st, 3);
}

void odbcwrite_(Workspace&, EnvState& st, const std::int32_t*, const std::int32_t*,
                const std::int32_t&, const std::int32_t&, const std::int32_t*, int& status) {
  status = databaseFailure(st, 4);
}

}  // namespace zolma
