// A session record whose terminal output, diversions and command files are
// temporary files, so that tests read back exactly what was written.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/envstate.h"
#include "frontend/session.h"

namespace zolma {

// Everything a stream holds, from its start; the stream stays open.
inline std::string contents(std::FILE* f) {
  std::fflush(f);
  const long at = std::ftell(f);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fseek(f, at, SEEK_SET);
  return text;
}

// A fresh file name in the temporary folder (the file exists, empty).
inline std::string tempPath() {
  char name[] = "/tmp/zolma_io_XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) close(fd);
  return name;
}

// A temporary stream holding the text, positioned at its start.
inline std::FILE* textFile(const std::string& text) {
  std::FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);  // NUL bytes included
  std::rewind(f);
  return f;
}

class ConsoleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    init_(st);
    terminal = std::tmpfile();
    st.con.terminalOutput = terminal;
    st.con.currentOutput = terminal;
  }
  void TearDown() override {
    if (terminal) std::fclose(terminal);
  }

  // The text is the command file being read (TAKE level 1); the reader closes
  // it at its end.
  void take(const std::string& text) {
    std::FILE* f = textFile(text);
    st.con.takeStack[static_cast<std::size_t>(st.con.takeDepth++)] = f;
    st.con.currentInput = f;
  }
  // The CommandLine as the reader leaves it after reading this line.
  void commandLine(const std::string& text) {
    st.con.inputLine.fill(' ');
    st.con.typedLine.fill(' ');
    for (std::size_t k = 0; k < text.size(); ++k) {
      st.con.typedLine[k] = text[k];
      st.con.inputLine[k] =
          (text[k] >= 'a' && text[k] <= 'z') ? static_cast<char>(text[k] - 32) : text[k];
    }
    st.con.lineLength = static_cast<int>(text.find_last_not_of(' ') + 1);
    st.con.scanPos = static_cast<int>(text.find_first_not_of(' ') + 1);
  }
  std::string terminalText() { return contents(terminal); }
  std::string commandText() const {
    return std::string(st.con.inputLine.data(), static_cast<std::size_t>(st.con.lineLength));
  }

  std::unique_ptr<EnvState> state = std::make_unique<EnvState>();
  EnvState& st = *state;
  std::FILE* terminal = nullptr;
};

}  // namespace zolma
