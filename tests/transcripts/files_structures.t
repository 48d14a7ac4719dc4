# Model files of models beyond linear rows: a quadratic objective (QUADOBJ in MPS files,
# "[ ... ] / 2" in LP files), SOS1 and SOS2 sets and semicontinuous columns, written
# by SMPS and SLPF (and @SMPS), read back by RMPS, FRMPS and RLPF and solved to the
# same optimum; models no MPS or LP file holds are refused with a message about the
# file. Clp's and Cbc's programs solve the same files in
# tests/reports/structured_files_check.py.
#
# The QP by hand: the free minimum of x^2 + xy + 2y^2 - x - 2y is at (2/7, 3/7), where
# x + y = 5/7 < 1; on x + y = 1 the objective is 2x^2 - 2x + 3, least at x = 1/2: 2.5.
# The sets by hand: max x + 2y + 3z with x + y + z <= 10, x, y <= 5, at most one of
# them nonzero and z 0 or within 2..4: z alone gives 12, y alone 10, so 12.
# The SOS2 cost through (0,0) (10,20) (20,30) (30,60) with X at most 10: 2.5 x 10 - 20
# = 5 (user_models12.t).
=== a QP written as MPS and LP files, read back three ways to the same optimum
--- input
SET TERSEO 1
MODEL:
MIN = X ^ 2 + X * Y + 2 * Y ^ 2 - X - 2 * Y + 3;
[R1] X + Y >= 1;
@BND( 0, X, 10);
END
SMPS qp.mps
SLPF qp.lp
GO
FRMPS qp.mps
LOOK ALL
GO
RMPS qp.mps
GO
RLPF qp.lp
LOOK ALL
GO
QUIT
--- result qp.mps
NAME QORDA FREE
ROWS
 N 1
 G R1
COLUMNS
 X 1 -1
 X R1 1
 Y 1 -2
 Y R1 1
RHS
 RHS 1 -3
 RHS R1 1
BOUNDS
 UP BND X 10
QUADOBJ
 X X 2
 X Y 1
 Y Y 4
ENDATA
--- result qp.lp
\Problem name: 

Minimize
 _1: - 1 X - 2 Y + [ + 2 X ^ 2 + 2 X * Y + 4 Y ^ 2 ] / 2 + 3
Subject To
 R1: 1 X + 1 Y >= 1
Bounds
 0 <= X <= 10
End
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        16.964         0.000
          7    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.36
  Model is convex quadratic
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            1
 
:  
1] MODEL:
2] TITLE QORDA;
3] [_1] MIN= -1 * X + -2 * Y + X * X + X * Y + 2 * Y * Y - ( -3);
4] [R1] X + Y >= 1;
5] @BND( 0, X, 10);
6] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        16.964         0.000
          7    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.12
  Model is convex quadratic
 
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
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        16.964         0.000
          7    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] [_1] MIN= -1 * X + -2 * Y + X * X + X * Y + 2 * Y * Y - ( -3);
3] [R1] X + Y >= 1;
4] @BND( 0, X, 10);
5] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        16.964         0.000
          7    OPTIMAL         2.500         0.000
 
  Global optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
: 
=== SOS1, SOS2 and semicontinuous columns written as MPS and LP files and read back
--- input
SET TERSEO 1
MODEL:
MAX = X + 2 * Y + 3 * Z;
[CAP] X + Y + Z <= 10;
@BND( 0, X, 5); @BND( 0, Y, 5);
@SEMIC( 2, Z, 4);
@SOS1( 'S', X); @SOS1( 'S', Y); @SOS1( 'S', Z);
END
SMPS sets.mps
SLPF sets.lp
GO
RMPS sets.mps
LOOK ALL
GO
RLPF sets.lp
GO
MODEL:
SETS: K /1..4/: BX, BY, W; ENDSETS
DATA: BX = 0 10 20 30; BY = 0 20 30 60; ENDDATA
MAX = 2.5 * X - C;
X = @SUM( K: W * BX);
C = @SUM( K: W * BY);
@SUM( K: W) = 1;
X <= 10;
@FOR( K: @SOS2( 'PW', W));
END
SLPF pw.lp
RLPF pw.lp
LOOK ALL
GO
QUIT
--- result sets.mps
NAME QORDA FREE
OBJSENSE
    MAX
ROWS
 N 1
 L CAP
COLUMNS
 X 1 1
 X CAP 1
 Y 1 2
 Y CAP 1
 Z 1 3
 Z CAP 1
RHS
 RHS CAP 10
BOUNDS
 UP BND X 5
 UP BND Y 5
 SC BND Z 4
 LO BND Z 2
SOS
 S1 SOS SET1 1
 X SET1 1
 Y SET1 2
 Z SET1 3
ENDATA
--- result sets.lp
\Problem name: 

Maximize
 _1: 1 X + 2 Y + 3 Z
Subject To
 CAP: 1 X + 1 Y + 1 Z <= 10
Bounds
 0 <= X <= 5
 0 <= Y <= 5
 2 <= Z <= 4
Semi-continuous
 Z
SOS
 SET1: S1:: X:1 Y:2 Z:3
End
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        23.000
          4       5       0    OPTIMAL        12.000        12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
 
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            1
 
:  
1] MODEL:
2] TITLE QORDA;
3] [_1] MAX= X + 2 * Y + 3 * Z;
4] [CAP] X + Y + Z <= 10;
5] @BND( 0, X, 5); @BND( 0, Y, 5); @BND( 0, Z, 4);
6] @SEMIC( 2,  Z, 4);
7] @SOS1( 'SET1',  X); @SOS1( 'SET1',  Y); @SOS1( 'SET1',  Z);
8] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        23.000
          4       5       0    OPTIMAL        12.000        12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        23.000
          4       5       0    OPTIMAL        12.000        12.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            4
     row names patched:            0
 
:  
1] MODEL:
2] [_1] MAX= 2.5 * X - C;
3] [_2] X - 10 * W_2 - 20 * W_3 - 30 * W_4 = 0;
4] [_3] C - 20 * W_2 - 30 * W_3 - 60 * W_4 = 0;
5] [_4] W_1 + W_2 + W_3 + W_4 = 1;
6] [_5] X <= 10;
7] @SOS2( 'SET1',  W_1); @SOS2( 'SET1',  W_2); @SOS2( 'SET1',  W_3);
8] @SOS2( 'SET1',  W_4);
9] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        10.000
          3       3       0    OPTIMAL         5.000         5.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.00
 
: 
=== models no MPS or LP file holds: a cardinality set, an SOS3 set, a nonlinear row; @SMPS of a QP
--- input
SET TERSEO 1
MODEL:
SETS: I /1..4/: V, Q; ENDSETS
DATA: V = 4 3 5 2; ENDDATA
MAX = @SUM( I: V * Q);
@SUM( I: Q) <= 9;
@FOR( I: @SEMIC( 3, Q, 5); @CARD( 'C', Q));
@CARD( 'C', 2);
END
SMPS card.mps
SLPF card.lp
MODEL:
MAX = X + 2 * Y;
X + Y <= 1.5;
@SOS3( 'T', X); @SOS3( 'T', Y);
END
SMPS sos3.mps
MODEL:
MIN = X + Y;
[R] @EXP( X) + Y >= 3;
END
SLPF exp.lp
MODEL:
MIN = X ^ 2 + Y ^ 2;
X + Y >= 2;
CALC:
@SMPS( 'calc.mps');
ENDCALC
END
GO
QUIT
--- result calc.mps
NAME QORDA FREE
ROWS
 N 1
 G 2
COLUMNS
 X 2 1
 Y 2 1
RHS
 RHS 2 2
BOUNDS
QUADOBJ
 X X 2
 Y Y 2
ENDATA
--- folder
calc.mps
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2076
  QORDA API routine: KXwriteMPSFile
  MPS and LP files cannot hold this model: write it as an MPI file.
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2076
  QORDA API routine: KXwriteLPFile
  MPS and LP files cannot hold this model: write it as an MPI file.
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2076
  QORDA API routine: KXwriteMPSFile
  MPS and LP files cannot hold this model: write it as an MPI file.
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2076
  QORDA API routine: KXwriteLPFile
  MPS and LP files cannot hold this model: write it as an MPI file.
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
: 
