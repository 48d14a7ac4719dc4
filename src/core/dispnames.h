// Display names: the names users see for variables, rows and set members, and
// the generated names _C0003 and _R125.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/types.h"

namespace zolma {

// Display name of variable v in the field; length is the field length in, the
// characters written out. The rest of the field is blank.
void vdx2nh_(const Workspace& ws, const EnvState& st, std::int32_t variable, std::span<char> text,
             std::int32_t& length);
// Display name of row r, as vdx2nh_.
void rdx2nh_(const Workspace& ws, const EnvState& st, std::int32_t row, std::span<char> text,
             std::int32_t& length);
// The widest display name the listings ask for.
inline constexpr std::int32_t kDisplayNameWidth = 800;
// Display name of row k (row true) or variable k, as rdx2nh_ and vdx2nh_ write
// it in a field of width characters, without trailing blanks.
std::string displayname_(const Workspace& ws, const EnvState& st, bool row, std::int32_t k,
                         std::int32_t width = kDisplayNameWidth);
// prefix, "0" padding and the number, width characters in all (more when the
// number needs them), NUL-terminated and never beyond the text.
void wrtrcnam_(const EnvState& st, const char* prefix, std::int32_t width, std::int64_t number,
               std::span<char> text);
// |value| as "%.16g", right-aligned in 24 characters; length = the digits' count.
void nm2txt_(const EnvState& st, double value, std::span<char> text, std::int32_t& length);
// Member text like ( A, B), at most size - 1 characters and a NUL; sizeLength
// is the size in and the length out.
void getsetmembername_(const Workspace& ws, const EnvState& st, std::int32_t set,
                       std::int32_t member, std::int32_t& sizeLength, std::span<char> text);
// Every member's text, each NUL-terminated, then one more NUL, in a character
// block. Status 0 or 1 (no memory: block released, length 0).
void getsetmembers_(Workspace& ws, EnvState& st, std::int32_t set, BlockHandle& block,
                    std::int64_t& length, int& status);
// Text (A   B) of the member the index values address, NUL-terminated in a
// character block. Status 0, 1 no memory, 2 not a member, 3 a flag >= 0 (mode 1).
void printsetmembername_(Workspace& ws, EnvState& st, std::int32_t set, const double* indexValues,
                         const std::int32_t* flags, std::int32_t last, std::int32_t mode,
                         BlockHandle& block, std::int64_t& length, int& status);

}  // namespace zolma
