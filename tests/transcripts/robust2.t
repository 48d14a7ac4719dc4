# Hostile input that once hung the session or crashed it: a row of repeated squares
# whose analysis doubled at every level, and damaged LP and MPS files that the file
# readers below ran past their buffers on. Each gets its message; the session goes on.
# The sound LP file afterwards: max 3x + 2y, x + y <= 4, x + 3y <= 6 has the vertices
# (0,0) 0, (4,0) 12, (3,1) 11 and (0,2) 4, so 12 at x = 4, y = 0.
=== sixty repeated squares in a row: GEN lists the model at once
--- input
MODEL:
MIN = X + Y;
X + Y >= 1;
[SQ] X^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2^2 <= 1;
END
GEN
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MIN= X + Y;
 [_2] X + Y >= 1;
 [SQ] ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( (
  ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( X ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^
  2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^
  2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^
  2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^ 2) ^
  2) ^ 2) ^ 2) ^ 2) ^ 2 <= 1;
 END
 
: 
=== damaged LP files: message 182 for each, then a sound file is read
--- file relation.lp
= 1
--- file noend.lp
Maximize
 obj: x
Subject To
 c: x >= 1
--- file longword.lp
Minimize
 obj: XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX
Subject To
 c: x >= 1
End
--- file sound.lp
\ a sound file after the damaged ones
Maximize
 obj: 3 x + 2 y
Subject To
 c1: x + y <= 4
 c2: x + 3 y <= 6
End
--- input
RLPF relation.lp
RLPF noend.lp
RLPF longword.lp
RLPF sound.lp
LOOK ALL
GO
QUIT
--- output
@banner
:  Loading LP format file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            1
 
:  Loading LP format file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file.
 
:  Loading LP format file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            2
 
:  Loading LP format file ...
  Generating ZOLMA equivalent ...
:  
1] MODEL:
2] [OBJ] MAX= 3 * X + 2 * Y;
3] [C1] X + Y <= 4;
4] [C2] X + 3 * Y <= 6;
5] END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        12.000         0.000
          1    OPTIMAL        12.000         0.000
 
  Global optimal solution found.
  Objective value:                              12.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
                                Variable           Value        Reduced Cost
                                       X        4.000000           0.0000000
                                       Y       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                     OBJ        12.00000            1.000000
                                      C1       0.0000000            3.000000
                                      C2        2.000000           0.0000000
 
: 
=== an MPS column name of 200 characters: message 182 with the line, fixed and free
--- file long.mps
NAME          LONG
ROWS
 N  COST
 L  LIM1
COLUMNS
    CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC COST 1.0 LIM1 1.0
RHS
    RHS LIM1 4.0
ENDATA
--- input
RMPS long.mps
FRMPS long.mps
QUIT
--- output
@banner
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            6
 
  Text of invalid line:
         CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
 CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
 CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
 
:  Loading MPS file ...
 
 [Error Code:  182]
 
  Error in MPS, MPI or LP file on line number:            6
 
  Text of invalid line:
         CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
 CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
 CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC
 
: 
