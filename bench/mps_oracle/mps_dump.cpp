// Dump of what KXreadMPSFile loads from one file: the status, the file error, or the
// whole model (lists, numbers as hex floats, bounds, kinds, names, semicontinuous
// columns and sets), for comparing two builds of the reader byte for byte.
//   mps_dump FILE FORMAT [quiet]   (FORMAT 1 fixed, 0 free; quiet: the status only, for
//   timing the reader)
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <qorda/qorda.h>

// Reads one file into a fresh model and prints the result to standard output in a fixed order, so
// that two runs can be compared as text. The counts are asked for first, the arrays are sized from
// them, and further calls fill the arrays. A refused file prints its line and message and still
// ends with exit code 0, so the rc line, not the exit code, tells whether the read worked. Exit
// code 2 means a wrong number of arguments.
int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return 2;
  int err = 0;
  KXenv env = KXcreateEnvProdCode(&err, 0);
  KXmodel h = KXcreateModel(env, &err);
  const int rc = KXreadMPSFile(h, argv[1], std::atoi(argv[2]));
  std::printf("rc %d\n", rc);
  // Any fourth argument selects this, whatever its text.
  if (argc == 4) return 0;
  if (rc != 0) {
    int line = 0;
    // KXgetFileError needs a buffer of at least 1000 bytes.
    std::vector<char> text(1000);
    KXgetFileError(h, &line, text.data());
    std::printf("line %d\ntext [%s]\n", line, text.data());
    return 0;
  }
  int nVars = 0, nCons = 0, length = 0, numbers = 0;
  KXgetDimensions(h, &nVars, &nCons, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
  KXgetInfo(h, QORDA_INFO_INSTRUCT_LENGTH, &length);
  KXgetInfo(h, QORDA_INFO_NUMBERS, &numbers);
  // The extra element keeps data() non-null when a count is 0.
  std::vector<int> code(length + 1), rowBegin(nCons + 1), rowLength(nCons + 1);
  std::vector<double> num(numbers + 1), lo(nVars + 1), up(nVars + 1);
  std::vector<char> rowTypes(nCons + 1), varTypes(nVars + 1);
  int sense = 0, objBegin = 0, objLength = 0;
  KXgetInstruct(h, &sense, rowTypes.data(), varTypes.data(), code.data(), num.data(), nullptr,
                &objBegin, &objLength, rowBegin.data(), rowLength.data(), lo.data(), up.data());
  std::printf("vars %d cons %d code %d numbers %d sense %d obj %d %d\n", nVars, nCons, length,
              numbers, sense, objBegin, objLength);
  std::vector<char> name(1000);
  for (int i = 0; i < nCons; ++i) {
    KXgetConstraintNamei(h, i, name.data());
    std::printf("row %d %c %d %d [%s]\n", i, rowTypes[i], rowBegin[i], rowLength[i], name.data());
  }
  for (int j = 0; j < nVars; ++j) {
    KXgetVariableNamej(h, j, name.data());
    // %a writes a double exactly, so bounds that differ only in the last bit still give different
    // text.
    std::printf("col %d %c %a %a [%s]\n", j, varTypes[j], lo[j], up[j], name.data());
  }
  // Breaks the line after every 20 codes, at k = 19, 39 and so on.
  for (int k = 0; k < length; ++k) std::printf("%d%c", code[k], k % 20 == 19 ? '\n' : ' ');
  std::printf("\n");
  for (int k = 0; k < numbers; ++k) std::printf("%a\n", num[k]);
  int nSemi = 0;
  // With NULL arrays this only fetches the count; the second call fills the arrays sized from it.
  KXgetSemiContData(h, &nSemi, nullptr, nullptr, nullptr);
  std::vector<int> semi(nSemi + 1);
  std::vector<double> slo(nSemi + 1), sup(nSemi + 1);
  KXgetSemiContData(h, &nSemi, semi.data(), slo.data(), sup.data());
  for (int k = 0; k < nSemi; ++k) std::printf("semi %d %a %a\n", semi[k], slo[k], sup[k]);
  int nSets = 0, nMembers = 0;
  KXgetSETSData(h, &nSets, &nMembers, nullptr, nullptr, nullptr, nullptr, nullptr);
  std::vector<char> types(nSets + 1);
  std::vector<int> card(nSets + 1), begin(nSets + 2), count(nSets + 1), members(nMembers + 1);
  KXgetSETSData(h, &nSets, &nMembers, types.data(), card.data(), begin.data(), count.data(),
                members.data());
  for (int s = 0; s < nSets; ++s) {
    // types[s] holds a character with code 1 to 4, so it is printed as a number.
    std::printf("set %d %d %d:", types[s], card[s], count[s]);
    for (int k = begin[s]; k < begin[s] + count[s]; ++k) std::printf(" %d", members[k]);
    std::printf("\n");
  }
  std::vector<char> title(256), obj(256);
  KXgetNameData(h, title.data(), obj.data(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr);
  std::printf("title [%s] objective [%s]\n", title.data(), obj.data());
  KXdeleteModel(&h);
  KXdeleteEnv(&env);
  return 0;
}
