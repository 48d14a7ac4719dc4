# @IF terms under the global search: a condition the box decides reads its branch, one it
# does not is split where it flips. The optima are worked by hand in the comments.
=== a capped square loss about one location, 9 observations: 4423902.814928578 by enumeration of the pieces
--- input
MODEL:
! A capped square loss about one location B: a residual within C of 0 costs its square,
  any other the square of C. Between the points where a residual reaches C or minus C
  the inliers are fixed: the least piece keeps the five observations from 653.07934
  to 1446.0862, B their mean 1011.621248, their squares summing to 423902.814928578
  beside 4000000 for the four others, 4423902.814928578. The local solve alone stops
  at 8000000;
SETS:
 OBS /1..9/: Y, R;
ENDSETS
DATA:
 Y = 723.1048 653.07934 1446.0862 1098.5401 1137.2958 -199.92724 3828.104 12655.833
 8746.8268;
 C = 1000;
ENDDATA
MIN = @SUM( OBS( I): @IF( @ABS( R( I)) #LE# C, R( I)^2, C^2));
@FOR( OBS( I): R( I) = Y( I) - B; @FREE( R( I)));
@FREE( B);
END
SET TERSEO 1
SET GLOBAL 1
SET PRECIS 16
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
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
        142      11       1    OPTIMAL   4423902.815   4423899.476
 
  Global optimal solution found.
  Objective value:                     4423902.814928578
  Objective bound:                     4423899.476181325
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                              10
  Total solver iterations:                           142
  Elapsed runtime seconds:                          0.06
 
: 
=== two pieces that jump where the condition flips: -1 at X = 3
--- input
MODEL:
! Two pieces that jump at X = 1: (X - 0.5)^2 up to 1, least 0 at 0.5, and (X - 3)^2 - 1
  past it, least -1 at 3;
MIN = @IF( X #LE# 1, ( X - 0.5)^2, ( X - 3)^2 - 1);
@BND( 0, X, 5);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.250    -1.000e+30
         14       1       1    OPTIMAL        -1.000        -1.000
 
  Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                             -1.000000
  Objective bound:                             -1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            14
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.000000           -1.000000
 
: 
