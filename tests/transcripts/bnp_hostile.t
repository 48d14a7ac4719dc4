# Branch-and-price (BNPBLK 1) of block models that once went wrong or that must be
# refused. Answers by hand, in the comment of each case. Then block models of kinds the
# search meets in use (bought capacity, conflicts, fixed charges, columns in two blocks
# or in all, negative general integers, equal costs, identical blocks, semicontinuous
# columns, sets, free integers, a maximum) and the settings users try (no marks, names
# that mark nothing, more blocks than rows, some rows marked, GLOBAL, DEBUG, DUAL): the
# optima of the shipped models were found again by Cbc's program on the MPS files zolma
# writes (bnp/run_cbc_hostile.sh reruns it), the small ones by hand.
=== knapsack blocks of capacity 999999999 price without a table of that size
# The least two of the costs 3, 2, 4, 1, 5 (the capacities never bind): X4 and X2, 3.
# Pricing once sized its table by the capacity: minutes and 7.8 GB at the first pricing.
--- input
SET TERSEO 1
MODEL:
MIN = 3 * X1 + 2 * X2 + 4 * X3 + 1 * X4 + 5 * X5;
[K1] 1000 * X1 + 2000 * X2 <= 999999999;
[K2] 3000 * X3 + 1000 * X4 <= 999999999;
[L1] X1 + X2 + X3 + X4 + X5 >= 2;
@BIN( X1); @BIN( X2); @BIN( X3); @BIN( X4); @BIN( X5);
@BLOCKROW( 1, K1);
@BLOCKROW( 2, K2);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         11       2       0    UNKNOWN         3.000         3.000
         11       2       0    OPTIMAL         3.000         3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.16
  Number of branch-and-price blocks:                   2
 
: 
=== a master column that improves without end makes the model unbounded
# 4 X4 + X2 >= 3 with X4 <= 1 holds at X4 = 1, and X3 (in no row, no upper bound)
# lowers the objective without end: unbounded, not an optimum of 6 at X3 = 0.
--- input
SET TERSEO 1
MODEL:
MIN = 6 * X4 - X3;
4 * X4 + X2 >= 3;
[K] X2 + X5 <= 1;
@BIN( X2); @BIN( X5);
@BND( -1, X4, 1); @GIN( X4);
@BND( -1, X3, 1E30); @GIN( X3);
@BLOCKROW( 1, K);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       2       0    UNKNOWN         0.000         0.000
          3       2       0  UNBOUNDED   -1.000e+307   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Number of branch-and-price blocks:                   1
 
: 
=== the same with a block that has no point: infeasible
# X2 + X5 >= 3 over two binaries cannot hold.
--- input
SET TERSEO 1
MODEL:
MIN = 6 * X4 - X3;
4 * X4 + X2 >= 3;
[K] X2 + X5 <= 1;
[K2] X2 + X5 >= 3;
@BIN( X2); @BIN( X5);
@BND( -1, X4, 1); @GIN( X4);
@BND( -1, X3, 1E30); @GIN( X3);
@BLOCKROW( 1, K);
@BLOCKROW( 1, K2);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       2       0    UNKNOWN     1.000e+30    -1.000e+30
          2       2       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.33
  Number of branch-and-price blocks:                   1
 
: 
=== blocks of rows without columns
# E1 and E2 hold no column (their coefficients are 0) and always hold; the least two of
# 3, 2, 4, 1 with 2 X1 + 3 X2 <= 4 (at most one of X1, X2): X4 and X2, 3.
--- input
SET TERSEO 1
MODEL:
MIN = 3 * X1 + 2 * X2 + 4 * X3 + 1 * X4;
[K1] 2 * X1 + 3 * X2 <= 4;
[E1] 0 * X3 + 0 * X1 >= -1;
[E2] X4 - X4 <= 2;
[L1] X1 + X2 + X3 + X4 >= 2;
@BIN( X1); @BIN( X2); @BIN( X3); @BIN( X4);
@BLOCKROW( 1, K1);
@BLOCKROW( 7, E1);
@BLOCKROW( 9, E2);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         11       2       0    UNKNOWN         3.000         3.000
         11       2       0    OPTIMAL         3.000         3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.34
  Number of branch-and-price blocks:                   3
 
: 
=== negative, fractional and too large block labels are refused
--- input
SET TERSEO 1
MODEL:
MIN = X1 + X2;
[K1] X1 + X2 >= 1;
@BIN( X1); @BIN( X2);
@BLOCKROW( -1, K1);
END
SET BNPBLK 1
GO
MODEL:
MIN = X1 + X2;
[K1] X1 + X2 >= 1;
@BIN( X1); @BIN( X2);
@BLOCKROW( 2.5, K1);
END
GO
MODEL:
MIN = X1 + X2;
[K1] X1 + X2 >= 1;
@BIN( X1); @BIN( X2);
@BLOCKROW( 2147483641, K1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  358]
 
  Improper use of @BLOCKROW( BLOCKID, ROWNAME) function.
 
  The error occurred on or near the following line:
     4]@BLOCKROW( -1, K1);
 
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  358]
 
  Improper use of @BLOCKROW( BLOCKID, ROWNAME) function.
 
  The error occurred on or near the following line:
     4]@BLOCKROW( 2.5, K1);
 
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:  358]
 
  Improper use of @BLOCKROW( BLOCKID, ROWNAME) function.
 
  The error occurred on or near the following line:
     4]@BLOCKROW( 2147483641, K1);
 
 
: 
=== generalized assignment whose agents buy shifts (general integers in the blocks)
# Cbc's program on the MPS file zolma writes: 212 (bnp/run_cbc_hostile.sh).
--- file gapextra.zm from examples/blocks/gapextra.zm
--- input
SET TERSEO 1
TAKE gapextra.zm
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
       1851       2       2    UNKNOWN       213.000       212.000
       3246       6       0    OPTIMAL       212.000       212.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              212.0000
  Objective bound:                              212.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                          3246
  Elapsed runtime seconds:                          0.08
  Number of branch-and-price blocks:                   4
 
: 
=== the same with the block count larger than the model's rows
# 1000 blocks asked for, 4 found from the rows' shapes: 212 again.
--- file gapextra.zm from examples/blocks/gapextra.zm
--- input
SET TERSEO 1
TAKE gapextra.zm
SET BNPBLK 1000
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0          1000
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       1851       2       2    UNKNOWN       213.000       212.000
       3246       6       0    OPTIMAL       212.000       212.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              212.0000
  Objective bound:                              212.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                          3246
  Elapsed runtime seconds:                          0.08
  Number of branch-and-price blocks:                   4
 
: 
=== bin packing with conflicts, each bin's capacity and conflict rows a block
# Cbc's program: 3 bins (the sizes add up to 276).
--- file conflicts.zm from examples/blocks/conflicts.zm
--- input
SET TERSEO 1
TAKE conflicts.zm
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
        824       2       2    UNKNOWN         5.000         3.000
       1271       5       0    OPTIMAL         3.000         3.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                          1271
  Elapsed runtime seconds:                          0.06
  Number of branch-and-price blocks:                   5
 
: 
=== fixed-charge network design, each commodity's balances a block
# Cbc's program: 209.
--- file fixedcharge.zm from examples/blocks/fixedcharge.zm
--- input
SET TERSEO 1
TAKE fixedcharge.zm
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
         19       2       2    UNKNOWN       241.000       182.000
        227      30       0    OPTIMAL       209.000       209.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              209.0000
  Objective bound:                              209.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              29
  Total solver iterations:                           227
  Elapsed runtime seconds:                          0.04
  Number of branch-and-price blocks:                   3
 
: 
=== crew pairing whose pairings have columns in two blocks
# A column in two blocks: the ordinary search solves the model. Cbc's program: 32.
--- file crewpair.zm from examples/blocks/crewpair.zm
--- input
SET TERSEO 1
TAKE crewpair.zm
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
          8       1       0    OPTIMAL        32.000        32.000
          8       1       0    OPTIMAL        32.000        32.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              32.00000
  Objective bound:                              32.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   2
 
: 
=== one overtime column in every block
# A column of every block: the ordinary search solves the model. Cbc's program: 194.
--- file linkcol.zm from examples/blocks/linkcol.zm
--- input
SET TERSEO 1
TAKE linkcol.zm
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
         16       1       0    OPTIMAL       194.000       194.000
         16       1       0    OPTIMAL       194.000       194.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              194.0000
  Objective bound:                              194.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.04
  Number of branch-and-price blocks:                   3
 
: 
=== equality blocks of general integers with negative bounds and coefficients
# Cbc's program: -89.
--- file eqneg.zm from examples/blocks/eqneg.zm
--- input
SET TERSEO 1
TAKE eqneg.zm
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
        157       2       0    UNKNOWN       -89.000       -89.000
        157       2       0    OPTIMAL       -89.000       -89.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -89.00000
  Objective bound:                             -89.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                           157
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   4
 
: 
=== all costs multiples of 5: a bound of 87.5 is a bound of 90
# Cbc's program: 90 (3 machines of 20 hold the 55 hours: 12 * 5 + 3 * 10). The search
# rounded bounds up to whole numbers only, so its bound stayed at 88 and it never closed.
--- file equalcost.zm from examples/blocks/equalcost.zm
--- input
SET TERSEO 1
TAKE equalcost.zm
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
         90       2       2    UNKNOWN     1.000e+30        90.000
        198       9       0    OPTIMAL        90.000        90.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              90.00000
  Objective bound:                              90.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               8
  Total solver iterations:                           198
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   4
 
: 
=== the same with the machines merged into two blocks
# 90 again. Two merged blocks ran for minutes at a bound of 88 before.
--- file equalcost.zm from examples/blocks/equalcost.zm
--- input
SET TERSEO 1
TAKE equalcost.zm
SET BNPBLK 2
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       5003       2       2    UNKNOWN     1.000e+30        90.000
      36343      11       0    OPTIMAL        90.000        90.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              90.00000
  Objective bound:                              90.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              10
  Total solver iterations:                         36343
  Elapsed runtime seconds:                          0.46
  Number of branch-and-price blocks:                   2
 
: 
=== four identical vehicles
# Cbc's program: 326 (3 vehicles for the 67 tons, 300, and the handling costs, 26).
--- file identical.zm from examples/blocks/identical.zm
--- input
SET TERSEO 1
TAKE identical.zm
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
         79       2       2    UNKNOWN       426.000       294.000
       8030     716       0    OPTIMAL       326.000       326.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              326.0000
  Objective bound:                              326.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                             715
  Total solver iterations:                          8030
  Elapsed runtime seconds:                          0.15
  Number of branch-and-price blocks:                   4
 
: 
=== semicontinuous columns in the blocks
# Semicontinuous columns: the ordinary search solves the model. Cbc's program: 580.
--- file semicblock.zm from examples/blocks/semicblock.zm
--- input
SET TERSEO 1
TAKE semicblock.zm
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
         10       1       1    UNKNOWN     1.000e+30       580.000
         13       4       0    OPTIMAL       580.000       580.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              580.0000
  Objective bound:                              580.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   3
 
: 
=== SOS1 sets in the blocks, the blocks found from the rows
# Sets: the ordinary search solves the model, and the three blocks found are reported
# (a count of -1 was printed before, the blocks not being looked for). Cbc's program: 84.933333.
--- file sizes.zm from examples/blocks/sizes.zm
--- input
SET TERSEO 1
TAKE sizes.zm
SET BNPBLK -1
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
         13       1       0    OPTIMAL        84.933        84.933
         13       1       0    OPTIMAL        84.933        84.933
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              84.93333
  Objective bound:                              84.93333
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   3
 
: 
=== SOS1 sets in the blocks, a count of 2
# Two blocks found and reported, the model solved by the ordinary search: 84.933333.
# The solve ended with "Unable to find a block partitioning" before.
--- file sizes.zm from examples/blocks/sizes.zm
--- input
SET TERSEO 1
TAKE sizes.zm
SET BNPBLK 2
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: :  
   Parameter        Old Value     New Value
    BNPBLK             0             2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         13       1       0    OPTIMAL        84.933        84.933
         13       1       0    OPTIMAL        84.933        84.933
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              84.93333
  Objective bound:                              84.93333
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            13
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   2
 
: 
=== free general integer columns in the blocks
# Block columns without bounds: the ordinary search solves the model. Cbc's program: -40.
--- file freeint.zm from examples/blocks/freeint.zm
--- input
SET TERSEO 1
TAKE freeint.zm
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
         19       1       0    OPTIMAL       -40.000       -40.000
         19       1       0    OPTIMAL       -40.000       -40.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -40.00000
  Objective bound:                             -40.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            19
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   3
 
: 
=== most profit from plants sharing workers and material, a maximum
# Cbc's program with -max: 260.
--- file plantmax.zm from examples/blocks/plantmax.zm
--- input
SET TERSEO 1
TAKE plantmax.zm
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
         46       2       0    UNKNOWN       260.000       260.000
         46       2       0    OPTIMAL       260.000       260.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              260.0000
  Objective bound:                              260.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   3
 
: 
=== a maximum with GLOBAL 1
# The global solver's parameter changes nothing for an integer linear model: 260.
--- file plantmax.zm from examples/blocks/plantmax.zm
--- input
SET TERSEO 1
TAKE plantmax.zm
SET BNPBLK 1
SET GLOBAL 1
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
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         46       2       0    UNKNOWN       260.000       260.000
         46       2       0    OPTIMAL       260.000       260.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              260.0000
  Objective bound:                              260.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   3
 
: 
=== BNPBLK 1 without any @BLOCKROW
# No block is marked: the ordinary search. 2 jobs to the cheaper agent within the
# capacities: X11 + X22 = 3 + 4 = 7 (X12 + X21 = 5 + 6, and one agent cannot take both:
# 4 + 5 > 6).
--- input
SET TERSEO 1
MODEL:
MIN = 3 * X11 + 5 * X12 + 6 * X21 + 4 * X22;
[J1] X11 + X21 = 1;
[J2] X12 + X22 = 1;
[A1] 4 * X11 + 5 * X12 <= 6;
[A2] 4 * X21 + 5 * X22 <= 6;
@BIN( X11); @BIN( X12); @BIN( X21); @BIN( X22);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   0
 
: 
=== BNPBLK -1 with row names that mark no blocks
# Every row a family of its own: the partitioning rows J1 and J2 link, A1 and A2 are
# the blocks. 7, as above.
--- input
SET TERSEO 1
MODEL:
MIN = 3 * X11 + 5 * X12 + 6 * X21 + 4 * X22;
[J1] X11 + X21 = 1;
[J2] X12 + X22 = 1;
[A1] 4 * X11 + 5 * X12 <= 6;
[A2] 4 * X21 + 5 * X22 <= 6;
@BIN( X11); @BIN( X12); @BIN( X21); @BIN( X22);
END
SET BNPBLK -1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0            -1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          9       2       0    UNKNOWN         7.000         7.000
          9       2       0    OPTIMAL         7.000         7.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   2
 
: 
=== @BLOCKROW on only some rows
# A2 unmarked links the agents with J1 and J2: one block, A1. 7, as above.
--- input
SET TERSEO 1
MODEL:
MIN = 3 * X11 + 5 * X12 + 6 * X21 + 4 * X22;
[J1] X11 + X21 = 1;
[J2] X12 + X22 = 1;
[A1] 4 * X11 + 5 * X12 <= 6;
[A2] 4 * X21 + 5 * X22 <= 6;
@BIN( X11); @BIN( X12); @BIN( X21); @BIN( X22);
@BLOCKROW( 2147483640, A1);
END
SET BNPBLK 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
         11       2       0    UNKNOWN         7.000         7.000
         11       2       0    OPTIMAL         7.000         7.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            11
  Elapsed runtime seconds:                          0.03
  Number of branch-and-price blocks:                   1
 
: 
=== DEBUG and DUAL of an infeasible block model with BNPBLK 1
# Capacities of 3 take no job (weights 4 and 5): no point. The rows J2, A1 and A2 with
# the lower bounds of X11 and X21 are an infeasible set. DUAL refuses an integer model.
--- input
SET TERSEO 1
MODEL:
MIN = 3 * X11 + 5 * X12 + 6 * X21 + 4 * X22;
[J1] X11 + X21 = 1;
[J2] X12 + X22 = 1;
[A1] 4 * X11 + 5 * X12 <= 3;
[A2] 4 * X21 + 5 * X22 <= 3;
@BIN( X11); @BIN( X12); @BIN( X21); @BIN( X22);
@BLOCKROW( 1, A1); @BLOCKROW( 2, A2);
END
SET BNPBLK 1
GO
DEBUG
DUAL
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    BNPBLK             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       2       0    UNKNOWN     1.000e+30    -1.000e+30
          4       2       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.02
  Number of branch-and-price blocks:                   2
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
  Debugging ...
 
 Constraints and bounds that cause an infeasibility:
 
 
 Sufficient Rows:
 (Dropping any sufficient row will make the model feasible.)
  A1
  A2
 
 Necessary Rows:
 (If none of the necessary and sufficient rows, or integrality
  requirements are dropped, then the model remains infeasible.)
  J2
 
 Necessary Variable Bounds:
 (If none of the necessary and sufficient bounds are dropped,
  then the model remains infeasible.)
  X11
  X21
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  272]
 
  Dual models may only be generated for linear programs.
 
: 
