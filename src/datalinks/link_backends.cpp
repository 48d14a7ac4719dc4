// @OLE and @ODBC transfers of CALC sections and procedures. The database
// transfers run through the database session; the spreadsheet transfers
// complete their arguments and then fail where this build, which has no
// spreadsheet back end, would first need the interface.
#include <algorithm>
#include <string>
#include <vector>

#include "compiler/datafile.h"
#include "base/element.h"
#include "base/envstate.h"
#include "core/mem.h"
#include "core/sets_access.h"
#include "datasources/link_args.h"
#include "datasources/link_texts.h"
#include "datalinks/link_transfers.h"
#include "datalinks/odbc_export.h"
#include "datasources/odbc_layer.h"
#include "datasources/odbc_session.h"
#include "datasources/spreadsheet_layer.h"
#include "executor/ops_types.h"

namespace zolma {

namespace {

// The four entry points turn raw argument lists into texts and LinkObjects, have a completion
// routine fill in what was left out, and only then turn to the database or spreadsheet. A database
// read fetches records, checks their number and loads them through loadem2_, while a database
// write passes object names on to odbcexp_. Both spreadsheet transfers end at xlxinit_ with a
// non-zero status. Statuses of the called routines are mostly translated, and the numbers differ
// by transfer: 6 is a failed load in odbcread_ but a failed xlxinit_ in excelread_.
constexpr std::int32_t kCodeScalar = 0, kCodeAttribute = 4, kCodeSet = 12;
constexpr int kIntType = 2, kDoubleType = 6;

// Keeps the order of the arguments, which matters because later code picks the texts by position.
LinkTexts argumentTexts(const Workspace& ws, const EnvState& st, const std::int32_t* args,
                        std::int32_t a) {
  LinkTexts texts;
  for (std::int32_t k = 0; k < a; ++k) texts.push_back(linkArgumentText(ws, st, args[k]));
  return texts;
}

// The set an object belongs to for @ODBC input: its owner for an attribute, 0
// for a scalar variable, the set itself otherwise.
std::int32_t ownerOf(const Workspace& ws, const EnvState& st, std::int32_t ref, std::int32_t type) {
  if (type == kTypeAttribute) return intAt(ws, st, st.model.sets.idownr, ref);
  if (type == kTypeVariable) return 0;
  return ref;
}

// Describes an object for argument completion. For sets the last field is a class that depends on
// derivedClass: when true, derived sets get 5 and primitive ones 4; when false it is the other way
// round.
LinkObject inputObject(const Workspace& ws, const EnvState& st, std::int32_t ref,
                       std::int32_t type, bool derivedClass) {
  if (type == kTypeAttribute) return {ref, kCodeAttribute, 0, 0};
  if (type == kTypeVariable) return {ref, kCodeScalar, 0, 0};
  const SetTables& t = st.model.sets;
  // A set is derived when its stretch of indices is not empty: starts of 3 and 5 mean two indices,
  // equal starts mean a primitive set. This reads the entry after the set, so the last set needs
  // one behind it.
  const bool derived = intAt(ws, st, t.lxstub, ref + 1) - intAt(ws, st, t.lxstub, ref) > 0;
  return {ref, kCodeSet, ref, derived == derivedClass ? 5 : 4};
}

// The pairs are flat, reference then code, so the second pair is at positions 2 and 3. Sets go
// through inputObject to get their class; other codes are kept as given, because they select what
// is exported.
std::vector<LinkObject> pairObjects(const Workspace& ws, const EnvState& st,
                                    const std::int32_t* pairs, std::int32_t p) {
  std::vector<LinkObject> objects;
  for (std::int32_t k = 0; k < p; ++k) {
    const std::int32_t ref = pairs[2 * k], code = pairs[2 * k + 1];
    if (code == kCodeSet) {
      objects.push_back(inputObject(ws, st, ref, kTypeSet, true));
    } else {
      objects.push_back({ref, code, 0, 0});
    }
  }
  return objects;
}

// Stores the values (record by record) into the objects through loadem2_.
int storeValues(Workspace& ws, EnvState& st, const std::vector<LinkObject>& objects,
                const std::vector<double>& values, std::int32_t loadMode) {
  const auto n = static_cast<std::int32_t>(objects.size());
  // The divisor is at least 1, so an empty object list does not divide by zero.
  const auto rows = static_cast<std::int32_t>(values.size()) / std::max(n, 1);
  BlockHandle refs = 0, kinds = 0, block = 0;
  // The sizes are at least 1, so a block of length 0 is never requested.
  std::int64_t ints = std::max(n, 1), doubles = std::max<std::int64_t>(values.size(), 1);
  int status = 0;
  getblk_(ws, st, kIntType, ints, refs, status);
  // Each request is made only if the one before succeeded, so the first failure stays in status.
  if (status == 0) getblk_(ws, st, kIntType, ints, kinds, status);
  if (status == 0) getblk_(ws, st, kDoubleType, doubles, block, status);
  if (status == 0) {
    for (std::int32_t k = 0; k < n; ++k) {
      const LinkObject& o = objects[static_cast<std::size_t>(k)];
      putIntAt(ws, st, refs, k + 1, o.ref);
      putIntAt(ws, st, kinds, k + 1, o.code);
      // Turns record order into object order. With 2 objects and 3 records, the second object's
      // first value moves from values[1] to position 1 * 3 + 0 + 1 = 4 of the block.
      for (std::int32_t r = 0; r < rows; ++r) {
        BlockRef(ws, st, block, kDoubleType)
            .putDouble(std::int64_t{k} * rows + r + 1, values[static_cast<std::size_t>(r * n + k)]);
      }
    }
    loadem2_(ws, st, refs, kinds, n, block, loadMode, status);
    // Every failure of loadem2_ becomes 6, which keeps it apart from the 1 for a missing block.
    status = status == 0 ? 0 : 6;
  } else {
    status = 1;
  }
  // Runs on success and failure alike, and only after loadem2_ is done with the blocks.
  for (BlockHandle* h : {&refs, &kinds, &block}) rlsblk_(st, *h);
  return status;
}

// refs holds n object references followed by m text arguments, while types covers only the first
// n.
int odbcReadStatus(Workspace& ws, EnvState& st, const std::int32_t* refs,
                   const std::int32_t* types, std::int32_t n, std::int32_t m,
                   std::int32_t loadMode) {
  const std::int32_t owner = n > 0 ? ownerOf(ws, st, refs[0], types[0]) : 0;
  std::vector<LinkObject> objects;
  for (std::int32_t k = 0; k < n; ++k) {
    // All objects must share one owner, because each record supplies one member of it. A set may
    // be read together with its own attributes; a scalar mixed with an attribute gives 5.
    if (ownerOf(ws, st, refs[k], types[k]) != owner) return 5;
    objects.push_back(inputObject(ws, st, refs[k], types[k], true));
  }
  LinkTexts texts = argumentTexts(ws, st, refs + n, m);
  int status = 0;
  odbcarg2_(ws, st, owner, 0, objects, texts, status);
  // An empty list is refused here too, before texts[0] is used.
  if (status != 0 || objects.empty()) return 2;
  initdbs_(ws, st, texts[0], status);
  if (status != 0) return status == 1 ? 1 : 3;
  // Scalars have no owner and expect a single record.
  const std::int64_t members = owner > 0 ? intAt(ws, st, st.model.sets.ihsmnmems, owner) : 1;
  // With 4 members and 3 objects, 12 values must arrive. The product is formed in 64 bits.
  const std::int64_t expected = members * static_cast<std::int64_t>(objects.size());
  std::vector<double> values;
  std::string message;
  // The first text opens the session and the second goes to the read ahead of the columns, so
  // completion must have left at least two texts.
  const LinkTexts columns(texts.begin() + 2, texts.end());
  // Clears old text first, so that it cannot be taken for this read's message.
  putErrorText(st.err.t1, "");
  odbcgetd_(st.links.dbSession, values, texts[1], columns, status, message);
  if (status != 0) {
    putErrorText(st.err.t1, message);
    return 3;
  }
  if (static_cast<std::int64_t>(values.size()) != expected) {
    // Values that arrive for an owner without members get their own status instead of a count
    // mismatch.
    if (expected == 0) return 8;
    // The counts received and expected are left here for the caller's report of status 4.
    st.err.i[1] = static_cast<std::int32_t>(values.size());
    st.err.i[2] = static_cast<std::int32_t>(expected);
    return 4;
  }
  return storeValues(ws, st, objects, values, loadMode);
}

int odbcWriteStatus(Workspace& ws, EnvState& st, const std::int32_t* args,
                    const std::int32_t* pairs, std::int32_t a, std::int32_t p,
                    const std::int32_t* values) {
  LinkTexts texts = argumentTexts(ws, st, args, a);
  // One pair with the same non-positive number as reference and code asks for a single special
  // value: (-2, -2) passes -2 on as the count. The test on p comes first, so pairs is not read
  // when it is empty.
  const bool statistic = p == 1 && pairs[0] <= 0 && pairs[1] == pairs[0];
  std::vector<LinkObject> objects;
  std::vector<ExportObject> named;
  if (p < 1) return 11;  // a write list has no columns to go to
  if (statistic) {
    // This path skips odbcarg3_, so nothing can be filled in and all three texts must be given.
    if (texts.size() != 3) return 11;
  } else {
    objects = pairObjects(ws, st, pairs, p);
    std::int32_t count = 0;
    int status = 0;
    odbcarg3_(ws, st, 0, objects, texts, count, status);
    // Indexed by the status of odbcarg3_: 2 becomes 3 and 4 becomes 2, while anything above 4
    // becomes 7.
    static constexpr int kStatuses[] = {0, 11, 3, 8, 2};
    if (status != 0) return status <= 4 ? kStatuses[status] : 7;
    // Names are taken after odbcarg3_ has succeeded, from the list it was given to complete.
    for (const LinkObject& o : objects) {
      named.push_back({linkObjectName(ws, st, o.ref, o.code), o.code});
    }
  }
  int status = 0;
  initdbs_(ws, st, texts[0], status);
  // Not the mapping used for reading, where the same two cases give 1 and 3.
  if (status != 0) return status == 1 ? 3 : 4;
  cmpact_(ws, st);
  const LinkTexts columns(texts.begin() + 2, texts.end());
  // For a special value named is empty and the negative count alone says what to write.
  odbcexp_(ws, st, statistic ? pairs[0] : p, texts[0], texts[1], named, columns, false, values,
           status);
  return status;
}

}  // namespace

// Completes the arguments as a real read would, so argument errors are reported with the status of
// ssargs4_ before xlxinit_ is tried.
void excelread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
                const std::int32_t& n, const std::int32_t& m, const std::int32_t&, int& status) {
  std::vector<LinkObject> objects;
  for (std::int32_t k = 0; k < n; ++k) {
    // Derived sets stay in one column here: class 4.
    objects.push_back(inputObject(ws, st, refs[k], types[k], false));
  }
  LinkTexts texts = argumentTexts(ws, st, refs + n, m);
  std::int32_t columns = 0;
  ssargs4_(ws, st, true, objects, texts, columns, status);
  if (status != 0) return;
  status = xlxinit_(st.links.spreadsheet) == 0 ? 6 : 7;
  // Only status 7 leaves the workbook name for the message.
  if (status == 7) putErrorText(st.err.t2, texts[0]);
}

// Has two forms: without pairs it is a write list whose texts are used as they are; with pairs the
// objects are expanded and the arguments completed first.
void excelwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t* pairs,
                 const std::int32_t& a, const std::int32_t& p, const std::int32_t*, int& status) {
  LinkTexts texts = argumentTexts(ws, st, args, a);
  if (p == 0) {
    // A write list: the workbook and one range per item.
    if (a < 2) {
      status = 11;
      return;
    }
    // A copy, because getopenwbname_ may supply the name when none was given.
    std::string workbook = texts[0];
    if (xlxinit_(st.links.spreadsheet) == 0) {
      status = 6;
      return;
    }
    // The lookup runs only for an empty name, so 4 means that no name was given and none was
    // found.
    status = workbook.empty() && !getopenwbname_(st, workbook) ? 4 : 1;
    if (status == 1) putErrorText(st.err.t2, workbook);
    return;
  }
  std::vector<LinkObject> spread;
  expandarglist_(ws, st, pairObjects(ws, st, pairs, p), spread, status);
  std::int32_t columns = 0;
  ssargs4_(ws, st, false, spread, texts, columns, status);
  // Indexed by the status of ssargs4_: 2 becomes 11 and 7 becomes 1, while anything above 8
  // becomes 10.
  static constexpr int kStatuses[] = {0, 3, 11, 14, 4, 5, 16, 1, 18};
  if (status != 0) {
    status = status <= 8 ? kStatuses[status] : 10;
    return;
  }
  // exportx_ needs the interface first.
  status = xlxinit_(st.links.spreadsheet) == 0 ? 6 : 1;
  if (status == 1) putErrorText(st.err.t2, texts[0]);
}

void odbcread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
               const std::int32_t& n, const std::int32_t& m, const std::int32_t& loadMode,
               int& status) {
  status = odbcReadStatus(ws, st, refs, types, n, m, loadMode);
}

// index is handed on unchanged as the integer vector for odbcexp_; nothing here reads it.
void odbcwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t* pairs,
                const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                int& status) {
  status = odbcWriteStatus(ws, st, args, pairs, a, p, index);
}

}  // namespace zolma
