# Command scripts and models typed at the command line by users who learned the
# language from its description: models without sets (named rows, scalar
# variables, expressions over several lines, comments) and models in the older
# row syntax, edited with ALTER, DEL and EXT and solved again; models written to
# MPS and MPI files and read back; LP and fixed MPS files read in; saved and
# hidden model files taken back; listings of rows with large and tiny
# coefficients; errors typed in the middle of a script. The answers found
# without zolma are given in each case's "!" comment lines (glpsol --cpxlp or
# --freemps, cbc and clp on the same models, or hand arithmetic).
=== A product mix without sets, a coefficient altered and a bound extended
--- input
MODEL:
! Desks, tables and chairs: no sets, named rows, rows over two lines;
TITLE Product mix;
MAX = 60*DESKS + 30*TABLES
    + 20*CHAIRS;     ! profit per unit;
[WOOD]  8*DESKS + 6*TABLES
      + 1*CHAIRS <= 48;
[FINISH] 4*DESKS + 2*TABLES + 1.5*CHAIRS <= 20;
[CARP]  2*DESKS + 1.5*TABLES + 0.5*CHAIRS <= 8;
[TMAX]  TABLES <= 5;
END
SET TERSEO 1
GO
SOLUTION
! glpsol: 280 at DESKS 2, CHAIRS 8; with wood 20 275 at DESKS 1.25, CHAIRS 10;
! with CHAIRS at most 8 also 250 at DESKS 1.5 (wood binds, dual 7.5).
ALTER 6 6
'48'20'
GO
SOLUTION
EXT
@BND(0, CHAIRS, 8);
END
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       307.167        17.375
          2    OPTIMAL       280.000         0.000
 
  Global optimal solution found.
  Objective value:                              280.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              280.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
 
 Model Title: Product mix
                                Variable           Value        Reduced Cost
                                   DESKS        2.000000           0.0000000
                                  TABLES       0.0000000            5.000000
                                  CHAIRS        8.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        280.0000            1.000000
                                    WOOD        24.00000           0.0000000
                                  FINISH       0.0000000            10.00000
                                    CARP       0.0000000            10.00000
                                    TMAX        5.000000           0.0000000
 
: : : 'Old string'New string'?
 
6]      + 1*CHAIRS <= 20;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       307.167        13.242
          3    OPTIMAL       275.000         0.000
 
  Global optimal solution found.
  Objective value:                              275.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              275.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
 
 Model Title: Product mix
                                Variable           Value        Reduced Cost
                                   DESKS        1.250000           0.0000000
                                  TABLES       0.0000000            2.500000
                                  CHAIRS        10.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        275.0000            1.000000
                                    WOOD       0.0000000            1.250000
                                  FINISH       0.0000000            12.50000
                                    CARP       0.5000000           0.0000000
                                    TMAX        5.000000           0.0000000
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       250.000         9.167
          1    OPTIMAL       250.000         0.000
 
  Global optimal solution found.
  Objective value:                              250.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              250.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
 
 Model Title: Product mix
                                Variable           Value        Reduced Cost
                                   DESKS        1.500000           0.0000000
                                  TABLES       0.0000000            15.00000
                                  CHAIRS        8.000000           -12.50000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        250.0000            1.000000
                                    WOOD       0.0000000            7.500000
                                  FINISH        2.000000           0.0000000
                                    CARP        1.000000           0.0000000
                                    TMAX        5.000000           0.0000000
 
: 
=== The older row syntax: labels, GIN and SUB lines, ALTER and DEL
--- input
MAX 10 X1 + 6 X2 + 4 X3
SUBJECT TO
 CAPA) X1 + X2 + X3 <= 100
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 600
 2) 2 X1 + 2 X2 + 6 X3 <= 300
END
GIN X1
SUB X2 20
LOOK ALL
SET TERSEO 1
GO
SOLUTION
! glpsol: 640 (X1 52, X2 20); CAPB 650 gives 690 (X1 57); without GIN the same.
ALTER 4 4
'600'650'
GO
SOLUTION
DEL 7
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? : : :  
MAX 10 X1 + 6 X2 + 4 X3
SUBJECT TO
 CAPA) X1 + X2 + X3 <= 100
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 600
 2) 2 X1 + 2 X2 + 6 X3 <= 300
END
GIN X1
SUB X2 20
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL       640.000       640.000
          2       1       0    OPTIMAL       640.000       640.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              640.0000
  Objective bound:                              640.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              640.0000
  Objective bound:                              640.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                      X1        52.00000           -2.000000
                                      X2        20.00000           -2.800000
                                      X3       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        640.0000            1.000000
                                    CAPA        28.00000           0.0000000
                                    CAPB       0.0000000           0.8000000
                                       4        156.0000           0.0000000
 
: : 'Old string'New string'?
 
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 650
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL       690.000       690.000
          2       1       0    OPTIMAL       690.000       690.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              690.0000
  Objective bound:                              690.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              690.0000
  Objective bound:                              690.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                      X1        57.00000           -2.000000
                                      X2        20.00000           -2.800000
                                      X3       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        690.0000            1.000000
                                    CAPA        23.00000           0.0000000
                                    CAPB       0.0000000           0.8000000
                                       4        146.0000           0.0000000
 
: :  
MAX 10 X1 + 6 X2 + 4 X3
SUBJECT TO
 CAPA) X1 + X2 + X3 <= 100
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 650
 2) 2 X1 + 2 X2 + 6 X3 <= 300
END
SUB X2 20
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       650.000         0.000
          2    OPTIMAL       690.000         0.000
 
  Global optimal solution found.
  Objective value:                              690.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              690.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                      X1        57.00000           0.0000000
                                      X2        20.00000           -2.000000
                                      X3       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        690.0000            1.000000
                                    CAPA        23.00000           0.0000000
                                    CAPB       0.0000000            1.000000
                                       4        146.0000           0.0000000
 
: 
=== Row syntax typed after MODEL is recognised when compiled
--- input
MODEL
MAXIMIZE 2 X + 3 Y - 0 Z  ! profit, the zero term makes no variable
S.T.
 LIM1) X + Y <= 4        ! first limit
 LIM2) X + 3 Y <= 6
 LIM3) - X + Y >= -2
END
SET TERSEO 1
GO
Y
SOLUTION
! glpsol: 9 at X 3, Y 1.
GEN
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 
 The model appears to be using QORDA syntax.
 Do you wish to process it using the QORDA compiler?
   
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         6.000         0.000
          2    OPTIMAL         9.000         0.000
 
  Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                       8
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                    LIM1       0.0000000           0.0000000
                                    LIM2       0.0000000            1.250000
                                    LIM3       0.0000000          -0.7500000
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                       8
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                    LIM1       0.0000000           0.0000000
                                    LIM2       0.0000000            1.250000
                                    LIM3       0.0000000          -0.7500000
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= 2 * X + 3 * Y;
 [LIM1] X + Y <= 4;
 [LIM2] X + 3 * Y <= 6;
 [LIM3] - X + Y >= - 2;
 END
 
: 
=== Row syntax declarations typed as commands: FREE, INT, GIN, SUB and SLB
--- input
MAX 5 X + 4 Y + 3 Z
ST
 2 X + 3 Y + Z <= 5
 4 X + Y + 2 Z <= 11
 3 X + 4 Y + 2 Z <= 8
 X - Z >= -10
END
FREE Z
SET TERSEO 1
GO
SOLUTION
! glpsol: 13; X binary and Y general integer 12.5; then -3 <= Z <= 0.5 gives 9.
INT X
GIN Y
GO
SOLUTION
SUB Z 0.5
SLB Z -3
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -2.000e+10         0.000
          2    OPTIMAL        13.000         0.000
 
  Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.20
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.20
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
                                       Y       0.0000000            3.000000
                                       Z        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        13.00000            1.000000
                                       2       0.0000000            1.000000
                                       3        1.000000           0.0000000
                                       4       0.0000000            1.000000
                                       5        11.00000           0.0000000
 
: : : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        12.500        12.500
          1       1       0    OPTIMAL        12.500        12.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              12.50000
  Objective bound:                              12.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.14
 
:   Global optimal solution found.
  Objective value:                              12.50000
  Objective bound:                              12.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.14
 
                                Variable           Value        Reduced Cost
                                       X        1.000000          -0.5000000
                                       Y       0.0000000            2.000000
                                       Z        2.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        12.50000            1.000000
                                       2       0.5000000           0.0000000
                                       3        2.000000           0.0000000
                                       4       0.0000000            1.500000
                                       5        8.500000           0.0000000
 
: : :  
MAX 5 X + 4 Y + 3 Z
ST
 2 X + 3 Y + Z <= 5
 4 X + Y + 2 Z <= 11
 3 X + 4 Y + 2 Z <= 8
 X - Z >= -10
END
FREE Z
INT X
GIN Y
SUB Z 0.5
SLB Z -3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         9.000         9.000
          2       1       0    OPTIMAL         9.000         9.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              9.000000
  Objective bound:                              9.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Objective bound:                              9.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        1.000000            1.000000
                                       Y        1.000000            5.000000
                                       Z       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                       2       0.0000000            3.000000
                                       3        6.000000           0.0000000
                                       4        1.000000           0.0000000
                                       5        11.00000           0.0000000
 
: 
=== A model saved, replaced and taken back from its file
--- input
MODEL:
! Chvatal's example;
MAX = 5*X1 + 4*X2 + 3*X3;
[C1] 2*X1 + 3*X2 + X3 <= 5;
[C2] 4*X1 + X2 + 2*X3 <= 11;
[C3] 3*X1 + 4*X2 + 2*X3 <= 8;
END
SAVE chvatal.zlm
MODEL:
MIN = X;
END
TAKE chvatal.zlm
LOOK ALL
SET TERSEO 1
GO
SOLUTION
! glpsol: 13 at X1 2, X3 1; C2 keeps a slack of 1.
QUIT
--- result chvatal.zlm
 MODEL:
1]! Chvatal's example;
2]MAX = 5*X1 + 4*X2 + 3*X3;
3][C1] 2*X1 + 3*X2 + X3 <= 5;
4][C2] 4*X1 + X2 + 2*X3 <= 11;
5][C3] 3*X1 + 4*X2 + 2*X3 <= 8;
 END
--- output
@banner
: ? ? ? ? ? ? : : ? ? : :  
1]! Chvatal's example;
2]MAX = 5*X1 + 4*X2 + 3*X3;
3][C1] 2*X1 + 3*X2 + X3 <= 5;
4][C2] 4*X1 + X2 + 2*X3 <= 11;
5][C3] 3*X1 + 4*X2 + 2*X3 <= 8;
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        12.000         0.000
          2    OPTIMAL        13.000         0.000
 
  Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                      X1        2.000000           0.0000000
                                      X2       0.0000000            3.000000
                                      X3        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        13.00000            1.000000
                                      C1       0.0000000            1.000000
                                      C2        1.000000           0.0000000
                                      C3       0.0000000            1.000000
 
: : 
=== Nested command files with a syntax error and a bad command in the middle
--- file inner.ltf
MODEL:
MIN = 2*A + 3*B;
[R1] A + B >= 4;
[R2] A - B <= 1
[R3] A >= 0.5;
END
GO
BOGUS
LOOK 3
--- file outer.ltf
! the outer file mends the missing semicolon that the inner one left
TAKE inner.ltf
ALTER 3 3
'1'1;'
SET TERSEO 1
GO
SOLUTION
--- input
TAKE outer.ltf
! By hand: A + B = 4 and A - B = 1 bind: A 2.5, B 1.5, 5 + 4.5 = 9.5.
LOOK ALL
QUIT
--- output
@banner
:   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      4]  [R3] A >= 0.5;
          ^
 
 
 [Error Code:  117]
 
  Invalid command: BOGUS
  Type 'COM' to see valid commands.
 
 
3][R2] A - B <= 1
 
 
3][R2] A - B <= 1;
 
 
   Parameter        Old Value     New Value
    TERSEO             0             1
 
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         8.000         3.500
          2    OPTIMAL         9.500         0.000
 
  Global optimal solution found.
  Objective value:                              9.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
  Global optimal solution found.
  Objective value:                              9.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       A        2.500000           0.0000000
                                       B        1.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.500000           -1.000000
                                      R1       0.0000000           -2.500000
                                      R2       0.0000000           0.5000000
                                      R3        2.000000           0.0000000
 
: :  
1]MIN = 2*A + 3*B;
2][R1] A + B >= 4;
3][R2] A - B <= 1;
4][R3] A >= 0.5;
 
: 
=== A model written as MPS, solved elsewhere and read back
--- input
MODEL:
TITLE Blend;
MIN = 0.0005*A + 1250000*B + 2.5*C
  + 7*D;
[NUTR] 12.5*A + 0.00002*B + 3*C >= 40;
[FAT]  A + B + C + D = 10;
[CAP]  -A + 2*B <= 3;
@BND(0.5, C, 4);
@FREE(D);
[DLO] D >= -2;
END
SET TERSEO 1
SMPS blend.mps
SLPF blend.lp
! glpsol --freemps blend.mps and glpsol --cpxlp blend.lp: -12.74425 (A 11.5,
! C 0.5, D -2).
FRMPS blend.mps
LOOK ALL
GO
SOLUTION
QUIT
--- result blend.lp
\Problem name: Blend

Minimize
 _1: 5e-04 A + 1250000 B + 2.5 C + 7 D
Subject To
 NUTR: 12.5 A + 2e-05 B + 3 C >= 40
 FAT: 1 A + 1 B + 1 C + 1 D = 10
 CAP: - 1 A + 2 B <= 3
 DLO: 1 D >= -2
Bounds
 0.5 <= C <= 4
 D free
End
--- result blend.mps
NAME Blend FREE
ROWS
 N 1
 G NUTR
 E FAT
 L CAP
 G DLO
COLUMNS
 A 1 5e-04
 A NUTR 12.5
 A FAT 1
 A CAP -1
 B 1 1250000
 B NUTR 2e-05
 B FAT 1
 B CAP 2
 C 1 2.5
 C NUTR 3
 C FAT 1
 D 1 7
 D FAT 1
 D DLO 1
RHS
 RHS NUTR 40
 RHS FAT 10
 RHS CAP 3
 RHS DLO -2
BOUNDS
 UP BND C 4
 LO BND C 0.5
 FR BND D
ENDATA
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: : :  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            1
 
:  
1] MODEL:
2] TITLE Blend;
3] [_1] MIN= 0.0005 * A + 1250000 * B + 2.5 * C + 7 * D;
4] [NUTR] 12.5 * A + 2e-05 * B + 3 * C >= 40;
5] [FAT] A + B + C + D = 10;
6] [CAP] - A + 2 * B <= 3;
7] [DLO] D >= - 2;
8] @BND( 0.5, C, 4); @FREE( D);
9] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       -12.748       752.505
          2    OPTIMAL       -12.744         0.000
 
  Global optimal solution found.
  Objective value:                             -12.74425
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             -12.74425
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
 
 Model Title: Blend
                                Variable           Value        Reduced Cost
                                       A        11.50000           0.0000000
                                       B       0.0000000            1250000.
                                       C       0.5000000            2.499500
                                       D       -2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                      _1       -12.74425           -1.000000
                                    NUTR        105.2500           0.0000000
                                     FAT       0.0000000          -0.5000000E-03
                                     CAP        14.50000           0.0000000
                                     DLO       0.0000000           -6.999500
 
: 
=== An integer model written as MPI and as MPS and read back
--- input
MODEL:
! Covering with general integers, a binary and a bounded continuous;
MIN = 3*A + 5*B + 4*C + 7*D;
[N1] A + B >= 2;
[N2] B + C + D >= 3;
[N3] A + D >= 1.5;
@GIN(A); @GIN(B); @BIN(C); @BND(0, D, 2.5);
END
SET TERSEO 1
GO
SOLUTION
! cbc on cover.mps: 19 (A = B = C = D = 1). Enumerating A 0..2: A 0 needs
! D >= 1.5, B >= 2: 20.5; A 1: B 1, C 1, D 1 is 19; A 2: 20 at best.
SMPI cover.mpi
SMPS cover.mps
RMPI cover.mpi
LOOK ALL
GO
SOLUTION
FRMPS cover.mps
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         10       1       0    OPTIMAL        19.000        19.000
         10       1       0    OPTIMAL        19.000        19.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.21
 
:   Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.21
 
                                Variable           Value        Reduced Cost
                                       A        1.000000            3.000000
                                       B        1.000000           -2.000000
                                       C        1.000000           -3.000000
                                       D        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        19.00000           -1.000000
                                      N1       0.0000000           0.0000000
                                      N2       0.0000000           -7.000000
                                      N3       0.5000000           0.0000000
 
: : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPI file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            1
 
:  
1] MODEL:
2] [_1] MIN= 3 * A + 5 * B + 4 * C + 7 * D;
3] [N1] A + B >= 2;
4] [N2] B + C + D >= 3;
5] [N3] A + D >= 1.5;
6] @GIN( A); @GIN( B); @BIN( C);
7] @BND( 0, C, 1); @BND( 0, D, 2.5);
8] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         10       1       0    OPTIMAL        19.000        19.000
         10       1       0    OPTIMAL        19.000        19.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       A        1.000000            3.000000
                                       B        1.000000           -2.000000
                                       C        1.000000           -3.000000
                                       D        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                      _1        19.00000           -1.000000
                                      N1       0.0000000           0.0000000
                                      N2       0.0000000           -7.000000
                                      N3       0.5000000           0.0000000
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         10       1       0    OPTIMAL        19.000        19.000
         10       1       0    OPTIMAL        19.000        19.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.01
 
 
 Model Title: QORDA
                                Variable           Value        Reduced Cost
                                       A        1.000000            3.000000
                                       B        1.000000           -2.000000
                                       C        1.000000           -3.000000
                                       D        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                      _1        19.00000           -1.000000
                                      N1       0.0000000           0.0000000
                                      N2       0.0000000           -7.000000
                                      N3       0.5000000           0.0000000
 
: 
=== An LP file and a fixed-format MPS file written by other programs
--- file plan.lp
\* Problem: plan *\

Minimize
 cost: + 3 A + 5 B + 4 C + 7 D

Subject To
 n1: + A + B >= 2
 n2: + B + C + D >= 3
 n3: + A + D >= 1.5

Bounds
 0 <= C <= 1
 0 <= D <= 2.5

Generals
 A
 B
 C

End
--- file plan.mps
NAME          PLAN
ROWS
 N  COST
 G  N1
 G  N2
 G  N3
COLUMNS
    MARKER    'MARKER'                 'INTORG'
    A         COST                 3   N1                   1
    A         N3                   1
    B         COST                 5   N1                   1
    B         N2                   1
    C         COST                 4   N2                   1
    MARKER    'MARKER'                 'INTEND'
    D         COST                 7   N2                   1
    D         N3                   1
RHS
    RHS1      N1                   2   N2                   3
    RHS1      N3                 1.5
BOUNDS
 UP BND1      C                    1
 UP BND1      D                  2.5
ENDATA
--- input
! The covering model of the case before: glpsol --cpxlp plan.lp and glpsol --mps
! plan.mps give 19 (A and B binary in the MPS file: integers between markers
! without bounds are binary there).
RLPF plan.lp
LOOK ALL
SET TERSEO 1
GO
SOLUTION
RMPS
plan.mps
LOOK ALL
GO
SOLUTION
QUIT
--- output
@banner
: : : :  Loading LP format file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] [COST] MIN= 3 * A + 5 * B + 4 * C + 7 * D;
3] [N1] A + B >= 2;
4] [N2] B + C + D >= 3;
5] [N3] A + D >= 1.5;
6] @GIN( A); @GIN( B); @BIN( C);
7] @BND( 0, C, 1); @BND( 0, D, 2.5);
8] END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         10       1       0    OPTIMAL        19.000        19.000
         10       1       0    OPTIMAL        19.000        19.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.14
 
:   Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.14
 
                                Variable           Value        Reduced Cost
                                       A        1.000000            3.000000
                                       B        1.000000           -2.000000
                                       C        1.000000           -3.000000
                                       D        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST        19.00000           -1.000000
                                      N1       0.0000000           0.0000000
                                      N2       0.0000000           -7.000000
                                      N3       0.5000000           0.0000000
 
: File name?
 Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] TITLE PLAN;
3] [COST] MIN= 3 * A + 5 * B + 4 * C + 7 * D;
4] [N1] A + B >= 2;
5] [N2] B + C + D >= 3;
6] [N3] A + D >= 1.5;
7] @BIN( A); @BIN( B); @BIN( C);
8] @BND( 0, A, 1); @BND( 0, B, 1); @BND( 0, C, 1); @BND( 0, D, 2.5);
9] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        19.000        19.000
          1       1       0    OPTIMAL        19.000        19.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              19.00000
  Objective bound:                              19.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
 
 Model Title: PLAN
                                Variable           Value        Reduced Cost
                                       A        1.000000            3.000000
                                       B        1.000000           -2.000000
                                       C        1.000000           -3.000000
                                       D        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST        19.00000           -1.000000
                                      N1       0.0000000           0.0000000
                                      N2       0.0000000           -7.000000
                                      N3       0.5000000           0.0000000
 
: 
=== Large and tiny coefficients in GEN, STATS and PICTURE
--- input
MODEL:
[COST] MIN = 1.5E9*BIG + 3.25E-7*TINY + 123456789.123*MID - 0.000001*NEG;
[R_A] 1E12*BIG + 1E-12*TINY >= 1;
[R_B] 3*BIG + 2*TINY + MID + NEG >= 1E-9;
[R_C] -0.5*NEG + 1E5*MID <= 7.77777777777;
[R_D] TINY <= 1E10;
@BND(-1E6, NEG, 1E6);
END
GEN
STATS
PICTURE
SET TERSEO 1
GO
SOLUTION
! glpsol --freemps: -0.9985: NEG at its upper bound gives -1, and R_A needs
! BIG = 1E-12, which costs 1.5E9 x 1E-12 = 0.0015.
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: BIG
         In row: R_A
  Smallest coef: 1e-12
    On variable: TINY
         In row: R_A
 
 MODEL:
 [COST] MIN= 1500000000 * BIG + 3.25e-07 * TINY + 123456789.123 * MID - 1e-06 * NEG;
 [R_A] 1000000000000 * BIG + 1e-12 * TINY >= 1;
 [R_B] 3 * BIG + 2 * TINY + MID + NEG >= 1e-09;
 [R_C] - 0.5 * NEG + 100000 * MID <= 7.77777777777;
 [R_D] TINY <= 10000000000;
 @BND( -1000000, NEG, 1000000);
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: BIG
         In row: R_A
  Smallest coef: 1e-12
    On variable: TINY
         In row: R_A
 
 
  Rows=       5 Vars=       4  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=       17 Const nonz=        9(        3 are +- 1) Density= 0.680
  Smallest and largest elements in abs value=   0.100000E-11   0.100000E+13
  No. < :       2 No. =:       0 No. > :       2 No. posd :       0, Obj= MIN, GUBs <
  Single cols=       0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: BIG
         In row: R_A
  Smallest coef: 1e-12
    On variable: TINY
         In row: R_A
 
 
          T
        B I M N
        I N I E
        G Y D G
 
  COST: G Z G-Y MIN
   R_A: G Z   ' > 1
   R_B: 3 2'1 1 > Z
   R_C: '   F-T < A
   R_D: ' 1   ' < G
 
:  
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
 
   Largest coef: 1000000000000
    On variable: BIG
         In row: R_A
  Smallest coef: 1e-12
    On variable: TINY
         In row: R_A
 
 Solving...
  Global optimal solution found.
  Objective value:                            -0.9985000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                            -0.9985000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                     BIG       0.0000000           0.1500000E+10
                                    TINY       0.0000000           0.3250000E-06
                                     MID       0.0000000           0.1234568E+09
                                     NEG        1000000.          -0.1000000E-05
 
                                     Row    Slack or Surplus      Dual Price
                                    COST      -0.9985000           -1.000000
                                     R_A       0.0000000           0.0000000
                                     R_B        1000000.           0.0000000
                                     R_C        500007.8           0.0000000
                                     R_D       0.1000000E+11       0.0000000
 
: : : 
=== A hidden model saved, taken back, and a wrong password
--- input
MODEL:
MAX = 3*X + 5*Y;
[PLANT1] X <= 4;
[PLANT2] 2*Y <= 12;
[PLANT3] 3*X + 2*Y <= 18;
END
HIDE
secret1
secret1
LOOK ALL
SAVE hid.zlm
MODEL:
MIN = Z;
END
TAKE hid.zlm
SET TERSEO 1
GO
SOLUTION
! By hand: PLANT2 and PLANT3 bind: Y 6, X 2, 6 + 30 = 36.
ALTER ALL
'18'20'
GO
SOLUTION
! PLANT3 20: X 8/3, 8 + 30 = 38.
HIDE
wrong
LOOK ALL
QUIT
--- output
@banner
: ? ? ? ? ? : Password? 
Please reenter password to verify:
 
 Model is now hidden.
 
:  
 [Error Code:  111]
 
  Command not available when model is hidden.
 
: : ? ? : :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        36.000         2.000
          1    OPTIMAL        36.000         0.000
 
  Global optimal solution found.
  Objective value:                              36.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              36.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
                                       Y        6.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        36.00000            1.000000
                                  PLANT1        2.000000           0.0000000
                                  PLANT2       0.0000000            1.500000
                                  PLANT3       0.0000000            1.000000
 
: : 'Old string'New string'?
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        38.000         1.333
          1    OPTIMAL        38.000         0.000
 
  Global optimal solution found.
  Objective value:                              38.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              38.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        2.666667           0.0000000
                                       Y        6.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        38.00000            1.000000
                                  PLANT1        1.333333           0.0000000
                                  PLANT2       0.0000000            1.500000
                                  PLANT3       0.0000000            1.000000
 
: : Password? 
 
 [Error Code:  112]
 
  Incorrect password ... model remains hidden.
 
:  
 [Error Code:  111]
 
  Command not available when model is hidden.
 
: 
=== ALTER replies in their forms, and a range beyond the last line
--- input
MODEL:
MIN = x + 2*y;
[c1] x + y >= 3;
[c2] x - y <= 1;
END
ALTER 1 3
"x"xx"
! A second line number beyond the model takes the first line alone, and the
! reply comes from the next line.
ALTER 1 9
'xx'x'
ALTER 2 2 "x + "x+"
ALTER 1 1
'y'
ALTER 1 1
''z'
ALTER 1 1
x'y'z'
ALTER 3 3
'[c2] xx - y <= 1;''
ALTER 2 x
ALTER ALL 'xx'x'
LOOK ALL
! By hand: x - y = 1 and x + y = 3 bind: x 2, y 1, 2 + 2 = 4.
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? : 'Old string'New string'?
 
1]MIN = xx + 2*y;
2][c1] xx + y >= 3;
3][c2] xx - y <= 1;
 
: : : 'Old string'New string'?
 
1]MIN = x + 2*y;
 
:  
2][c1] xx+y >= 3;
 
: 'Old string'New string'?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 'Old string'New string'?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 'Old string'New string'?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 'Old string'New string'?
 
 [Error Code:  348]
 
  Unable to complete ALTER command -- processing terminated.
 
:  
 [Error Code:   61]
 
  Command disregarded.
 
:  
2][c1] x+y >= 3;
3][c2] x - y <= 1;
 
:  
1]MIN = x + 2*y;
2][c1] x+y >= 3;
3][c2] x - y <= 1;
 
: :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         3.000         3.000
          2    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.000000           -1.000000
                                      C1       0.0000000           -1.500000
                                      C2       0.0000000           0.5000000
 
: 
=== DEL and LOOK ranges, and DEL of every line
--- input
MODEL:
! five lines;
MAX = P + Q;
[A1] P <= 3;
[A2] Q <= 4;
[A3] P + Q <= 6;
END
LOOK 2,4
LOOK 4 2
1 2
LOOK 3 x
DEL 9
ALL
LOOK ALL
GO
DEL 2 3
LOOK ALL
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
2]MAX = P + Q;
3][A1] P <= 3;
4][A2] Q <= 4;
 
:  
 [Error Code:    4]
 
  Valid lines are 1 to     5. Type 'ALL' to reference all lines.
 
Row?
 
1]! five lines;
2]MAX = P + Q;
 
:  
3][A1] P <= 3;
 
:  
 [Error Code:    4]
 
  Valid lines are 1 to     5. Type 'ALL' to reference all lines.
 
Row?
:  
 [Error Code:    5]
 
  There is no current model.
 
: :  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
: 
=== Six bad words in a command file return to the terminal
--- file bad.ltf
FOO
BAR
BAZ
QUX
QUUX
CORGE
TIME
--- input
TAKE bad.ltf
LOOK ALL
FOO1
FOO2
GE
S
R
XYZ
MODEL:
MAX = 2*X;
[L] X <= 3;
END
SET TERSEO 1
GO
! By hand: 6.
SOLUTION
QUIT
--- output
@banner
:  
 [Error Code:  117]
 
  Invalid command: FOO
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: BAR
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: BAZ
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: QUX
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: QUUX
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: CORGE
  Type 'COM' to see valid commands.
 
 
 [Error Code:    8]
 
  Too many consecutive command errors.  Revert to terminal input.
 
:  
 [Error Code:    5]
 
  There is no current model.
 
:  
 [Error Code:  117]
 
  Invalid command: FOO1
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: FOO2
  Type 'COM' to see valid commands.
 
:  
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
 
  Invalid command: XYZ
  Type 'COM' to see valid commands.
 
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: :   Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        6.000000            1.000000
                                       L       0.0000000            2.000000
 
: 
=== Batch mode ends the session after six bad words
--- input
BAT
MODEL:
MIN = X;
[L] X >= 1;
END
FOO1
FOO2
GE
S
SET TERSEO 1
GO
R
XYZ
QWE
RTY
UIO
PAS
DFG
GO
--- output
@banner
: : MODEL:
? MIN = X;
? [L] X >= 1;
? END
: FOO1
 
 [Error Code:  117]
 
  Invalid command: FOO1
  Type 'COM' to see valid commands.
 
: FOO2
 
 [Error Code:  117]
 
  Invalid command: FOO2
  Type 'COM' to see valid commands.
 
: GE
 
 [Error Code:  118]
 
  Ambiguous command: GE
  Type 'COM' to see valid commands.
 
: S
 
 [Error Code:  118]
 
  Ambiguous command: S
  Type 'COM' to see valid commands.
 
: SET TERSEO 1
 
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: GO
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: R
 
 [Error Code:  118]
 
  Ambiguous command: R
  Type 'COM' to see valid commands.
 
: XYZ
 
 [Error Code:  117]
 
  Invalid command: XYZ
  Type 'COM' to see valid commands.
 
: QWE
 
 [Error Code:  117]
 
  Invalid command: QWE
  Type 'COM' to see valid commands.
 
: RTY
 
 [Error Code:  117]
 
  Invalid command: RTY
  Type 'COM' to see valid commands.
 
: UIO
 
 [Error Code:  117]
 
  Invalid command: UIO
  Type 'COM' to see valid commands.
 
: PAS
 
 [Error Code:  117]
 
  Invalid command: PAS
  Type 'COM' to see valid commands.
 
 
 [Error Code:  119]
 
  Too many consecutive errors in batch mode.  ZOLMA will stop.
 
=== The dual of a MAX model
--- input
MODEL:
MAX = 3*X + 5*Y;
[PLANT1] X <= 4;
[PLANT2] 2*Y <= 12;
[PLANT3] 3*X + 2*Y <= 18;
END
DUAL
LOOK ALL
SET TERSEO 1
GO
SOLUTION
! By hand: the dual prices of the primal, 0, 1.5 and 1, cost 18 + 18 = 36.
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
  Generating ZOLMA equivalent ...
 MODEL:
  MIN= 4 * PLANT1 + 12 * PLANT2 + 18 * PLANT3;
 [X] PLANT1 + 3 * PLANT3 >= 3;
 [Y] 2 * PLANT2 + 2 * PLANT3 >= 5;
 END
 
:  
1]MAX = 3*X + 5*Y;
2][PLANT1] X <= 4;
3][PLANT2] 2*Y <= 12;
4][PLANT3] 3*X + 2*Y <= 18;
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        36.000         2.000
          1    OPTIMAL        36.000         0.000
 
  Global optimal solution found.
  Objective value:                              36.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              36.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
                                       Y        6.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        36.00000            1.000000
                                  PLANT1        2.000000           0.0000000
                                  PLANT2       0.0000000            1.500000
                                  PLANT3       0.0000000            1.000000
 
: : 
=== Diversions nested in a script, and RVRT with none open
--- input
RVRT
MODEL:
MIN = 4*U + 3*V;
[D1] U + V >= 5;
[D2] U - V >= -1;
END
SET TERSEO 1
DIVERT all.txt
GO
DIVERT sol.txt
SOLUTION 'Plan: U, V, then the rows'
LOOK ALL
RVRT
RVRT
RVRT
! By hand: D1 and D2 bind: U 2, V 3: 8 + 9 = 17.
SOLUTION
QUIT
--- result sol.txt
 Plan: U, V, then the rows
         2.000000
         3.000000
         17.00000
        0.0000000
        0.0000000
 
 
1]MIN = 4*U + 3*V;
2][D1] U + V >= 5;
3][D2] U - V >= -1;
 
--- output
@banner
: : ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
: : : : : : : :   Global optimal solution found.
  Objective value:                              17.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       U        2.000000           0.0000000
                                       V        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        17.00000           -1.000000
                                      D1       0.0000000           -3.500000
                                      D2       0.0000000          -0.5000000
 
: 
=== A long objective over several lines and its listing at two widths
--- input
MODEL:
! fourteen variables with bounds, one capacity row;
MAX = 1.5*VARIABLE_NUMBER_0 + 2.5*VARIABLE_NUMBER_1 + 3.5*VARIABLE_NUMBER_2
  + 4.5*VARIABLE_NUMBER_3 + 5.5*VARIABLE_NUMBER_4 + 6.5*VARIABLE_NUMBER_5
  + 7.5*VARIABLE_NUMBER_6 + 8.5*VARIABLE_NUMBER_7 + 9.5*VARIABLE_NUMBER_8
  + 10.5*VARIABLE_NUMBER_9 + 11.5*VARIABLE_NUMBER_10 + 12.5*VARIABLE_NUMBER_11
  + 13.5*VARIABLE_NUMBER_12 + 14.5*VARIABLE_NUMBER_13;
[LONG_ROW_NAME_FOR_CAPACITY] VARIABLE_NUMBER_0 + VARIABLE_NUMBER_1
  + VARIABLE_NUMBER_2 + VARIABLE_NUMBER_3 + VARIABLE_NUMBER_4 + VARIABLE_NUMBER_5
  + VARIABLE_NUMBER_6 + VARIABLE_NUMBER_7 + VARIABLE_NUMBER_8 + VARIABLE_NUMBER_9
  + VARIABLE_NUMBER_10 + VARIABLE_NUMBER_11 + VARIABLE_NUMBER_12
  + VARIABLE_NUMBER_13 <= 100;
@BND(0, VARIABLE_NUMBER_0, 1); @BND(0, VARIABLE_NUMBER_1, 2);
@BND(0, VARIABLE_NUMBER_2, 3); @BND(0, VARIABLE_NUMBER_3, 4);
@BND(0, VARIABLE_NUMBER_4, 5); @BND(0, VARIABLE_NUMBER_5, 6);
@BND(0, VARIABLE_NUMBER_6, 7); @BND(0, VARIABLE_NUMBER_7, 8);
@BND(0, VARIABLE_NUMBER_8, 9); @BND(0, VARIABLE_NUMBER_9, 10);
@BND(0, VARIABLE_NUMBER_10, 11); @BND(0, VARIABLE_NUMBER_11, 12);
@BND(0, VARIABLE_NUMBER_12, 13); @BND(0, VARIABLE_NUMBER_13, 14);
END
GEN
WIDTH 64
GEN
LOOK 3 4
SET TERSEO 1
GO
NONZEROES
! By hand: the bounds add up to 105, so the five cheapest units go: VARIABLE_NUMBER_0
! (1), _1 (2) and 2 of _2: sum (i + 1.5)(i + 1) = 1067.5, less 1.5 + 5 + 7 = 1054.
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= 1.5 * VARIABLE_NUMBER_0 + 2.5 * VARIABLE_NUMBER_1 + 3.5 *
  VARIABLE_NUMBER_2 + 4.5 * VARIABLE_NUMBER_3 + 5.5 * VARIABLE_NUMBER_4 + 6.5 *
  VARIABLE_NUMBER_5 + 7.5 * VARIABLE_NUMBER_6 + 8.5 * VARIABLE_NUMBER_7 + 9.5 *
  VARIABLE_NUMBER_8 + 10.5 * VARIABLE_NUMBER_9 + 11.5 * VARIABLE_NUMBER_10 + 12.5 *
  VARIABLE_NUMBER_11 + 13.5 * VARIABLE_NUMBER_12 + 14.5 * VARIABLE_NUMBER_13;
 [LONG_ROW_NAME_FOR_CAPACITY] VARIABLE_NUMBER_0 + VARIABLE_NUMBER_1 +
  VARIABLE_NUMBER_2 + VARIABLE_NUMBER_3 + VARIABLE_NUMBER_4 + VARIABLE_NUMBER_5 +
  VARIABLE_NUMBER_6 + VARIABLE_NUMBER_7 + VARIABLE_NUMBER_8 + VARIABLE_NUMBER_9 +
  VARIABLE_NUMBER_10 + VARIABLE_NUMBER_11 + VARIABLE_NUMBER_12 + VARIABLE_NUMBER_13
  <= 100;
 @BND( 0, VARIABLE_NUMBER_0, 1); @BND( 0, VARIABLE_NUMBER_1, 2);
 @BND( 0, VARIABLE_NUMBER_2, 3); @BND( 0, VARIABLE_NUMBER_3, 4);
 @BND( 0, VARIABLE_NUMBER_4, 5); @BND( 0, VARIABLE_NUMBER_5, 6);
 @BND( 0, VARIABLE_NUMBER_6, 7); @BND( 0, VARIABLE_NUMBER_7, 8);
 @BND( 0, VARIABLE_NUMBER_8, 9); @BND( 0, VARIABLE_NUMBER_9, 10);
 @BND( 0, VARIABLE_NUMBER_10, 11); @BND( 0, VARIABLE_NUMBER_11, 12);
 @BND( 0, VARIABLE_NUMBER_12, 13); @BND( 0, VARIABLE_NUMBER_13, 14);
 END
 
:  
 Old value:      85
 New value:      64
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= 1.5 * VARIABLE_NUMBER_0 + 2.5 * VARIABLE_NUMBER_1 +
  3.5 * VARIABLE_NUMBER_2 + 4.5 * VARIABLE_NUMBER_3 + 5.5 *
  VARIABLE_NUMBER_4 + 6.5 * VARIABLE_NUMBER_5 + 7.5 *
  VARIABLE_NUMBER_6 + 8.5 * VARIABLE_NUMBER_7 + 9.5 *
  VARIABLE_NUMBER_8 + 10.5 * VARIABLE_NUMBER_9 + 11.5 *
  VARIABLE_NUMBER_10 + 12.5 * VARIABLE_NUMBER_11 + 13.5 *
  VARIABLE_NUMBER_12 + 14.5 * VARIABLE_NUMBER_13;
 [LONG_ROW_NAME_FOR_CAPACITY] VARIABLE_NUMBER_0 +
  VARIABLE_NUMBER_1 + VARIABLE_NUMBER_2 + VARIABLE_NUMBER_3 +
  VARIABLE_NUMBER_4 + VARIABLE_NUMBER_5 + VARIABLE_NUMBER_6 +
  VARIABLE_NUMBER_7 + VARIABLE_NUMBER_8 + VARIABLE_NUMBER_9 +
  VARIABLE_NUMBER_10 + VARIABLE_NUMBER_11 + VARIABLE_NUMBER_12
  + VARIABLE_NUMBER_13 <= 100;
 @BND( 0, VARIABLE_NUMBER_0, 1);
 @BND( 0, VARIABLE_NUMBER_1, 2);
 @BND( 0, VARIABLE_NUMBER_2, 3);
 @BND( 0, VARIABLE_NUMBER_3, 4);
 @BND( 0, VARIABLE_NUMBER_4, 5);
 @BND( 0, VARIABLE_NUMBER_5, 6);
 @BND( 0, VARIABLE_NUMBER_6, 7);
 @BND( 0, VARIABLE_NUMBER_7, 8);
 @BND( 0, VARIABLE_NUMBER_8, 9);
 @BND( 0, VARIABLE_NUMBER_9, 10);
 @BND( 0, VARIABLE_NUMBER_10, 11);
 @BND( 0, VARIABLE_NUMBER_11, 12);
 @BND( 0, VARIABLE_NUMBER_12, 13);
 @BND( 0, VARIABLE_NUMBER_13, 14);
 END
 
:  
 
 [Error Code:  113]
 
  LOOK/SAVE failed ... the following line is too long:       3
  Increase the terminal width.
 
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN      1054.000         5.000
          1    OPTIMAL      1054.000         0.000
 
  Global optimal solution found.
  Objective value:                              1054.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              1054.000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
           Variable           Value        Reduced Cost
  VARIABLE_NUMBER_2        1.000000           0.0000000
  VARIABLE_NUMBER_3        4.000000           -1.000000
  VARIABLE_NUMBER_4        5.000000           -2.000000
  VARIABLE_NUMBER_5        6.000000           -3.000000
  VARIABLE_NUMBER_6        7.000000           -4.000000
  VARIABLE_NUMBER_7        8.000000           -5.000000
  VARIABLE_NUMBER_8        9.000000           -6.000000
  VARIABLE_NUMBER_9        10.00000           -7.000000
 VARIABLE_NUMBER_10        11.00000           -8.000000
 VARIABLE_NUMBER_11        12.00000           -9.000000
 VARIABLE_NUMBER_12        13.00000           -10.00000
 VARIABLE_NUMBER_13        14.00000           -11.00000
 
                Row    Slack or Surplus      Dual Price
 LONG_ROW_NAME_FOR_       0.0000000            3.500000
 
: : : 
=== A knapsack with integers and a free variable, written as MPS
--- input
MODEL:
! Knapsack with general integers, bounds and a free variable;

MAX = 12*A + 9*B + 7*C + 5*D
    + 3*E - 2*SLACKV;
[WEIGHT] 6*A + 5*B + 4*C
       + 3*D + 2*E <= 25;
[BALANCE] A - B + SLACKV = 0.5;   ! slack may be negative;
@GIN(A); @GIN(B); @BIN(C); @GIN(D);
@BND(0, A, 2); @BND(0, B, 3); @BND(1, D, 4);
@FREE(SLACKV);
END
SET TERSEO 1
GO
SOLUTION
! cbc knap.mps -max: 49. By hand, with SLACKV = 0.5 - A + B the profit is
! 14A + 7B + 7C + 5D + 3E - 1: A 2, C 1, D 3 fill the weight 25: 28 + 7 + 15 - 1.
SMPS knap.mps
QUIT
--- result knap.mps
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L WEIGHT
 E BALANCE
COLUMNS
 MARKER 'MARKER' 'INTORG'
 A 1 12
 A WEIGHT 6
 A BALANCE 1
 B 1 9
 B WEIGHT 5
 B BALANCE -1
 C 1 7
 C WEIGHT 4
 D 1 5
 D WEIGHT 3
 MARKER 'MARKER' 'INTEND'
 E 1 3
 E WEIGHT 2
 SLACKV 1 -2
 SLACKV BALANCE 1
RHS
 RHS WEIGHT 25
 RHS BALANCE 0.5
BOUNDS
 UP BND A 2
 UP BND B 3
 UP BND C 1
 UP BND D 4
 LO BND D 1
 FR BND SLACKV
ENDATA
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL        49.000        49.000
          1       1       0    OPTIMAL        49.000        49.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              49.00000
  Objective bound:                              49.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              49.00000
  Objective bound:                              49.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       A        2.000000           -5.000000
                                       B       0.0000000           0.5000000
                                       C        1.000000           -1.000000
                                       D        3.000000          -0.5000000
                                       E       0.0000000           0.0000000
                                  SLACKV       -1.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        49.00000            1.000000
                                  WEIGHT       0.0000000            1.500000
                                 BALANCE       0.0000000           -2.000000
 
: : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== A syntax error mended with ALTER, a missing row added with EXT
--- input
MODEL:
MIN = 2*X + 3*Y
[MINX] X >= 2;
[SUMR] X + Y >= 5;
END
GO
ALTER 1 1
'3*Y'3*Y;'
GO
EXT
[YMAX] Y <= 2.5;
[XMAX] X <= 2.5;
END
GO
! By hand: first X 5 (cheaper), 10; with X <= 2.5 Y must be 2.5: 5 + 7.5 = 12.5.
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  [MINX] X >= 2;
          ^
 
: 'Old string'New string'?
 
1]MIN = 2*X + 3*Y;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       5
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        5.000000           0.0000000
                                       Y       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        10.00000           -1.000000
                                    MINX        3.000000           0.0000000
                                    SUMR       0.0000000           -2.000000
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              12.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    5
  Nonlinear constraints:                0
 
  Total nonzeros:                       7
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        2.500000           0.0000000
                                       Y        2.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        12.50000           -1.000000
                                    MINX       0.5000000           0.0000000
                                    SUMR       0.0000000           -3.000000
                                    YMAX       0.0000000           0.0000000
                                    XMAX       0.0000000            1.000000
 
: : 
=== Commands without a model
--- input
GO
LOOK ALL
GEN
SOLUTION
DEL 1
ALTER 1
SMPS x.mps
STATS
INT X
QUIT
--- output
@banner
: :  
 [Error Code:    5]
 
  There is no current model.
 
: :  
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
 
: :  
 [Error Code:    5]
 
  There is no current model.
 
: 
=== Settings typed as commands and their answers
--- input
WIDTH 63
WIDTH 70
PAGE X
PAGE 30
IPTOL 2
IPTOL 0.5
TRACE X
TRACE 9
TRACE 0
TERSE
VERBOSE
QUIT
--- output
@banner
:  
 [Error Code:  106]
 
  Minimum and maximum values for width are:   64  800
 
:  
 Old value:      85
 New value:      70
 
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
 New value:      0.50000000
 
: :  
 Old value:       0
 New value:       5
 
:  
 Old value:       5
 New value:       0
 
: : : 
=== A row-syntax model, its ranges and its MPS file
--- input
MAX 3 A + 2 B
ST
 MACH) 2 A + B <= 8
 LAB) A + 3 B <= 9
END
SET TERSEO 1
GO
SOLUTION
RANGE
! glpsol: 13 at A 3, B 2, dual prices 1.4 and 0.2. By hand the basis stays while
! A's cost over B's lies between 1/3 and 2 (A 2/3..4, B 1.5..9), and while
! A = (3 MACH - LAB) / 5 and B = (2 LAB - MACH) / 5 stay >= 0 (MACH 3..18,
! LAB 4..24).
SMPS ab.mps
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        12.000         0.000
          2    OPTIMAL        13.000         0.000
 
  Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       A        3.000000           0.0000000
                                       B        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        13.00000            1.000000
                                    MACH       0.0000000            1.400000
                                     LAB       0.0000000           0.2000000
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             A         3.000000         1.000000         2.333333
                             B         2.000000         7.000000        0.5000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                          MACH         8.000000         10.00000         5.000000
                           LAB         9.000000         15.00000         5.000000
 
: : : : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
=== A row-syntax model saved and taken back, and a model that ends with its file
--- file noend.ltf
MODEL:
MAX = 2*X;
[L] X <= 3;
--- input
MAX 10 X1 + 6 X2 + 4 X3
SUBJECT TO
 CAPA) X1 + X2 + X3 <= 100
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 600
 2) 2 X1 + 2 X2 + 6 X3 <= 300
END
GIN X1
SUB X2 20
SAVE rowm.ltf
MODEL:
MIN = Q;
END
TAKE rowm.ltf
LOOK ALL
SET TERSEO 1
GO
! glpsol: 640, as in the row-syntax case above.
! A command file that ends inside the model text: the model goes on with the
! lines typed next (an empty line first), up to END. By hand: 2 x 3 = 6.
TAKE noend.ltf
END
GO
LOOK ALL
QUIT
--- result rowm.ltf
MAX 10 X1 + 6 X2 + 4 X3
SUBJECT TO
 CAPA) X1 + X2 + X3 <= 100
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 600
 2) 2 X1 + 2 X2 + 6 X3 <= 300
END
GIN X1
SUB X2 20
--- output
@banner
: ? ? ? ? ? : : : : ? ? : :  
MAX 10 X1 + 6 X2 + 4 X3
SUBJECT TO
 CAPA) X1 + X2 + X3 <= 100
 CAPB) 10 X1 + 4 X2 + 5 X3 <= 600
 2) 2 X1 + 2 X2 + 6 X3 <= 300
END
GIN X1
SUB X2 20
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL       640.000       640.000
          2       1       0    OPTIMAL       640.000       640.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              640.0000
  Objective bound:                              640.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.03
 
: : : : ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
1]MAX = 2*X;
2][L] X <= 3;
3]
 
: 
=== Name patterns and headers in SOLUTION and NONZEROES
--- input
MODEL:
MAX = 5*X1 + 4*X2 + 3*X3 + Y;
[C1] 2*X1 + 3*X2 + X3 <= 5;
[C2] 4*X1 + X2 + 2*X3 <= 11;
[C3] 3*X1 + 4*X2 + 2*X3 + Y <= 8;
END
SET TERSEO 1
GO
! Chvatal's example again (13), Y priced out at 1 - 1 = 0 by C3's dual price.
SOLUTION X*
NONZEROES X* C*
SOLUTION 'Just values' X1
SOLUTION X*1*
SOLUTION X1
SOLUTION C2
NONZEROES
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        12.000         0.000
          2    OPTIMAL        13.000         0.000
 
  Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
: :   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                      X1        2.000000           0.0000000
                                      X2       0.0000000            3.000000
                                      X3        1.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                      X1        2.000000           0.0000000
                                      X3        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                      C1       0.0000000            1.000000
                                      C3       0.0000000            1.000000
 
:  Just values
         2.000000
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
 
 [Error Code:  328]
 
  Multiple wildcard characters (*) not supported.
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                      X1        2.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
 
                                     Row    Slack or Surplus      Dual Price
                                      C2        1.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              13.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                      X1        2.000000           0.0000000
                                      X3        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                      C1       0.0000000            1.000000
                                      C3       0.0000000            1.000000
 
: 
=== Rows included from a file in both syntaxes, and operator forms
--- file rows.inc
[R1] X + Y <= 4;
[R2] X + 3*Y <= 6;
--- file rows2.inc
 X + Y <= 4
 X + 3 Y <= 6
--- input
MODEL:
! by hand: R2 and R3 bind, X 3, Y 1: 6 + 3 = 9;
MAX = 2*X + 3*Y;
@FILE('rows.inc');
[R3] X <= 3;
END
SET TERSEO 1
GO
SOLUTION
GEN
MAX 2 X + 3 Y
ST
@FILE('rows2.inc')
END
GO
SOLUTION
! by hand: without R3, X + Y = 4 and X + 3 Y = 6 bind at the same point, with
! dual prices 1.5 and 0.5 (1.5 + 0.5 = 2, 1.5 + 1.5 = 3).
MODEL:
! scalar data, division, strict relations, unary minus and a power;
DATA:
 CAP = 10;
 RATE = .5;
ENDDATA
MAX = 3*X + 2*Y - Z/4 + 1.5E+0*W;
[R1] (X + Y)/2 <= CAP/2;
[R2] X <= 6;
[R3] Y >= -Z + 1 - 2*W;
[R4] X - 5. < Y;
[R5] 2*(X - 1) + 3*(Y + 1) - (W) > 1;
[R6] W <= RATE * CAP;
[R7] -X + -Y >= -100;
[R8] Y <= -2^2 + 8;
@BND(-5, Z, 5);
@FREE(W);
W >= -3; Z + W <= 8;
END
GO
SOLUTION
GEN
! By hand: X 6 and Y 4 fill R1 (R8 allows Y up to (-2)^2 + 8 = 12: unary minus
! binds first), W 5 and Z -5: 18 + 8 + 1.25 + 7.5 = 34.75.
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         9.000         2.200
          1    OPTIMAL         9.000         0.000
 
  Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
:   Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                      R1       0.0000000           0.0000000
                                      R2       0.0000000            1.000000
                                      R3       0.0000000            1.000000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= 2 * X + 3 * Y;
 [R1] X + Y <= 4;
 [R2] X + 3 * Y <= 6;
 [R3] X <= 3;
 END
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         6.000         0.000
          2    OPTIMAL         9.000         0.000
 
  Global optimal solution found.
  Objective value:                              9.000000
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
                                       X        3.000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                       2       0.0000000            1.500000
                                       3       0.0000000           0.5000000
 
:   Global optimal solution found.
  Objective value:                              9.000000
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
                                       X        3.000000           0.0000000
                                       Y        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        9.000000            1.000000
                                       2       0.0000000            1.500000
                                       3       0.0000000           0.5000000
 
: : : ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              34.75000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      4
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                   11
  Nonlinear constraints:                0
 
  Total nonzeros:                      22
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                     CAP        10.00000           0.0000000
                                    RATE       0.5000000           0.0000000
                                       X        6.000000           0.0000000
                                       Y        4.000000           0.0000000
                                       Z       -5.000000           0.2500000
                                       W        5.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        34.75000            1.000000
                                      R1       0.0000000            4.000000
                                      R2       0.0000000            1.000000
                                      R3        8.000000           0.0000000
                                      R4        3.000000           0.0000000
                                      R5        19.00000           0.0000000
                                      R6       0.0000000            1.500000
                                      R7        90.00000           0.0000000
                                      R8        8.000000           0.0000000
                                      10        8.000000           0.0000000
                                      11        8.000000           0.0000000
 
:   Global optimal solution found.
  Objective value:                              34.75000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      4
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                   11
  Nonlinear constraints:                0
 
  Total nonzeros:                      22
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                     CAP        10.00000           0.0000000
                                    RATE       0.5000000           0.0000000
                                       X        6.000000           0.0000000
                                       Y        4.000000           0.0000000
                                       Z       -5.000000           0.2500000
                                       W        5.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        34.75000            1.000000
                                      R1       0.0000000            4.000000
                                      R2       0.0000000            1.000000
                                      R3        8.000000           0.0000000
                                      R4        3.000000           0.0000000
                                      R5        19.00000           0.0000000
                                      R6       0.0000000            1.500000
                                      R7        90.00000           0.0000000
                                      R8        8.000000           0.0000000
                                      10        8.000000           0.0000000
                                      11        8.000000           0.0000000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= 3 * X + 2 * Y - 0.25 * Z + 1.5 * W;
 [R1] 0.5 * X + 0.5 * Y <= 5;
 [R2] X <= 6;
 [R3] Z + 2 * W + Y >= 1;
 [R4] X - Y <= 5;
 [R5] 2 * X + 3 * Y - W >= 0;
 [R6] W <= 5;
 [R7] - X - Y >= - 100;
 [R8] Y <= 12;
 [_10] W >= - 3;
 [_11] Z + W <= 8;
 @BND( -5, Z, 5); @FREE( W);
 END
 
: : : 
=== A fixed MPS file with RANGES and every kind of bound
--- file rng.mps
NAME          RANGED
ROWS
 N  COST
 L  LIM1
 G  LIM2
 E  MYEQN
 E  MYEQ2
COLUMNS
    X1        COST                 1   LIM1                 1
    X1        LIM2                 1
    X2        COST                 2   LIM1                 1
    X2        MYEQN               -1
    X3        COST                -1   MYEQN                1
    X3        MYEQ2                1
    X4        COST                 3   MYEQ2                1
    X5        COST                -2   LIM2                 1
RHS
    RHS       LIM1                 4   LIM2                 1
    RHS       MYEQN                7   MYEQ2                5
RANGES
    RNG       LIM1               2.5   LIM2                 6
    RNG       MYEQN                2   MYEQ2             -1.5
BOUNDS
 UP BND       X1                   6
 MI BND       X2
 UP BND       X2                   1
 LO BND       X3                  -2
 UP BND       X3                  10
 BV BND       X4
 LI BND       X5                   1
 UI BND       X5                   3
ENDATA
--- input
! glpsol --mps rng.mps: -12 at X1 4, X2 -2.5, X3 5, X4 0, X5 3. The ranges
! make two rows of each ranged row: L 4 with R 2.5 is 1.5..4, G 1 with R 6 is
! 1..7, E 7 with R 2 is 7..9 and E 5 with R -1.5 is 3.5..5.
RMPS rng.mps
LOOK ALL
SET TERSEO 1
GO
SOLUTION
GEN
QUIT
--- output
@banner
: : : :  Loading MPS file ...
  Generating ZOLMA equivalent ...
:  
 1] MODEL:
 2] TITLE RANGED;
 3] [COST] MIN= X1 + 2 * X2 - X3 + 3 * X4 - 2 * X5;
 4] [LIM1] X1 + X2 >= 1.5;
 5] [LIM1_U] X1 + X2 <= 4;
 6] [LIM2] X1 + X5 >= 1;
 7] [LIM2_U] X1 + X5 <= 7;
 8] [MYEQN] - X2 + X3 >= 7;
 9] [MYEQN_U] - X2 + X3 <= 9;
10] [MYEQ2] X3 + X4 >= 3.5;
11] [MYEQ2_U] X3 + X4 <= 5;
12] @BIN( X4); @GIN( X5);
13] @BND( 0, X1, 6); @BND( -1e+30, X2, 1); @BND( -2, X3, 10); @BND( 0, X4, 1);
14] @BND( 1, X5, 3);
15] END
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       1       0    OPTIMAL       -12.000       -12.000
          3       1       0    OPTIMAL       -12.000       -12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -12.00000
  Objective bound:                             -12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                             -12.00000
  Objective bound:                             -12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.02
 
 
 Model Title: RANGED
                                Variable           Value        Reduced Cost
                                      X1        4.000000           0.0000000
                                      X2       -2.500000           0.0000000
                                      X3        5.000000           0.0000000
                                      X4       0.0000000            4.000000
                                      X5        3.000000           -1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                    COST       -12.00000           -1.000000
                                    LIM1       0.0000000           -2.000000
                                  LIM1_U        2.500000           0.0000000
                                    LIM2        6.000000           0.0000000
                                  LIM2_U       0.0000000            1.000000
                                   MYEQN       0.5000000           0.0000000
                                 MYEQN_U        1.500000           0.0000000
                                   MYEQ2        1.500000           0.0000000
                                 MYEQ2_U       0.0000000            1.000000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
TITLE RANGED;
 [COST] MIN= X1 + 2 * X2 - X3 + 3 * X4 - 2 * X5;
 [LIM1] X1 + X2 >= 1.5;
 [LIM1_U] X1 + X2 <= 4;
 [LIM2] X1 + X5 >= 1;
 [LIM2_U] X1 + X5 <= 7;
 [MYEQN] - X2 + X3 >= 7;
 [MYEQN_U] - X2 + X3 <= 9;
 [MYEQ2] X3 + X4 >= 3.5;
 [MYEQ2_U] X3 + X4 <= 5;
 @BND( 0, X1, 6); @BND( -1e+30, X2, 1); @BND( -2, X3, 10); @BIN( X4);
 @GIN( X5); @BND( 1, X5, 3);
 END
 
: 
=== Batch mode echoes the input but no database password
--- input
BAT
DBUID scott
DBPWD
tiger
dbpwd lion
MODEL:
! by hand: 2;
MAX = X;
[L] X <= 2;
END
SET TERSEO 1
GO
BAT
QUIT
--- output
@banner
: : DBUID scott
: DBPWD
Database password?
: dbpwd
: MODEL:
? ! by hand: 2;
? MAX = X;
? [L] X <= 2;
? END
: SET TERSEO 1
 
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: GO
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: BAT
: 
=== A folder named where a command file is expected is refused, not read
--- file plans/readme.txt
not a command file
--- file AUTOZM.DAT/readme.txt
a folder with the start-up file's name
--- input
TAKE plans
TAKE
plans
MODEL:
! by hand: 3;
MAX = X;
[L] X <= 3;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
:  
 [Error Code:    7]
 
 Unable to open file:
    plans
 
: File name?
 
 [Error Code:    7]
 
 Unable to open file:
    plans
 
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
