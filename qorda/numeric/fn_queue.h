// Queueing functions of the model language: Erlang loss (@PEL), Erlang busy
// (@PEB) and the finite-source expected number in system (@PFS). Stateless;
// arguments by reference; a negative result is a domain error.
#pragma once

#include <cstdint>

namespace zolma {

// Erlang B loss probability for load a and s servers. result may alias a.
void erlngl_(const double& a, const double& s, double& result);
// Erlang C probability that an arrival waits. result may alias a.
void erlngb_(const double& a, const double& s, double& result);
// Expected number in a system of s servers and c customers of total load a.
void finsrc_(const double& s, const double& c, const double& a, double& result);
// The same for an integer number of servers, summed from the state start.
void srcfin_(const std::int32_t& s, const double& c, const double& a, const std::int32_t& start,
             double& result);

}  // namespace zolma
