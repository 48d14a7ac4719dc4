# GO with GLOBAL 0 on nonlinear models with cardinality sets and semicontinuous
# columns whose local solves stop without a verdict (square roots in the objective,
# whose slope has no end at the bound 0): each node is settled, proven empty by
# intervals where its box proves it. The truth of each case by hand in its comment.
=== GO: at most one column of a logarithmic requirement, none reaching it, proven by intervals
# At most one of X1, X2, X3 is nonzero (cardinality 1), each in [0, 5]. Alone, X1 or
# X2 gives REQ at most 2 LOG( 6) = 3.58 and X3 at most LOG( 6) = 1.79, below 5: no
# point. Together they reach 2 LOG( 6) + 2 LOG( 6) + LOG( 6) = 8.96, so the search
# branches; each node with one column left is empty by intervals over REQ. The square
# roots of the objective have no slope at 0, where Ipopt's restoration gave up: the
# search once ended there with "A solution is not available".
--- input
MODEL:
MIN = X1 + X2 + X3 + @SQRT( X2) + @SQRT( X3) + N;
[REQ] 2 * @LOG( 1 + X1) + 2 * @LOG( 1 + X2) + @LOG( 1 + X3) >= 5;
[CAP] X1 + X2 + X3 <= 5 * N;
@GIN( N); @BND( 0, N, 3);
@BND( 0, X1, 5); @BND( 0, X2, 5); @BND( 0, X3, 5);
@CARD( 'P', X1); @CARD( 'P', X2); @CARD( 'P', X3); @CARD( 'P', 1);
END
TERSE
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
        746      18       0 INFEASIBLE   -1.000e+307   -1.000e+307
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                              17
  Total solver iterations:                           746
  Elapsed runtime seconds:                          0.61
 
: 
=== GO: semicontinuous columns whose requirement the capacity puts out of reach
# CAP: X1 + X2 + X3 <= N <= 3, so X1 <= 3, X2 <= 2, X3 <= 3 and REQ is at most
# 9 + 4 + 2 * 9 = 31, below 60: intervals over the rows prove the first node empty,
# before any local solve (which once called the model only locally infeasible).
--- input
MODEL:
MIN = X1 + @SQRT( X2) + @SQRT( X3) + 2 * N;
[REQ] X1 ^ 2 + X2 ^ 2 + 2 * X3 ^ 2 >= 60;
[CAP] X1 + X2 + X3 <= N;
@GIN( N); @BND( 0, N, 3);
@SEMIC( 1, X1, 4); @SEMIC( 1, X2, 2); @SEMIC( 2, X3, 5);
END
TERSE
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               1
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== GO: at most one column of a square requirement, infeasible but beyond intervals: locally infeasible
# At most one of X1 (0 or [1, 4]), X2, X3 (0 or [1, 6]) is nonzero: alone they give REQ
# at most 2 * 16 = 32, 36 and 36, below 40, so the model has no point. Without the
# cardinality, CAP leaves X1 + X2 + X3 <= 6, where the convex REQ is largest at a
# vertex: (4, 2, 0) and (4, 0, 2) give 36, (0, 6, 0) and (0, 0, 6) give 36, still
# below 40. Intervals over the box reach 32 + 36 + 36 = 104, so only the local solves
# find no point, and the answer says no more: locally infeasible (it once said "A
# solution is not available").
--- input
MODEL:
MIN = X1 + X2 + X3 + @SQRT( X2) + @SQRT( X3) + N;
[REQ] 2 * X1 ^ 2 + X2 ^ 2 + X3 ^ 2 >= 40;
[CAP] X1 + X2 + X3 <= 2 * N;
@GIN( N); @BND( 0, N, 3);
@SEMIC( 1, X1, 4); @SEMIC( 1, X2, 6); @SEMIC( 1, X3, 6);
@CARD( 'P', X1); @CARD( 'P', X2); @CARD( 'P', X3); @CARD( 'P', 1);
END
TERSE
SET GLOBAL 0
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
        164       2       0 LCL_INFEAS   -1.000e+307   -1.000e+307
 
 
 [Error Code:  201]
 
  The model is locally infeasible.  However, feasible solutions
  may or may not exist in other regions.  Consider invoking the
  global solver or the multistart feature.
 
  Solution is locally infeasible
  Extended solver steps:                               1
  Total solver iterations:                           164
  Elapsed runtime seconds:                          0.22
 
: 
=== GO: the requirement within reach of one column: its least cost
# With REQ >= 3 one column suffices. X1 alone needs 2 LOG( 1 + X1) >= 3, X1 =
# EXP( 1.5) - 1 = 3.481689, with N = 1 (CAP: X1 <= 5 N): cost 4.481689. X2 alone
# needs the same 3.481689 and adds its square root 1.865922: cost 6.347611. X3 alone
# needs X3 = EXP( 3) - 1 = 19.1 > 5: none. The least cost is 4.481689 at X1 =
# 3.481689, N = 1. The search's nodes whose runs ended at points but not at optima are
# branched on, so that it ends at a local optimum (it once ended with a point only).
--- input
MODEL:
MIN = X1 + X2 + X3 + @SQRT( X2) + @SQRT( X3) + N;
[REQ] 2 * @LOG( 1 + X1) + 2 * @LOG( 1 + X2) + @LOG( 1 + X3) >= 3;
[CAP] X1 + X2 + X3 <= 5 * N;
@GIN( N); @BND( 0, N, 3);
@BND( 0, X1, 5); @BND( 0, X2, 5); @BND( 0, X3, 5);
@CARD( 'P', X1); @CARD( 'P', X2); @CARD( 'P', X3); @CARD( 'P', 1);
END
TERSE
SET GLOBAL 0
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    GLOBAL             0             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
        890      14       0  LOCAL_OPT         4.482   -1.000e+307
 
 Running dual solver...
  Local optimal solution found.
  Objective value:                              4.481689
  Infeasibilities:                             0.9959431E-08
  Extended solver steps:                              13
  Total solver iterations:                           890
  Elapsed runtime seconds:                          1.06
 
:   Local optimal solution found.
  Objective value:                              4.481689
  Infeasibilities:                             0.9959431E-08
  Extended solver steps:                              13
  Total solver iterations:                           890
  Elapsed runtime seconds:                          1.06
 
                                Variable           Value        Reduced Cost
                                      X1        3.481689           0.0000000
                                      X2       0.0000000           0.0000000
                                      X3       0.0000000           0.0000000
                                       N        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        4.481689           -1.000000
                                     REQ      -0.9959431E-08       0.0000000
                                     CAP        1.518311           0.0000000
 
: 
