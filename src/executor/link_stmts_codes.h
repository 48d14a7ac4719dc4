// Executor error codes for the statuses of the data-link readers and writers,
// and for the evaluator's errors in a write list. Entry k is status k; 0 marks a
// status the routine never gives (it ends the run with the unexpected-error code).
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

inline constexpr std::int32_t kLinkUnexpected = 58;

using LinkCodes = std::array<std::int16_t, 21>;

// Input links.
inline constexpr LinkCodes kTextReadCodes = {0, 22, 67, 68, 0, 66, 54, 51, 65, 69, 70, 71, 72, 116};
inline constexpr LinkCodes kOdbcReadCodes = {0, 22, 64, 63, 50, 66, 54, 51, 65, 116};
inline constexpr LinkCodes kOleReadCodes = {0,  22, 37, 38, 39, 37, 41, 42, 43, 44, 45,
                                            46, 47, 48, 49, 50, 51, 52, 53, 54, 116};
inline constexpr LinkCodes kPointerReadCodes = {0, 76, 22, 38, 77};

// Output links.
inline constexpr LinkCodes kTextWriteCodes = {0, 75, 62, 22, 20, 57, 58, 61, 24, 107};
inline constexpr LinkCodes kPointerWriteCodes = {0, 76, 78, 22, 77, 58, 20, 57, 61, 24};
inline constexpr LinkCodes kOdbcWriteCodes = {0, 62, 106, 22, 63, 20, 57, 58, 61, 24, 105, 64};
inline constexpr LinkCodes kOleWriteCodes = {0,  42, 55, 22, 39, 40, 56, 58, 20,  57, 58,
                                             59, 60, 58, 61, 24, 41, 104, 43, 49, 19};

// Evaluator error k of a write list (entry k), 0: the unexpected-error code.
inline constexpr std::array<std::int16_t, 19> kWriteListCodes = {
    0, 5, 2, 27, 23, 5, 21, 22, 100, 9, 28, 25, 25, 20, 24, 4, 26, 19, 16};

}  // namespace zolma
