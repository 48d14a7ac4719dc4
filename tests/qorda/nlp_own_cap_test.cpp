// The local solver's own iteration cap (which holds when the caller set no limit) never
// ends a solve silently: an answer it leaves unproven comes with the step limit's code,
// whose text names that cap (not the iteration limit's code, which a caller reads as its
// own limit), for a continuous solve and for a search over local solves; a solve the cap
// does not reach ends as before. The cap is lowered through its internal parameter so that
// Rosenbrock's valley (about 40 iterations from (-1.2, 1)) reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nlp_fixture.h"
#include "qorda_fixture.h"
#include "../../qorda/src/nlp.h"
#include "../../qorda/src/store.h"

namespace nlp_own_cap_test {

using qtest::Nlp;

struct CapCase {
  const char* name;
  int cap;        // the run cap (0: left at its default)
  bool integer;   // x0 integer: the search over local solves
  int rc;         // the solve's code
};

class OwnCap : public qtest::ModelFixture, public ::testing::WithParamInterface<CapCase> {};

TEST_P(OwnCap, AnUnprovenAnswerAfterTheCapCarriesTheLimitsCode) {
  const CapCase& c = GetParam();
  Nlp p = qtest::rosenbrock();
  if (c.integer) p.varTypes = {'I', 'C'};
  ASSERT_EQ(p.load(model), 0);
  if (c.cap > 0) model->m.params[qorda::kParRunIterationCap] = qorda::ParamValue{true, c.cap, 0.0};
  int status = 0;
  const int rc = c.integer ? KXsolveMIP(model, &status) : KXoptimize(model, 0, &status);
  EXPECT_EQ(rc, c.rc) << c.name;
  if (c.rc == QORDA_OK) {
    EXPECT_EQ(status, QORDA_STATUS_LOCAL_OPT) << c.name;
  } else {
    EXPECT_NE(status, QORDA_STATUS_OPTIMAL) << c.name;
    EXPECT_NE(status, QORDA_STATUS_LOCAL_OPT) << c.name;
    char text[1000] = {};
    ASSERT_EQ(KXgetErrorMessage(env, rc, text), 0);
    EXPECT_NE(std::string(text).find("own cap of " + std::to_string(c.cap) + " iterations a run"), std::string::npos)
        << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnCap,
                         ::testing::Values(CapCase{"continuous, default cap", 0, false, QORDA_OK},
                                           CapCase{"continuous, cap of 3", 3, false, QORDA_ERR_STEP_LIMIT},
                                           CapCase{"integer search, cap of 3", 3, true, QORDA_ERR_STEP_LIMIT}));

}  // namespace nlp_own_cap_test
