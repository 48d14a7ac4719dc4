# A nonlinear row of terms near 2e-12 that the local solver holds only to its absolute
# tolerance: the point is solved again with the rows scaled to size 1, and where its
# objective stays below the size the local solver's stopping tests prove, the point is
# kept as feasible and says why (no run ends silently). By hand the least T is
# |1e-4 - B|^3 + |3e-4 - B|^3 at B = 2e-4: 2 * (1e-4)^3 = 2e-12.
=== a cubic row in small units, unproven, with its reason
--- input
SET CUTOFF 0
SET TERSEO 1
MODEL:
MIN = T;
[CUBE] @ABS( 1E-4 - B) ^ 3 + @ABS( 3E-4 - B) ^ 3 <= T;
@FREE( B);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         41       1       0   FEASIBLE         0.000   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The point is not proven: its objective is below 1e-6, where the local solver's stopping tests, absolute in the objective, prove no digit (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                             0.1828184E-09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            41
  Elapsed runtime seconds:                          0.03
 
: 
