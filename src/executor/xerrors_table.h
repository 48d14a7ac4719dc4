// Message number of each executor error code 1..121 (entry k-1 for code k).
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

inline constexpr std::array<std::int16_t, 121> kExecutorMessages = {
    65, 70, 269, 67, 69, 172, 353, 71, 279, 73, 74, 75, 64, 172, 68, 87, 121, 225, 175, 140,
    221, 0, 217, 184, 222, 236, 216, 212, 257, 258, 261, 90, 109, 262, 267, 268, 33, 143, 226,
    149, 30, 48, 53, 227, 54, 164, 34, 36, 27, 163, 177, 154, 40, 159, 102, 133, 141, 142, 167,
    162, 166, 126, 38, 45, 124, 16, 55, 56, 57, 29, 156, 59, 138, 139, 7, 144, 107, 283, 286,
    287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 312, 313,
    314, 320, 85, 255, 306, 183, 224, 105, 149, 47, 329, 330, 331, 335, 338, 339, 100, 247, 315,
    355, 356, 358, 361, 191,
};

// Printed for codes without an entry (and for 6 and 14): the internal error.
inline constexpr std::int32_t kInternalErrorMessage = 172;

}  // namespace zolma
