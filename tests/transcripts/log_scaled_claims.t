# Logarithms read in units far from 1, solved in a copy with the columns in those units.
# - @LOG( 1E12 * X) over 0 <= X <= 3 increases, so its maximum is at X = 3:
#   LN( 3E12) = 28.72963340459673 (hand). It used to be claimed "Global" at 21.2447 with
#   X = 1.68E-3, where the copy's slope of 5e-10 per unit passed the local solver's
#   absolute test and the copy's claim went unchecked.
# - The sum of the logarithms of two rows' slacks over two free columns, the 2x2 matrix
#   nonsingular (det = -1.036 * 131 + 168700 * 8.3E-5 = -121.7), reaches every pair of
#   slacks (X = AA^-1 ( BB - S)), so it has no maximum. It used to be claimed "Global"
#   37.796; its point is now kept as feasible, saying that it is not proven.
=== a logarithm of a column in units of 1e-12 is claimed at its bound
--- input
SET TERSEO 1
MODEL:
MAX = @LOG( 1E12 * X);
@BND( 0, X, 3);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         45       1       0    OPTIMAL        28.730        28.730
 
  Global optimal solution found.
  Objective value:                              28.72963
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            45
  Elapsed runtime seconds:                          0.65
 
:   Global optimal solution found.
  Objective value:                              28.72963
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            45
  Elapsed runtime seconds:                          0.65
 
                                Variable           Value        Reduced Cost
                                       X        3.000000          -0.3333333
 
                                     Row    Slack or Surplus      Dual Price
                                       1        28.72963            1.000000
 
: 
=== the logarithms of two rows' slacks without a maximum are not claimed
--- input
SET TERSEO 1
MODEL:
SETS:
 ROW /1..2/: BB;
 COL /1..2/: X;
 RC( ROW, COL): AA;
ENDSETS
DATA:
 AA = -1.036 -168700.0 8.3e-05 131.0;
 BB = -0.8237 0.0032582;
ENDDATA
MAX = @SUM( ROW( I): @LOG( BB( I) - @SUM( COL( J): AA( I, J) * X( J))));
@FOR( COL( J): @FREE( X( J)));
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        215       1       0   FEASIBLE       108.477   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                              108.4772
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           215
  Elapsed runtime seconds:                          1.29
 
: 
