# Balls of tiny radius about far centres, and a claim withdrawn by the check of rows as
# written. Answers by hand (x = a - r c / |c| for MIN c . x):
# - the first: a = (1e6, 1e-4), r = 1e-9, c = (1, 1): 1000000.00009999858579, at
#   X = 1e6 - 7.0710678e-10 (the double towards the centre, 999999.9999999993),
#   Y = 0.99999292893219e-4; the row's multiplier |c| / 2r = 7.07e8. It ended "Feasible"
#   after 15,000 iterations: the local solver's tolerances held any point within 1e-4 of
#   the centre.
# - the second: a = (1e9, 1e-6), r = 1e-12, c = (1, -2): X = 1e9 (1e9 - 4.5e-13 is no
#   double), Y = 1.000000894427191e-6, value 999999999.999998 - 2.2e-12; multiplier
#   sqrt 5 / 2e-12 = 1.118e12. It ended "locally infeasible" from a start 1e21 radii out.
# - the third: (X - 1E6)^2 + (X - Y)^2 <= 1E-18 names no centre per column; its optimum
#   is 3e6 - 1e-9 sqrt 13 = 2999999.9999999964. The run's point broke the row as
#   written (once "locally infeasible", then a numerical error, though the model has
#   points); it is now moved onto the row and claimed: 2999999.999999997.
=== a ball of radius 1e-9 about (1e6, 1e-4) is claimed at its optimum
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X + Y;
[BALL] ( X - 1E6)^2 + ( Y - 1E-4)^2 <= 1E-18;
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
    PRECIS             7            16
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN   1000000.000         0.500
          8    OPTIMAL   1000000.000         0.000
 
  Global optimal solution found.
  Objective value:                     1000000.000099999
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     1000000.000099999
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                     X        999999.9999999993           0.0000000000000000
                     Y       0.9999929289321580E-04       0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        1000000.000099999           -1.000000000000000
                  BALL       0.0000000000000000            707106778.1622936
 
: 
=== a ball of radius 1e-12 about (1e9, 1e-6) is claimed at the doubles nearest its optimum
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X - 2 * Y;
[BALL] ( X - 1E9)^2 + ( Y - 1E-6)^2 <= 1E-24;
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
    PRECIS             7            16
 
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
         In row: BALL
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     1.000e+09         0.312
          9    OPTIMAL     1.000e+09         0.000
 
  Global optimal solution found.
  Objective value:                     999999999.9999980
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     999999999.9999980
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                     X        1000000000.000000           0.0000000000000000
                     Y       0.1000000894427195E-05       0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        999999999.9999980           -1.000000000000000
                  BALL       0.0000000000000000            1118033984208.496
 
: 
=== a tilted tiny ball's claim is held on its row, never an infeasibility
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X + 2 * Y;
[TILTED] ( X - 1E6)^2 + ( X - Y)^2 <= 1E-18;
@FREE( X); @FREE( Y);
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
    PRECIS             7            16
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN  -2460785.334     2.086e+08
         50    OPTIMAL   3000000.000         0.000
 
  Global optimal solution found.
  Objective value:                     2999999.999999997
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                            50
  Elapsed runtime seconds:                          0.10
  Model is convex quadratic
 
: 
