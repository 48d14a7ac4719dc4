// Pending errors: errors that an interpreter run defers until the value that
// carries them is used. A record k occupies elements 6(k-1)+1..6k of an integer
// block (code, I1..I4, line) and a double block (D1..D5, stop flag); the texts
// of the ErrorRecord are not kept. Records are never reused within a run.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

struct ErrorRecord;

struct PendingErrorTable {
  std::int32_t count = 0;
  std::int32_t capacity = 0;    // elements in each block
  BlockHandle integerBlock = 0;  // type 2
  BlockHandle doubleBlock = 0;   // type 6
};

// Appends a record for stack entry `entry` (pending[entry] becomes its number).
// False when the blocks cannot be grown: nothing stored, entry unchanged.
bool recordpenderr3_(Workspace& ws, EnvState& st, const ErrorRecord& eerr, std::int32_t lineno,
                     std::int32_t code, PendingErrorTable& table, std::int32_t* pending,
                     std::int32_t entry, std::int32_t stopFlag);
// Reads the record that stack entry `entry` carries back into eerr, lineno and code.
void unpackpenderr3_(Workspace& ws, EnvState& st, ErrorRecord& eerr, std::int32_t& lineno,
                     std::int32_t& code, const PendingErrorTable& table,
                     const std::int32_t* pending, std::int32_t entry, std::int32_t& stopFlag);

// The evaluator's forms: from and into the EnvState's ErrorRecord and current line.
bool recordpenderr2_(Workspace& ws, EnvState& st, std::int32_t code, PendingErrorTable& table,
                     std::int32_t* pending, std::int32_t entry, std::int32_t flag);
void unpackpenderr_(Workspace& ws, EnvState& st, std::int32_t& code,
                    const PendingErrorTable& table, const std::int32_t* pending,
                    std::int32_t entry, std::int32_t& flag);

// Releases both blocks and empties the table.
void releasePending(EnvState& st, PendingErrorTable& table);

}  // namespace zolma
