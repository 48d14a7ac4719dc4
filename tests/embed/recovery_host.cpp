// A C++ host of libzolma whose error callback throws once: the failure unwinds
// out of a command inside the library. The library must abandon that command,
// go on with the rest of the script, return ZOLMA_ERR_INTERNAL, and leave the
// environment usable for the next script. Prints "FAIL ..." and exits 1 on a failure.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "zolma.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  if (ok) return;
  std::printf("FAIL %s\n", what);
  ++failures;
}

struct HostFailure {};

// Throws at the first data error (message 29), which the compile step of GO
// reports in the middle of the solve operation.
void throwOnce(pZolmaEnv, void* userData, int message, char*) {
  int& thrown = *static_cast<int*>(userData);
  if (message == 29 && thrown++ == 0) throw HostFailure{};
}

std::string readFile(const char* path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr const char* kFirstScript =
    "MODEL:\n"
    "SETS: S: A; ENDSETS\n"
    "DATA: S = ; A = 1 2; ENDDATA\n"
    "MAX = X;\n"
    "X <= 1;\n"
    "END\n"
    "GO\n"
    "MODEL:\n"
    "MAX = Y;\n"
    "Y <= 3;\n"
    "END\n"
    "GO\n"
    "QUIT\n";

constexpr const char* kSecondScript =
    "MODEL:\n"
    "MAX = Z;\n"
    "Z <= 4;\n"
    "END\n"
    "GO\n"
    "QUIT\n";

}  // namespace

int main() {
  // The logs go to a folder of the test's own, removed at the end.
  std::string dir = (std::filesystem::temp_directory_path() / "zolma_recovery_XXXXXX").string();
  if (!mkdtemp(dir.data())) return 1;
  const std::string log1 = dir + "/first.log", log2 = dir + "/second.log";
  pZolmaEnv env = KXcreateEnvZlm();
  check(env != nullptr, "environment created");
  if (!env) return 1;
  int thrown = 0;
  check(KXsetCallbackErrorZlm(env, throwOnce, &thrown) == ZOLMA_OK, "error callback set");
  check(KXopenLogFileZlm(env, log1.c_str()) == ZOLMA_OK, "first log opened");
  check(KXexecuteScriptZlm(env, kFirstScript) == ZOLMA_ERR_INTERNAL,
        "a script with an abandoned command returns ZOLMA_ERR_INTERNAL");
  KXcloseLogFileZlm(env);
  check(thrown == 1, "the callback threw once");
  const std::string first = readFile(log1.c_str());
  const std::size_t abandoned = first.find("UNKNOWN EXCEPTION\n \n [Error Code:    9]");
  check(abandoned != std::string::npos,
        "the abandoned command is reported by its short text and message 9");
  check(first.find("Objective value:                              3.000000", abandoned) !=
            std::string::npos,
        "the second model of the script solves after the abandoned command");

  check(KXopenLogFileZlm(env, log2.c_str()) == ZOLMA_OK, "second log opened");
  check(KXexecuteScriptZlm(env, kSecondScript) == ZOLMA_OK, "the next script runs cleanly");
  KXcloseLogFileZlm(env);
  const std::string second = readFile(log2.c_str());
  check(second.find("Objective value:                              4.000000") != std::string::npos,
        "the next script solves its model");
  check(KXdeleteEnvZlm(env) == ZOLMA_OK, "environment deleted");
  std::filesystem::remove_all(dir);
  if (failures == 0) std::printf("recovery host: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
