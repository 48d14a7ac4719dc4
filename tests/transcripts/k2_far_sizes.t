# A linear objective over one convex quadratic row whose side puts the optimum far from
# size 1. The local solver, left to its own scaling, saw a column of 1e12 under a row of
# 1e24 and stopped at points its tolerances took for optimal: -1.18e9 after 18,262
# iterations where the optimum is -1e12, -1.38e9 where it is -1.414e9, and a tiny side
# ended unproven after 776. Answers by hand: MIN -c'x over x'x <= B has its optimum at
# x = sqrt(B) c / |c|, objective -|c| sqrt(B), the row's multiplier |c| / (2 sqrt(B))
# (5e-13 and 7.1e-10 for the first two, below the report's zero cutoff; 5e23 for the third).
=== one column, side 1e24: X = 1e12, objective -1e12 (hand)
--- input
SET TERSEO 1
SET PRECIS 15
MODEL:
MIN = -X;
X ^ 2 <= 1E24;
@FREE( X);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+24
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -1.638e+08         0.819
         23    OPTIMAL    -1.000e+12         0.000
 
  Global optimal solution found.
  Objective value:                     -1000000000000.00
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     -1000000000000.00
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            23
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                       X        1000000000000.00           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       -1000000000000.00           -1.00000000000000
                       2        268435456.000000           0.000000000000000
 
: 
=== two columns, side 1e18: X = Y = sqrt(5e17) = 707106781.186548, objective -sqrt(2e18) = -1414213562.37310 (hand)
--- input
SET TERSEO 1
SET PRECIS 15
MODEL:
MIN = -X - Y;
X ^ 2 + Y ^ 2 <= 1E18;
@FREE( X); @FREE( Y);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+18
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -1.074e+11      4999.995
         25    OPTIMAL    -1.414e+09         0.000
 
  Global optimal solution found.
  Objective value:                     -1414213562.37310
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     -1414213562.37310
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                       X        707106781.186548           0.000000000000000
                       Y        707106781.186548           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       -1414213562.37310           -1.00000000000000
                       2       0.000000000000000           0.000000000000000
 
: 
=== one column, side 1e-24, weight 1e12: X = 1e-12, objective -1, multiplier 5e23 (hand)
--- input
SET TERSEO 1
SET PRECIS 15
MODEL:
MIN = -1E12 * X;
X ^ 2 <= 1E-24;
@FREE( X);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: X
         In row: 1
  Smallest coef: 9.999999999999999e-25
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -6.173e+11     4.606e+15
         57    OPTIMAL        -1.000         0.000
 
  Global optimal solution found.
  Objective value:                    -0.999999999909091
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            57
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                    -0.999999999909091
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            57
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
                Variable                   Value                Reduced Cost
                       X       0.000000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1      -0.999999999909091           -1.00000000000000
                       2       0.000000000000000           0.500000000045455E+24
 
: 
