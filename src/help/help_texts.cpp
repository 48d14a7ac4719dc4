// The constant texts of the HELP command: the general help, each command's
// topic, the fixed parts of the SET and APISET topics and the descriptions of
// the SET listing. "" stands for a blank line.
#include "help/help_texts.h"

#include <array>

namespace zolma {
namespace {

// Holds the words of the HELP command as constant arrays of lines and hands them out as read-only
// views. The arrays and the topic table are private to this file, so callers reach them through
// the functions at the end. An ordinary topic goes from its number through kTopics to one array,
// and two numbers may share a text, as 12 and 13 do. SET and APISET have no entry of their own
// there: their caller fetches the fixed parts and puts the variable lines in between or after.
// Nothing here changes at run time, so no call depends on an earlier one.
constexpr const char* kGeneral[] = {
    "",
    "  ZOLMA solves  mathematical  models entered in  natural form.",
    "  ZOLMA's solvers can handle both linear and nonlinear models,",
    "  as well as integer variables.",
    "",
    "  To  learn  the  available  commands type \"COMMANDS\".  To get",
    "  help for a particular command, type \"HELP name\" where \"name\"",
    "  is  the  command   name.   For  more  help  on   entering  a",
    "  formulation, type \"HELP MODEL\".",
    "",
};

// LOOK (2).
constexpr const char* kTopic2[] = {
    "  LOOK command:",
    "",
    "  Use  \"LOOK\"  to  examine  all  or part of the current model.",
    "  Type \"LOOK ALL\" to  look  at  all  the  model.   Type  \"LOOK\"",
    "  line1,line2\" to look at lines line1 thru line2.\"",
};

// QUIT (3).
constexpr const char* kTopic3[] = {
    "  QUIT command:",
    "",
    "  Type  \"QUIT\"  to  leave  ZOLMA. A current model that was not",
    "  saved with SAVE is lost.",
};

// COM (4).
constexpr const char* kTopic4[] = {
    "  COMMAND command:",
    "",
    "  Type  \"COM\"  to  see  a list of all the commands, grouped by",
    "  category.",
};

// CAT (5).
constexpr const char* kTopic5[] = {
    "  CATEGORY command:",
    "",
    "  Type \"CAT\" to see the list of command categories. ZOLMA then",
    "  asks for the categories whose commands you wish to see.",
};

// TAKE (6).
constexpr const char* kTopic6[] = {
    "  TAKE command:",
    "",
    "  Type  \"TAKE\"  to run the commands held in a file. ZOLMA asks",
    "  for  the  file  name.  The  contents  of  the file must look",
    "  exactly like input typed at the terminal. A model written to",
    "  a file with SAVE can be read back with TAKE.",
};

// GO (7).
constexpr const char* kTopic7[] = {
    "  GO command:",
    "",
    "  Type  \"GO\"  to  solve the current model. The solution report",
    "  follows unless the terse style is in effect.",
};

// DEL (8).
constexpr const char* kTopic8[] = {
    "  DELETE command:",
    "",
    "  Type   \"DELETE  linerange\"  to  delete  selected  lines from",
    "  the current model.",
    "",
    "  The form of LINERANGE is either:",
    "",
    "     LINENUMBER",
    "",
    "  or,",
    "",
    "     LINENUMBER1 LINENUMBER2",
};

// EXT (9).
constexpr const char* kTopic9[] = {
    "  EXTEND command:",
    "",
    "  Type  \"EXT\"  to  add  lines to the end of the current model.",
    "  Type \"END\" on a line of its own to end the input.",
};

// ALT (10).
constexpr const char* kTopic10[] = {
    "  ALTER command:",
    "",
    "  Use \"ALTER\" to edit the current model. The form is:",
    "",
    "     ALTER linerange 'oldtext'newtext'",
    "",
    "  The form of LINERANGE is either:",
    "",
    "     LINENUMBER",
    "",
    "  or,",
    "",
    "     LINENUMBER1 LINENUMBER2",
};

// DIV (11).
constexpr const char* kTopic11[] = {
    "  DIVERT command:",
    "",
    "  Type \"DIV\" to send output to a file. ZOLMA asks for the file",
    "  name.  All  subsequent  high-volume output, such as solution",
    "  reports, goes to that file until an RVRT command is given.",
};

// RVRT (12).
constexpr const char* kTopic12[] = {
    "  RVRT command:",
    "",
    "  Type  \"RVRT\" to undo a DIVERT command. Output returns to the",
    "  terminal,  or to the previous DIVERT file when more than one",
    "  DIVERT file is open.",
};

// EDIT (15).
constexpr const char* kTopic15[] = {
    "  Switches  ZOLMA  to full  screen  edit  mode.   Cursor keys,",
    "",
    "  the following keys and typed text change the model:",
    "      Home                start of line",
    "      End                 end of line",
    "      PgUp/PgDn           previous/next page",
    "      Cntrl-S             start of model",
    "      Cntrl-E             end of model",
    "      Cntrl-right arrow   next word",
    "      Shift-left arrow    previous word",
    "      Cntrl-P             leave the editor, keeping changes",
    "",
    "  EDIT is available only on PC DOS versions of ZOLMA.",
};

// SOLU (16).
constexpr const char* kTopic16[] = {
    "  SOLUTION command:",
    "",
    "  Type  \"SOLU\"  to  print  the  standard  solution report. Use",
    "  DIVERT  to  send  it  to  a  file, and NONZ to print nonzero",
    "  values  only.  SOLU  does  not  solve  the model, so type GO",
    "  first.",
    "",
    "  An  optional  text in double quotes and an optional name may",
    "  follow the command:",
    "",
    "     SOLU \"TEXT\" NAME",
    "     -or-",
    "     NONZ \"TEXT\" NAME",
    "",
    "  The  text  is  printed  at  the  start  of  the report. Only",
    "  variables,  attributes  or  rows  whose names match NAME are",
    "  printed.",
};

// NONZ (17).
constexpr const char* kTopic17[] = {
    "  NONZEROES command:",
    "",
    "  Type  \"NONZ\" to print a short solution report of the nonzero",
    "  variables and the binding rows only. NONZ does not solve the",
    "  model,  so  type  GO first. NONZ is useful together with the",
    "  terse style.",
    "",
    "  An  optional  text in double quotes and an optional name may",
    "  follow the command:",
    "",
    "     SOLU \"TEXT\" NAME",
    "     -or-",
    "     NONZ \"TEXT\" NAME",
    "",
    "  The  text  is  printed  at  the  start  of  the report. Only",
    "  variables,  attributes  or  rows  whose names match NAME are",
    "  printed.",
};

// SAVE (18).
constexpr const char* kTopic18[] = {
    "  SAVE command:",
    "",
    "  Type  \"SAVE\"  to  write the current model as text to a file.",
    "  ZOLMA asks for the file name. TAKE reads the model back.",
};

// GENL (19).
constexpr const char* kTopic19[] = {
    "  GENL command:",
    "",
    "  GENL  works  like GEN, but prints the generated model in the",
    "  QORDA  row  syntax.  Names  longer  than  8  characters  are",
    "  compressed  to  fit,  which  may  make  some names no longer",
    "  unique;  ZOLMA  then prints a warning. Use DIVERT to capture",
    "  the output in a file.",
};

// GEN (20).
constexpr const char* kTopic20[] = {
    "  GEN command:",
    "",
    "  Type  \"GEN\" to generate and display the optimization problem",
    "  of  the  current  model. Variables that appear linearly in a",
    "  row are shown with their coefficients. Variables that appear",
    "  nonlinearly  in  a  row are shown with a \"?\" in place of the",
    "  coefficient. Nothing is generated when every variable can be",
    "  solved for directly.",
};

// HELP (21).
constexpr const char* kTopic21[] = {
    "  HELP command:",
    "",
    "  Type  \"HELP\"  alone  for  general  information.  Type \"HELP\"",
    "  followed by the name of a command for help on that command.",
};

// PAGE (22).
constexpr const char* kTopic22[] = {
    "  PAGE command:",
    "",
    "  Type  \"PAGE N\" to set the page size to N lines. For example,",
    "  \"PAGE  25\"  makes  ZOLMA  pause  before  the  25th line of a",
    "  report;  a  carriage  return  then  prints the next batch of",
    "  lines. \"PAGE 0\" sets no page limit.",
};

// IPTOL (23).
constexpr const char* kTopic23[] = {
    "  Form is:  IPTOL  F;   where  F  is a  nonnegative  fraction.",
    "",
    "  When  searching  for  a further integer solution, ZOLMA then",
    "  considers  only  solutions that are better than the best one",
    "  found so far by at least the fraction F.",
};

// RANGE (24).
constexpr const char* kTopic24[] = {
    "  RANGE command:",
    "",
    "  Type \"RANGE\" to print a range report on the right-hand sides",
    "  and  the objective coefficients of the current solution. Use",
    "  WIDTH  to  set the width of the report and DIVERT to send it",
    "  to  a  file.  The  report  is  disabled  unless  ranges  are",
    "  computed,  which  \"SET  DUALCO  2\"  turns on at some cost in",
    "  solution time.",
};

// TERS (25).
constexpr const char* kTopic25[] = {
    "  TERSE command:",
    "",
    "  Type \"TERS\" to switch to the terse output style, in which no",
    "  solution  report  is  printed  when  an  optimal solution is",
    "  found.  You  may then browse the solution with commands such",
    "  as NONZ. VERBOSE undoes TERSE.",
};

// VERB (26).
constexpr const char* kTopic26[] = {
    "  VERBOSE command:",
    "",
    "  Type  \"VERB\"  to return to the default verbose output style,",
    "  in which a solution report is printed after every solve.",
};

// BAT (27).
constexpr const char* kTopic27[] = {
    "  BATCH command:",
    "",
    "  Type  \"BAT\"  to toggle the echoing of input at the terminal.",
    "  In batch mode the output is more readable, and the run stops",
    "  at the first major error.",
};

// MEM (28).
constexpr const char* kTopic28[] = {
    "  MEM command:",
    "",
    "  Type \"MEM\" to print summary statistics of the memory used by",
    "  the model generator. This memory is distinct from the memory",
    "  used by the solver.",
};

// SMPS (30).
constexpr const char* kTopic30[] = {
    "  SMPS command:",
    "",
    "  Type  \"SMPS\" to save a linear or quadratic program to a file",
    "  in  free MPS format, which FRMPS reads back. MPS is a scalar",
    "  format:  sets and subscripted variables are lost, so SMPS is",
    "  not  recommended  for  saving  typical  models. Use SAVE for",
    "  that.",
};

// PAUS (32).
constexpr const char* kTopic32[] = {
    "  PAUSE command:",
    "",
    "  Within  a  TAKE file, PAUSE waits until a carriage return is",
    "  typed  at  the  terminal. Any text that follows PAUSE on its",
    "  line is shown on the terminal.",
};

// TIME (33).
constexpr const char* kTopic33[] = {
    "  TIME command:",
    "",
    "  Type  \"TIME\"  to  see  the  cumulative processor time of the",
    "  session.",
};

// MIN (34).
constexpr const char* kTopic34[] = {
    "  MIN/MAX commands:",
    "",
    "  ZOLMA  also  reads models in the QORDA row syntax, which the",
    "  MIN and MAX commands start. The small model:",
    "",
    "     MAX= 20*X + 30*Y;",
    "     X <= 50;",
    "     Y <= 60;",
    "     X + 2*Y <= 120;",
    "     END",
    "",
    "  reads in the row syntax:",
    "",
    "     MAX 20X + 30Y",
    "     ST",
    "     X < 50",
    "     Y < 60",
    "     X + 2Y < 120",
    "     END",
    "",
    "  We recommend that you formulate models in the ZOLMA modeling",
    "  language instead.",
};

// BIP (36).
constexpr const char* kTopic36[] = {
    "  BIP command:",
    "",
    "  Type \"BIP F\" to set a hurdle value F. When it searches for a",
    "  further  integer  solution,  ZOLMA  then  considers only the",
    "  solutions better than F: bigger for a MAX model, smaller for",
    "  a MIN model.",
    "",
    "     BIP NONE",
    "",
    "  removes the hurdle value.",
};

// WIDTH (37).
constexpr const char* kTopic37[] = {
    "  WIDTH command",
    "",
    "  Type  \"WIDTH N\" to set the terminal line width for input and",
    "  output to N characters. A larger width helps when long names",
    "  are  cut  off  in  the solution report. The width may be set",
    "  from 64 to 800.",
};

// HIDE (39).
constexpr const char* kTopic39[] = {
    "  HIDE command:",
    "",
    "  Type  \"HIDE\" to hide the text of the current model. Commands",
    "  that  show  the  model  text,  such  as  LOOK  and EDIT, are",
    "  disabled,  and  copies  of  the  model  saved  to  disk  are",
    "  enciphered.  The  model can still be solved and its solution",
    "  reported.",
    "",
    "  HIDE  asks  for a password of up to 56 characters. Type HIDE",
    "  again with the same password to return the model to normal.",
};

// FREEZE (43).
constexpr const char* kTopic43[] = {
    "  FREEZE command:",
    "",
    "  Type  \"FREEZE\"  to  save  all  current tolerance settings to",
    "  disk.  They  are  reloaded automatically at the start of the",
    "  next  ZOLMA session. For more information on the tolerances,",
    "  type \"HELP SET\".",
};

// STATS (45).
constexpr const char* kTopic45[] = {
    "  STATS command:",
    "",
    "  Type \"STATS\" to display summary statistics of the model.",
};

// PICTURE (46).
constexpr const char* kTopic46[] = {
    "  PICTURE command:",
    "",
    "  Type  \"PICTURE\"  for  an  abbreviated picture of the model's",
    "  coefficients  in  matrix form, which is useful in debugging.",
    "  Linear  coefficients  are  shown  by  the  letter  of  their",
    "  interval:",
    "",
    "     Letter Code      Coefficient Interval",
    "     ------------------------------------------",
    "         Z            (0, .000001)",
    "         Y            [.000001, .00001)",
    "         X            [.00001, .0001)",
    "         W            [.0001, .001)",
    "         V            [.001, .01)",
    "         U            [.01, .1)",
    "         T            [.1, 1)",
    "         A            [1, 10)",
    "         B            [10, 100)",
    "         C            [100, 1000)",
    "         D            [1000, 10000)",
    "         E            [10000, 100000)",
    "         F            [100000, 1000000)",
    "         G            [1000000, infinity)",
    "",
    "  Integer  coefficients from 1 to 9 are shown as they are, and",
    "  nonlinear  coefficients  are  shown as a question mark. Zero",
    "  left-hand-side  coefficients  are not shown; zero right-hand",
    "  sides are.",
};

// RMPS (47).
constexpr const char* kTopic47[] = {
    "  RMPS command:",
    "",
    "  Type  \"RMPS\"  to  read a model from a file in MPS format and",
    "  turn  it  into  model  text.  ZOLMA  asks for the file name.",
    "  Characters not allowed in ZOLMA names become underscores.",
};

// FRMPS (48).
constexpr const char* kTopic48[] = {
    "  FRMPS command:",
    "",
    "  Type  \"FRMPS\" to read a model from a file in free MPS format",
    "  and  turn  it into model text. ZOLMA asks for the file name.",
    "  Characters  not  allowed  in ZOLMA names become underscores,",
    "  and names longer than 32 characters are cut.",
};

// DBUID (49).
constexpr const char* kTopic49[] = {
    "  DBUID command:",
    "",
    "  Type  \"DBUID\"  followed  by your user id to give the id that",
    "  database  access  through  @ODBC  may  need. DBPWD gives the",
    "  password.  The  id lasts for the current session only and is",
    "  not saved.",
};

// DBPWD (50).
constexpr const char* kTopic50[] = {
    "  DBPWD command:",
    "",
    "  Type  \"DBPWD\" followed by your password to give the password",
    "  that database access through @ODBC may need. DBUID gives the",
    "  user id. The password lasts for the current session only and",
    "  is not saved.",
};

// DEBUG (51).
constexpr const char* kTopic51[] = {
    "  DEBUG command:",
    "",
    "  Type  \"DEBUG\"  to  track down formulation errors in a linear",
    "  program that is infeasible or unbounded.",
    "",
    "  For  an  infeasible  model DEBUG prints the Necessary set, a",
    "  smallest set of constraints and bounds of which at least one",
    "  must  be  repaired,  and a Sufficient set: fixing any one of",
    "  its members removes the infeasibility.",
    "",
    "  For  an  unbounded  model DEBUG prints the Necessary and the",
    "  Sufficient sets of variables, which need bounds.",
};

// SMPI (52).
constexpr const char* kTopic52[] = {
    "  SMPI command:",
    "",
    "  Type  \"SMPI\"  to  save  the  current  model to a file in MPI",
    "  format. ZOLMA asks for the file name.",
    "",
    "  MPI  files serve to move models to and from the QORDA solver",
    "  library.  They are not meant for storing models: use SAVE to",
    "  keep a model in ZOLMA's native format.",
};

// DUAL (59).
constexpr const char* kTopic59[] = {
    "  DUAL command:",
    "",
    "  Type  \"DUAL\" to generate the dual formulation of the current",
    "  model.  The  names of the rows become names of variables, so",
    "  all  rows  should  be  named.  A  row  without a name gets a",
    "  default  name:  an underscore followed by the row's internal",
    "  index.",
};

// XDETEQ (61).
constexpr const char* kTopic61[] = {
    "  XDETEQ command:",
    "",
    "  The  XDETEQ  command  generates  the  explicit deterministic",
    "  equivalent of the current model. The current model must be a",
    "  stochastic program.",
};

// RMPI (63).
constexpr const char* kTopic63[] = {
    "  RMPI command:",
    "",
    "  Type  \"RMPI\"  to  read a model from a file in MPI format and",
    "  turn it into model text. ZOLMA asks for the file name.",
    "",
    "  MPI  files serve to move models to and from the QORDA solver",
    "  library.  They are not meant for storing models: use SAVE to",
    "  keep a model in ZOLMA's native format.",
};

// SHOWNL (64).
constexpr const char* kTopic64[] = {
    "  SHOWNL command:",
    "",
    "  Type  \"SHOWNL\"  to  show  the  nonlinear rows of the current",
    "  model.  SHOWNL  works  like  GEN, but displays only the rows",
    "  that  contain  nonlinearities,  which helps when you want to",
    "  make a model linear.",
};

// RLPF (67).
constexpr const char* kTopic67[] = {
    "  RLPF command:",
    "",
    "  Type  \"RLPF\"  to  read  a model from a file in LP format and",
    "  turn it into model text.",
};

// LISTFIX (70).
constexpr const char* kTopic70[] = {
    "  LISTFIX command:",
    "",
    "  Lists all fixed variables that get substituted out of a model.",
    "  The variable's name, value and substitution row are listed.",
};

// Ends in the column headings and the rule, so the parameter rows have to follow directly, with
// nothing printed in between. The spacing of the Index, Name, Value and Description headings fixes
// where the columns of those rows must fall: a heading moved here has to be moved in the row
// layout too. The lines are stored just as they appear, padded by hand with extra blanks to an
// even right edge, so a reworded sentence needs its blanks spread again.
constexpr const char* kSetHead[] = {
    "  SET command:",
    "",
    "  Type:",
    "",
    "     SET <tolerance-index> <new-value>",
    "",
    "  or,",
    "",
    "     SET <tolerance-name> <new-value>",
    "",
    "  SET  overrides  the  default tolerances that ZOLMA uses. The",
    "  tolerances  that  you may change are listed below with their",
    "  current  settings and a brief description of their uses. The",
    "  ZOLMA manual gives further details.",
    "",
    "  Tolerance:",
    "   Index   Name           Value   Description",
    "  ----------------------------------------------------------------------------",
};

// Starts with a blank line that sets the closing text off from the last parameter row; without it
// the two would run together. The text describes how SET itself behaves: DEFAULT as a special
// word, and an empty answer at the "New value?" prompt to see a value without changing it. The
// prompt is quoted word for word, so a change to its wording or to the handling of an empty answer
// has to be carried over here.
constexpr const char* kSetTail[] = {
    "",
    "  You can return all the tolerances to their default values at",
    "  any time by typing the following command:",
    "",
    "     SET DEFAULT",
    "",
    "  To  see  a  tolerance's  current value, type SET and its name",
    "  or index alone, then an empty line at \"New value?\":",
    "",
    "     SET <tolerance-name>",
    "",
    "  or,",
    "",
    "     SET <tolerance-index>",
    "",
    "  The FREEZE command saves the current set of tolerance values",
    "  to  disk.  The saved values are loaded again at the start of",
    "  every later ZOLMA session.",
};

// The braces and the bar in {int|double} are part of the displayed syntax and mean that one of the
// two words is to be typed. Print the lines as plain data: a formatter in the style of std::format
// would take the braces for a replacement field. The last line names a path of the installed
// documentation, which has to change here if that file is installed elsewhere. No blank line
// closes the text, so a listing printed after it must bring its own separation.
constexpr const char* kApiset[] = {
    "  APISET command:",
    "",
    "  APISET  changes  the default values of the parameters of the",
    "  QORDA  solver  library.  It  gives access to the many solver",
    "  parameters  that  ZOLMA does not otherwise offer through its",
    "  own SET command. The syntax of the command is:",
    "",
    "     APISET param-id {int|double} param-value",
    "",
    "  where  param-id  is the parameter id code and param-value is",
    "  its  new  value. You must say whether the parameter value is",
    "  an  integer or a double. Values set with APISET are not kept",
    "  in the configuration file from one run of ZOLMA to the next.",
    "  The QORDA solver library manual describes the parameters and",
    "  their id codes (share/doc/qorda/README.md once installed).",
};

// The position in this list is the parameter number less one: the first entry belongs to parameter
// 1, the sixteenth, at index 15, to parameter 16, the IP hurdle value. An entry inserted or
// removed in the middle therefore shifts the description of every later parameter. The array takes
// its length from its entries, now 129, while lookups are bounded by kHelpListedParams, so the two
// have to be changed together. Entry 16 has the same wording as kHurdleSetDescription in the
// header; reword both alike. Lengths differ, and the thread mode entry is much longer than its
// neighbours.
constexpr const char* kParamDescriptions[] = {
    "Initial linear feasibility tolerance",
    "Final linear feasibility tolerance",
    "Initial nonlinear feasibility tolerance",
    "Final nonlinear feasibility tolerance",
    "Relative integrality tolerance",
    "Nonlinear optimality tolerance",
    "Iteration limit for slow progress",
    "Derivatives (0:ZLM,1:bck,2:fwd,3:cen,4:fdif)",
    "Iteration limit (0:none)",
    "Solver time limit in seconds (0:none)",
    "Objective cuts (1:yes,0:no)",
    "Generator memory limit in megabytes",
    "Cuts application (0:root,1:all,2:solver)",
    "Absolute integrality tolerance",
    "Integer heuristic level (0:none,100:advanced)",
    "IP hurdle value (use 'NONE' to disable)",
    "IP absolute optimality tolerance",
    "IP relative optimality tolerance",
    "Seconds before switching to IPTOLR",
    "Node selection (0:ZOLMA,1:DFS,2:worst,3:best)",
    "Terminal page length (0:none)",
    "Terminal page width (0:none)",
    "Output level (0:verb,1:terse,2:err,3:none)",
    "Post status window (Windows only)",
    "Display splash screen (Windows only)",
    "Route output to command window (Windows only)",
    "Max command window lines (Windows only)",
    "Min command window lines (Windows only)",
    "Display status bar (Windows only)",
    "File format (0:zlm,1:zm4,2:ltx, Windows only)",
    "Display toolbar (Windows only)",
    "Check for duplicate names (1:yes,0:no)",
    "Echo command input to terminal (1:yes,0:no)",
    "Route errors to dialog box (Windows only)",
    "Use set member names (1:yes,0:no)",
    "NLP steepest edge selection (1:yes,0:no)",
    "NLP crash to initial point (1:yes,0:no)",
    "NLP SLP search direction (1:yes,0:no)",
    "Selective constraint evaluation (1:yes,0:no)",
    "Integer probing level (0:ZOLMA,1:none,7:high)",
    "LP solver (0:ZOLMA,1:primal,2:dual,3:barrier)",
    "Model reduction (0:off,1:on,2:ZOLMA)",
    "LP scaling (1:yes,0:no)",
    "Primal pricing (0:ZOLMA,1:devex,2:partial)",
    "Dual pricing (0:ZLM,1:dtz,2:stp,3:dvx,4:apx)",
    "Dual computations (0:no,1:prc,2:rng,3:opt)",
    "Use R/C names for MPS reads (1:yes,0:no)",
    "Model regeneration (0:text,1:data,2:always)",
    "Branch direction (0:both,1:up,2:down)",
    "Branch priority (0:ZOLMA,1:binary first)",
    "Solution cutoff tolerance",
    "Strong branching level",
    "IP warm start LP (0:ZLM,1:prm,2:dual,3:bar)",
    "IP cold start LP (0:ZLM,1:prm,2:dual,3:bar)",
    "Max top cut passes",
    "Relative cuts limit",
    "GUB cuts (1:yes,0:no)",
    "Flow cuts (1:yes,0:no)",
    "Lift cuts (1:yes,0:no)",
    "Plant location cuts (1:yes,0:no)",
    "Disaggregation cuts (1:yes,0:no)",
    "Knapsack cover cuts (1:yes,0:no)",
    "Lattice cuts (1:yes,0:no)",
    "Gomory cuts (1:yes,0:no)",
    "Coefficient reduction cuts (1:yes,0:no)",
    "Greatest common divisor cuts (1:yes,0:no)",
    "Syntax coloring line limit (Windows only)",
    "Syntax coloring time delay (Windows only)",
    "Parenthesis coloring (Windows only)",
    "NLP multistart attempts (0:ZOLMA,n:attempts)",
    "Use quadratic recognition (1:yes,0:no)",
    "Use global solver on NLPs (1:yes,0:no)",
    "Linearization (0:ZLM,1:none,2:math,3:logic)",
    "Linearization Big M",
    "Linearization delta",
    "Basis cuts (1:yes,0:no)",
    "Max tree cut passes",
    "Min heuristic time limit in seconds",
    "Matrix decomposition (1:yes,0:no)",
    "Global solver optimality tolerance",
    "Global solver delta tolerance",
    "Global solver variable bound limit",
    "Global solver bound use (0:no,1:all,2:some)",
    "Global solver branch selection",
    "Global solver box selection (0:depth,1:worst)",
    "Global solver reformulation (0:none,3:most)",
    "Fixed var reduction (0:no,1:yes,2:glb,3:lin)",
    "NLP solver version (no longer used)",
    "DEBUG cold solver (0:ZLM,1:prm,2:dual,3:bar)",
    "DEBUG warm solver (0:ZLM,1:prm,2:dual,3:bar)",
    "Aggressive NLP crashing (1:yes,0:no)",
    "Barrier crossover (1:yes,0:no)",
    "Favor less memory use (1:yes,0:no)",
    "Fill Excel ranges and databases (1:yes,0:no)",
    "Debug output level (1:little,15:all)",
    "Unary minus priority (1:high,0:low)",
    "Assume linearity to save memory (1:yes,0:no)",
    "LP optimality tolerance",
    "Use second order derivatives (1:yes,0:no)",
    "Variables default to nonnegative (1:yes,0:no)",
    "Big M coef magnitude for integer programs",
    "Stop scripts on solver limits (1:yes,0:no)",
    "Time limit of @SOLVE in seconds (0:none)",
    "Number of MIP K-Best solutions to generate",
    "Number of concurrent LP solvers to run",
    "LP solver core 1 (1:prm1,2:dual,3:bar,4:prm2)",
    "LP solver core 2 (1:prm1,2:dual,3:bar,4:prm2)",
    "LP solver core 3 (1:prm1,2:dual,3:bar,4:prm2)",
    "LP solver core 4 (1:prm1,2:dual,3:bar,4:prm2)",
    "Scaling warning coefficient ratio limit",
    "Basis refactor frequency (0:ZOLMA,n:iters)",
    "SP default sample size per stage",
    "SP sample continuous only (1:yes,0:no)",
    "SP random number seed",
    "SP solve method (0:ZLM,1:det eqv,2:Benders)",
    "SP calculate all expected values (1:yes,0:no)",
    "SP max scenarios before sampling (-1:none)",
    "Precision in digits for standard reports",
    "Loop optimization during compile (1:yes,0:no)",
    "Heuristics cutoff (0:ZOLMA,1:time,2:iters)",
    "Number of histogram bins (0:ZOLMA)",
    "SP solver Big M coefficient",
    "Use SLP solver for NLPs (1:yes,0:no)",
    "Enforce bounds in CALC and DATA (1:yes,0:no)",
    "Number of threads (0:all,n:threads)",
    "Thread mode(-1:ZLM,0:solver off,1:pref par,2:par only,3:pref con,4:con only)",
    "BNP blocks (-1:row,0:off,1:user,>1:# of blks)",
    "BNP block finding heuristic (1:fst,2:snd)",
    "Favor reproducibility over speed (0:no,1:yes)",
};

// A view with no lines: its size is 0 and its data pointer is null. A loop over it runs zero
// times, but taking its first element is not allowed, so test empty() before that. It is not the
// same as a list holding one "" entry, which has size 1 and prints a blank line. The topic table
// uses it to keep the places of numbers without a text, so that the later topics stay at their own
// index, and the lookup returns it for numbers outside the table.
constexpr HelpText none{};

// Indexed by topic number; an empty text means "no help".
constexpr std::array<HelpText, kHelpTopicCount + 1> kTopics = {{
    none,  // general help: kGeneral
    none,  // 1 MODEL: help_texts_model.cpp
    kTopic2,  // 2 LOOK
    kTopic3,  // 3 QUIT
    kTopic4,  // 4 COM
    kTopic5,  // 5 CAT
    kTopic6,  // 6 TAKE
    kTopic7,  // 7 GO
    kTopic8,  // 8 DEL
    kTopic9,  // 9 EXT
    kTopic10,  // 10 ALT
    kTopic11,  // 11 DIV
    kTopic12,  // 12 RVRT
    kTopic12,  // 13 REV
    none,  // 14 TRACE: no text
    kTopic15,  // 15 EDIT
    kTopic16,  // 16 SOLU
    kTopic17,  // 17 NONZ
    kTopic18,  // 18 SAVE
    kTopic19,  // 19 GENL
    kTopic20,  // 20 GEN
    kTopic21,  // 21 HELP
    kTopic22,  // 22 PAGE
    kTopic23,  // 23 IPTOL
    kTopic24,  // 24 RANGE
    kTopic25,  // 25 TERS
    kTopic26,  // 26 VERB
    kTopic27,  // 27 BAT
    kTopic28,  // 28 MEM
    none,  // 29 CLRMEM: no text
    kTopic30,  // 30 SMPS
    none,  // 31 x: no text
    kTopic32,  // 32 PAUS
    kTopic33,  // 33 TIME
    kTopic34,  // 34 MIN
    kTopic34,  // 35 MAX
    kTopic36,  // 36 BIP
    kTopic37,  // 37 WIDTH
    none,  // 38 HMODEL: no text
    kTopic39,  // 39 HIDE
    none,  // 40 SET: assembled by help_
    none,  // 41 x: no text
    none,  // 42 x: no text
    kTopic43,  // 43 FREEZE
    none,  // 44 x: no text
    kTopic45,  // 45 STATS
    kTopic46,  // 46 PICTURE
    kTopic47,  // 47 RMPS
    kTopic48,  // 48 FRMPS
    kTopic49,  // 49 DBUID
    kTopic50,  // 50 DBPWD
    kTopic51,  // 51 DEBUG
    kTopic52,  // 52 SMPI
    none,  // 53 INT: no text
    none,  // 54 GIN: no text
    none,  // 55 FREE: no text
    none,  // 56 SLB: no text
    none,  // 57 SUB: no text
    none,  // 58 APISET: assembled by help_
    kTopic59,  // 59 DUAL
    none,  // 60 VECTOR: no text
    kTopic61,  // 61 XDETEQ
    none,  // 62 SCENE: no text
    kTopic63,  // 63 RMPI
    kTopic64,  // 64 SHOWNL
    none,  // 65 HEXT: no text
    none,  // 66 SLPF: no text
    kTopic67,  // 67 RLPF
    none,  // 68 SOLVERLOG: no text
    none,  // 69 SOLVERPAR: no text
    kTopic70,  // 70 LISTFIX
}};

}  // namespace

// The array converts to a view that carries its own line count, here 10 with the three blank
// lines, so lines can be added to or taken from kGeneral without a count to update. The view
// refers to storage that lasts for the whole run: a caller may keep it, and has nothing to free.
// The general help has its own function because the topic lookup gives an empty view for 0 and
// below; a caller has to turn to this one for those numbers.
HelpText helpGeneralText() { return kGeneral; }

// Tries the model topic first, then the range, then the table. An empty result has several
// meanings that the caller must tell apart itself: a command without a text, a number out of
// range, or a topic that is assembled from parts. So kHelpSetTopic (40) and kHelpApisetTopic (58)
// have to be recognised before an empty view is taken to mean that there is no help. For example,
// 7 gives the GO text, while 14, 40 and 71 all give an empty view.
HelpText helpTopicText(int topic) {
  // The model text is kept apart from this table, whose slot 1 is empty. This test therefore has
  // to come before the table lookup: without it, topic 1 would pass the range check, read the
  // empty slot and look like a command without help.
  if (topic == kHelpModelTopic) return helpModelText();
  // Keeps the unchecked array access below within bounds. The table has kHelpTopicCount + 1 = 71
  // slots, numbered 0 to 70, so 70 is the last topic let through and 71 is turned away. A negative
  // number must be stopped before the cast to std::size_t, which would make a huge index of it.
  // Topic 0 would be a valid index, but its slot only keeps the numbering aligned, and the result
  // is empty either way.
  if (topic < 1 || topic > kHelpTopicCount) return none;
  // The topic number is the index itself, with no offset, because slot 0 is taken up by the
  // general help. Topics 34 and 35 thus read two slots that refer to the same MIN/MAX array. Only
  // the view, a pointer and a length, is copied; the lines stay where they are. A new command text
  // needs its array defined above the table and its name put in the slot of the command's number,
  // in place of the empty view.
  return kTopics[static_cast<std::size_t>(topic)];
}

// First of the three steps of the SET topic: these lines, then one row for each k from 1 to
// kHelpListedParams with its helpParamDescription(k), then helpSetTail(). The rows cannot be
// stored here because they show current settings, which is also why the lookup by topic number has
// nothing to give for SET.
HelpText helpSetHead() { return kSetHead; }
// To be printed after the last parameter row. Anything that belongs to the listing itself, such as
// the kHelpFootnote line explaining the (*) mark, reads correctly only if it comes before this
// text, which moves on to other uses of SET and to FREEZE.
HelpText helpSetTail() { return kSetTail; }
// Gives the whole fixed part in one piece, since APISET has nothing fixed to print after its
// variable lines, unlike SET with its head and tail. The view is never empty, so the topic has
// something to show even when there are no overrides to list.
HelpText helpApisetText() { return kApiset; }

// Takes the parameter number as the user sees it in the Index column, counted from 1, not an array
// index. The result points to a constant string that lasts for the whole run, so it may be kept
// and must not be freed or written to. It is the bare description, without padding, mark or line
// end; laying out the row is the caller's part.
const char* helpParamDescription(int k) {
  // Both ends matter because the array access below has no check of its own: k = 0 would read
  // index -1, and k = 130 would read index 129, one past the last entry. An unlisted number gives
  // an empty string and not a null pointer, so the result can be printed or measured without a
  // test. An empty result thus marks a number outside the listing, as each listed parameter has a
  // description.
  if (k < 1 || k > kHelpListedParams) return "";
  // Turns the number counted from 1 into an index counted from 0: k = 1 reads entry 0, the initial
  // linear feasibility tolerance, and k = 129 reads entry 128, the last one. The topic table above
  // is indexed without this shift, as it has a slot 0 and this list has none; the two lookups
  // should not be made alike.
  return kParamDescriptions[k - 1];
}

}  // namespace zolma
