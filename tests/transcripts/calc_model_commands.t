# Commands that look at or write the generated model, given after a model whose CALC
# section solves it: the driver does not generate the model again (GO does not solve
# it again), and each command acts on the model the CALC section generated last, as
# it does for the same model without the CALC section. When CALC statements changed a
# value the model refers to after that generation (values it does not use may change),
# or model text after the section added to the model, the command writes or lists
# nothing and says why. Looking at a model does not change its solution: the summary
# keeps its objective, and a CALC @GEN, @STATS, @PIC or @SMPS after @SOLVE() on
# unchanged data raises no message 92.
#
# The model by hand: max 20x + 30y with x + 2y <= 120 and x + y <= 90; both rows bind
# at x = 60, y = 30: 1200 + 900 = 2100, the dual prices 10 and 10 (20 = u + v,
# 30 = 2u + v). The integral of 2t over 0..3 is 9. glpsol solves the written MPS and
# LP files to 2100 (examples/check/model_files_check.py, "LP solved in its CALC
# section").
=== the commands after a CALC @SOLVE(): files written, listings printed
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
CALC:
  @SOLVE();
ENDCALC
END
SET TERSEO 2
SMPS calc.mps
SMPI calc.mpi
SLPF calc.lp
GEN
STATS
PICTURE
DUAL
VECTOR
QUIT
--- result calc.mps
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L MACHINE
 L LABOR
COLUMNS
 X 1 20
 X MACHINE 1
 X LABOR 1
 Y 1 30
 Y MACHINE 2
 Y LABOR 1
RHS
 RHS MACHINE 120
 RHS LABOR 90
BOUNDS
ENDATA
--- result calc.lp
\Problem name: 

Maximize
 _1: 20 X + 30 Y
Subject To
 MACHINE: 1 X + 2 Y <= 120
 LABOR: 1 X + 1 Y <= 90
Bounds
End
--- folder
calc.lp
calc.mpi
calc.mps
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: : : :  MODEL:
 [_1] MAX= 20 * X + 30 * Y;
 [MACHINE] X + 2 * Y <= 120;
 [LABOR] X + Y <= 90;
 END
 
:  
  Rows=       3 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        8 Const nonz=        4(        3 are +- 1) Density= 0.889
  Smallest and largest elements in abs value=   0.100000E+01   0.120000E+03
  No. < :       2 No. =:       0 No. > :       0 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       0
 
:  
           X Y
 
        1:-B-B MAX
  MACHINE: 1 2 < C
    LABOR: 1 1 < B
 
:  
 MODEL:
  MIN= 120 * MACHINE + 90 * LABOR;
 [X] MACHINE + LABOR >= 20;
 [Y] 2 * MACHINE + LABOR >= 30;
 END
 
:  
 MODEL:
 
  SETS:
     COL: OBJ, SLB, SUB, TYPEC, X;
     ROW: RHS, TYPER;
     NONZ( ROW, COL): COEF;
  ENDSETS
 
  DATA:
     COL, OBJ, SLB, SUB, TYPEC =
        X, 20, 0, 1e+30, 3
        Y, 30, 0, 1e+30, 3
     ;
 
     ROW, RHS, TYPER =
        MACHINE, 120, 1
        LABOR, 90, 1
     ;
 
     NONZ, COEF =
        MACHINE, X, 1
        LABOR, X, 1
        MACHINE, Y, 2
        LABOR, Y, 1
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
=== LISTFIX and SHOWNL after a CALC @SOLVE(): the fixed variable and the nonlinear row
--- input
MODEL:
MAX = 20 * X + 30 * Y + Z;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
[FIX] Z = 5;
[AREA] X * Y <= 2000;
CALC:
  @SOLVE();
ENDCALC
END
SET TERSEO 2
LISTFIX
SHOWNL
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
                                Fixed Variable Report
                                ---------------------
 
                         Variable                         Key Row           Value
                                Z                             FIX        5.000000
 
:  [AREA] X * Y <= 2000;
: 
=== the CALC report comes first: the section runs again at each command, then GEN lists
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
CALC:
  @SOLVE();
ENDCALC
END
GEN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1800.000         0.000
          2    OPTIMAL      2100.000         0.000
 
  Global optimal solution found.
  Objective value:                              2100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        60.00000           0.0000000
                                       Y        30.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2100.000            1.000000
                                 MACHINE       0.0000000            10.00000
                                   LABOR       0.0000000            10.00000
 
 MODEL:
 [_1] MAX= 20 * X + 30 * Y;
 [MACHINE] X + 2 * Y <= 120;
 [LABOR] X + Y <= 90;
 END
 
: 
=== data changed after the CALC section's last solve: nothing written, and why
--- input
MODEL:
DATA:
  HOURS = 90;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= HOURS;
CALC:
  @SOLVE();
  HOURS = 100;
ENDCALC
END
SET TERSEO 2
SMPS stale.mps
SLPF stale.lp
GEN
QUIT
--- folder
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 SMPS: the model was not written. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give
 @SMPS( 'file') at the end of the CALC section, or end the section with
 @SOLVE(): SMPS then acts on the model that solve generates.
 
:  
 SLPF: the model was not written. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. End the CALC
 section with @SOLVE(): SLPF then acts on the model that solve
 generates.
 
:  
 GEN: the model was not listed. The model changed after the CALC section
 last generated it (CALC statements after that, or model text after the
 section, changed its data or added to it), so what the section
 generated then is not the model as it now stands. Give @GEN() at the
 end of the CALC section, or end the section with @SOLVE(): GEN then
 acts on the model that solve generates.
 
: 
=== values the model does not use, set after the solve (a total, @INTEGRAL's variables): GEN lists
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
PROCEDURE RATE:
  R = 2 * T;
ENDPROCEDURE
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  TOTAL = 20 * X + 30 * Y;
  AREA = @INTEGRAL( RATE, T, 0, 3, R);
  @WRITE( TOTAL, ' ', AREA, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GEN
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: 2100 9
 MODEL:
 [_1] MAX= 20 * X + 30 * Y;
 [MACHINE] X + 2 * Y <= 120;
 [LABOR] X + Y <= 90;
 END
 
: 
=== attributes of one set: values set after the solve in one the rows do not use, then in one they use
--- input
MODEL:
SETS:
  PRODUCT /A B/: PROFIT, MAKE, EARNED;
ENDSETS
DATA:
  PROFIT = 20 30;
ENDDATA
MAX = @SUM( PRODUCT: PROFIT * MAKE);
[MACHINE] MAKE( 1) + 2 * MAKE( 2) <= 120;
[LABOR] @SUM( PRODUCT: MAKE) <= 90;
CALC:
  @SOLVE();
  @FOR( PRODUCT( P): EARNED( P) = PROFIT( P) * MAKE( P));
  @WRITEFOR( PRODUCT( P): EARNED( P), ' ');
  @WRITE( @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
SMPS earned.mps
MODEL:
SETS:
  PRODUCT /A B/: PROFIT, MAKE;
ENDSETS
DATA:
  PROFIT = 20 30;
ENDDATA
MAX = @SUM( PRODUCT: PROFIT * MAKE);
[MACHINE] MAKE( 1) + 2 * MAKE( 2) <= 120;
[LABOR] @SUM( PRODUCT: MAKE) <= 90;
CALC:
  @SOLVE();
  PROFIT( 2) = 35;
ENDCALC
END
SMPS profit.mps
QUIT
--- folder
earned.mps
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: 1200 900 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 SMPS: the model was not written. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give
 @SMPS( 'file') at the end of the CALC section, or end the section with
 @SOLVE(): SMPS then acts on the model that solve generates.
 
: 
=== a stochastic model with a scenario loaded after the solve: SMPS writes its files
--- input
MODEL:
SETS:
  PROD /A B C/: PRICE, Q, S, L, D;
ENDSETS
DATA:
  PRICE = 9 7 3;
ENDDATA
MAX = PROFIT;
[OBJ] PROFIT = @SUM( PROD( P): PRICE( P) * S( P) + L( P) - 5 * Q( P));
@FOR( PROD( P): [SELL] S( P) <= D( P); [BAL] S( P) + L( P) = Q( P));
@FREE( PROFIT);
@FOR( PROD( P): @SPSTGVAR( 0, Q( P)); @SPSTGRNDV( 1, D( P)));
@SPTABLESHAPE( 'T', 3, 3);
@SPTABLEOUTC( 'T', 0.3, 60, 10, 1, 0.5, 100, 20, 2, 0.2, 140, 30, 3);
@SPTABLEINST( 'T', 'TI');
@SPTABLERNDV( 'TI', D( 1), D( 2), D( 3));
CALC:
  @SOLVE();
  @SPLOADSCENE( 3);
ENDCALC
END
SET TERSEO 2
SMPS farm.mps
QUIT
--- folder
farm.CORE
farm.SMPS
farm.STOC
farm.TIME
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: : 
=== a variable of the model fixed after the solve, and model text after the section: notes
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
CALC:
  @SOLVE();
  X = 10;
ENDCALC
END
SET TERSEO 2
STATS
MODEL:
CALC:
  @SOLVE();
ENDCALC
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
END
PICTURE
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 STATS: the model was not listed. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give @STATS()
 at the end of the CALC section, or end the section with @SOLVE(): STATS
 then acts on the model that solve generates.
 
: ? ? ? ? ? ? ? :  
 PICTURE: the model was not listed. Model text after the CALC section
 added to the model after the section last generated it, so what the
 section generated then is not the model as it now stands. Put the CALC
 section after the rest of the model: PICTURE then acts on the model the
 section generates last.
 
: 
=== @SOLVE() then @GEN, @STATS, @PIC and @SMPS: @SOLU keeps the objective, no message 92
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  @GEN();
  @STATS();
  @PIC();
  @SMPS( 'inside.mps');
  @SOLU( 0, X);
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 MODEL:
 [_1] MAX= 20 * X + 30 * Y;
 [MACHINE] X + 2 * Y <= 120;
 [LABOR] X + Y <= 90;
 END
 
 
  Rows=       3 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        8 Const nonz=        4(        3 are +- 1) Density= 0.889
  Smallest and largest elements in abs value=   0.100000E+01   0.120000E+03
  No. < :       2 No. =:       0 No. > :       0 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       0
 
 
           X Y
 
        1:-B-B MAX
  MACHINE: 1 2 < C
    LABOR: 1 1 < B
 
  Global optimal solution found.
  Objective value:                              2100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        60.00000           0.0000000
 
: 
=== data changed before a CALC @GEN: @SOLU still warns with message 92
--- input
MODEL:
DATA:
  HOURS = 90;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= HOURS;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE();
  HOURS = 100;
  @GEN();
  @SOLU( 0, X);
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 MODEL:
 [_1] MAX= 20 * X + 30 * Y;
 [MACHINE] X + 2 * Y <= 120;
 [LABOR] X + Y <= 100;
 END
 
  Global optimal solution found.
  Objective value:                              2100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X        60.00000           0.0000000
 
: 
=== MREGEN 0: SOLU after STATS and GEN keeps the objective and infeasibilities lines
--- input
MODEL:
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= 90;
END
SET MREGEN 0
TERSE
GO
STATS
GEN
SOLU
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    MREGEN             2             0
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1800.000         0.000
          2    OPTIMAL      2100.000         0.000
 
  Global optimal solution found.
  Objective value:                              2100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:  
  Rows=       3 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        8 Const nonz=        4(        3 are +- 1) Density= 0.889
  Smallest and largest elements in abs value=   0.100000E+01   0.120000E+03
  No. < :       2 No. =:       0 No. > :       0 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       0
 
:  MODEL:
 [_1] MAX= 20 * X + 30 * Y;
 [MACHINE] X + 2 * Y <= 120;
 [LABOR] X + Y <= 90;
 END
 
:   Global optimal solution found.
  Objective value:                              2100.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        60.00000           0.0000000
                                       Y        30.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2100.000            1.000000
                                 MACHINE       0.0000000            10.00000
                                   LABOR       0.0000000            10.00000
 
: 
