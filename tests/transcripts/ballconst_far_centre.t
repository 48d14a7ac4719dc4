# Balls about far centres: the row (x - a)^2 summed <= r^2, whose expansion cancels terms
# of a^2 against each other, claimed only at a point that holds it as written.
# Answers by hand (x = a - r c / |c| for MIN c . x, in 50-digit decimals):
# - the first: a = (1e6, 1e-4), r = 1e-6, c = (1, 1): 1000000.0000985857864..., at
#   X = 999999.99999929289, Y = 0.99292893e-4. It used to be claimed at 999999.9999585716,
#   its point 1e-4 from the centre, the row broken 1e4 times its side.
# - the second: a = (1e9, 0.01, 1e4), r = 1e-3, c = (1, -2, 3): 1000029999.9762583426,
#   at X = 999999999.99973274, Y = 0.010534522, Z = 9999.9991982163. It used to be
#   claimed at 1000029999.976248 with the row broken by 0.57% of its side.
=== a ball of radius 1e-6 about (1e6, 1e-4) is claimed at its optimum, holding its row
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X + Y;
[BALL] ( X - 1000000.0)^2 + ( Y - 0.0001)^2 <= 1e-12;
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
  Objective value:                     1000000.000098586
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.16
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     1000000.000098586
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.16
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                     X        999999.9999992929           0.0000000000000000
                     Y       0.9929289321564126E-04       0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        1000000.000098586           -1.000000000000000
                  BALL       0.0000000000000000            707106.7780143471
 
: 
=== a ball of radius 1e-3 about (1e9, 0.01, 1e4) is claimed at its optimum, holding its row
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X - 2 * Y + 3 * Z;
[BALL] ( X - 1E9)^2 + ( Y - 0.01)^2 + ( Z - 1E4)^2 <= 1E-6;
@FREE( X); @FREE( Y); @FREE( Z);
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
 
   Largest coef: 1.0000000001e+18
    On variable: <right-hand side>
         In row: BALL
  Smallest coef: 1
    On variable: X
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    -1.250e+10     1.389e+17
      17418    UNKNOWN     1.000e+09         0.000
      18440    OPTIMAL     1.000e+09         0.000
 
  Global optimal solution found.
  Objective value:                     1000029999.976382
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                         18440
  Elapsed runtime seconds:                         10.62
  Model is convex quadratic
 
:   Global optimal solution found.
  Objective value:                     1000029999.976382
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                         18440
  Elapsed runtime seconds:                         10.62
  Model is convex quadratic
 
              Variable                    Value                 Reduced Cost
                     X        999999999.9997416           0.0000000000000000
                     Y       0.1051690257780065E-01       0.0000000000000000
                     Z        9999.999224646133           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        1000029999.976382           -1.000000000000000
                  BALL       0.6484390617312276E-07        1934.600528120479
 
: 
