# Nonconvex quadratic models with free columns under SET GLOBAL 1. Outside a ball: the
# first local solve reaches the nearest point of the sphere, (r - |a - z|)^2 times the
# weight by hand (0.5392725 for the disc, 37.46418 for the ball of radius 0.0288 about
# 13.4), and the weights fitted there (the objective less a multiple of the row, convex)
# prove it with a bound equal to it, without a search. A trust region (a nonconvex
# quadratic over a ball) about 1e6 with eight columns: the optimum -5.102451 found again
# by numpy's eigen-decomposition and the secular equation solved by bisection.
=== outside a disc, free columns
--- input
MODEL:
MIN = (X1 + 0.12)^2 + (X2 + 0.237)^2;
X1^2 + X2^2 >= 1;
@FREE(X1); @FREE(X2);
END
SET GLOBAL 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             0.5392725
  Objective bound:                             0.5392725
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            18
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                      X1      -0.4517251           0.0000000
                                      X2      -0.8921572           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.5392725           -1.000000
                                       2       0.0000000          -0.7343517
 
: 
=== outside a ball of radius 0.0288 about 13.4, four free columns
--- input
MODEL:
SETS:
 V /1..4/: X, A;
ENDSETS
DATA:
 A = 13.40612 13.399321 13.39788 13.39316;
 Z = 13.4;
ENDDATA
MIN = 100000 * @SUM(V(I): (X(I) - A(I))^2);
@SUM(V(I): (X(I) - Z)^2) >= 0.00082944;
@FOR(V(I): @FREE(X(I)));
END
SET GLOBAL 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              37.46418
  Objective bound:                              37.46418
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            33
  Elapsed runtime seconds:                          0.09
 
                                Variable           Value        Reduced Cost
                                       Z        13.40000           0.0000000
                                   X( 1)        13.41866           0.0000000
                                   X( 2)        13.39793           0.0000000
                                   X( 3)        13.39354           0.0000000
                                   X( 4)        13.37914           0.0000000
                                   A( 1)        13.40612           0.0000000
                                   A( 2)        13.39932           0.0000000
                                   A( 3)        13.39788           0.0000000
                                   A( 4)        13.39316           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        37.46418           -1.000000
                                       2       0.0000000           0.0000000
 
: 
=== trust region of eight columns about 1e6
--- input
MODEL:
SETS:
 V /1..8/: X, C, Z;
 P(V, V): Q;
ENDSETS
DATA:
 Q = -0.40824 0.388269 -0.983314 -0.253812 -0.470616 -0.175168 0.298701 0.055996
 0.388269 0.988034 0.11914 0.649912 -0.340336 -0.420129 0.437783 -1.61428
 -0.983314 0.11914 0.373906 -0.333163 0.406184 0.0226333 -0.226309 0.982174
 -0.253812 0.649912 -0.333163 0.0420791 -0.696641 0.323161 0.951524 0.884339
 -0.470616 -0.340336 0.406184 -0.696641 -0.100366 1.00795 0.375186 0.0542262
 -0.175168 -0.420129 0.0226333 0.323161 1.00795 0.549984 -0.152179 -0.34204
 0.298701 0.437783 -0.226309 0.951524 0.375186 -0.152179 -1.34423 1.67994
 0.055996 -1.61428 0.982174 0.884339 0.0542262 -0.34204 1.67994 1.09534;
 C = -0.120534 0.0414972 1.36155 -0.475502 1.17764 0.35155 -0.425382 -1.96865;
 Z = 1000000 1000000 1000000 1000000 1000000 1000000 1000000 1000000;
ENDDATA
MIN = 0.5 * @SUM(P(I, J): Q(I, J) * (X(I) - Z(I)) * (X(J) - Z(J))) + @SUM(V(I): C(I) * (X(I) - Z(I)));
@SUM(V(I): (X(I) - Z(I))^2) <= 2.1025;
@FOR(V(I): @FREE(X(I)));
END
SET GLOBAL 1
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 7999999999997.897
    On variable: <right-hand side>
         In row: 2
  Smallest coef: 7999999999997.897
    On variable: <right-hand side>
         In row: 2
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          5       1       0    OPTIMAL        -5.102        -5.102
 
  Global optimal solution found.
  Objective value:                             -5.102451
  Objective bound:                             -5.102451
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.09
 
: 
