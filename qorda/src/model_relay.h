// A model solved in place of another (a rewritten copy with more columns and rows): its
// callbacks reach the caller's callbacks with the caller's handle and keep the caller's
// progress current, and its solution comes back as the caller's own.
#ifndef QORDA_MODEL_RELAY_H
#define QORDA_MODEL_RELAY_H

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "store.h"

namespace qorda {

// A copy of m to solve in its place: its data, parameters and start, without what was
// derived from m's last solves (its linear model, range source and LP basis). A copy
// that is then rewritten also drops its convexity verdict.
inline Model solvableCopy(const Model& m) {
  Model copy = m;
  copy.linearized.reset();
  copy.rangeSource.reset();
  copy.lp.reset();
  return copy;
}

// Lives while `inner` is solved for `outer`: points inner's callbacks here.
class Relay {
 public:
  Relay(Model& outer, Model& inner) : outer_(&outer), inner_(&inner), cb_(outer.cb) {
    if (cb_.progress) {
      inner.cb.progress = progress;
      inner.cb.progressData = this;
    }
    if (cb_.mip) {
      inner.cb.mip = mip;
      inner.cb.mipData = this;
    }
  }
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;

 private:
  static int progress(KXmodel h, int location, void* data) {
    auto* r = static_cast<Relay*>(data);
    r->outer_->progress = r->inner_->progress;
    return r->cb_.progress(h, location, r->cb_.progressData);
  }
  // The point handed on is the inner model's: the caller's columns come first.
  static int mip(KXmodel h, void* data, double objective, double* x) {
    auto* r = static_cast<Relay*>(data);
    r->outer_->progress = r->inner_->progress;
    return r->cb_.mip(h, r->cb_.mipData, objective, x);
  }
  Model* outer_;
  const Model* inner_;
  Callbacks cb_;
};

// Lives while `inner`, solved in other units, is solved for `outer`: objective values
// (progress, incumbents) and incumbent points are mapped into outer's units before they
// reach outer's callbacks. `columns` is the length of the point handed on.
class MappedRelay {
 public:
  using ValueMap = std::function<double(double)>;
  using PointMap = std::function<void(std::vector<double>&)>;
  MappedRelay(Model& outer, Model& inner, ValueMap value, PointMap point, std::size_t columns)
      : outer_(&outer), inner_(&inner), cb_(outer.cb), value_(std::move(value)), point_(std::move(point)),
        columns_(columns) {
    if (cb_.progress) {
      inner.cb.progress = progress;
      inner.cb.progressData = this;
    }
    if (cb_.mip) {
      inner.cb.mip = mip;
      inner.cb.mipData = this;
    }
  }
  MappedRelay(const MappedRelay&) = delete;
  MappedRelay& operator=(const MappedRelay&) = delete;

 private:
  void pass() {
    outer_->progress = inner_->progress;
    for (double* v : {&outer_->progress.objective, &outer_->progress.best, &outer_->progress.bound}) *v = value_(*v);
  }
  static int progress(KXmodel h, int location, void* data) {
    auto* r = static_cast<MappedRelay*>(data);
    r->pass();
    return r->cb_.progress(h, location, r->cb_.progressData);
  }
  static int mip(KXmodel h, void* data, double objective, double* x) {
    auto* r = static_cast<MappedRelay*>(data);
    r->pass();
    std::vector<double> point(x, x + r->columns_);
    r->point_(point);
    return r->cb_.mip(h, r->cb_.mipData, r->value_(objective), point.data());
  }
  Model* outer_;
  const Model* inner_;
  Callbacks cb_;
  ValueMap value_;
  PointMap point_;
  std::size_t columns_;
};

// The inner model's solution as the outer's: its first columns and rows.
inline void truncateSolution(Solution& s, int nVars, int nCons) {
  const auto cut = [](std::vector<double>& v, int n) {
    if (v.size() > static_cast<size_t>(n)) v.resize(static_cast<size_t>(n));
  };
  for (auto* v : {&s.x, &s.d, &s.mx, &s.md, &s.costUp, &s.costDown}) cut(*v, nVars);
  for (auto* v : {&s.y, &s.slack, &s.my, &s.mslack, &s.rhsUp, &s.rhsDown}) cut(*v, nCons);
}

}  // namespace qorda

#endif
