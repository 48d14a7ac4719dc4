// Chart drawing through PLplot: a chart that cannot be written is a false answer and
// the process goes on (PLplot's own handling would end it), and the next chart draws.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/chart_draw.h"

namespace {

zolma::ChartData bars() {
  zolma::ChartData c;
  c.kind = "BAR";
  c.title = "Bars";
  c.objects = {{1.0, 2.0, 3.0}};
  c.starts = {0, 1};
  c.legends = {"V"};
  return c;
}

std::string text(const std::string& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ChartDrawTest, UnwritableFileIsAFalseAnswer) {
  EXPECT_FALSE(zolma::drawChart(bars(), "no-such-folder/bars.svg"));
  EXPECT_TRUE(zolma::drawChart(bars(), "bars.svg"));
  EXPECT_NE(text("bars.svg").find("<svg"), std::string::npos);
}

TEST(ChartDrawTest, NoScratchFileIsAFalseAnswer) {
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  setenv("TMPDIR", "no-such-folder", 1);
  EXPECT_FALSE(zolma::drawChart(bars(), "bars.svg"));
  if (old) setenv("TMPDIR", saved.c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_TRUE(zolma::drawChart(bars(), "again.svg"));
  EXPECT_NE(text("again.svg").find("</svg>"), std::string::npos);
}

}  // namespace
