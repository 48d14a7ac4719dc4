// The row-syntax compiler's constant tables: its 23 symbols (KSYM cut by
// NSYMPT), the symbols whose trailing letters are skipped (NTRAILB), and its
// 15-state machine: NSINPT cuts NSINTX into the symbols each state allows, and
// KOD2ST gives the state each allowed symbol leads to.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zolma::rowsyntax {

inline constexpr int kSymbolCount = 23;
inline constexpr int kStateCount = 15;
inline constexpr int kTransitionCount = 82;

// Symbol numbers.
inline constexpr int kSymNumber = 1;     // "!1"
inline constexpr int kSymName = 2;       // "!2"
inline constexpr int kSymPlus = 3;
inline constexpr int kSymMinus = 4;
inline constexpr int kSymMax = 5;
inline constexpr int kSymMin = 6;
inline constexpr int kSymSt1 = 7;        // "S.T."
inline constexpr int kSymSt2 = 8;        // "ST"
inline constexpr int kSymSt3 = 9;        // "SUBJECTTO"
inline constexpr int kSymEnd = 10;
inline constexpr int kSymLessEq = 11;
inline constexpr int kSymLess = 12;
inline constexpr int kSymEqual = 13;
inline constexpr int kSymGreaterEq = 14;
inline constexpr int kSymGreater = 15;
inline constexpr int kSymTitle = 16;
inline constexpr int kSymInt = 17;
inline constexpr int kSymGin = 18;
inline constexpr int kSymFree = 19;
inline constexpr int kSymSub = 20;
inline constexpr int kSymSlb = 21;
inline constexpr int kSymMaximize = 22;
inline constexpr int kSymMinimize = 23;

// Entry k (1..23) is the text of symbol k.
inline constexpr std::array<std::string_view, kSymbolCount + 1> kSymbolTexts = {
    "",     "!1",  "!2",  "+",     "-",  "MAX", "MIN", "S.T.", "ST",  "SUBJECTTO", "END", "<=",
    "<",    "=",   ">=",  ">",     "TITLE", "INT", "GIN", "FREE", "SUB", "SLB", "MAXIMIZE",
    "MINIMIZE",
};

// NTRAILB: the declaration keywords, whose remaining letters up to the next
// blank are skipped ("INTEGER" reads as "INT").
constexpr bool NTRAILB(int symbol) { return symbol >= kSymInt && symbol <= kSymSlb; }

// Symbols that are words: they match only where no letter, digit or "_"
// follows their last character, so that a name such as STEEL or ENDX is read
// as a name. The declaration keywords skip their trailing letters instead.
inline constexpr std::array<bool, kSymbolCount> kWholeWords = {
    false, false, false, false, true,  true,  false, true,  true,  true,  false, false,
    false, false, false, true,  false, false, false, false, false, true,  true,
};

inline constexpr std::array<std::int32_t, kStateCount + 1> NSINPT = {
    1, 11, 19, 29, 34, 40, 43, 48, 52, 53, 57, 65, 67, 75, 80, 83};

inline constexpr std::array<std::int32_t, kTransitionCount> NSINTX = {
    1,  22, 23, 16, 10, 5,  6,  2,  4,  3,   // 1
    10, 1,  7,  8,  9,  2,  3,  4,           // 2
    3,  4,  11, 12, 13, 14, 15, 7,  8,  9,   // 3
    10, 1,  2,  3,  4,                       // 4
    10, 17, 18, 19, 20, 21,                  // 5
    1,  3,  4,                               // 6
    10, 1,  2,  3,  4,                       // 7
    1,  2,  3,  4,                           // 8
    2,                                       // 9
    1,  2,  3,  4,                           // 10
    1,  22, 23, 5,  6,  2,  4,  3,           // 11
    2,  1,                                   // 12
    17, 18, 19, 20, 21, 1,  3,  4,           // 13
    17, 18, 19, 20, 21,                      // 14
    1,  3,  4,                               // 15
};

inline constexpr std::array<std::int32_t, kTransitionCount> KOD2ST = {
    9,  2,  2,  11, 5,  2,  2,  3,  10, 10,  // 1
    5,  9,  4,  4,  4,  3,  10, 10,          // 2
    8,  8,  6,  6,  6,  6,  6,  4,  4,  4,   // 3
    5,  9,  3,  10, 10,                      // 4
    5,  12, 12, 12, 12, 12,                  // 5
    7,  10, 10,                              // 6
    5,  9,  3,  10, 10,                      // 7
    9,  3,  10, 10,                          // 8
    3,                                       // 9
    9,  3,  10, 10,                          // 10
    9,  2,  2,  2,  2,  3,  10, 10,          // 11
    13, 14,                                  // 12
    12, 12, 12, 12, 12, 14, 15, 15,          // 13
    12, 12, 12, 12, 12,                      // 14
    14, 15, 15,                              // 15
};

static_assert(NSINPT[kStateCount] == kTransitionCount + 1);

// The symbols state s (1..15) allows, in the order they are tried.
constexpr std::span<const std::int32_t> allowedSymbols(int s) {
  const auto from = static_cast<std::size_t>(NSINPT[static_cast<std::size_t>(s - 1)] - 1);
  const auto to = static_cast<std::size_t>(NSINPT[static_cast<std::size_t>(s)] - 1);
  return std::span<const std::int32_t>(NSINTX).subspan(from, to - from);
}

// The state entry k (0-based) of state s leads to.
constexpr std::int32_t nextState(int s, int k) {
  return KOD2ST[static_cast<std::size_t>(NSINPT[static_cast<std::size_t>(s - 1)] - 1 + k)];
}

}  // namespace zolma::rowsyntax
