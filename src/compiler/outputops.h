// The OutputOpStream: the output operations of DATA sections, kept as records of
// integer words until they run after a solve. The data links read these words.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// The word after a file name that asks for the file to be written anew ("W").
inline constexpr std::int32_t kWriteMode = 87;

// Appends words 1..n of integer block `source` as one record. Status 0, or the
// block manager's status when the stream cannot grow.
void addoutoptostream_(Workspace& ws, EnvState& st, BlockHandle source, std::int32_t n,
                       int& status);

// Appends a file-name record. The character block `text` holds NUL-terminated
// texts from its start: the file name, then for mode 2 the mode letter.
// Mode 0: 0, 87. Mode 1: the name one character per word, 0, 87. Mode 2: the
// name, 0, the letter, 0. Status 0; 1 when a block cannot grow; 2 when the mode
// is above 2 or the mode letter is not exactly one character.
void addtfilenametostream_(Workspace& ws, EnvState& st, BlockHandle text, std::int32_t mode,
                           int& status);

// Copies CodeStream words from..to into the code store of the DATA outputs' write
// lists as list number outputCount + 1, which `number` receives: its code is
// start(number) .. start(number + 1) - 1. Status 0, or the block manager's.
void addwritelist_(Workspace& ws, EnvState& st, std::int32_t from, std::int32_t to,
                   std::int32_t& number, int& status);

// Words end(k-1)+1 .. end(k) of record k (1-based); empty when k is out of range.
std::int64_t outopRecordFirst(const Workspace& ws, const EnvState& st, std::int32_t k);
std::int64_t outopRecordLast(const Workspace& ws, const EnvState& st, std::int32_t k);

}  // namespace zolma
