# Quadratic rows at their edge and about far centres. Answers by hand, in exact fractions
# of the doubles the numbers read as:
# - a disc about (1e4, 0) of radius 1 cut by X <= 9998.9999999: the disc needs
#   X >= 9999, so every point misses it by (1 + 1e-7)^2 - 1 = 2.0e-7 of its side 1.
#   It printed "Feasible" with Infeasibilities 1.8e-7. Weights 1/4 on the disc and 1/2
#   on the cut sum to (X - 1e4 + 1)^2 / 4 + Y^2 / 4 + 5e-8 > 0 everywhere: no point.
# - the same about 1e8, cut at 99999998.9999 (every point misses by 2e-4 of the side):
#   "locally infeasible" after 5,649 iterations; no point, by the same weights.
# - a disc about (1e6, 0) cut by X <= 999999.000001 (the double 999999.00000100000...71):
#   the optimum is at the cut, Y = -sqrt(1 - (X - 1e6)^2) = -0.001414218593065270. It
#   printed "Feasible" -0.0014247962 at a point breaking the disc by 1e-8, 0.75% below
#   the optimum.
# - a ball of radius 1e-2 about (2e8, 5e8), MIN X + Y: optimum 7e8 - 1e-2 sqrt 2 =
#   699999999.98585786. Its claim's point broke the row by 9.1e-5 of its side 1e-4;
#   the point printed now lies inside it (the row's slack is positive).
=== a disc cut 1e-7 short of its edge has no point
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = Y;
[DISC] ( X - 1E4) ^ 2 + Y ^ 2 <= 1;
[CUT] X <= 9998.9999999;
@FREE( Y);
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
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN   -499394.068     1.247e+09
       1344 INFEASIBLE        -0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                    0.1799999236329342E-06
  Total solver iterations:                          1344
  Elapsed runtime seconds:                          1.01
  Model is convex quadratic
 
: 
=== a disc about 1e8 cut 1e-4 short of its edge has no point
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = Y;
[DISC] ( X - 1E8) ^ 2 + Y ^ 2 <= 1;
[CUT] X <= 99999998.9999;
@FREE( Y);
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
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+16
    On variable: <right-hand side>
         In row: DISC
  Smallest coef: 1
    On variable: Y
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -4.902e+09     1.201e+13
       1086 INFEASIBLE        -0.000         0.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                    0.1999835805799322E-03
  Total solver iterations:                          1086
  Elapsed runtime seconds:                          0.68
  Model is convex quadratic
 
: 
=== a disc cut 1e-6 inside its edge is claimed at its optimum
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = Y;
[DISC] ( X - 1E6) ^ 2 + Y ^ 2 <= 1;
[CUT] X <= 999999.000001;
@FREE( Y);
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
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -4.902e+07     1.202e+11
         71    OPTIMAL        -0.001         0.000
 
  Global optimal solution found.
  Objective value:                   -0.1414218593065270E-02
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                            71
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                   -0.1414218593065270E-02
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                            71
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                     Y      -0.1414218593065270E-02       0.0000000000000000
                     X        999999.0000010000           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1      -0.1414218593065270E-02       -1.000000000000000
                  DISC       0.0000000000000000            353.5521329247136
                   CUT       0.0000000000000000            707.1035587397772
 
: 
=== a ball about a far centre is claimed at a point inside its row
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X + Y;
[BALL] ( X - 200000000.0) ^ 2 + ( Y - 500000000.0) ^ 2 <= 0.0001;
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
 
   Largest coef: 2.9e+17
    On variable: <right-hand side>
         In row: BALL
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    868476.761     2.889e+10
         53    OPTIMAL     7.000e+08         0.000
 
  Global optimal solution found.
  Objective value:                     699999999.9858580
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     699999999.9858580
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.11
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                     X        199999999.9929290           0.0000000000000000
                     Y        499999999.9929290           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        699999999.9858580           -1.000000000000000
                  BALL       0.0000000000000000            70.70645940144901
 
: 
