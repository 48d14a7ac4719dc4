# The command loop: matching command words, invalid and ambiguous words, HELP,
# the command listings, the small settings and the commands whose work is not
# available yet.
=== full names, prefixes, ambiguous and invalid words
--- input
SOLUTION
GENX
GE
S
R
XYZ QRS
TA

QUIT
--- output
@banner
:  
 [Error Code:    5]
 
  There is no current model.
 
: :  
 [Error Code:  118]
 
  Ambiguous command: GE
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  118]
 
  Ambiguous command: S
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  118]
 
  Ambiguous command: R
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: XYZ QRS
  Type 'COM' to see valid commands.
 
: File name?
: 
=== an empty line and a comment line only bring the prompt back
--- input

  ! a comment
QUIT
--- output
@banner
: : : 
=== five invalid words, a valid one, five more: the session goes on in batch mode
--- input
BAT
ZA
ZB
ZC
ZD
ZE
VERB
ZA
ZB
ZC
ZD
ZE
QUIT
--- output
@banner
: : ZA
 
 [Error Code:  117]
 
  Invalid command: ZA
  Type 'COM' to see valid commands.
 
: ZB
 
 [Error Code:  117]
 
  Invalid command: ZB
  Type 'COM' to see valid commands.
 
: ZC
 
 [Error Code:  117]
 
  Invalid command: ZC
  Type 'COM' to see valid commands.
 
: ZD
 
 [Error Code:  117]
 
  Invalid command: ZD
  Type 'COM' to see valid commands.
 
: ZE
 
 [Error Code:  117]
 
  Invalid command: ZE
  Type 'COM' to see valid commands.
 
: VERB
: ZA
 
 [Error Code:  117]
 
  Invalid command: ZA
  Type 'COM' to see valid commands.
 
: ZB
 
 [Error Code:  117]
 
  Invalid command: ZB
  Type 'COM' to see valid commands.
 
: ZC
 
 [Error Code:  117]
 
  Invalid command: ZC
  Type 'COM' to see valid commands.
 
: ZD
 
 [Error Code:  117]
 
  Invalid command: ZD
  Type 'COM' to see valid commands.
 
: ZE
 
 [Error Code:  117]
 
  Invalid command: ZE
  Type 'COM' to see valid commands.
 
: QUIT
=== the sixth consecutive invalid word in batch mode ends the session
--- input
BAT
ZA
ZB
ZC
ZD
ZE
ZF
VERB
--- output
@banner
: : ZA
 
 [Error Code:  117]
 
  Invalid command: ZA
  Type 'COM' to see valid commands.
 
: ZB
 
 [Error Code:  117]
 
  Invalid command: ZB
  Type 'COM' to see valid commands.
 
: ZC
 
 [Error Code:  117]
 
  Invalid command: ZC
  Type 'COM' to see valid commands.
 
: ZD
 
 [Error Code:  117]
 
  Invalid command: ZD
  Type 'COM' to see valid commands.
 
: ZE
 
 [Error Code:  117]
 
  Invalid command: ZE
  Type 'COM' to see valid commands.
 
: ZF
 
 [Error Code:  117]
 
  Invalid command: ZF
  Type 'COM' to see valid commands.
 
 
 [Error Code:  119]
 
  Too many consecutive errors in batch mode.  ZOLMA will stop.
 
=== the sixth consecutive invalid word at the terminal changes nothing
--- input
ZA
ZB
ZC
ZD
ZE
ZF
ZG
QUIT
--- output
@banner
:  
 [Error Code:  117]
 
  Invalid command: ZA
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: ZB
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: ZC
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: ZD
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: ZE
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: ZF
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: ZG
  Type 'COM' to see valid commands.
 
: 
=== six invalid words in a command file return input to the terminal
--- file cmds.txt
ZA
ZB
ZC
ZD
ZE
ZF
VERB
--- input
TAKE cmds.txt
QUIT
--- output
@banner
:  
 [Error Code:  117]
 
  Invalid command: ZA
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: ZB
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: ZC
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: ZD
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: ZE
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: ZF
  Type 'COM' to see valid commands.
 
 
 [Error Code:    8]
 
  Too many consecutive command errors.  Revert to terminal input.
 
: 
=== HELP alone, HELP with a command, HELP with an invalid word
--- input
HELP
HELP TAKE
HELP ZZZ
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
  TAKE command:
 
  Type  "TAKE"  to run the commands held in a file. ZOLMA asks
  for  the  file  name.  The  contents  of  the file must look
  exactly like input typed at the terminal. A model written to
  a file with SAVE can be read back with TAKE.
 
:  
 [Error Code:  117]
 
  Invalid command: ZZZ
  Type 'COM' to see valid commands.
 
: 
=== COM lists every category with its commands
--- input
COM
QUIT
--- output
@banner
:  
 ZOLMA commands by category.  For information on a specific command, type:
 'HELP command-name'.
 
   1) Information
      COM     CAT     HELP    MEM
 
   2) Input
      MODEL   TAKE    RMPS    FRMPS   RMPI    RLPF
 
   3) Display
      LOOK    GEN     PAUS    HIDE    STATS   PICTURE DUAL    XDETEQ  SCENE
      SHOWNL  LISTFIX
 
   4) File Output
      DIV     RVRT    SAVE    SMPS    SMPI
 
   5) Solution
      GO      SOLU    NONZ    RANGE   DEBUG
 
   6) Problem Editing
      DEL     EXT     ALT
 
   7) Quit
      QUIT
 
   8) System Parameters
      PAGE    TERS    VERB    WIDTH   SET     FREEZE  DBUID   DBPWD   APISET
 
   9) Miscellaneous
      TIME
 
: 
=== CAT lists the categories and the commands of those chosen
--- input
CAT
2
7
10
WIDTH 64
CAT 8

QUIT
--- output
@banner
:  
 ZOLMA commands by category.  For information on a specific command, type:
 'HELP command-name'.
 
   1) Information
 
   2) Input
 
   3) Display
 
   4) File Output
 
   5) Solution
 
   6) Problem Editing
 
   7) Quit
 
   8) System Parameters
 
   9) Miscellaneous
 
 Which category is of interest (1 to  9)?
?  The commands in this category are:
      MODEL   TAKE    RMPS    FRMPS   RMPI    RLPF
 Which category is of interest (1 to  9)?
?  The commands in this category are:
      QUIT
 Which category is of interest (1 to  9)?
? :  
 Old value:      85
 New value:      64
 
:  
 ZOLMA commands by category.  For information on a specific comm
 'HELP command-name'.
 
   1) Information
 
   2) Input
 
   3) Display
 
   4) File Output
 
   5) Solution
 
   6) Problem Editing
 
   7) Quit
 
   8) System Parameters
 
   9) Miscellaneous
 
 Which category is of interest (1 to  9)?
? : 
=== TRACE caps at 5, has no lower bound, and ignores a non-number
--- input
TRACE 9
TRACE -2
TRACE X
QUIT
--- output
@banner
:  
 Old value:       0
 New value:       5
 
:  
 Old value:       5
 New value:      -2
 
: : 
=== WIDTH, PAGE, IPTOL and BIP with good and bad answers
--- input
WIDTH 63
WIDTH 120
WIDTH

PAGE X
PAGE -1
PAGE 30
IPTOL 2
IPTOL 0.25
BIP -5
BIP NONE
BIP ABC
QUIT
--- output
@banner
:  
 [Error Code:  106]
 
  Minimum and maximum values for width are:   64  800
 
:  
 Old value:      85
 New value:     120
 
: Terminal width? 
 
 [Error Code:   61]
 
  Command disregarded.
 
:  
 Old value:       0
 New value:       0
 
:  
 Old value:       0
 New value:       0
 
:  
 Old value:       0
 New value:      30
 
:  
 [Error Code:   61]
 
  Command disregarded.
 
:  
 Old value:      0.10000000E-04
 New value:      0.25000000
 
:  Bound on integer solution:      -5.0000000
 
:  Bound on integer solution: NONE
 
:  
 [Error Code:   61]
 
  Command disregarded.
 
: 
=== commands that need a model say so
# SMPS without a file name says so at once: the next line is a command, not the name.
--- input
LOOK
DEL 1
ALT 1
SAVE x.txt
SOLU
RANGE
SMPS
SMPI x.mpi
SLPF x.lp
DEBUG
GO
GEN
DUAL
INT X
QUIT
--- output
@banner
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
: : :  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
: 
=== commands whose work is not available answer with a message; STATS prints the statistics, PICTURE B finds no blocks, VECTOR lists the model
--- file model.mps
NAME x
--- input
MODEL
max = x;
END
GO
GENL
EDIT
SOLU
NONZ
RANGE
STATS
PICTURE B 10
RMPS missing.mps
RMPS model.mps
VECTOR
SCENE 1.5
INT X
QUIT
--- output
@banner
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                        LP
 
  Total variables:                      1
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    1
  Nonlinear constraints:                0
 
  Total nonzeros:                       1
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
 [Error Code:   61]
 
  Command disregarded.
 
:  
 [Error Code:  152]
 
  Command not supported on this platform.
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                        LP
 
  Total variables:                      1
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    1
  Nonlinear constraints:                0
 
  Total nonzeros:                       1
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                        LP
 
  Total variables:                      1
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    1
  Nonlinear constraints:                0
 
  Total nonzeros:                       1
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
 [Error Code:  122]
 
  Range reports not possible when range analysis is disabled.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Rows=       2 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        2 Const nonz=        1(        1 are +- 1) Density= 0.333
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+01
  No. < :       0 No. =:       1 No. > :       0 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Permuting matrix...
 
 [Error Code:  359]
 
  Unable to find a block partitioning.
 
:  
 [Error Code:    7]
 
 Unable to open file:
    missing.mps
 
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            1
 
  Text of invalid line:
     NAME x
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 MODEL:
 
  SETS:
     COL: OBJ, SLB, SUB, TYPEC, X;
     ROW: RHS, TYPER;
     NONZ( ROW, COL): COEF;
  ENDSETS
 
  DATA:
     COL, OBJ, SLB, SUB, TYPEC =
        X, 1, 0, 1e+30, 3
        _D_____V________, 0, 0, 1e+30, 3
     ;
 
     ROW, RHS, TYPER =
        _D_____C__________, 0, 0
     ;
 
     NONZ, COEF =
        _D_____C__________, _D_____V________, 1
     ;
  ENDDATA
 
  MAX = @SUM( COL( J): OBJ( J) * X( J));
 
  @FOR( ROW( I) | TYPER( I) #GT# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) <= RHS( I)
  );
 
  @FOR( ROW( I) | TYPER( I) #EQ# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) = RHS( I)
  );
 
  @FOR( ROW( I) | TYPER( I) #LT# 0:
     @SUM( NONZ( I, J): COEF( I, J) * X( J)) >= RHS( I)
  );
 
  @FOR( COL( J) | TYPEC( J) #LT# 3:
     @GIN( X( J))
  );
 
  @FOR( COL( J):
     @BND( SLB( J), X( J), SUB( J))
  );
 
 END
:  
 [Error Code:   61]
 
  Command disregarded.
 
:  
 [Error Code:   61]
 
  Command disregarded.
 
: 
=== a scrambled block the scrambler cannot have written (hex digits) and a broken enciphered block are refused; QUIT inside the block is not run
--- input
HMODEL:
0A1B2C
QUIT
END
HEXT
DEADBEEF
END
QUIT
--- output
@banner
: ? ? ?  
 [Error Code:  137]
 
 Encrypted model is not in the proper format.
 
: ? ?  
 [Error Code:  137]
 
 Encrypted model is not in the proper format.
 
: 
=== DBUID, DBPWD, TERS, VERB and BAT print nothing
--- input
DBUID scott
DBPWD tiger
TERS
VERB
BAT
BAT
QUIT
--- output
@banner
: : : : : : BAT
: 
=== MEM reports the Workspace; CLRMEM forgets the model
--- input
MEM
MODEL
x;
END
CLRMEM
LOOK ALL
QUIT
--- output
@banner
:  
  Total generator memory            2147483648
  Peak generator memory usage                0
  Current generator memory usage             0
 
  Total handles                         100000
  Peak handle usage                          2
  Current handle usage                       2
 
  Total bytes moved                          0
  Total blocks moved                         0
  Total heap compacts                        0
 
  Fragmentation ratio                    0.000
 
: ? ? : :  
 [Error Code:    5]
 
  There is no current model.
 
: 
