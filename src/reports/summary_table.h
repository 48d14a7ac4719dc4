// The solution summary's table: per model status the message raised first, the
// status line and the lines that follow it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zolma::summary {

// Lines that may follow the status line, in printing order.
enum Line : std::uint32_t {
  kObjective = 1,
  kScenario = 2,
  kBound = 4,
  kInfeasibility = 8,
  kIterations = 16,
  kRunTime = 32,
  kToleranceWarning = 64,
};

struct StatusRow {
  int status;
  int message;  // 0 none; -1 the numerical-error choice of 69 or 172
  std::string_view statusLine;
  std::uint32_t lines;
};

inline constexpr std::uint32_t kSolvedLines =
    kObjective | kBound | kInfeasibility | kIterations | kRunTime;

inline constexpr std::array<StatusRow, 9> kStatusRows{{
    {1, 0, "  Global optimal solution found.", kSolvedLines | kToleranceWarning},
    {8, 0, "  Local optimal solution found.", kSolvedLines | kToleranceWarning},
    {5, 0, "  Feasible solution found.", kSolvedLines},
    // A cut-off search found nothing better than the hurdle: it keeps no solution.
    {10, 0, "  No solution better than the hurdle found.", kIterations | kRunTime},
    {3, 81, "  No feasible solution found.", kScenario | kInfeasibility | kIterations | kRunTime},
    {9, 201, "  Solution is locally infeasible", kInfeasibility | kIterations | kRunTime},
    {4, 82, "  Model is unbounded", 0},
    {6, 193, "", 0},
    {11, -1, "", 0},
}};

// Model class names by ModelClass 0..12, right-aligned in 8 characters.
inline constexpr std::array<std::string_view, 13> kModelClassNames{
    "   . . .", "      LP", "    PILP", "    MILP", "      QP", "    PIQP", "    MIQP",
    "     NLP", "   PINLP", "   MINLP", "    SOCP", "  PISOCP", "  MISOCP"};

}  // namespace zolma::summary
