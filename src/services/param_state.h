// The current values of the parameters and their named working copies in the EnvState.
#pragma once

#include <array>
#include <cstdint>

namespace zolma {

struct ParameterValues {
  // Current values by parameter number (entry 0 unused): integer parameters in
  // intValues, real ones in realValues; HURDLE's value is in realValues and its
  // set flag in intValues.
  std::array<std::int32_t, 134> intValues{};
  std::array<double, 134> realValues{};
  // Snapshot of the critical generator options, one slot per list entry.
  std::array<std::int32_t, 20> criticalInts{};
  std::array<double, 20> criticalReals{};

  // Named working copies read all over the system, one per parameter, named
  // after its key. They are filled from the vectors by loadpscalar_.
  double ilftol = 0.0;
  double flftol = 0.0;
  double inftol = 0.0;
  double fnftol = 0.0;
  double relint = 0.0;
  double noptol = 0.0;
  std::int32_t itrslw = 0;
  std::int32_t dercmp = 0;
  std::int32_t itrlim = 0;
  std::int32_t timlim = 0;
  std::int32_t objcts = 0;
  std::int32_t mxmemb = 0;
  std::int32_t cutapp = 0;
  double absint = 0.0;
  std::int32_t heuris = 0;
  double hurdle = 0.0;
  std::int32_t hurdleSet = 0;  // 1 when a hurdle is set
  double iptola = 0.0;
  double iptolr = 0.0;
  std::int32_t tim2rl = 0;
  std::int32_t nodesl = 0;
  std::int32_t lenpag = 0;
  std::int32_t linlen = 0;
  std::int32_t terseo = 0;
  std::int32_t stawin = 0;
  std::int32_t splash = 0;
  std::int32_t oroute = 0;
  std::int32_t wnline = 0;
  std::int32_t wntrim = 0;
  std::int32_t stabar = 0;
  std::int32_t filfmt = 0;
  std::int32_t toolbr = 0;
  std::int32_t chkdup = 0;
  std::int32_t echoin = 0;
  std::int32_t errdlg = 0;
  std::int32_t usepnm = 0;
  std::int32_t nsteep = 0;
  std::int32_t ncrash = 0;
  std::int32_t nslpdr = 0;
  std::int32_t selcon = 0;
  std::int32_t prblvl = 0;
  std::int32_t solvel = 0;
  std::int32_t reduce = 0;
  std::int32_t scalem = 0;
  std::int32_t primpr = 0;
  std::int32_t dualpr = 0;
  std::int32_t dualco = 0;
  std::int32_t rcmpsn = 0;
  std::int32_t mregen = 0;
  std::int32_t brandr = 0;
  std::int32_t branpr = 0;
  double cutoff = 0.0;
  std::int32_t strong = 0;
  std::int32_t reoptb = 0;
  std::int32_t reoptx = 0;
  std::int32_t maxctp = 0;
  double rctlim = 0.0;
  std::int32_t gubcts = 0;
  std::int32_t flwcts = 0;
  std::int32_t lftcts = 0;
  std::int32_t plocts = 0;
  std::int32_t discts = 0;
  std::int32_t knpcts = 0;
  std::int32_t latcts = 0;
  std::int32_t gomcts = 0;
  std::int32_t cofcts = 0;
  std::int32_t gcdcts = 0;
  std::int32_t sclrlm = 0;
  std::int32_t sclrdl = 0;
  std::int32_t prnclr = 0;
  std::int32_t multis = 0;
  std::int32_t useqpr = 0;
  std::int32_t global = 0;
  std::int32_t lnrise = 0;
  double lnbigm = 0.0;
  double lndlta = 0.0;
  std::int32_t bascts = 0;
  std::int32_t maxctr = 0;
  std::int32_t humntm = 0;
  std::int32_t decomp = 0;
  double glbopt = 0.0;
  double glbdlt = 0.0;
  double glbvbd = 0.0;
  std::int32_t glbubd = 0;
  std::int32_t glbbrn = 0;
  std::int32_t glbbxs = 0;
  std::int32_t glbref = 0;
  std::int32_t subout = 0;
  std::int32_t nlpver = 0;
  std::int32_t dbgcld = 0;
  std::int32_t dbgwrm = 0;
  std::int32_t lcrash = 0;
  std::int32_t bcross = 0;
  std::int32_t lowmem = 0;
  std::int32_t filout = 0;
  std::int32_t dbglvl = 0;
  std::int32_t unarym = 0;
  std::int32_t linear = 0;
  double loptol = 0.0;
  std::int32_t secord = 0;
  std::int32_t nonneg = 0;
  double bigmvl = 0.0;
  std::int32_t killsc = 0;
  std::int32_t tatslv = 0;
  std::int32_t kbests = 0;
  std::int32_t lcores = 0;
  std::int32_t lcore1 = 0;
  std::int32_t lcore2 = 0;
  std::int32_t lcore3 = 0;
  std::int32_t lcore4 = 0;
  double scalew = 0.0;
  std::int32_t refraq = 0;
  std::int32_t spsmsz = 0;
  std::int32_t spscon = 0;
  std::int32_t spseed = 0;
  std::int32_t spmthd = 0;
  std::int32_t spexpv = 0;
  std::int32_t spmaxs = 0;
  std::int32_t precis = 0;
  std::int32_t loopop = 0;
  std::int32_t heucut = 0;
  std::int32_t numbin = 0;
  double spbigm = 0.0;
  std::int32_t nslpsv = 0;
  std::int32_t forceb = 0;
  std::int32_t nthrds = 0;
  std::int32_t mtmode = 0;
  std::int32_t bnpblk = 0;
  std::int32_t bnpheu = 0;
  std::int32_t reprod = 0;
  std::int32_t clrapi = 0;
  std::int32_t sperrc = 0;
  std::int32_t baseYear = 0;
  std::int32_t ipstrt = 0;

  // The configuration file found at start-up or last written by FREEZE; NUL
  // first = none. Wide enough for every path the search can build.
  std::array<char, 600> configPath{};
};

}  // namespace zolma
