# What looking at a model leaves in place, which model DEBUG explains, and what a
# submodel's solve holds.
#
# The dual's model by hand: min X + 2Y with X + Y >= 2 (RA) and X <= 1.5 (RB) has
# X = 1.5 (RB binds), Y = 0.5, objective 2.5; its dual, max 2 RA - 1.5 RB with
# RA - RB <= 1 (X) and RA <= 2 (Y), has RA = 2, RB = 1 and the same 2.5. Listing the
# dual (DUAL, @GENDUAL()) keeps the solve's solution, status, iterations and bound.
# So does every listing after a solve without a solution: X + Y <= 3 and X >= 5 have
# no point (@STATUS() 1), MAX X + Y over X - 2Y <= 3 rises without end (2: X = 2Y + 3,
# Y growing); both stay after @GEN(), @STATS(), @PIC(), @SMPS() and @GENDUAL().
#
# DEBUG after a CALC section: the rows X + Y <= CAP and X + Y >= 100 contradict at
# CAP = 90 (the set LABOR, MIN) and not at 200; a statement that changes CAP after the
# section's solve leaves a model DEBUG does not explain; @DEBUG() inside the section
# explains the model as it stands there. After a solve that could not generate the
# model (1 / 0 in a row), DEBUG says there is no model to debug.
#
# DEBUG of a badly scaled LP (coefficients 8e-9 to 8e8): X2 is free, costs 1 and lies
# only in the <= row R2 with coefficient 80, so it falls without end (glpsol --nopresol
# on the written MPS file: UNBOUNDED); X1 (cost 4000, 50 in R2) does too, so X2 alone
# is necessary, not sufficient. The library's test of the same LP checks the set with
# glpsol.
#
# Submodels: MAIN is min 2A + 3B with A + B >= 10 (A = 10, cost 20); OTHER is
# min Z + A with Z >= 1 (Z = 1, A = 0). A solve of MAIN neither holds nor changes Z:
# its files, dual, statistics and picture show A and B only (glpsol on main.mps: 20),
# and Z keeps the 1 of OTHER's solve; so does a solve of the whole model (the rows
# outside the submodels, the same as MAIN). @GIN( A) outside the submodels is not part of
# what @SOLVE( MAIN) generates: A + B >= 9.5 then gives A = 9.5 (cost 19); inside
# MAIN it makes A whole: A = 9, B = 0.5 (cost 19.5; A = 10 costs 20).
# A listing keeps a solve's status only when it lists the same submodels (in any
# order): @GEN( MAIN) after @SOLVE( MAIN) keeps 0 (optimal), while @GEN() generates
# the whole model, the row REST outside the submodels alone, which no solve solved:
# 3 (undetermined), A keeping the 10 of MAIN's solve.
=== @GENDUAL() after @SOLVE(): @SOLU(), @STATUS() and SOLUTION keep the optimum
--- input
SET TERSEO 1
MODEL:
[OBJ] MIN = X + 2 * Y;
[RA] X + Y >= 2;
[RB] X <= 1.5;
CALC:
@SOLVE();
@GENDUAL();
@SOLU();
@WRITE( 'X=', X, ' Y=', Y, ' dual RA=', @DUAL( RA), ' status=', @STATUS(),
  ' iters=', @ITERS(), ' bound=', @OBJBND(), @NEWLINE( 1));
@GEN();
@WRITE( 'after @GEN: status=', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.500         1.600
          1    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Generating ZOLMA equivalent ...
 MODEL:
  MAX= 2 * RA - 1.5 * RB;
 [X] RA - RB <= 1;
 [Y] RA <= 2;
 END
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       5
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        1.500000           0.0000000
                                       Y       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        2.500000           -1.000000
                                      RA       0.0000000           -2.000000
                                      RB       0.0000000            1.000000
 
X=1.5 Y=0.5 dual RA=-2 status=0 iters=1 bound=2.5
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [OBJ] MIN= X + 2 * Y;
 [RA] X + Y >= 2;
 [RB] X <= 1.5;
 END
 
after @GEN: status=0
:   Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X        1.500000           0.0000000
                                       Y       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        2.500000           -1.000000
                                      RA       0.0000000           -2.000000
                                      RB       0.0000000            1.000000
 
: 
=== listings after an infeasible and an unbounded solve keep @STATUS()
--- input
SET TERSEO 2
MODEL:
MAX = X + Y;
[A] X + Y <= 3; [B] X >= 5;
CALC:
@SOLVE(); @WRITE( @STATUS());
@GEN(); @WRITE( @STATUS());
@STATS(); @WRITE( @STATUS());
@PIC(); @WRITE( @STATUS());
@SMPS( 'infeasible.mps'); @WRITE( @STATUS());
@GENDUAL(); @WRITE( @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
MAX = X + Y;
[A] X - 2 * Y <= 3;
CALC:
@SOLVE(); @WRITE( @STATUS());
@GEN(); @WRITE( @STATUS());
@STATS(); @WRITE( @STATUS());
@PIC(); @WRITE( @STATUS());
@SMPS( 'unbounded.mps'); @WRITE( @STATUS());
@GENDUAL(); @WRITE( @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:   81]
 
  No feasible solution found.
 
1 MODEL:
 [_1] MAX= X + Y;
 [A] X + Y <= 3;
 [B] X >= 5;
 END
 
1 
  Rows=       3 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        7 Const nonz=        3(        3 are +- 1) Density= 0.778
  Smallest and largest elements in abs value=   0.100000E+01   0.500000E+01
  No. < :       1 No. =:       0 No. > :       1 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       0
 
1 
     X Y
 
  1:-1-1 MAX
  A: 1 1 < 3
  B: 1   > 5
 
11 
 MODEL:
  MIN= 3 * A - 5 * B;
 [X] A - B >= 1;
 [Y] A >= 1;
 END
 
1
: ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:   82]
 
  Unbounded solution.
 
2 MODEL:
 [_1] MAX= X + Y;
 [A] X - 2 * Y <= 3;
 END
 
2 
  Rows=       2 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        5 Const nonz=        2(        1 are +- 1) Density= 0.833
  Smallest and largest elements in abs value=   0.100000E+01   0.300000E+01
  No. < :       1 No. =:       0 No. > :       0 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       0
 
2 
     X Y
 
  1:-1-1 MAX
  A: 1-2 < 3
 
22 
 MODEL:
  MIN= 3 * A;
 [X] A >= 1;
 [Y] - 2 * A >= 1;
 END
 
2
: 
=== DUAL as a command after GO leaves the solution (MREGEN 1: the model is not generated again)
--- input
MODEL:
[OBJ] MIN = X + 2 * Y;
[RA] X + Y >= 2;
[RB] X <= 1.5;
END
TERSE
SET MREGEN 1
GO
DUAL
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? : :  
   Parameter        Old Value     New Value
    MREGEN             2             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         2.500         1.600
          1    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:  
  Generating ZOLMA equivalent ...
 MODEL:
  MAX= 2 * RA - 1.5 * RB;
 [X] RA - RB <= 1;
 [Y] RA <= 2;
 END
 
:   Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        1.500000           0.0000000
                                       Y       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        2.500000           -1.000000
                                      RA       0.0000000           -2.000000
                                      RB       0.0000000            1.000000
 
: 
=== DEBUG after a CALC statement changed the data: a note, no set; at the end of the section, the set
--- input
MODEL:
DATA:
 CAP = 90;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= CAP;
[MIN] X + Y >= 100;
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
 CAP = 200;
ENDCALC
END
DEBUG
MODEL:
DATA:
 CAP = 200;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= CAP;
[MIN] X + Y >= 100;
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
 @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
 CAP = 90;
ENDCALC
END
DEBUG
MODEL:
DATA:
 CAP = 200;
ENDDATA
MAX = 20 * X + 30 * Y;
[MACHINE] X + 2 * Y <= 120;
[LABOR] X + Y <= CAP;
[MIN] X + Y >= 100;
CALC:
 @SET( 'TERSEO', 2);
 CAP = 90;
 @DEBUG();
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
 
 DEBUG: the model was not debugged. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give @DEBUG()
 at the end of the CALC section, or end the section with @SOLVE(): DEBUG
 then acts on the model that solve generates.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
status 0
 
 DEBUG: the model was not debugged. The model changed after the CALC
 section last generated it (CALC statements after that, or model text
 after the section, changed its data or added to it), so what the
 section generated then is not the model as it now stands. Give @DEBUG()
 at the end of the CALC section, or end the section with @SOLVE(): DEBUG
 then acts on the model that solve generates.
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   81]
 
  No feasible solution found.
 
 
 Constraints and bounds that cause an infeasibility:
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  LABOR
  MIN
 
: 
=== DEBUG after a CALC section whose solve could not generate the model: a note
--- input
MODEL:
DATA:
 D = 0;
ENDDATA
MAX = X;
[R] X <= 1 / D;
CALC:
 @SET( 'TERSEO', 2);
 @SOLVE();
ENDCALC
END
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   86]
 
  Arithmetic error in constraint:
    R
 
 
 
 DEBUG: the model was not debugged. The CALC section's last model
 operation could not generate the model (the message above says why), so
 there is no model to act on. Mend what that message names: DEBUG then
 acts on the model the section generates last.
 
: 
=== DEBUG of a badly scaled unbounded LP lists its unbounded set
--- input
MODEL:
MIN = 4000 * X1 + 1 * X2 + 4 * X3 + 1 * X4 + 1 * X5;
[R1] 1 * X3 + 0.01 * X4 + -8000 * X5 >= 970860;
[R2] 50 * X1 + 80 * X2 + -5e+08 * X3 + -9 * X5 <= -20227;
[R3] -8e-09 * X3 + 1000 * X4 + -8e+08 * X5 <= -1535.2;
@FREE( X1); @FREE( X2); @FREE( X3); @FREE( X5);
END
SET TERSEO 1
GO
DEBUG
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 800000000
    On variable: X5
         In row: R3
  Smallest coef: 8e-09
    On variable: X3
         In row: R3
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN  -1618160.000    552162.110
          5  UNBOUNDED   3883440.061         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 800000000
    On variable: X5
         In row: R3
  Smallest coef: 8e-09
    On variable: X3
         In row: R3
 
  Debugging ...
 
 Variables that cause unboundedness:
 
 
 
 Necessary Variables:
 (If none of the necessary and sufficient variables are dropped,
  then the model remains unbounded.)
  X2
 
: 
=== a submodel's solve, files and reports hold its own variables; the others keep their values
--- input
MODEL:
SUBMODEL MAIN:
  [COST] MIN = 2 * A + 3 * B;
  [NEED] A + B >= 10;
ENDSUBMODEL
SUBMODEL OTHER:
  [ZC] MIN = Z + A;
  [ZMIN] Z >= 1;
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( OTHER);
  @WRITE( 'OTHER: Z ', Z, ' A ', A, @NEWLINE( 1));
  @SOLVE( MAIN);
  @WRITE( 'MAIN: Z ', Z, ' A ', A, ' B ', B, ' cost ', COST, @NEWLINE( 1));
ENDCALC
END
GO
SMPS main.mps
DUAL
STATS
PICTURE
SOLUTION
QUIT
--- result main.mps
NAME QORDA FREE
ROWS
 N COST
 G NEED
COLUMNS
 A COST 2
 A NEED 1
 B COST 3
 B NEED 1
RHS
 RHS NEED 10
BOUNDS
ENDATA
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
OTHER: Z 1 A 0
MAIN: Z 1 A 10 B 0 cost 20
:   Compiling model ...
OTHER: Z 1 A 0
MAIN: Z 1 A 10 B 0 cost 20
:   Compiling model ...
OTHER: Z 1 A 0
MAIN: Z 1 A 10 B 0 cost 20
 
 MODEL:
  MAX= 10 * NEED;
 [A] NEED <= 2;
 [B] NEED <= 3;
 END
 
:   Compiling model ...
OTHER: Z 1 A 0
MAIN: Z 1 A 10 B 0 cost 20
 
  Rows=       2 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        5 Const nonz=        2(        2 are +- 1) Density= 0.833
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+02
  No. < :       0 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <
  Single cols=       0
 
:   Compiling model ...
OTHER: Z 1 A 0
MAIN: Z 1 A 10 B 0 cost 20
 
        A B
 
  COST: 2 3 MIN
  NEED: 1 1 > B
 
:   Global optimal solution found.
  Objective value:                              20.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       A        10.00000           0.0000000
                                       B       0.0000000            1.000000
                                       Z        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST        20.00000           -1.000000
                                    NEED       0.0000000           -2.000000
 
: 
=== the whole model's solve holds the variables outside the submodels; a submodel's keep their values
--- input
MODEL:
[COST] MIN = 2 * A + 3 * B;
[NEED] A + B >= 10;
SUBMODEL OTHER:
  [ZC] MIN = Z;
  [ZMIN] Z >= 1;
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( OTHER);
  @SOLVE();
  @WRITE( 'Z ', Z, ' A ', A, ' cost ', COST, @NEWLINE( 1));
ENDCALC
END
STATS
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
Z 1 A 10 cost 20
 
  Rows=       2 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        5 Const nonz=        2(        2 are +- 1) Density= 0.833
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+02
  No. < :       0 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <
  Single cols=       0
 
: 
=== declarations outside the submodels are not part of a submodel's solve; inside, they are
--- input
MODEL:
@GIN( A);
SUBMODEL MAIN:
  [COST] MIN = 2 * A + 3 * B;
  [NEED] A + B >= 9.5;
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( MAIN);
  @WRITE( 'outside: A ', A, ' B ', B, ' cost ', COST, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SUBMODEL MAIN:
  @GIN( A);
  [COST] MIN = 2 * A + 3 * B;
  [NEED] A + B >= 9.5;
ENDSUBMODEL
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( MAIN);
  @WRITE( 'inside: A ', A, ' B ', B, ' cost ', COST, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
outside: A 9.5 B 0 cost 19
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
inside: A 9 B 0.5 cost 19.5
: 
=== a listing keeps the solve's status only for the submodels that solve listed
--- input
MODEL:
SUBMODEL MAIN:
  [COST] MIN = 2 * A + 3 * B;
  [NEED] A + B >= 10;
ENDSUBMODEL
SUBMODEL OTHER:
  [ZMIN] Z >= 1;
ENDSUBMODEL
[REST] V + A <= 70;
CALC:
  @SET( 'TERSEO', 2);
  @SOLVE( MAIN, OTHER);
  @GEN( OTHER, MAIN);
  @WRITE( 'listed again: status ', @STATUS(), @NEWLINE( 1));
  @SOLVE( MAIN);
  @GEN( MAIN);
  @WRITE( 'MAIN again: status ', @STATUS(), @NEWLINE( 1));
  @GEN();
  @WRITE( 'whole model: status ', @STATUS(), ' A ', A, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 MODEL:
 [COST] MIN= 2 * A + 3 * B;
 [NEED] A + B >= 10;
 [ZMIN] Z >= 1;
 END
 
listed again: status 0
 MODEL:
 [COST] MIN= 2 * A + 3 * B;
 [NEED] A + B >= 10;
 END
 
MAIN again: status 0
 MODEL:
 [REST] V + A <= 70;
 END
 
whole model: status 3 A 10
: 
