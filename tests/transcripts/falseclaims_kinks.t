# One facility, the weighted distances to five customers, under linear rows: a point at
# a customer is claimed only where the others' pull is within that customer's weight.
# Answers by cvxopt's cone program refined on a shrinking grid in numpy:
# - X + Y <= -0.3 (not met at the optimum): 1.47878315235108 at (-0.058419, -0.260732).
#   It used to be claimed "Global optimal" at 1.478794685856271 with the facility on
#   customer 3, whose weight 1.811 is below the others' pull 1.8287: the tangent bound
#   took the slope there for rounding by the distance's curvature of 1e13.
# - X + Y <= -0.5 (met): 1.80564002995209 at (-0.097286, -0.402714).
# - X + Y <= -0.3 and X - Y <= 0.1 (both met): 1.73021406666497 at (-0.1, -0.2).
=== a customer whose weight is below the others' pull is not claimed as the optimum
--- input
MODEL:
SETS:
 C /1..5/: PX, PY, W;
ENDSETS
DATA:
 PX = 0.10505625382985129 0.17645024381278829 -0.059686532811812465 -0.097501701896018367 0.46782805104882141;
 PY = 0.13799658078833221 -0.3492119808316313 -0.26043603817047667 -0.40329590606825438 -0.28499596264411997;
 W = 1.508 0.95099999999999996 1.8109999999999999 1.4930000000000001 0.69699999999999995;
ENDDATA
MIN = @SUM( C( I): W( I) * @SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2));
@FREE( X); @FREE( Y);
X + Y <= -0.29999999999999999;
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
        761       1       0   FEASIBLE         1.479   -1.000e+307
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  This convex model's point is not proven optimal: no bound from its multipliers came within 1e-7 of it at a point holding every row in its own size (no limit was set). It is kept as feasible.
 
  Feasible solution found.
  Objective value:                     1.478794685856274
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                           761
  Elapsed runtime seconds:                          6.30
 
: 
=== a row met at the optimum is claimed there
--- input
MODEL:
SETS:
 C /1..5/: PX, PY, W;
ENDSETS
DATA:
 PX = 0.10505625382985129 0.17645024381278829 -0.059686532811812465 -0.097501701896018367 0.46782805104882141;
 PY = 0.13799658078833221 -0.3492119808316313 -0.26043603817047667 -0.40329590606825438 -0.28499596264411997;
 W = 1.508 0.95099999999999996 1.8109999999999999 1.4930000000000001 0.69699999999999995;
ENDDATA
MIN = @SUM( C( I): W( I) * @SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2));
@FREE( X); @FREE( Y);
X + Y <= -0.5;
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
        426       1       0    OPTIMAL         1.806         1.806
 
  Global optimal solution found.
  Objective value:                     1.805640029952088
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              3
  Total solver iterations:                           426
  Elapsed runtime seconds:                          0.47
 
: 
=== two rows met at a corner are claimed there
--- input
MODEL:
SETS:
 C /1..5/: PX, PY, W;
ENDSETS
DATA:
 PX = 0.10505625382985129 0.17645024381278829 -0.059686532811812465 -0.097501701896018367 0.46782805104882141;
 PY = 0.13799658078833221 -0.3492119808316313 -0.26043603817047667 -0.40329590606825438 -0.28499596264411997;
 W = 1.508 0.95099999999999996 1.8109999999999999 1.4930000000000001 0.69699999999999995;
ENDDATA
MIN = @SUM( C( I): W( I) * @SQRT( ( X - PX( I))^2 + ( Y - PY( I))^2));
@FREE( X); @FREE( Y);
X + Y <= -0.3; X - Y <= 0.1;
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
         10       1       0    OPTIMAL         1.730         1.730
 
  Global optimal solution found.
  Objective value:                     1.730214066664970
  Infeasibilities:                    0.2775557561562891E-16
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            10
  Elapsed runtime seconds:                          0.07
 
: 
