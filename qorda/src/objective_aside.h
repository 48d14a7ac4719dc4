// The objective of a model set aside (taken as 0) while an object lives: a relaxation
// solved meanwhile looks for a point of the rows alone, which has no direction to run
// off along and settles where a run after an objective falling without end may not.
#pragma once

#include <utility>

#include "store.h"

namespace qorda {

class ObjectiveAside {
 public:
  explicit ObjectiveAside(Model& m) : m_(m), parts_(std::move(m.objective)) { m.objective = RowParts{}; }
  ~ObjectiveAside() { m_.objective = std::move(parts_); }
  ObjectiveAside(const ObjectiveAside&) = delete;
  ObjectiveAside& operator=(const ObjectiveAside&) = delete;

 private:
  Model& m_;
  RowParts parts_;
};

}  // namespace qorda
