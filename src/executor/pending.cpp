// The pending-error store of an interpreter run: append and read back records.
#include "executor/pending.h"

#include <cmath>

#include "base/element.h"
#include "core/mem.h"
#include "core/message_state.h"

namespace zolma {

namespace {

constexpr int kIntegerType = 2;
constexpr int kDoubleType = 6;
constexpr std::int32_t kRecordWords = 6;

// Keeps at least 22 spare elements after the last record.
bool ensureRoom(Workspace& ws, EnvState& st, PendingErrorTable& t) {
  // A new table has count 0 and capacity 0, so 22 < 0 fails and the first append allocates 24
  // elements. With one record 28 < 24 fails and the blocks grow to 48, which then serves until the
  // count reaches 5.
  if (kRecordWords * t.count + 22 < t.capacity) return true;
  const std::int32_t c = 24 * (t.count + 1);
  std::int32_t n = c;
  int status = 0;
  setblk_(ws, st, kIntegerType, n, t.integerBlock, status);
  if (status > 0) return false;
  // n is set again so that both blocks are requested at the same size, whatever the first call
  // left in it.
  n = c;
  setblk_(ws, st, kDoubleType, n, t.doubleBlock, status);
  if (status > 0) return false;
  // Set only once both blocks have grown. If the second request fails, the old capacity stays and
  // the next append tries both again.
  t.capacity = c;
  return true;
}

bool append(Workspace& ws, EnvState& st, const ErrorRecord& rec, std::int32_t line,
            std::int32_t code, PendingErrorTable& t, std::int32_t* pending, std::int32_t entry,
            std::int32_t flag) {
  if (!ensureRoom(ws, st, t)) return false;
  // Numbers start at 1, which leaves 0 in pending[] to mean that the entry carries no error. Count
  // and entry change only after room is assured.
  const std::int32_t k = ++t.count;
  pending[entry] = k;
  // Taken after ensureRoom, so that they refer to the blocks as they stand after any growth.
  const BlockRef ib(ws, st, t.integerBlock, kIntegerType);
  const BlockRef db(ws, st, t.doubleBlock, kDoubleType);
  // Record 3 gives 12, so its fields are elements 13 to 18 of each block.
  const std::int64_t at = kRecordWords * (k - 1);
  ib.putInt(at + 1, code);
  for (int j = 0; j < 4; ++j) ib.putInt(at + 2 + j, rec.i[static_cast<std::size_t>(j)]);
  ib.putInt(at + 6, line);
  for (int j = 0; j < 5; ++j) db.putDouble(at + 1 + j, rec.d[static_cast<std::size_t>(j)]);
  // The code, four integers and line fill the integer record, so the flag travels as a double,
  // which holds any 32-bit integer exactly.
  db.putDouble(at + 6, static_cast<double>(flag));
  return true;
}

// The reverse of append, with the same layout; a change to one must be made in both. k must be a
// number that append gave out, since it is not checked here. The texts in rec keep whatever they
// held.
void readBack(const Workspace& ws, const EnvState& st, ErrorRecord& rec, std::int32_t& line,
              std::int32_t& code, const PendingErrorTable& t, std::int32_t k,
              std::int32_t& flag) {
  const BlockRef ib(ws, st, t.integerBlock, kIntegerType);
  const BlockRef db(ws, st, t.doubleBlock, kDoubleType);
  const std::int64_t at = kRecordWords * (k - 1);
  code = ib.getInt(at + 1);
  for (int j = 0; j < 4; ++j) rec.i[static_cast<std::size_t>(j)] = ib.getInt(at + 2 + j);
  line = ib.getInt(at + 6);
  for (int j = 0; j < 5; ++j) rec.d[static_cast<std::size_t>(j)] = db.getDouble(at + 1 + j);
  flag = static_cast<std::int32_t>(std::trunc(db.getDouble(at + 6)));
}

}  // namespace

bool recordpenderr3_(Workspace& ws, EnvState& st, const ErrorRecord& eerr, std::int32_t lineno,
                     std::int32_t code, PendingErrorTable& table, std::int32_t* pending,
                     std::int32_t entry, std::int32_t stopFlag) {
  return append(ws, st, eerr, lineno, code, table, pending, entry, stopFlag);
}

void unpackpenderr3_(Workspace& ws, EnvState& st, ErrorRecord& eerr, std::int32_t& lineno,
                     std::int32_t& code, const PendingErrorTable& table,
                     const std::int32_t* pending, std::int32_t entry, std::int32_t& stopFlag) {
  // The entry must carry an error: a pending[entry] of 0 names no record, so callers test it
  // first.
  readBack(ws, st, eerr, lineno, code, table, pending[entry], stopFlag);
}

bool recordpenderr2_(Workspace& ws, EnvState& st, std::int32_t code, PendingErrorTable& table,
                     std::int32_t* pending, std::int32_t entry, std::int32_t flag) {
  return append(ws, st, st.err, st.msg.errorSourceLine, code, table, pending, entry, flag);
}

void unpackpenderr_(Workspace& ws, EnvState& st, std::int32_t& code,
                    const PendingErrorTable& table, const std::int32_t* pending,
                    std::int32_t entry, std::int32_t& flag) {
  // Overwrites the session's current error and source line with the stored ones.
  readBack(ws, st, st.err, st.msg.errorSourceLine, code, table, pending[entry], flag);
}

void releasePending(EnvState& st, PendingErrorTable& table) {
  rlsblk_(st, table.integerBlock);
  rlsblk_(st, table.doubleBlock);
  // Zero capacity makes the next append allocate again. Record numbers still held in a pending[]
  // array mean nothing after this.
  table = PendingErrorTable{};
}

}  // namespace zolma
