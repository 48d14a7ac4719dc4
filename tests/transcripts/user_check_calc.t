# Statements that look at a solved model keep its solution, and a submodel's statements hold its
# own rows only. The LP (MAX 3 A + 2 B - C; A + B + C = 10; A - 2 B <= 4; A + C >= 2; C free) has
# its optimum 94 at A = 20, B = 8, C = -18 with dual prices 10, 4, -11 (glpsol on the same LP;
# by hand the dual objective 10 * 10 + 4 * 4 - 2 * 11 = 94). The submodel MAIN (MIN 3 X + 2 Y + 4 W;
# X + Y + W >= 7.5; X - Y <= 1; W <= 2) has its optimum 15 at Y = 7.5 (glpsol on the MPS file its
# @SMPS writes); OTHER (MAX Z + V; Z >= 1; Z + X <= 20; V <= 3) then gives 23 with X = 0 from MAIN.
# The @GIN outside the submodels is not part of @SOLVE( MAIN), so X stays continuous there.
=== @GENDUAL after @SOLVE keeps the solution, the status, the bound and the report
--- input
MODEL:
! a blend LP with an equality, a free column and a MAX objective;
[P] MAX = 3 * A + 2 * B - C;
[R1] A + B + C = 10;
[R2] A - 2 * B <= 4;
[R3] A + C >= 2;
@FREE( C);
CALC:
@SOLVE();
@WRITE( 'before ', @STATUS(), ' ', @OBJBND(), ' ', @ITERS(), ' A=', A, ' B=', B, ' C=', C, ' dual R1=', @DUAL( R1), @NEWLINE( 1));
@GENDUAL();
@WRITE( 'after ', @STATUS(), ' ', @OBJBND(), ' ', @ITERS(), ' A=', A, ' B=', B, ' C=', C, ' dual R1=', @DUAL( R1), @NEWLINE( 1));
@SOLU();
ENDCALC
END
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     4.000e+11         0.000
          3    OPTIMAL        94.000         0.000
 
  Global optimal solution found.
  Objective value:                              94.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                      10
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       A        20.00000           0.0000000
                                       B        8.000000           0.0000000
                                       C       -18.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       P        94.00000            1.000000
                                      R1       0.0000000            10.00000
                                      R2       0.0000000            4.000000
                                      R3       0.0000000           -11.00000
 
before 0 94 3 A=20 B=8 C=-18 dual R1=10
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Generating ZOLMA equivalent ...
 MODEL:
  MIN= 10 * R1 + 4 * R2 - 2 * R3;
 [A] R1 + R2 - R3 >= 3;
 [B] R1 - 2 * R2 >= 2;
 [C] R1 - R3 = - 1;
 @FREE( R1);
 END
 
after 0 94 3 A=20 B=8 C=-18 dual R1=10
  Global optimal solution found.
  Objective value:                              94.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                      10
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       A        20.00000           0.0000000
                                       B        8.000000           0.0000000
                                       C       -18.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       P        94.00000            1.000000
                                      R1       0.0000000            10.00000
                                      R2       0.0000000            4.000000
                                      R3       0.0000000           -11.00000
 
:   Global optimal solution found.
  Objective value:                              94.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                      10
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       A        20.00000           0.0000000
                                       B        8.000000           0.0000000
                                       C       -18.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       P        94.00000            1.000000
                                      R1       0.0000000            10.00000
                                      R2       0.0000000            4.000000
                                      R3       0.0000000           -11.00000
 
: 
=== a submodel's @GEN, @STATS, @SMPS and @GENDUAL hold its own rows
--- input
MODEL:
SUBMODEL MAIN:
  [COST] MIN = 3 * X + 2 * Y + 4 * W;
  [NEED] X + Y + W >= 7.5;
  [MIX] X - Y <= 1;
  @BND( 0, W, 2);
ENDSUBMODEL
SUBMODEL OTHER:
  [ZMIN] Z >= 1;
  [ZX] Z + X <= 20;
  [ZC] MAX = Z + V;
  [VCAP] V <= 3;
ENDSUBMODEL
@GIN( X);
CALC:
@SOLVE( MAIN);
@WRITE( 'main ', COST, ' X=', X, ' Y=', Y, ' W=', W, ' Z=', Z, ' V=', V, @NEWLINE( 1));
@GEN( MAIN);
@STATS( MAIN);
@SMPS( 'main.mps', MAIN);
@GENDUAL( MAIN);
@SOLVE( OTHER);
@WRITE( 'other Z=', Z, ' V=', V, ' X=', X, @NEWLINE( 1));
ENDCALC
END
GO
SOLUTION
QUIT
--- result main.mps
NAME QORDA FREE
ROWS
 N COST
 G NEED
 L MIX
COLUMNS
 X COST 3
 X NEED 1
 X MIX 1
 Y COST 2
 Y NEED 1
 Y MIX -1
 W COST 4
 W NEED 1
RHS
 RHS NEED 7.5
 RHS MIX 1
BOUNDS
 UP BND W 2
ENDATA
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        15.000         7.500
          1    OPTIMAL        15.000         0.000
 
  Global optimal solution found.
  Objective value:                              15.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       8
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        7.500000           0.0000000
                                       W       0.0000000            2.000000
                                       Z       0.0000000           0.0000000
                                       V       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST        15.00000           -1.000000
                                    NEED       0.0000000           -2.000000
                                     MIX        8.500000           0.0000000
 
main 15 X=0 Y=7.5 W=0 Z=0 V=0
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [COST] MIN= 3 * X + 2 * Y + 4 * W;
 [NEED] X + Y + W >= 7.5;
 [MIX] X - Y <= 1;
 @BND( 0, W, 2);
 END
 
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Rows=       3 Vars=       3  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=       10 Const nonz=        5(        5 are +- 1) Density= 0.833
  Smallest and largest elements in abs value=   0.100000E+01   0.750000E+01
  No. < :       1 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <
  Single cols=       0
 
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Generating ZOLMA equivalent ...
 MODEL:
  MAX= 7.5 * NEED - MIX - 2 * UP_W;
 [X] NEED - MIX <= 3;
 [Y] NEED + MIX <= 2;
 [W] NEED - UP_W <= 4;
 END
 
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              23.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        7.500000           0.0000000
                                       W       0.0000000            2.000000
                                       Z        20.00000           0.0000000
                                       V        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    ZMIN        19.00000           0.0000000
                                      ZX       0.0000000            1.000000
                                      ZC        23.00000            1.000000
                                    VCAP       0.0000000            1.000000
 
other Z=20 V=3 X=0
:   Global optimal solution found.
  Objective value:                              23.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.02
 
  Model Class:                                        LP
 
  Total variables:                      3
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000            1.000000
                                       Y        7.500000           0.0000000
                                       W       0.0000000            2.000000
                                       Z        20.00000           0.0000000
                                       V        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    ZMIN        19.00000           0.0000000
                                      ZX       0.0000000            1.000000
                                      ZC        23.00000            1.000000
                                    VCAP       0.0000000            1.000000
 
: 
