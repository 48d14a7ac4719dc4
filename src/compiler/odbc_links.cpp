// The spreadsheet and database links of SETS and DATA sections. A database
// link reads the table at once through the session of the data links; the
// spreadsheet link, which has no back end in this build, fails at the first
// step that needs the workbook.
#include "compiler/odbc_links.h"

#include <algorithm>
#include <string>

#include "compiler/pointer_links.h"
#include "compiler/support.h"
#include "compiler/token_table.h"
#include "base/envstate.h"
#include "core/sets.h"
#include "core/sets_access.h"
#include "datasources/link_args.h"
#include "datasources/link_texts.h"
#include "datasources/odbc_layer.h"
#include "datasources/odbc_session.h"
#include "datasources/spreadsheet_layer.h"

namespace zolma {
namespace {

constexpr int kErrNotAllowed = 1;
constexpr int kErrOleRange = 3;
constexpr int kErrOleInterface = 20;
constexpr int kErrOleArguments = 23;
constexpr int kErrServer = 28;
constexpr int kErrOdbcArguments = 35;
constexpr int kErrWorkbook = 38;
constexpr int kErrNoMemory = 41;
constexpr int kErrOleRangeMissing = 43;
constexpr int kErrNullSet = 114;
constexpr int kErrBadName = 154;
constexpr int kErrBadRange = 180;
constexpr int kErrOdbcMode = 140;
constexpr int kErrOleMode = 138;
constexpr int kErrDifferentLengths = 133;
constexpr int kErrNoWorkbook = 216;
constexpr int kErrRangeWidth = 217;
constexpr std::int32_t kLinkOle = 2, kLinkOdbc = 3;
// Modes 11 to 14 admit both kinds of link; mode 10 admits the database link alone, which
// openSetLink tests separately.
constexpr std::int32_t kProgramMode = 10, kFirstLinkMode = 11, kLastLinkMode = 14;
constexpr std::int32_t kCodeScalar = 0, kCodeAttribute = 4, kCodeSet = 12;
constexpr std::int32_t kNtFix = 1;

DataStatement& stmt(StatementContext& ctx) { return ctx.st.comp.data; }
std::int32_t get(StatementContext& ctx, BlockHandle h, std::int64_t i) {
  return intAt(ctx.ws, ctx.st, h, i);
}

bool linkModes(const StatementContext& ctx) {
  const std::int32_t mode = ctx.st.con.interfaceMode;
  return mode >= kFirstLinkMode && mode <= kLastLinkMode;
}

// The database's own words for a failed read or connection, in message 38.
bool serverError(StatementContext& ctx, const std::string& message) {
  // The text goes into t1 before fail raises the error it belongs to.
  putErrorText(ctx.st.err.t1, message);
  return fail(ctx, kErrServer);
}

bool openSession(StatementContext& ctx, const std::string& dataSource) {
  int status = 0;
  initdbs_(ctx.ws, ctx.st, dataSource, status);
  // Status 1 is reported as a lack of memory, and other nonzero values as a server error. No
  // message comes back through this call, so serverError is not used here.
  if (status == 1) return fail(ctx, kErrNoMemory);
  return status == 0 || fail(ctx, kErrServer);
}

LinkTexts columnsOf(const LinkTexts& texts) {
  // The first two texts are the data source and the table, so four texts leave the last two as
  // column names. With two or fewer the list is empty.
  return texts.size() > 2 ? LinkTexts(texts.begin() + 2, texts.end()) : LinkTexts{};
}

LinkObject setObject(StatementContext& ctx, std::int32_t s) {
  // Any answer from isprim_ other than kTrue counts as derived. The last field then becomes 5,
  // against 4 for a primitive set.
  const bool derived = isprim_(ctx.ws, ctx.st, s) != kTrue;
  return {s, kCodeSet, s, derived ? 5 : 4};
}

// ssargs_ / ssargs4_ statuses as compile errors.
bool oleArgumentError(StatementContext& ctx, int status) {
  // The status is the index: status 3, for example, gives error 133. Entry 0 only fills the place
  // of success, and a status outside 1 to 9 falls back to the interface error.
  static constexpr int kErrors[] = {0, kErrNoMemory, kErrOleArguments, kErrDifferentLengths,
                                    kErrNoWorkbook, kErrNotAllowed, kErrOleInterface, kErrWorkbook,
                                    kErrOleRangeMissing, kErrRangeWidth};
  return fail(ctx, status >= 1 && status <= 9 ? kErrors[status] : kErrOleInterface);
}

// After its arguments are complete, a spreadsheet transfer needs the
// interface and the workbook.
bool oleTransfer(StatementContext& ctx, const LinkTexts& texts) {
  if (xlxinit_(ctx.st.links.spreadsheet) == 0) return fail(ctx, kErrOleInterface);
  // Only the lowest bit of the result tells success. An empty argument list is passed on as an
  // empty file name, and the same name goes into t2 for the message.
  if ((xlxopenfile_(ctx.st.links.spreadsheet, texts.empty() ? "" : texts[0]) & 1) == 0) {
    putErrorText(ctx.st.err.t2, texts.empty() ? "" : texts[0]);
    return fail(ctx, kErrWorkbook);
  }
  return fail(ctx, kErrOleRange);  // the layer names no ranges
}

// The statement's objects as a link's object list: the set target once per
// column, the scalar and attribute targets.
std::vector<LinkObject> targetObjects(StatementContext& ctx) {
  // The sign of a target carries its kind: 0 is the set target, a positive number a scalar, a
  // negative one an attribute. Targets 0, 0, 5, -7 thus give the set twice, scalar 5 and attribute
  // 7, in column order.
  const DataStatement& d = stmt(ctx);
  std::vector<LinkObject> objects;
  for (std::int32_t t : d.targets) {
    if (t == 0) {
      objects.push_back(setObject(ctx, d.setTarget));
    } else {
      objects.push_back({t > 0 ? t : -t, t > 0 ? kCodeScalar : kCodeAttribute, 0, 0});
    }
  }
  return objects;
}

// The set targets' member names and the other targets' numbers of the table,
// row by row, as the statement's values.
bool odbcInput(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const std::vector<LinkObject> all = targetObjects(ctx);
  if (all.empty()) return fail(ctx, kErrNotAllowed);
  // Without a set target the rows belong to the members of the owner set, so an owner that has
  // none is refused before the database is opened.
  if (d.setTarget == 0 && d.owner != 0 && get(ctx, ctx.st.model.sets.ihsmnmems, d.owner) == 0) {
    return fail(ctx, kErrNullSet);
  }
  const std::int32_t tableSet = d.setTarget != 0 ? d.setTarget : d.owner;
  // The two odbcarg2_ calls work on separate copies, which afterwards serve as the set columns and
  // the numeric columns. The list in all must stay whole, because the row loop below needs the
  // original column order.
  std::vector<LinkObject> sets = all, values = all;
  LinkTexts setTexts = d.linkArgs, valueTexts = d.linkArgs;
  int s1 = 0, s2 = 0;
  odbcarg2_(ctx.ws, ctx.st, tableSet, 2, sets, setTexts, s1);
  odbcarg2_(ctx.ws, ctx.st, tableSet, 0, values, valueTexts, s2);
  if (s1 != 0 || s2 != 0) return fail(ctx, kErrOdbcArguments);
  // The connection is made only once both argument lists are accepted, and both reads share it.
  if (!openSession(ctx, valueTexts[0])) return false;
  std::vector<std::string> names;
  std::vector<double> numbers;
  std::string message;
  int status = 0;
  if (!sets.empty()) {
    odbcgets_(ctx.st.links.dbSession, names, setTexts[1], columnsOf(setTexts), status, message);
    if (status != 0) return serverError(ctx, message);
  }
  if (!values.empty()) {
    odbcgetd_(ctx.st.links.dbSession, numbers, valueTexts[1], columnsOf(valueTexts), status,
              message);
    if (status != 0) return serverError(ctx, message);
  }
  const std::size_t ns = sets.size(), nv = values.size();
  // Both results are flat lists, row after row, so six names in two set columns make three rows.
  // The numbers decide the row count only when no set column exists.
  const std::size_t rows = ns > 0 ? names.size() / ns : numbers.size() / nv;
  // Each list has its own cursor, and walking all merges them back into statement order. Names A,
  // B and numbers 1, 2 for a set and a scalar are added as A, 1, B, 2.
  std::size_t name = 0, number = 0;
  for (std::size_t r = 0; r < rows; ++r) {
    for (const LinkObject& o : all) {
      if (o.code == kCodeSet) {
        std::string member;
        if (!linkMemberName(ctx, names[name], member)) {
          putErrorText(ctx.st.err.t1, names[name]);
          return fail(ctx, kErrBadName);
        }
        ++name;
        d.addMember(std::move(member));
      } else if (number < numbers.size()) {
        d.addNumber(kNtFix, numbers[number++]);
      }
    }
  }
  return true;
}

bool oleInput(StatementContext& ctx) {
  // A copy is passed on, so the statement's own arguments stay as they were read.
  LinkTexts texts = stmt(ctx).linkArgs;
  std::int32_t columns = 0;
  int status = 0;
  ssargs4_(ctx.ws, ctx.st, true, targetObjects(ctx), texts, columns, status);
  if (status != 0) return oleArgumentError(ctx, status);
  return oleTransfer(ctx, texts);
}

// One name "1..n" for a primitive set: the members 1 to n.
bool isCountRange(const std::vector<std::string>& names, std::int64_t& n) {
  if (names.size() != 1 || names[0].rfind("1..", 0) != 0) return false;
  const std::string count = names[0].substr(3);
  // Ten digits at most keep stoll within 64 bits; the tighter limit is checked in addCountRange. A
  // malformed count still returns true, with n = 0, so that addCountRange rejects it instead of
  // "1..x" becoming a member name.
  if (count.empty() || count.size() > 10 ||
      count.find_first_not_of("0123456789") != std::string::npos) {
    n = 0;
    return true;
  }
  n = std::stoll(count);
  return true;
}

bool addCountRange(StatementContext& ctx, std::int32_t s, std::int64_t n) {
  if (n < 1 || n > 2147483640) return fail(ctx, kErrNotAllowed);
  // iterateset_ takes its bounds as text with lengths: n = 12 is passed as "1" with length 1 and
  // "12" with length 2.
  const std::string first = "1", last = std::to_string(n);
  int status = 0;
  iterateset_(ctx.ws, ctx.st, s, first.data(), 1, last.data(),
              static_cast<std::int32_t>(last.size()), status);
  if (status == 1) return fail(ctx, kErrBadRange);
  return status == 0 || fail(ctx, kErrNoMemory);
}

}  // namespace

bool openSetLink(StatementContext& ctx) {
  // Any token but "@OLE(" is treated as the database link here.
  const bool ole = ctx.token == literalToken("@OLE(");
  const std::int32_t mode = ctx.st.con.interfaceMode;
  if (ole && !linkModes(ctx)) return fail(ctx, kErrOleMode);
  if (!ole && !linkModes(ctx) && mode != kProgramMode) return fail(ctx, kErrOdbcMode);
  ++ctx.st.comp.externalDataCount;
  DataStatement& d = stmt(ctx);
  d.linkKind = ole ? kLinkOle : kLinkOdbc;
  // Arguments left from an earlier link must not mix with those of this one.
  d.linkArgs.clear();
  ctx.st.comp.setMemberList = true;
  return true;
}

bool readSetLink(StatementContext& ctx) {
  DataStatement& d = stmt(ctx);
  const std::int32_t s = ctx.st.comp.setDefined;
  // The copy has to come before the clear; after that the statement holds no arguments, whichever
  // way this function returns.
  LinkTexts texts = d.linkArgs;
  d.linkArgs.clear();
  int status = 0;
  if (d.linkKind == kLinkOle) {
    ssargs_(ctx.ws, ctx.st, 1, s, texts, status);
    if (status != 0) return oleArgumentError(ctx, status);  // 2 or 6: errors 23, 20
    return oleTransfer(ctx, texts);
  }
  odbcargs_(ctx.ws, ctx.st, 1, s, {}, texts, status);
  if (status != 0) return fail(ctx, kErrOdbcArguments);
  if (!openSession(ctx, texts[0])) return false;
  std::vector<std::string> names;
  std::string message;
  odbcgets_(ctx.st.links.dbSession, names, texts[1], columnsOf(texts), status, message);
  if (status != 0) return serverError(ctx, message);
  std::int64_t count = 0;
  // The range form counts only for a primitive set. For a derived set a lone "1..5" goes to
  // addLinkMembers like other names.
  if (isprim_(ctx.ws, ctx.st, s) == kTrue && isCountRange(names, count)) {
    return addCountRange(ctx, s, count);
  }
  return addLinkMembers(ctx, s, names);
}

bool readLinkInput(StatementContext& ctx) {
  ++ctx.st.comp.externalDataCount;
  return stmt(ctx).linkKind == kLinkOle ? oleInput(ctx) : odbcInput(ctx);
}

bool appendLinkTexts(StatementContext& ctx, std::vector<std::int32_t>& words, bool statistic) {
  DataStatement& d = stmt(ctx);
  // Words are appended only after all checks have passed, so a failure leaves the caller's list
  // unchanged.
  LinkTexts texts = d.linkArgs;
  int status = 0;
  if (statistic && d.linkKind == kLinkOdbc) {
    // The database form has no defaults: exactly three texts are required.
    if (texts.size() != 3) return fail(ctx, kErrOdbcArguments);
  } else if (statistic) {
    if (texts.empty()) {
      std::string workbook;
      // With no argument the open workbook supplies the name, and the range name below is then
      // filled in as well. A single argument is taken as the workbook and gets only the default
      // range.
      if (!getopenwbname_(ctx.st, workbook)) return fail(ctx, kErrNoWorkbook);
      texts.push_back(workbook);
    }
    if (texts.size() == 1) texts.emplace_back("ZOLMA_STATUS");
    if (texts.size() != 2) return fail(ctx, kErrOleArguments);
  } else {
    std::vector<LinkObject> objects;
    for (std::size_t k = 0; k < d.sourceObjects.size(); ++k) {
      // sourceKinds runs parallel to sourceObjects, so entry k of both describes one object.
      const std::int32_t code = d.sourceKinds[k];
      objects.push_back(code == kCodeSet ? setObject(ctx, d.sourceObjects[k])
                                         : LinkObject{d.sourceObjects[k], code, 0, 0});
    }
    if (d.linkKind == kLinkOdbc) {
      std::int32_t count = 0;
      odbcarg3_(ctx.ws, ctx.st, 0, objects, texts, count, status);
      // These statuses are numbered differently from those of oleArgumentError: 1 means wrong
      // arguments here, but lack of memory there.
      static constexpr int kErrors[] = {0, kErrOdbcArguments, kErrNoMemory, kErrDifferentLengths,
                                        kErrNotAllowed};
      if (status != 0) return fail(ctx, status <= 4 ? kErrors[status] : kErrOdbcArguments);
    } else {
      std::vector<LinkObject> spread;
      expandarglist_(ctx.ws, ctx.st, objects, spread, status);
      std::int32_t columns = 0;
      ssargs4_(ctx.ws, ctx.st, false, spread, texts, columns, status);
      if (status != 0) return oleArgumentError(ctx, status);
    }
  }
  for (const std::string& t : texts) {
    // Reading as unsigned char keeps bytes above 127 positive: 0xE9 is stored as 233, not as -23.
    for (unsigned char c : t) words.push_back(c);
    words.push_back(0);
  }
  // A second 0 ends the list. The texts "DB" and "T" become 68, 66, 0, 84, 0, 0.
  words.push_back(0);
  return true;
}

}  // namespace zolma
