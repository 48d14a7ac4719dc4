# Outside a ball of radius 1e-3 about 3.2e7, the nearest point to a point within it:
# MIN 0.01 |X - A|^2 over |X - Z|^2 >= 1e-6. Answer in 60-digit decimals from the
# doubles' exact values: 0.01 (r - |A - Z|)^2 = 3.733512828604795e-10.
# It used to be claimed "Global optimal" at 3.733426752472457e-10, below that answer and
# below its own "Objective bound" 3.733511841531090e-10: the point mapped back from the
# copy moved to the centre lay a rounding inside the ball (5.3e-12 on a side of 1e-6).
# Held on its row, its objective lies 9.6e-6 of itself above the bound: a point only.
=== a point held on a far ball's row is not claimed above its bound
--- input
SET GLOBAL 1
MODEL:
SETS:
 V /1..2/: X, A;
ENDSETS
DATA:
 A = 32000000.000434894 31999999.999320474;
 Z = 32000000.0;
ENDDATA
MIN = 0.01 * @SUM( V( I): ( X( I) - A( I))^2);
@SUM( V( I): ( X( I) - Z)^2) >= 1e-06;
@FOR( V( I): @FREE( X( I)));
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2048000000000000
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 2048000000000000
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0     LOADED     1.000e+30    -1.000e+30
       3095      16       1   FEASIBLE         0.000         0.000
 
  Feasible solution found.
  Objective value:                    0.3733547832007745E-09
  Objective bound:                    0.3733511841531090E-09
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                              15
  Total solver iterations:                          3095
  Elapsed runtime seconds:                          7.91
 
:   Feasible solution found.
  Objective value:                    0.3733547832007745E-09
  Objective bound:                    0.3733511841531090E-09
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                              15
  Total solver iterations:                          3095
  Elapsed runtime seconds:                          7.91
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
              Variable                    Value                 Reduced Cost
                     Z        32000000.00000000           0.0000000000000000
                 X( 1)        32000000.00053942           0.0000000000000000
                 X( 2)        31999999.99915796           0.0000000000000000
                 A( 1)        32000000.00043489           0.0000000000000000
                 A( 2)        31999999.99932047           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1       0.3733547832007745E-09       -1.000000000000000
                     2       0.1019352270193740E-11       0.0000000000000000
 
: 
