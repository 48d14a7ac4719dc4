// EnvState: all mutable state of one session (the program's one session, or one
// environment of the library). It is a plain aggregate of the records each
// subsystem owns; a value-initialised EnvState is the zero-filled record that
// init_ gives its defaults.
#pragma once

#include "compiler/compiler_state.h"
#include "base/blocktable.h"
#include "core/core_state.h"
#include "base/model_tables.h"
#include "base/session_files.h"
#include "datalinks/datalinks_state.h"
#include "embed/embed_state.h"
#include "executor/executor_state.h"
#include "services/console_state.h"
#include "core/message_state.h"
#include "core/modeltext_state.h"
#include "services/param_state.h"
#include "generator/generator_state.h"
#include "solverapi/solver_state.h"

namespace zolma {

struct EnvState {
  BlockTable mem;
  CoreState core;
  SessionFiles files;
  ModelTables model;
  ModelTextHeader text;
  ParameterValues params;
  ConsoleState con;
  MessageState msg;
  ErrorRecord err;
  CompilerState comp;
  ExecutorState exec;
  GeneratorState gen;
  SolverState solver;
  DataLinkState links;
  EmbedState embed;
};

}  // namespace zolma
