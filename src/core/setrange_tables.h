// Fixed name tables of primitive-set ranges: day names, month names and the
// digit characters of number texts.
#pragma once

#include <array>

namespace zolma {

inline constexpr std::array<char[4], 7> DAYS = {{"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"}};

inline constexpr std::array<char[4], 12> MONTHS = {
    {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"}};

inline constexpr char mycharset[] = "0123456789abcdefghijklmnopqrstuv";

}  // namespace zolma
