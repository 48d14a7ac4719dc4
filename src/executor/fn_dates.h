// Dates and times of the model language: scalar time (seconds since 00:00:00
// on 1 January of the base year BASEYR) to and from calendar parts, the current
// time, and the day number of a date. Logical results are -1 true, 0 false.
#pragma once

#include <cstdint>

#include "base/types.h"

namespace zolma {

// Scalar time of a failed conversion: -1e30 as a single-precision value.
inline constexpr double kFailedScalarTime = static_cast<double>(-1e30f);

// @YMD2STM: the scalar time of a date and time.
std::int32_t ymd2stm_(EnvState& st, const std::int32_t& year, const std::int32_t& month,
                      const std::int32_t& day, const std::int32_t& hour, const std::int32_t& minute,
                      const double& seconds, double& stm);
// @STM2YR .. @STM2DWK: the calendar parts of a scalar time (weekday 1 Monday .. 7 Sunday).
std::int32_t stm2dmy_(EnvState& st, const double& stm, std::int32_t& year, std::int32_t& month,
                      std::int32_t& day, std::int32_t& hour, std::int32_t& minute, double& seconds,
                      std::int32_t& weekday);
// @STMNOW and the run clock: the current time as a scalar time, or kFailedScalarTime.
double stmnow_(EnvState& st);
// Rounds the seconds to 1e-5 and carries a rounding to 60 once through the larger parts.
void droundtime_(std::int32_t& year, std::int32_t& month, std::int32_t& day, std::int32_t& hour,
                 std::int32_t& minute, double& seconds);
// Day number of a date, 1 on 1 March 1800, and its weekday 1 Monday .. 7 Sunday;
// day number 0 (weekday unchanged) for an invalid date.
void dmy2d_(const std::int32_t& day, const std::int32_t& month, const std::int32_t& year,
            std::int32_t& dayNumber, std::int32_t& weekday);

}  // namespace zolma
