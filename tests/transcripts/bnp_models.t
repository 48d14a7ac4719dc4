# Branch-and-price (BNPBLK not 0) of block-structured integer models: blocks from
# @BLOCKROW (BNPBLK 1), from the row names (-1) and found by the library (a count).
# The optima were found again by Cbc's program on the same models written as MPS files
# (bnp/run_cbc.sh reruns it) and by hand where noted.
=== a generalized assignment, 4 agents x 12 jobs, its capacity rows as @BLOCKROW blocks
# Cbc's program: 263 (its LP relaxation 238.003).
--- file gap.zm from tests/transcripts/bnp/gap.zm
--- input
SET TERSEO 1
TAKE gap.zm
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         97       2       0    UNKNOWN       263.000       263.000
         97       2       0    OPTIMAL       263.000       263.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              263.0000
  Objective bound:                              263.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            97
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   4
 
: 
=== the same assignment with blocks from the row names and found by the library
# BNPBLK -1: the ASSIGN rows (a family of partitioning rows) link, each CAPACITY row is a
# block; BNPBLK 4: the library finds the same four blocks from the rows' shapes.
--- file gap.zm from tests/transcripts/bnp/gap.zm
--- input
SET TERSEO 1
TAKE gap.zm
SET BNPBLK -1
GO
SET BNPBLK 4
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0            -1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         97       2       0    UNKNOWN       263.000       263.000
         97       2       0    OPTIMAL       263.000       263.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              263.0000
  Objective bound:                              263.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            97
  Elapsed runtime seconds:                          0.04
  Number of branch-and-price blocks:                   4
 
:  
   Parameter        Old Value     New Value
    BNPBLK            -1             4
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         97       2       0    UNKNOWN       263.000       263.000
         97       2       0    OPTIMAL       263.000       263.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              263.0000
  Objective bound:                              263.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            97
  Elapsed runtime seconds:                          0.00
  Number of branch-and-price blocks:                   4
 
: 
=== bin packing, 8 items into 6 bins of 100, one block per bin
# By hand: no two 60s share a bin, nor a 60 and a 50, and three 50s take two bins of
# their own: 5 bins (60+20, 60+20, 60, 50+50, 50); Cbc's program: 5.
--- file binpack.zm from tests/transcripts/bnp/binpack.zm
--- input
SET TERSEO 1
TAKE binpack.zm
SET BNPBLK 1
GO
SOLUTION Y
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         38       2       0    UNKNOWN         5.000         5.000
         38       2       0    OPTIMAL         5.000         5.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.04
  Number of branch-and-price blocks:                   6
 
:   Global optimal solution found.
  Objective value:                              5.000000
  Objective bound:                              5.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.05
  Number of branch-and-price blocks:                   6
 
                                Variable           Value        Reduced Cost
                                  Y( B1)        1.000000            1.000000
                                  Y( B2)       0.0000000            1.000000
                                  Y( B3)        1.000000            1.000000
                                  Y( B4)        1.000000            1.000000
                                  Y( B5)        1.000000            1.000000
                                  Y( B6)        1.000000            1.000000
 
: 
=== the values and duals reported are those of the model itself
# By hand: B = D = 1 and S = 0.5 (cost 2 + 1 + 2.5 = 5.5). With the binaries fixed, S
# alone meets LINK: one more unit of its right-hand side costs 5 (dual price -5 in a
# minimisation), FIRST and SECOND price 0, and the reduced costs are the costs less 5:
# A -2, B -3, C -1, D -4, S 0.
--- file linked.zm from tests/transcripts/bnp/linked.zm
--- input
SET TERSEO 1
TAKE linked.zm
SET BNPBLK 1
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          7       2       0    UNKNOWN         5.500         5.500
          7       2       0    OPTIMAL         5.500         5.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              5.500000
  Objective bound:                              5.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Number of branch-and-price blocks:                   2
 
:   Global optimal solution found.
  Objective value:                              5.500000
  Objective bound:                              5.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.01
  Number of branch-and-price blocks:                   2
 
                                Variable           Value        Reduced Cost
                                       A       0.0000000           -2.000000
                                       B        1.000000           -3.000000
                                       C       0.0000000           -1.000000
                                       D        1.000000           -4.000000
                                       S       0.5000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        5.500000           -1.000000
                                    LINK       0.0000000           -5.000000
                                   FIRST       0.0000000           0.0000000
                                  SECOND       0.0000000           0.0000000
 
: 
=== without @BLOCKROW the model is solved by the ordinary search
# max X + Y + Z, X + Y <= 1.5, Y + Z <= 1.5, integers up to 1: by hand 2 (X = Z = 1).
# With BNPBLK 3 no partition into 3 blocks exists: message 359 ends the solve, and the
# summary says no solution is available (nothing was stored).
--- input
SET TERSEO 1
MODEL:
MAX = X + Y + Z;
X + Y <= 1.5;
Y + Z <= 1.5;
@GIN( X); @GIN( Y); @GIN( Z);
@BND( 0, X, 1); @BND( 0, Y, 1); @BND( 0, Z, 1);
END
SET BNPBLK 1
GO
SET BNPBLK 3
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         2.000         2.000
          2       1       0    OPTIMAL         2.000         2.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              2.000000
  Objective bound:                              2.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   0
 
:  
   Parameter        Old Value     New Value
    BNPBLK             1             3
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL         2.000         2.000
          2       1       0    OPTIMAL         2.000         2.000
 
 
 [Error Code:  359]
 
  Unable to find a block partitioning.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
