# Geometric programs written with powers, solved in the logarithms of their columns, and
# a water network's content model whose loss is written R Q^2 |Q| / 3.
# Answers outside zolma:
# - cost: a posynomial cost over one posynomial row with coefficients 2.043E7 and 1.091E7,
#   its columns at least 1E-12. Feasible by hand (1E-6 each gives the row 1.1E-5); cvxopt's gp
#   (tolerances 1E-13, its point polished on the active rows) gives 23075.104495735523 with X1
#   at its bound. It used to end 201 "locally infeasible" after the local solver's cap.
# - the same cost without the bounds: its infimum 0 is only approached (cvxopt drives X1 to
#   1E-316 and X2 to 1E264), so no optimum is claimed at a point.
# - water: flows of a 2 x 2 grid least in sum R |Q|^3 / 3 over the balances: Newton on the
#   loop flow (numpy) gives 44.87586315163933. It used to end "Local optimal".
=== a cost model with large coefficients is claimed at cvxopt's optimum
--- input
SET TERSEO 1
SET CUTOFF 0
SET PRECIS 16
MODEL:
MIN = 0.7728 * X1 ^ -1.0 * X2 ^ -1.0 * X3 ^ -0.5 + 1.391 * X2 ^ -1.0 + 0.1172 * X1 ^ 0.5 * X3
    + 5.906 * X1 ^ 0.5 * X2 ^ -1.0 * X3 + 8.477 * X1 * X2 ^ 0.5 * X3 ^ -0.5;
[CAP] 20430000.0 * X1 ^ 1.5 * X2 ^ 1.5 * X3 ^ 0.5 + 10910000.0 * X1 * X2 ^ 0.5 * X3 ^ 0.5 <= 1;
X1 >= 1E-12; X2 >= 1E-12; X3 >= 1E-12;
END
GO
SOLUTION
QUIT
--- output
  ZOLMA/LNX32 14.0.1.56 (15 Oct 13)
 
  QORDA API 1.0.0 (zolma solver library, COIN-OR back ends)
 
  Copyright (c) the zolma developers. All rights reserved.
  zolma builds, solves and reports optimization models.
  Type HELP for a list of commands.
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         15       1       0    OPTIMAL     23075.104     23075.104
 
  Global optimal solution found.
  Objective value:                     23075.10449573552
  Infeasibilities:                    0.6661338147750939E-15
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.11
 
:   Global optimal solution found.
  Objective value:                     23075.10449573552
  Infeasibilities:                    0.6661338147750939E-15
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.11
 
              Variable                    Value                 Reduced Cost
                    X1       0.1000000000000001E-11       0.0000000000000000
                    X2        534018.6856933906           0.0000000000000000
                    X3        3933.090905014320           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        23075.10449573552           -1.000000000000000
                   CAP      -0.6661338147750939E-15        23075.10311012554
                     3       0.1009741958682895E-26       -5768775548354780.
                     4        534018.6856933906           0.0000000000000000
                     5        3933.090905014319           0.0000000000000000
 
: 
=== the same cost without bounds is not claimed at a point
--- input
SET TERSEO 1
MODEL:
MIN = 0.7728 * X1 ^ -1.0 * X2 ^ -1.0 * X3 ^ -0.5 + 1.391 * X2 ^ -1.0 + 0.1172 * X1 ^ 0.5 * X3
    + 5.906 * X1 ^ 0.5 * X2 ^ -1.0 * X3 + 8.477 * X1 * X2 ^ 0.5 * X3 ^ -0.5;
[CAP] 20430000.0 * X1 ^ 1.5 * X2 ^ 1.5 * X3 ^ 0.5 + 10910000.0 * X1 * X2 ^ 0.5 * X3 ^ 0.5 <= 1;
END
GO
QUIT
--- output
  ZOLMA/LNX32 14.0.1.56 (15 Oct 13)
 
  QORDA API 1.0.0 (zolma solver library, COIN-OR back ends)
 
  Copyright (c) the zolma developers. All rights reserved.
  zolma builds, solves and reports optimization models.
  Type HELP for a list of commands.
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
         19       1       0   FEASIBLE       184.211   -1.000e+307
 
  Feasible solution found.
  Objective value:                              184.2115
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            19
  Elapsed runtime seconds:                          0.08
 
: 
=== a water network's content with the loss R Q^2 |Q| / 3 is claimed
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
SETS:
 NODE /1..4/: DEM;
 PIPE /1..4/: FR, TO, R, Q;
ENDSETS
DATA:
 DEM = -4.108677 1.90764 0.601647 1.59939;
 FR = 1 1 2 3;
 TO = 2 3 4 4;
 R = 6.8357 6.05058 7.1139 8.87721;
ENDDATA
MIN = @SUM( PIPE( A): R( A) * Q( A)^2 * @ABS( Q( A)) / 3);
@FOR( NODE( K) | K #GT# 1: [BAL] @SUM( PIPE( A) | TO( A) #EQ# K: Q( A)) - @SUM( PIPE( A) | FR( A) #EQ# K: Q( A)) = DEM( K));
@FOR( PIPE( A): @FREE( Q( A)));
END
GO
SOLUTION Q
QUIT
--- output
  ZOLMA/LNX32 14.0.1.56 (15 Oct 13)
 
  QORDA API 1.0.0 (zolma solver library, COIN-OR back ends)
 
  Copyright (c) the zolma developers. All rights reserved.
  zolma builds, solves and reports optimization models.
  Type HELP for a list of commands.
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          4       1       0    OPTIMAL        44.876        44.876
 
  Global optimal solution found.
  Objective value:                     44.87586315163946
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.09
 
:   Global optimal solution found.
  Objective value:                     44.87586315163946
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.09
 
              Variable                    Value                 Reduced Cost
                 Q( 1)        2.243664978731585           0.0000000000000000
                 Q( 2)        1.865012021268415           0.0000000000000000
                 Q( 3)       0.3360249787315850           0.0000000000000000
                 Q( 4)        1.263365021268415           0.0000000000000000
 
: 
