// Where each parameter's named working copy lies in ParameterValues: the integer
// field, the double field, or both (HURDLE: set flag and value).
#pragma once

#include <array>
#include <cstdint>

#include "services/param_state.h"
#include "services/param_table.h"

namespace zolma {

// Turns a parameter number into the struct member that holds its working copy, so code can reach
// that copy by number instead of spelling out its name. A row stores pointers to members, not
// addresses, so it is tied to no particular ParameterValues; the caller applies it to an instance
// with .* or ->*. The table is a compile-time constant and holds no parameter values itself. A
// null pointer in a row means the parameter has no copy of that type, so test each pointer before
// applying it.
struct ParamField {
  // Null when the parameter's working copy is only a double. Applying a null member pointer is
  // undefined behaviour, not a read of zero, while a real member pointer never compares equal to
  // nullptr, even for the first member of the struct. For HURDLE this leads to the set flag
  // hurdleSet, which belongs with intValues[16], and not to the hurdle itself. The type is exact:
  // if a copy changes from std::int32_t to double, its row stops compiling until the pointer moves
  // to the other column.
  std::int32_t ParameterValues::*intField;
  // Null when the parameter's working copy is only an integer. Test it independently of intField
  // and not in an else branch: row 16 has both pointers set, so an either-or choice would handle
  // the flag and skip the value in hurdle. The pointer pairs with the real vector under the same
  // parameter number; for parameter 56 it is rctlim, which belongs with realValues[56]. Rows are
  // filled by position, so this member must stay second.
  double ParameterValues::*realField;
};

// The row for parameter n is at index n - 1, while intValues and realValues are indexed by n
// itself because their entry 0 is unused. Parameter 1 is kParamFields[0] (ilftol) beside
// realValues[1], and parameter 133 is kParamFields[132] (ipstrt) beside intValues[133]; number 0
// has no row. Order is the only link to the number, since the trailing numbers are just comments.
// Two swapped rows of the same type still compile and silently exchange parameters. Too many rows
// fail to compile, but too few leave the last ones with both pointers null.
inline constexpr std::array<ParamField, kParamCount> kParamFields = {{
    {nullptr, &ParameterValues::ilftol},  // 1
    {nullptr, &ParameterValues::flftol},  // 2
    {nullptr, &ParameterValues::inftol},  // 3
    {nullptr, &ParameterValues::fnftol},  // 4
    {nullptr, &ParameterValues::relint},  // 5
    {nullptr, &ParameterValues::noptol},  // 6
    {&ParameterValues::itrslw, nullptr},  // 7
    {&ParameterValues::dercmp, nullptr},  // 8
    {&ParameterValues::itrlim, nullptr},  // 9
    {&ParameterValues::timlim, nullptr},  // 10
    {&ParameterValues::objcts, nullptr},  // 11
    {&ParameterValues::mxmemb, nullptr},  // 12
    {&ParameterValues::cutapp, nullptr},  // 13
    {nullptr, &ParameterValues::absint},  // 14
    {&ParameterValues::heuris, nullptr},  // 15
    {&ParameterValues::hurdleSet, &ParameterValues::hurdle},  // 16
    {nullptr, &ParameterValues::iptola},  // 17
    {nullptr, &ParameterValues::iptolr},  // 18
    {&ParameterValues::tim2rl, nullptr},  // 19
    {&ParameterValues::nodesl, nullptr},  // 20
    {&ParameterValues::lenpag, nullptr},  // 21
    {&ParameterValues::linlen, nullptr},  // 22
    {&ParameterValues::terseo, nullptr},  // 23
    {&ParameterValues::stawin, nullptr},  // 24
    {&ParameterValues::splash, nullptr},  // 25
    {&ParameterValues::oroute, nullptr},  // 26
    {&ParameterValues::wnline, nullptr},  // 27
    {&ParameterValues::wntrim, nullptr},  // 28
    {&ParameterValues::stabar, nullptr},  // 29
    {&ParameterValues::filfmt, nullptr},  // 30
    {&ParameterValues::toolbr, nullptr},  // 31
    {&ParameterValues::chkdup, nullptr},  // 32
    {&ParameterValues::echoin, nullptr},  // 33
    {&ParameterValues::errdlg, nullptr},  // 34
    {&ParameterValues::usepnm, nullptr},  // 35
    {&ParameterValues::nsteep, nullptr},  // 36
    {&ParameterValues::ncrash, nullptr},  // 37
    {&ParameterValues::nslpdr, nullptr},  // 38
    {&ParameterValues::selcon, nullptr},  // 39
    {&ParameterValues::prblvl, nullptr},  // 40
    {&ParameterValues::solvel, nullptr},  // 41
    {&ParameterValues::reduce, nullptr},  // 42
    {&ParameterValues::scalem, nullptr},  // 43
    {&ParameterValues::primpr, nullptr},  // 44
    {&ParameterValues::dualpr, nullptr},  // 45
    {&ParameterValues::dualco, nullptr},  // 46
    {&ParameterValues::rcmpsn, nullptr},  // 47
    {&ParameterValues::mregen, nullptr},  // 48
    {&ParameterValues::brandr, nullptr},  // 49
    {&ParameterValues::branpr, nullptr},  // 50
    {nullptr, &ParameterValues::cutoff},  // 51
    {&ParameterValues::strong, nullptr},  // 52
    {&ParameterValues::reoptb, nullptr},  // 53
    {&ParameterValues::reoptx, nullptr},  // 54
    {&ParameterValues::maxctp, nullptr},  // 55
    {nullptr, &ParameterValues::rctlim},  // 56
    {&ParameterValues::gubcts, nullptr},  // 57
    {&ParameterValues::flwcts, nullptr},  // 58
    {&ParameterValues::lftcts, nullptr},  // 59
    {&ParameterValues::plocts, nullptr},  // 60
    {&ParameterValues::discts, nullptr},  // 61
    {&ParameterValues::knpcts, nullptr},  // 62
    {&ParameterValues::latcts, nullptr},  // 63
    {&ParameterValues::gomcts, nullptr},  // 64
    {&ParameterValues::cofcts, nullptr},  // 65
    {&ParameterValues::gcdcts, nullptr},  // 66
    {&ParameterValues::sclrlm, nullptr},  // 67
    {&ParameterValues::sclrdl, nullptr},  // 68
    {&ParameterValues::prnclr, nullptr},  // 69
    {&ParameterValues::multis, nullptr},  // 70
    {&ParameterValues::useqpr, nullptr},  // 71
    {&ParameterValues::global, nullptr},  // 72
    {&ParameterValues::lnrise, nullptr},  // 73
    {nullptr, &ParameterValues::lnbigm},  // 74
    {nullptr, &ParameterValues::lndlta},  // 75
    {&ParameterValues::bascts, nullptr},  // 76
    {&ParameterValues::maxctr, nullptr},  // 77
    {&ParameterValues::humntm, nullptr},  // 78
    {&ParameterValues::decomp, nullptr},  // 79
    {nullptr, &ParameterValues::glbopt},  // 80
    {nullptr, &ParameterValues::glbdlt},  // 81
    {nullptr, &ParameterValues::glbvbd},  // 82
    {&ParameterValues::glbubd, nullptr},  // 83
    {&ParameterValues::glbbrn, nullptr},  // 84
    {&ParameterValues::glbbxs, nullptr},  // 85
    {&ParameterValues::glbref, nullptr},  // 86
    {&ParameterValues::subout, nullptr},  // 87
    {&ParameterValues::nlpver, nullptr},  // 88
    {&ParameterValues::dbgcld, nullptr},  // 89
    {&ParameterValues::dbgwrm, nullptr},  // 90
    {&ParameterValues::lcrash, nullptr},  // 91
    {&ParameterValues::bcross, nullptr},  // 92
    {&ParameterValues::lowmem, nullptr},  // 93
    {&ParameterValues::filout, nullptr},  // 94
    {&ParameterValues::dbglvl, nullptr},  // 95
    {&ParameterValues::unarym, nullptr},  // 96
    {&ParameterValues::linear, nullptr},  // 97
    {nullptr, &ParameterValues::loptol},  // 98
    {&ParameterValues::secord, nullptr},  // 99
    {&ParameterValues::nonneg, nullptr},  // 100
    {nullptr, &ParameterValues::bigmvl},  // 101
    {&ParameterValues::killsc, nullptr},  // 102
    {&ParameterValues::tatslv, nullptr},  // 103
    {&ParameterValues::kbests, nullptr},  // 104
    {&ParameterValues::lcores, nullptr},  // 105
    {&ParameterValues::lcore1, nullptr},  // 106
    {&ParameterValues::lcore2, nullptr},  // 107
    {&ParameterValues::lcore3, nullptr},  // 108
    {&ParameterValues::lcore4, nullptr},  // 109
    {nullptr, &ParameterValues::scalew},  // 110
    {&ParameterValues::refraq, nullptr},  // 111
    {&ParameterValues::spsmsz, nullptr},  // 112
    {&ParameterValues::spscon, nullptr},  // 113
    {&ParameterValues::spseed, nullptr},  // 114
    {&ParameterValues::spmthd, nullptr},  // 115
    {&ParameterValues::spexpv, nullptr},  // 116
    {&ParameterValues::spmaxs, nullptr},  // 117
    {&ParameterValues::precis, nullptr},  // 118
    {&ParameterValues::loopop, nullptr},  // 119
    {&ParameterValues::heucut, nullptr},  // 120
    {&ParameterValues::numbin, nullptr},  // 121
    {nullptr, &ParameterValues::spbigm},  // 122
    {&ParameterValues::nslpsv, nullptr},  // 123
    {&ParameterValues::forceb, nullptr},  // 124
    {&ParameterValues::nthrds, nullptr},  // 125
    {&ParameterValues::mtmode, nullptr},  // 126
    {&ParameterValues::bnpblk, nullptr},  // 127
    {&ParameterValues::bnpheu, nullptr},  // 128
    {&ParameterValues::reprod, nullptr},  // 129
    {&ParameterValues::clrapi, nullptr},  // 130
    {&ParameterValues::sperrc, nullptr},  // 131
    {&ParameterValues::baseYear, nullptr},  // 132
    {&ParameterValues::ipstrt, nullptr},  // 133
}};

}  // namespace zolma
