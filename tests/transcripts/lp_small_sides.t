# Rows and bounds in small units (a probability, a rate per unit) are held in their own
# units, not only to the simplex method's absolute tolerance of 1e-7. By hand: the
# cheapest way to meet X >= 7.45E-8 at costs 1E6 for X and 2E6 for Y is X = 7.45E-8
# (0.0745); X + Y >= 7.45E-8 the same; 1E-3 * X >= 7.45E-11 is X >= 7.45E-8 again; at
# cost 1 the objective is 7.45E-8 itself. The last model's optimum is X = 4E-8, Y = 0
# (1.2E-7): R1 binds, and a unit of Y gains 2 where it costs 3 of X.
=== a row below the tolerance, three ways, and a cost of 1
--- input
MODEL:
MIN = 1E6 * X + 2E6 * Y;
[R] X >= 7.45E-8;
END
TERSE
GO
ALTER ALL 'X >= 7.45E-8'X + Y >= 7.45E-8'
GO
ALTER ALL 'X + Y >= 7.45E-8'1E-3 * X >= 7.45E-11'
GO
ALTER ALL '1E6 * X + 2E6 * Y'X'
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Y
         In row: 1
  Smallest coef: 7.45e-08
    On variable: <right-hand side>
         In row: R
 
 Solving...
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:  
2][R] X + Y >= 7.45E-8;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Y
         In row: 1
  Smallest coef: 7.45e-08
    On variable: <right-hand side>
         In row: R
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    OPTIMAL         0.074         0.000
          1    OPTIMAL         0.074         0.000
 
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:  
2][R] 1E-3 * X >= 7.45E-11;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2000000
    On variable: Y
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 Solving...
  Global optimal solution found.
  Objective value:                             0.7450000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
1]MIN = X;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                             0.7450000E-07
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                             0.7450000E-07
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                       X       0.7450000E-07       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.7450000E-07       -1.000000
                                       R       0.0000000           -1000.000
 
: 
=== every row small
--- input
MODEL:
MAX = 3 * X + 2 * Y;
[R1] X + Y <= 4E-8;
[R2] X + 3 * Y <= 6E-8;
[R3] 1E-3 * X - Y >= -5E-11;
END
TERSE
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          1    OPTIMAL         0.000         0.000
 
  Global optimal solution found.
  Objective value:                             0.1200000E-06
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
:   Global optimal solution found.
  Objective value:                             0.1200000E-06
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X       0.4000000E-07       0.0000000
                                       Y       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.1200000E-06        1.000000
                                      R1       0.0000000            3.000000
                                      R2       0.2000000E-07       0.0000000
                                      R3       0.0000000           0.0000000
 
: 
