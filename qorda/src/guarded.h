// Solver steps run behind the C interface: exceptions of the back ends become library
// codes, so that none crosses into a host program.
#ifndef QORDA_GUARDED_H
#define QORDA_GUARDED_H

#include <exception>
#include <new>

#include <coin/CoinError.hpp>

#include "qorda/qorda.h"

namespace qorda {

template <class F>
int guarded(F&& step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    return QORDA_ERR_NO_MEMORY;
  } catch (const CoinError&) {
    return QORDA_ERR_NUMERIC;
  } catch (const std::exception&) {
    return QORDA_ERR_NUMERIC;
  }
}

}  // namespace qorda

#endif
