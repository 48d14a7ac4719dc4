# Convex quadratic models whose one row has a right-hand side far below the local
# solver's absolute tolerances, with columns in like and unlike units. The local solver
# stops at a point that misses the row by all of its side; the point is moved onto its
# active rows and bounds by Newton steps, and claimed only where the Lagrangian bound
# meets it. Answers by hand arithmetic: with d = a XP - 2 b YP >= r, a, b > 0 and
# YP >= 0, a XP >= d, so d^2 + a XP >= r^2 + r, met at a XP = r, YP = 0.
# The last: a pull of 1e-10 towards a quadratic row. With U = 1000 the bound of
# XP + YP and S = 1e-10 the pull, XP - 2 YP = S / 6 and XP + YP = U give the optimum
# -2 U S / 3 - S^2 / 36 = -6.666666666666669e-08 (hand); the point is reached, and not
# claimed, since the row's multiplier of 3e-14 leaves the Lagrangian bound 1e-3 below.
=== rows of right-hand side 1e-9 and 1e-6, columns in units 1, 1e-4 / 2e6 and 1e6 / 1e-4 (hand: r + r^2)
--- input
SET TERSEO 1
SET PRECIS 15
MODEL:
MIN = ( XP - 2 * YP) ^ 2 + XP; [R] XP - 2 * YP >= 1E-9;
END
GO
MODEL:
MIN = ( 0.0001 * XP - 2E6 * YP) ^ 2 + 0.0001 * XP; [R] 0.0001 * XP - 2E6 * YP >= 1E-9;
END
GO
MODEL:
MIN = ( 1E6 * XP - 2 * 0.0001 * YP) ^ 2 + 1E6 * XP; [R] 1E6 * XP - 2 * 0.0001 * YP >= 1E-6;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        17.605         0.000
          9    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                     0.100000000100000E-08
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          1.10
  Model is convex quadratic
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: YP
         In row: R
  Smallest coef: 1e-09
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     4.000e+10        11.090
         26    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                     0.100000000100000E-08
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            26
  Elapsed runtime seconds:                          0.59
  Model is convex quadratic
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.000e+10         0.000
         28    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                     0.100000100000000E-05
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            28
  Elapsed runtime seconds:                          0.49
  Model is convex quadratic
 
: 
=== the same kind with GLOBAL 1: claimed with its bound (hand: 1e-9 + 1e-18)
--- input
SET TERSEO 1
SET PRECIS 15
SET GLOBAL 1
MODEL:
MIN = ( 1E6 * XP - 0.0002 * YP) ^ 2 + 1E6 * XP; [R] 1E6 * XP - 0.0002 * YP >= 1E-9;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: XP
         In row: R
  Smallest coef: 1e-09
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         28       1       0    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                     0.100000000100000E-08
  Objective bound:                     0.100000000100000E-08
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                               0
  Total solver iterations:                            28
  Elapsed runtime seconds:                          1.52
  Model is convex quadratic
 
: 
=== a pull of 1e-10 towards a quadratic row: the optimum reached, not claimed (hand: -6.666666666666669e-08)
--- input
SET TERSEO 1
SET PRECIS 15
MODEL:
MIN = ( XP - 2 * YP) ^ 2 + ( Z - 1) ^ 2 - 1E-10 * XP; [QBLOCK] ( XP + YP) ^ 2 <= 1E6;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.106         0.021
         54   FEASIBLE        -0.000         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                    -0.666666666666669E-07
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            54
  Elapsed runtime seconds:                          0.10
  Model is convex quadratic
 
: 
