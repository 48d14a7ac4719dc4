// The squared distance to a point as a model's objective for a while (see minlp_near.h):
// its instruction list appended to the model's lists and read by the analysis like any
// other, all of it taken off again after.
#include "minlp_near.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "opcodes.h"

namespace qorda {

ObjectiveNear::ObjectiveNear(Model& m, const std::vector<double>& c)
    : m_(m), codeSize_(m.code.size()), numbersSize_(m.numbers.size()), begin_(m.objBegin),
      length_(m.objLength), sense_(m.objSense), parts_(std::move(m.objective)), mip_(m.cb.mip) {
  m.cb.mip = nullptr;
  auto number = [&](double v) {
    m.code.push_back(OP_PUSHNUM);
    m.code.push_back(static_cast<int>(m.numbers.size()));
    m.numbers.push_back(v);
  };
  for (int j = 0; j < m.nVars && c.size() == static_cast<std::size_t>(m.nVars); ++j) {
    const double v = std::isfinite(c[static_cast<std::size_t>(j)]) ? c[static_cast<std::size_t>(j)] : 0.0;
    const double size = std::max(1.0, std::fabs(v));
    m.code.insert(m.code.end(), {OP_PUSHVAR, j});
    number(v);
    m.code.push_back(OP_MINUS);
    m.code.push_back(OP_SQR);
    number(1.0 / (size * size));
    m.code.push_back(OP_MULTIPLY);
    if (j > 0) m.code.push_back(OP_PLUS);
  }
  m.objBegin = static_cast<int>(codeSize_);
  m.objLength = static_cast<int>(m.code.size() - codeSize_);
  m.objSense = 1;
  m.objective = RowParts{};
  ok_ = analyzeList(m.code.data() + m.objBegin, m.objLength, m.numbers, m.nVars, m.objective) == QORDA_OK &&
        !m.objective.nonlinear;
  if (!ok_) restore();
}

ObjectiveNear::~ObjectiveNear() {
  if (ok_) restore();
}

void ObjectiveNear::restore() {
  m_.code.resize(codeSize_);
  m_.numbers.resize(numbersSize_);
  m_.objBegin = begin_;
  m_.objLength = length_;
  m_.objSense = sense_;
  m_.objective = std::move(parts_);
  m_.cb.mip = mip_;
}

}  // namespace qorda
