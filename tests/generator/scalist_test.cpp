// The instruction listing of one scalar list: names, operands and the layout of
// constants.
#include <sstream>
#include <string>
#include <vector>

#include "base/envstate.h"
#include "core/mem.h"
#include "generator/scalar_lists.h"
#include "generator/scalist.h"
#include "generator_fixture.h"

namespace zolma {
namespace {

class ScalistTest : public GeneratorFixture {
 protected:
  // Lists the given words with the given constants; one string per line.
  std::vector<std::string> list(const std::vector<std::int32_t>& words,
                                const std::vector<double>& constants) {
    ScalarModel& m = st_->gen.scalar;
    std::int64_t n = static_cast<std::int64_t>(words.size()), c = static_cast<std::int64_t>(constants.size());
    EXPECT_EQ(sizeScalarArray(ws_, *st_, m.code, kScalarInts, n), 0);
    EXPECT_EQ(sizeScalarArray(ws_, *st_, m.constants, kScalarDoubles, c), 0);
    std::copy(words.begin(), words.end(), scalarInts(ws_, *st_, m.code));
    std::copy(constants.begin(), constants.end(), scalarDoubles(ws_, *st_, m.constants));
    m.codeCount = static_cast<std::int64_t>(words.size());
    m.constantCount = static_cast<std::int64_t>(constants.size());
    const std::string out = captured([&] {
      translatescalarlist_(ws_, *st_, 0, static_cast<std::int64_t>(words.size()));
    });
    freescalarlists_(*st_);
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
};

TEST_F(ScalistTest, InstructionsWithTheirOperands) {
  const std::vector<std::string> lines =
      list({1070, -101, 1062, 0, 1062, 1, 1057, 3, 999, 0, 1001}, {-0.5, 1234567.890123456789});
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].substr(0, 12), "  USER CODE:");
  EXPECT_NE(lines[0].find("-101"), std::string::npos);
  // The constant ends in column 34, its sign just left of its digits.
  EXPECT_EQ(lines[1], "   PUSHNUM                    -0.5");
  // Only the last 15 characters of a long constant's text are shown.
  EXPECT_EQ(lines[2].substr(19), "34567.890123457");
  EXPECT_EQ(lines[3].substr(0, 8), "   MIN  ");
  EXPECT_EQ(lines[3].substr(26, 1), "3");
  EXPECT_EQ(lines[4], "   ???");
  EXPECT_EQ(lines[5], "   NOOP");
  EXPECT_EQ(lines[6], "   PLUS");
}

}  // namespace
}  // namespace zolma
