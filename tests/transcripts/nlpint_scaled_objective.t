# Nonlinear integer models whose objective lies far from size 1. The search's tests are
# absolute (the local solver's stop tests, the gap a node settles at, the bounds'
# closing tests), so the search runs at an objective scaled by a power of two and reports
# in the model's units.
# Production in whole lots over 5 periods (N in 0..3, LOT 1) with quadratic holding and
# production costs, times 1E-12: the least cost over the 4^5 plans (enumerated outside
# zolma) is 8.828349991757547E-12. It once ended "Feasible" 0.1510351E-10 (71% above)
# after 247 steps without a word of why; the claim now lies within 1e-7 of it.
=== lot plan with its objective times 1E-12 is proven
--- input
MODEL:
SETS:
 PER /1..5/: DEM, N, X, INV;
ENDSETS
DATA:
 DEM = 0.249034 1.10175 1.52176 1.33311 1.19891;
 LOT = 1.0; C = 1.39978; H = 0.0537695; E = 0.0358531; I0 = 0.105237;
ENDDATA
MIN = 1e-12 * ( @SUM( PER( T): C * X( T) + H * INV( T)^2 + E * X( T)^2));
@FOR( PER( T): [MK] X( T) = LOT * N( T); @GIN( N( T)); @BND( 0, N( T), 3));
@FOR( PER( T) | T #EQ# 1: [BAL1] INV( T) = I0 + X( T) - DEM( T));
@FOR( PER( T) | T #GT# 1: [BAL] INV( T) = INV( T - 1) + X( T) - DEM( T));
END
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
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
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        883     110       0    OPTIMAL         0.000         0.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                    0.8828349991757547E-11
  Objective bound:                    0.8828349991756618E-11
  Infeasibilities:                    0.2220446049250313E-15
  Extended solver steps:                             109
  Total solver iterations:                           888
  Elapsed runtime seconds:                          5.30
  Model is convex quadratic
 
: 
=== semicontinuous squares times 1E12 are proven
--- input
MODEL:
MIN = 1E12 * ( 1.325 * ( X0 - 0.665)^2 - 0.725 * X0 + 0.563 * ( X1 - 3.802)^2 - 0.532 * X1
 + 0.566 * ( X2 - 1.99)^2 - 0.968 * X2);
@SEMIC( 2.494, X0, 4.992);
@SEMIC( 2.067, X1, 6.057);
@SEMIC( 2.798, X2, 4.262);
END
SET TERSEO 1
SET PRECIS 16
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         36       4       0    OPTIMAL    -3.903e+12    -3.903e+12
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                    -3902592465451.205
  Objective bound:                    -3902592465451.251
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               3
  Total solver iterations:                            36
  Elapsed runtime seconds:                          0.40
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                    -3902592465451.205
  Objective bound:                    -3902592465451.251
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               3
  Total solver iterations:                            36
  Elapsed runtime seconds:                          0.40
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                    X0       0.0000000000000000           0.0000000000000000
                    X1        4.274468916518638           0.0000000000000000
                    X2        2.845123674911648           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1       -3902592465451.205           -1.000000000000000
 
: 
=== a search that ends with its gap open says why
# (X - 2^0.5 Y)^2 - 1E-3 X over whole X, Y has no least value: whole points come ever
# nearer the line X = 2^0.5 Y (|X - 2^0.5 Y| < 1 / Y for infinitely many, Dirichlet)
# while -1E-3 X falls, yet no whole step follows the line, so no ray proves it
# unbounded. The relaxation runs off along the line and gives no bound; the search ends
# with a point and says with code 2081 (message 191) that it is not proven, instead of
# ending "Feasible" without a word of why.
--- input
MODEL:
MIN = ( X - 1.4142135623730951 * Y)^2 - 1E-3 * X;
@GIN( X); @GIN( Y);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         23       9       7   FEASIBLE     1.117e+08   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolveMIP
  The search over whole numbers ended with its gap open: its relaxation gave no closing bound (no limit was set). Its point, if it found one, is not proven.
 
 Running dual solver...
  Feasible solution found.
  Objective value:                             0.1117301E+09
  Infeasibilities:                             0.0000000
  Extended solver steps:                               8
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
