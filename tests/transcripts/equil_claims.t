# Models convex by rules that were only ever "Local" or "Feasible": a chemical
# equilibrium sum X (C + LOG( X / XT)) over element balances (each term a relative
# entropy, jointly convex in X and the total XT; also written LOG( X) - LOG( XT)), a CES utility (SUM D X^R)^(1/R) with
# R = -4 (concave) over a budget, the same CES as an output row >= 1, and a
# Cobb-Douglas output row at 1E9 solved as logarithms, whose run ended 1.8e-12 of its
# side short and is polished onto it. Each is claimed "Global optimal". Answers from
# outside:
#   Bracken-McCormick equilibrium, totals (2, 1, 1) x 1E-8: the Lagrange dual
#   max b'l over log sum exp(a_j'l - c_j) <= 0 by cvxopt's cp, and an equality-
#   constrained Newton solve of the primal, both -47.76109085936586 at totals (2, 1, 1);
#   homogeneous of degree 1, so -4.776109085936586E-07 here.
#   CES: x_i proportional to (D_i / P_i)^(1/(1 - R)) on the budget: 0.0038695763318507517
#   (claimed 2.4e-8 of itself below, within the claim's share of 1e-7 of its bound);
#   the cost of an output of 1 is the budget over that, 198.03201546705034.
#   MIN X + Y over X^0.25 Y^0.125 >= 1E9: X = 2 Y, Y = (1E9 / 2^0.25)^(8/3),
#   1.889881574842304E+24.
=== a chemical equilibrium at element totals of 1E-8 is claimed
--- input
MODEL:
SETS:
 SPECIES /1..10/: C, X;
 ELEMENT /1..3/: BE;
 ST( ELEMENT, SPECIES): AE;
ENDSETS
DATA:
 C = -6.089 -17.164 -34.054 -5.914 -24.721 -14.986 -24.1 -10.708
 -26.662 -22.179;
 BE = 2E-8 1E-8 1E-8;
 AE = 1.0 2.0 2.0 0 0 1.0 0 0
 0 1.0 0 0 0 1.0 2.0 1.0
 1.0 0 0 0 0 0 1.0 0
 0 0 1.0 1.0 2.0 1.0;
ENDDATA
MIN = @SUM( SPECIES( J): X( J) * ( C( J) + @LOG( X( J) / XT)));
XT = @SUM( SPECIES( J): X( J));
@FOR( ELEMENT( I): @SUM( SPECIES( J): AE( I, J) * X( J)) = BE( I));
END
SET TERSEO 1
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       -77.194     3.329e+08
         44    OPTIMAL        -0.000         0.000
 
  Global optimal solution found.
  Objective value:                       -0.477610908594E-06
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            44
  Elapsed runtime seconds:                          0.10
 
: 
=== the same equilibrium written with LOG( X) - LOG( XT) is claimed
--- input
MODEL:
SETS:
 SPECIES /1..10/: C, X;
 ELEMENT /1..3/: BE;
 ST( ELEMENT, SPECIES): AE;
ENDSETS
DATA:
 C = -6.089 -17.164 -34.054 -5.914 -24.721 -14.986 -24.1 -10.708
 -26.662 -22.179;
 BE = 2E-8 1E-8 1E-8;
 AE = 1.0 2.0 2.0 0 0 1.0 0 0
 0 1.0 0 0 0 1.0 2.0 1.0
 1.0 0 0 0 0 0 1.0 0
 0 0 1.0 1.0 2.0 1.0;
ENDDATA
MIN = @SUM( SPECIES( J): X( J) * ( C( J) + @LOG( X( J)) - @LOG( XT)));
XT = @SUM( SPECIES( J): X( J));
@FOR( ELEMENT( I): @SUM( SPECIES( J): AE( I, J) * X( J)) = BE( I));
END
SET TERSEO 1
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       -77.194     3.329e+08
         44    OPTIMAL        -0.000         0.000
 
  Global optimal solution found.
  Objective value:                       -0.477610908594E-06
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            44
  Elapsed runtime seconds:                          0.07
 
: 
=== a CES utility with R = -4 is claimed
--- input
MODEL:
SETS:
 GOOD /1..3/: D, PRICE, X;
ENDSETS
DATA:
 D = 0.411 0.839 0.785;
 PRICE = 89.87 98.71 0.08497;
 RHO = -4.0;
ENDDATA
MAX = @SUM( GOOD( I): D( I) * X( I) ^ RHO) ^ ( 1 / RHO);
@SUM( GOOD( I): PRICE( I) * X( I)) <= 0.7663;
END
SET TERSEO 1
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         16       1       0    OPTIMAL         0.004         0.004
 
  Global optimal solution found.
  Objective value:                        0.386957624094E-02
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.08
 
: 
=== the cost of a CES output of 1 is claimed
--- input
MODEL:
SETS:
 GOOD /1..3/: D, PRICE, X;
ENDSETS
DATA:
 D = 0.411 0.839 0.785;
 PRICE = 89.87 98.71 0.08497;
 RHO = -4.0;
ENDDATA
MIN = @SUM( GOOD( I): PRICE( I) * X( I));
[OUTPUT] @SUM( GOOD( I): D( I) * X( I) ^ RHO) ^ ( 1 / RHO) >= 1;
END
SET TERSEO 1
SET PRECIS 12
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         59       1       0    OPTIMAL       198.032       198.032
 
  Global optimal solution found.
  Objective value:                         198.032015467
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            59
  Elapsed runtime seconds:                          0.11
 
: 
=== a Cobb-Douglas output of 1E9 is claimed at X = 2 Y
--- input
MODEL:
MIN = X + Y;
[OUTPUT] X ^ 0.25 * Y ^ 0.125 >= 1E9;
END
SET TERSEO 1
SET PRECIS 12
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         74       1       0    OPTIMAL     1.890e+24     1.890e+24
 
  Global optimal solution found.
  Objective value:                        0.188988157484E+25
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            74
  Elapsed runtime seconds:                          0.10
 
:   Global optimal solution found.
  Objective value:                        0.188988157484E+25
  Infeasibilities:                        0.000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            74
  Elapsed runtime seconds:                          0.11
 
                      Variable                Value             Reduced Cost
                             X       0.125992104989E+25       0.000000000000
                             Y       0.629960524947E+24       0.000000000000
 
                           Row         Slack or Surplus           Dual Price
                             1       0.188988157484E+25       -1.00000000000
                        OUTPUT       0.238418579102E-06      -0.503968419958E+16
 
: 
