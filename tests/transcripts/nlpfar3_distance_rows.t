# Distances kept in columns of their own (D = @SQRT(...)) and read by other rows or the
# objective: the rows D = root relaxed to D >= root make a convex model, whose optimum,
# each D lowered onto its root, is the model's own and proven as such. Answers outside
# zolma:
# - least X + 2 Y within 3 of (1, 2): the point (1, 2) - 3 (1, 2) / SQRT(5), value
#   5 - 3 SQRT(5) = -1.708203932499369 (hand). It used to end "Local optimal"
#   -1.708203954769139, below the optimum (a point outside the circle).
# - five weighted distances at sizes 1E-3 kept in columns, summed by the objective:
#   cvxopt's second-order cone program, 0.0027771889043335394. It used to end "Local
#   optimal".
# - the least square distance from (1, 2) with its root held at least 1 is no convex
#   model: its relaxation's optimum (the centre) breaks D >= 1 once D is its root, and
#   the model is solved as written: 1 at any point of the circle (hand), "Local optimal".
=== least cost within a radius read from a distance column: "Global optimal" at the hand optimum
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X + 2 * Y;
D = @SQRT( ( X - 1)^2 + ( Y - 2)^2);
D <= 3;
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
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          8       1       0    OPTIMAL        -1.708        -1.708
 
  Global optimal solution found.
  Objective value:                    -1.708203932499369
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.07
 
:   Global optimal solution found.
  Objective value:                    -1.708203932499369
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.07
 
              Variable                    Value                 Reduced Cost
                     X      -0.3416407864998769           0.0000000000000000
                     Y      -0.6832815729997460           0.0000000000000000
                     D        3.000000000000000           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1       -1.708203932499369           -1.000000000000000
                     2       0.0000000000000000           -2.236067977499784
                     3       0.0000000000000000            2.236067977499784
 
: 
=== a sum of distances kept in columns: "Global optimal" at cvxopt's optimum
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
SETS:
 C /1..5/: PX, PY, W, D;
ENDSETS
DATA:
 PX = 0.00045626725483609857 0.00014854720707982506 -0.00020727925098751288 0.00047346027476641273 -0.00018601399796566321;
 PY = -0.00021579883625120856 0.00019621599667015544 -0.00049850991649116384 -0.00020159877698312434 0.00039171107044515719;
 W = 1.3779999999999999 1.2070000000000001 1.6599999999999999 0.54600000000000004 1.5600000000000001;
ENDDATA
MIN = @SUM( C( I): W( I) * D( I));
@FOR( C( I): D( I) = @SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2));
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.003         0.000
          4    OPTIMAL         0.003         0.000
 
  Global optimal solution found.
  Objective value:                    0.2777188904332430E-02
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.05
 
: 
=== a distance held from below is no convex model: solved as written, "Local optimal"
--- input
SET TERSEO 1
MODEL:
MIN = ( X - 1)^2 + ( Y - 2)^2;
D = @SQRT( ( X - 1)^2 + ( Y - 2)^2);
D >= 1;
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
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.125         0.000
         37  LOCAL_OPT         1.000         0.000
 
  Local optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            37
  Elapsed runtime seconds:                          0.84
 
:   Local optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            37
  Elapsed runtime seconds:                          0.84
 
                                Variable           Value        Reduced Cost
                                       X        1.622009           0.0000000
                                       Y        1.216990           0.0000000
                                       D        1.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.000000           -1.000000
                                       2       0.0000000            2.000000
                                       3       0.0000000           -2.000000
 
: 
