// Operand type codes of the executor's operand stack (the shared table glbl18_)
// and the named cells that handlers compare against.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

// The fifteen cells; -15, -16 and 0 are instruction codes kept in the same table.
inline constexpr std::array<std::int32_t, 15> glbl18_ = {
    -16000, -16001, -16002, -16003, -16004, -16005, -16006, -16007,
    -16008, -16009, -16010, -100,   -15,    -16,    0,
};

inline constexpr std::int32_t kTypeNumber = glbl18_[0];        // a known number
inline constexpr std::int32_t kTypeText = glbl18_[1];          // heap text: value = length
inline constexpr std::int32_t kTypeRowRef = glbl18_[2];        // subscripted row reference
inline constexpr std::int32_t kTypeVariable = glbl18_[3];      // one variable
inline constexpr std::int32_t kTypeUnfixed = glbl18_[4];       // depends on unfixed variables
inline constexpr std::int32_t kTypeAttribute = glbl18_[5];     // a whole attribute
inline constexpr std::int32_t kTypeSet = glbl18_[6];           // a whole set
inline constexpr std::int32_t kTypeRowFamily = glbl18_[7];     // a family of named rows
inline constexpr std::int32_t kTypeSubmodel = glbl18_[8];      // a submodel
inline constexpr std::int32_t kTypeDefaultArg = glbl18_[9];    // an omitted argument
inline constexpr std::int32_t kTypeProcedure = glbl18_[10];    // a procedure
inline constexpr std::int32_t kTypePending = glbl18_[11];      // carries a pending error

// Variable status codes below this are "not fixed"; 5 and 6 are fixed by data.
inline constexpr std::int32_t kFirstFixedStatus = 4;

}  // namespace zolma
