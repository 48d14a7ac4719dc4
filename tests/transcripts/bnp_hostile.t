# Branch-and-price (BNPBLK 1) of block models that once went wrong or that must be
# refused. Answers by hand, in the comment of each case.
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
