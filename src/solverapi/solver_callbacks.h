// The solve status record and its routines: the reset, the status mapping after
// a solve, the final values, the progress callbacks that the solver library
// calls, the console iteration line and the time-limit test.
#pragma once

#include <cstdint>

#include <qorda/qorda.h>

#include "base/types.h"

namespace zolma {

// Status word values (the library's solution status codes).
inline constexpr int kStatusUnknown = 0, kStatusOptimal = 1, kStatusBasicOpt = 2,
                     kStatusInfeasible = 3, kStatusUnbounded = 4, kStatusFeasible = 5,
                     kStatusInfOrUnb = 6, kStatusNearOpt = 7, kStatusLocalOpt = 8,
                     kStatusLocalInfeas = 9, kStatusCutoff = 10, kStatusUnknown2 = 12,
                     kStatusUnloaded = 13, kStatusLoaded = 14;

// The 10-character name of a status code as the iteration line shows it.
const char* statusname_(int status);

// Folds the library's status into the status word and int 1 of the record.
// Returns the library code of the status query (0 success); changes nothing when
// the query failed.
int setmodelstatus_(EnvState& st);
// After a solve: the status mapping (status word 12 when the query fails), the
// final objective, bound and infeasibility, and the forced final report.
void updatefinalsolutionstatus_(EnvState& st);
// The bound of the last solve (minus infinity when there is none); returns the
// code of the last query.
int getobjbound_(EnvState& st, double& bound);

// The host progress hook, then the iteration line.
void nwatsup_(EnvState& st, std::int32_t force);
// The console iteration line, throttled to one per 10 seconds unless forced.
void trace_line_(EnvState& st, std::int32_t force);

// Library callbacks; user data is always the EnvState.
int zolmcallbacksolve_(KXmodel model, int location, void* userData);
int zolmcallbackgen_(KXmodel model, int location, void* userData);
int zolmcallbacksimple_(KXmodel model, int location, void* userData);
int zolmcallbacksimple2_(KXmodel model, int location, void* userData);
// result := the value of the model's @USER function for the arguments; returns 0.
int zolmuserinstructcallback_(void* const& model, const int& nargs, double* args,
                              void* userData, double& result);

}  // namespace zolma
