# HELP: the general help, command topics selected like typed commands, the
# no-help line, the SET topic with its live values and the APISET topic.
=== general help, a topic, aliases and a command without a text
--- input
HELP
HELP LOOK
HELP REV
HELP COMMANDS
HELP TRACE
QUIT
--- output
@banner
:  
  ZOLMA solves  mathematical  models entered in  natural form.
  ZOLMA's solvers can handle both linear and nonlinear models,
  as well as integer variables.
 
  To  learn  the  available  commands type "COMMANDS".  To get
  help for a particular command, type "HELP name" where "name"
  is  the  command   name.   For  more  help  on   entering  a
  formulation, type "HELP MODEL".
 
 
:  
  LOOK command:
 
  Use  "LOOK"  to  examine  all  or part of the current model.
  Type "LOOK ALL" to  look  at  all  the  model.   Type  "LOOK"
  line1,line2" to look at lines line1 thru line2."
 
:  
  RVRT command:
 
  Type  "RVRT" to undo a DIVERT command. Output returns to the
  terminal,  or to the previous DIVERT file when more than one
  DIVERT file is open.
 
:  
  COMMAND command:
 
  Type  "COM"  to  see  a list of all the commands, grouped by
  category.
 
:  
 
  No help available on this command
 
: 
=== SET topic: marks, the user's width, the hurdle and the footnote
--- input
SET HURDLE 0
WIDTH 70
SET ITRSLW 9
HELP SET
SET LINLEN
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    HURDLE              NONE       0.00000
 
:  
 Old value:      85
 New value:      70
 
:  
   Parameter        Old Value     New Value
    ITRSLW             5             9
 
:  
  SET command:
 
  Type:
 
     SET <tolerance-index> <new-value>
 
  or,
 
     SET <tolerance-name> <new-value>
 
  SET  overrides  the  default tolerances that ZOLMA uses. The
  tolerances  that  you may change are listed below with their
  current  settings and a brief description of their uses. The
  ZOLMA manual gives further details.
 
  Tolerance:
   Index   Name           Value   Description
  ----------------------------------------------------------------------------
     1   ILFTOL     0.30000E-05   Initial linear feasibility tolerance
     2   FLFTOL     0.10000E-06   Final linear feasibility tolerance
     3   INFTOL     0.10000E-02   Initial nonlinear feasibility tolerance
     4   FNFTOL     0.10000E-05   Final nonlinear feasibility tolerance
     5   RELINT     0.80000E-05   Relative integrality tolerance
     6   NOPTOL     0.10000E-06   Nonlinear optimality tolerance
  *  7   ITRSLW               9   Iteration limit for slow progress
     8   DERCMP               0   Derivatives (0:ZLM,1:bck,2:fwd,3:cen,4:fdif)
     9   ITRLIM               0   Iteration limit (0:none)
    10   TIMLIM               0   Solver time limit in seconds (0:none)
    11   OBJCTS               1   Objective cuts (1:yes,0:no)
    12   MXMEMB            2048   Generator memory limit in megabytes
    13   CUTAPP               2   Cuts application (0:root,1:all,2:solver)
    14   ABSINT     0.10000E-05   Absolute integrality tolerance
    15   HEURIS               3   Integer heuristic level (0:none,100:advanced)
  * 16   HURDLE      0.0000       IP hurdle value (use 'NONE' to disable)
    17   IPTOLA      0.0000       IP absolute optimality tolerance
    18   IPTOLR     0.10000E-04   IP relative optimality tolerance
    19   TIM2RL             100   Seconds before switching to IPTOLR
    20   NODESL               0   Node selection (0:ZOLMA,1:DFS,2:worst,3:best)
    21   LENPAG               0   Terminal page length (0:none)
  * 22   LINLEN              70   Terminal page width (0:none)
    23   TERSEO               0   Output level (0:verb,1:terse,2:err,3:none)
    24   STAWIN               1   Post status window (Windows only)
    25   SPLASH               1   Display splash screen (Windows only)
    26   OROUTE               0   Route output to command window (Windows only)
    27   WNLINE             800   Max command window lines (Windows only)
    28   WNTRIM             400   Min command window lines (Windows only)
    29   STABAR               1   Display status bar (Windows only)
    30   FILFMT               1   File format (0:zlm,1:zm4,2:ltx, Windows only)
    31   TOOLBR               1   Display toolbar (Windows only)
    32   CHKDUP               0   Check for duplicate names (1:yes,0:no)
    33   ECHOIN               0   Echo command input to terminal (1:yes,0:no)
    34   ERRDLG               1   Route errors to dialog box (Windows only)
    35   USEPNM               0   Use set member names (1:yes,0:no)
    36   NSTEEP               0   NLP steepest edge selection (1:yes,0:no)
    37   NCRASH               0   NLP crash to initial point (1:yes,0:no)
    38   NSLPDR               0   NLP SLP search direction (1:yes,0:no)
    39   SELCON               0   Selective constraint evaluation (1:yes,0:no)
    40   PRBLVL               0   Integer probing level (0:ZOLMA,1:none,7:high)
    41   SOLVEL               0   LP solver (0:ZOLMA,1:primal,2:dual,3:barrier)
    42   REDUCE               2   Model reduction (0:off,1:on,2:ZOLMA)
    43   SCALEM               1   LP scaling (1:yes,0:no)
    44   PRIMPR               0   Primal pricing (0:ZOLMA,1:devex,2:partial)
    45   DUALPR               0   Dual pricing (0:ZLM,1:dtz,2:stp,3:dvx,4:apx)
    46   DUALCO               1   Dual computations (0:no,1:prc,2:rng,3:opt)
    47   RCMPSN               0   Use R/C names for MPS reads (1:yes,0:no)
    48   MREGEN               2   Model regeneration (0:text,1:data,2:always)
    49   BRANDR               0   Branch direction (0:both,1:up,2:down)
    50   BRANPR               0   Branch priority (0:ZOLMA,1:binary first)
    51   CUTOFF     0.10000E-08   Solution cutoff tolerance
    52   STRONG              10   Strong branching level
    53   REOPTB               0   IP warm start LP (0:ZLM,1:prm,2:dual,3:bar)
    54   REOPTX               0   IP cold start LP (0:ZLM,1:prm,2:dual,3:bar)
    55   MAXCTP             100   Max top cut passes
    56   RCTLIM     0.75000       Relative cuts limit
    57   GUBCTS               1   GUB cuts (1:yes,0:no)
    58   FLWCTS               1   Flow cuts (1:yes,0:no)
    59   LFTCTS               1   Lift cuts (1:yes,0:no)
    60   PLOCTS               1   Plant location cuts (1:yes,0:no)
    61   DISCTS               1   Disaggregation cuts (1:yes,0:no)
    62   KNPCTS               1   Knapsack cover cuts (1:yes,0:no)
    63   LATCTS               1   Lattice cuts (1:yes,0:no)
    64   GOMCTS               1   Gomory cuts (1:yes,0:no)
    65   COFCTS               1   Coefficient reduction cuts (1:yes,0:no)
    66   GCDCTS               1   Greatest common divisor cuts (1:yes,0:no)
    67   SCLRLM            1000   Syntax coloring line limit (Windows only)
    68   SCLRDL               0   Syntax coloring time delay (Windows only)
    69   PRNCLR               1   Parenthesis coloring (Windows only)
    70   MULTIS               0   NLP multistart attempts (0:ZOLMA,n:attempts)
    71   USEQPR               1   Use quadratic recognition (1:yes,0:no)
    72   GLOBAL               0   Use global solver on NLPs (1:yes,0:no)
    73   LNRISE               0   Linearization (0:ZLM,1:none,2:math,3:logic)
    74   LNBIGM     0.10000E+06   Linearization Big M
    75   LNDLTA     0.10000E-05   Linearization delta
    76   BASCTS               1   Basis cuts (1:yes,0:no)
    77   MAXCTR               2   Max tree cut passes
    78   HUMNTM               0   Min heuristic time limit in seconds
    79   DECOMP               0   Matrix decomposition (1:yes,0:no)
    80   GLBOPT     0.10000E-04   Global solver optimality tolerance
    81   GLBDLT     0.10000E-06   Global solver delta tolerance
    82   GLBVBD     0.10000E+11   Global solver variable bound limit
    83   GLBUBD               2   Global solver bound use (0:no,1:all,2:some)
    84   GLBBRN               5   Global solver branch selection
    85   GLBBXS               1   Global solver box selection (0:depth,1:worst)
    86   GLBREF               3   Global solver reformulation (0:none,3:most)
    87   SUBOUT               2   Fixed var reduction (0:no,1:yes,2:glb,3:lin)
    88   NLPVER               0   NLP solver version (no longer used)
    89   DBGCLD               0   DEBUG cold solver (0:ZLM,1:prm,2:dual,3:bar)
    90   DBGWRM               0   DEBUG warm solver (0:ZLM,1:prm,2:dual,3:bar)
    91   LCRASH               0   Aggressive NLP crashing (1:yes,0:no)
    92   BCROSS               1   Barrier crossover (1:yes,0:no)
    93   LOWMEM               0   Favor less memory use (1:yes,0:no)
    94   FILOUT               0   Fill Excel ranges and databases (1:yes,0:no)
    95   DBGLVL              15   Debug output level (1:little,15:all)
    96   UNARYM               1   Unary minus priority (1:high,0:low)
    97   LINEAR               0   Assume linearity to save memory (1:yes,0:no)
    98   LOPTOL     0.10000E-06   LP optimality tolerance
    99   SECORD               0   Use second order derivatives (1:yes,0:no)
   100   NONNEG               1   Variables default to nonnegative (1:yes,0:no)
   101   BIGMVL         0.1E+09   Big M coef magnitude for integer programs
   102   KILLSC               0   Stop scripts on solver limits (1:yes,0:no)
   103   TATSLV               0   Time limit of @SOLVE in seconds (0:none)
   104   KBESTS               1   Number of MIP K-Best solutions to generate
   105   LCORES               1   Number of concurrent LP solvers to run
   106   LCORE1               1   LP solver core 1 (1:prm1,2:dual,3:bar,4:prm2)
   107   LCORE2               2   LP solver core 2 (1:prm1,2:dual,3:bar,4:prm2)
   108   LCORE3               3   LP solver core 3 (1:prm1,2:dual,3:bar,4:prm2)
   109   LCORE4               4   LP solver core 4 (1:prm1,2:dual,3:bar,4:prm2)
   110   SCALEW     0.10000E+13   Scaling warning coefficient ratio limit
   111   REFRAQ               0   Basis refactor frequency (0:ZOLMA,n:iters)
   112   SPSMSZ               2   SP default sample size per stage
   113   SPSCON               1   SP sample continuous only (1:yes,0:no)
   114   SPSEED            1031   SP random number seed
   115   SPMTHD               0   SP solve method (0:ZLM,1:det eqv,2:Benders)
   116   SPEXPV               1   SP calculate all expected values (1:yes,0:no)
   117   SPMAXS           40000   SP max scenarios before sampling (-1:none)
   118   PRECIS               7   Precision in digits for standard reports
   119   LOOPOP               0   Loop optimization during compile (1:yes,0:no)
   120   HEUCUT               0   Heuristics cutoff (0:ZOLMA,1:time,2:iters)
   121   NUMBIN               0   Number of histogram bins (0:ZOLMA)
   122   SPBIGM     0.10000E+09   SP solver Big M coefficient
   123   NSLPSV               0   Use SLP solver for NLPs (1:yes,0:no)
   124   FORCEB               0   Enforce bounds in CALC and DATA (1:yes,0:no)
   125   NTHRDS               1   Number of threads (0:all,n:threads)
   126   MTMODE              -1   Thread mode(-1:ZLM,0:solver off,1:pref par,2:par only,3:pref con,4:con only)
   127   BNPBLK               0   BNP blocks (-1:row,0:off,1:user,>1:# of blks)
   128   BNPHEU               1   BNP block finding heuristic (1:fst,2:snd)
   129   REPROD               0   Favor reproducibility over speed (0:no,1:yes)
 
  (*) Tolerance not at default setting.
 
  You can return all the tolerances to their default values at
  any time by typing the following command:
 
     SET DEFAULT
 
  To  see  a  tolerance's  current value, type SET and its name
  or index alone, then an empty line at "New value?":
 
     SET <tolerance-name>
 
  or,
 
     SET <tolerance-index>
 
  The FREEZE command saves the current set of tolerance values
  to  disk.  The saved values are loaded again at the start of
  every later ZOLMA session.
 
: New value?
 
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
           64 to          800
 
 
New value?
  Current value for parameter LINLEN is:           70
         Default value for parameter is:           85
 
: 
=== APISET topic: the override listing goes to the terminal, not the diversion
--- input
APISET 5319 INT 7
DIV d.txt
HELP APISET
RVRT
QUIT
--- output
@banner
:  
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5319    int                7
 
: :  
  APISET command:
 
  APISET  changes  the default values of the parameters of the
  QORDA  solver  library.  It  gives access to the many solver
  parameters  that  ZOLMA does not otherwise offer through its
  own SET command. The syntax of the command is:
 
     APISET param-id {int|double} param-value
 
  where  param-id  is the parameter id code and param-value is
  its  new  value. You must say whether the parameter value is
  an  integer or a double. Values set with APISET are not kept
  in the configuration file from one run of ZOLMA to the next.
  The QORDA solver library manual describes the parameters and
  their id codes (share/doc/qorda/README.md once installed).
 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5319    int                7
 
 
 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5319    int                7
 
: : 
