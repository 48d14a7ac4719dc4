// Transfers of model data through the four data links while a CALC section or
// procedure runs: @TEXT files, @POINTER memory areas of a host, and the @OLE and
// @ODBC links, whose spreadsheet and database back ends this build lacks. The
// executor hands each reader and writer a link argument list; the routines
// return a status that the executor turns into its own error code.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/types.h"

namespace zolma {

// Readers: refs[0..n-1] name the objects (scalar variable or attribute
// numbers) with their operand type codes in types; refs[n..n+m-1] are the
// link arguments (heap-text handles; @POINTER: their numbers are values[n..]).
// loadMode 2 stores the values as fixed values.
void textread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
               const std::int32_t& n, const std::int32_t& m, const std::int32_t& loadMode,
               int& status);
void pointerread_(Workspace& ws, EnvState& st, const double* values, const std::int32_t* refs,
                  const std::int32_t* types, const std::int32_t& n, const std::int32_t& m,
                  int& status);
void excelread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
                const std::int32_t& n, const std::int32_t& m, const std::int32_t& loadMode,
                int& status);
void odbcread_(Workspace& ws, EnvState& st, const std::int32_t* refs, const std::int32_t* types,
               const std::int32_t& n, const std::int32_t& m, const std::int32_t& loadMode,
               int& status);

// Writers: args[0..a-1] are the link arguments' heap-text handles; pairs holds
// p (object reference, output object code) pairs; p = 0 writes the WriteList
// the evaluator has just filled. index: the running loops' member positions.
void textwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t* pairs,
                const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                int& status);
// pointers: the a pointer numbers as values.
void pointerwrite_(Workspace& ws, EnvState& st, const double* pointers, const std::int32_t* pairs,
                   const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                   int& status);
void excelwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t* pairs,
                 const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                 int& status);
void odbcwrite_(Workspace& ws, EnvState& st, const std::int32_t* args, const std::int32_t* pairs,
                const std::int32_t& a, const std::int32_t& p, const std::int32_t* index,
                int& status);

// Writes the WriteList as text to the file (empty: the current output),
// appending for mode 'A' or 'a'. Status 0, 1 cannot open (name in T2), 3 no memory.
void textwritewithilist_(Workspace& ws, EnvState& st, const char* fileName, const char& mode,
                         int& status);
// One piece of a write list written to a file as lprintlf_ would write it (up to its
// first NUL and 800 characters, trailing blanks dropped, no line end added), but
// without a message: the caller looks at the stream when it closes it.
void putfilepiece_(StreamUnit file, std::string_view piece);
// Position 1..n of the first non-blank of the n characters; n + 1 when all are blank.
std::int32_t nfirstchar_(const char* text, const std::int32_t& n);

// The members of a set as a MemberStream (one name per line per index
// position, NUL-ended) in a character block of length characters. Status 0,
// 1 no memory, 2 no such set.
void streamset_(Workspace& ws, EnvState& st, const std::int32_t& set, BlockHandle& text,
                std::int64_t& length, int& status);
// A solution statistic (-1 status, -2 iterations, -3 run time, -4 objective
// bound) written to area n. Status 0, 2 area refused (message 107), 3 no memory.
void ptrput_(Workspace& ws, EnvState& st, const std::int32_t& n, std::span<const char> name,
             const std::int32_t& code, int& status);

// One object's values gathered after a solve into a double block, the r-th at
// start + (r - 1) x stride, so that several objects interleave member by
// member; last is the last position written. name: 32 characters. Status 0, or
// the status after the message printed here (2 unknown name, 4 dual values
// off, 7 ranges off, 3 values this build cannot gather, else the block
// manager's status).
void ptrput2_(Workspace& ws, EnvState& st, BlockHandle& block, std::int64_t& capacity,
              std::span<const char> name, const std::int32_t& code, const std::int64_t& start,
              const std::int64_t& stride, std::int64_t& last, int& status);

}  // namespace zolma
