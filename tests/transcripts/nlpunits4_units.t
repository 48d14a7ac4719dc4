# Convex and pooling models whose columns or rows come in units far from 1, each solved
# in the model's own units: claimed only at the optimum, every row held in its own size,
# and no "Feasible" without a reason. Answers from cvxopt and by hand, named in each case.
=== a cart brought to rest over 100 steps in units of 1e-6 (a micrometre stage): the optimum 6.14650800330033E-12 (cvxopt's qp on the same model in units of 1 gives 6.14650800330033, the model homogeneous of degree 2 in the unit), proven; not "Feasible" 6.3% above it without a word
--- input
SET TERSEO 1
SET PRECIS 15
SET CUTOFF 0
MODEL:
SETS:
 TS /1..101/: P, V;
 T /1..100/: U;
ENDSETS
DATA:
 H = 0.02; P0 = 9.36e-07; V0 = 9.95e-07; UM = 4.9999999999999996e-06; QW = 0;
ENDDATA
MIN = H * @SUM( T( K): U( K) ^ 2) + QW * H * @SUM( TS( K): P( K) ^ 2);
@FOR( T( K): [DP] P( K + 1) = P( K) + H * V( K); [DV] V( K + 1) = V( K) + H * U( K));
[IP] P( 1) = P0; [IV] V( 1) = V0;
[EP] P( 101) = 0; [EV] V( 101) = 0;
@FOR( TS( K): @FREE( P( K)); @FREE( V( K)));
@FOR( T( K): @BND( - UM, U( K), UM));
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
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08   0.00000
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000         0.000
          5    OPTIMAL         0.000         0.000
 
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                     0.614650800330033E-11
  Infeasibilities:                     0.211758236813575E-21
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.21
  Model is convex quadratic
 
: 
=== Haverly-type pooling with flows in units of 1e-4, GLOBAL 1: its maximum 0.00054 at pool quality 1.2 (by hand: A and B mixed 1 : 9, cost (6 + 9 * 13) / 10 = 12.3, 0.0002 sold at 15: 2.7 * 0.0002), its bound beside it; the rows held in their own units, not a point 0.5% above the maximum that misses the quality balance by 3e-3 of its terms
--- input
SET PRECIS 15
SET GLOBAL 1
MODEL:
MAX = 8.0 * ( PX + CX) + 15.0 * ( PY + CY) - 6.0 * A - 13.0 * B - 11.0 * ( CX + CY);
[PBAL] A + B = PX + PY;
[PQ] Q * A + Q * B = 3.0 * A + 1.0 * B;
[XQ] Q * PX + 2.0 * CX <= 2.5 * ( PX + CX);
[YQ] Q * PY + 2.0 * CY <= 1.2 * ( PY + CY);
[XD] PX + CX <= 0.0003;
[YD] PY + CY <= 0.00019999999999999998;
@BND( 1.0, Q, 3.0);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
        800      33       1    OPTIMAL         0.001         0.001
 
  Global optimal solution found.
  Objective value:                     0.540000000000000E-03
  Objective bound:                     0.540000014210747E-03
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              32
  Total solver iterations:                           800
  Elapsed runtime seconds:                          0.50
 
  Model Class:                                        QP
 
  Total variables:                      7
  Nonlinear variables:                  5
  Integer variables:                    0
 
  Total constraints:                    7
  Nonlinear constraints:                3
 
  Total nonzeros:                      24
  Nonlinear nonzeros:                   4
 
 
                Variable                   Value                Reduced Cost
                      PX       0.000000000000000            2.52227729288285
                      CX       0.000000000000000            2.31626072749065
                      PY       0.200000000000000E-03       0.454394479034286E-06
                      CY       0.000000000000000            1.50000489591886
                       A       0.200000000000000E-04       0.453855944365999E-05
                       B       0.180000000000000E-03       0.505020499633749E-06
                       Q        1.20000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       0.540000000000000E-03        1.00000000000000
                    PBAL       0.000000000000000           -12.3000003960526
                      PQ       0.000000000000000           -3.50000201676947
                      XQ       0.000000000000000            1.36747915097212
                      YQ       0.000000000000000            3.50000441722604
                      XD       0.300000000000000E-03       0.302972986078434E-06
                      YD       0.000000000000000            2.70000136213430
 
:   Global optimal solution found.
  Objective value:                     0.540000000000000E-03
  Objective bound:                     0.540000014210747E-03
  Infeasibilities:                     0.000000000000000
  Extended solver steps:                              32
  Total solver iterations:                           800
  Elapsed runtime seconds:                          0.50
 
  Model Class:                                        QP
 
  Total variables:                      7
  Nonlinear variables:                  5
  Integer variables:                    0
 
  Total constraints:                    7
  Nonlinear constraints:                3
 
  Total nonzeros:                      24
  Nonlinear nonzeros:                   4
 
 
                Variable                   Value                Reduced Cost
                      PX       0.000000000000000            2.52227729288285
                      CX       0.000000000000000            2.31626072749065
                      PY       0.200000000000000E-03       0.454394479034286E-06
                      CY       0.000000000000000            1.50000489591886
                       A       0.200000000000000E-04       0.453855944365999E-05
                       B       0.180000000000000E-03       0.505020499633749E-06
                       Q        1.20000000000000           0.000000000000000
 
                     Row            Slack or Surplus              Dual Price
                       1       0.540000000000000E-03        1.00000000000000
                    PBAL       0.000000000000000           -12.3000003960526
                      PQ       0.000000000000000           -3.50000201676947
                      XQ       0.000000000000000            1.36747915097212
                      YQ       0.000000000000000            3.50000441722604
                      XD       0.300000000000000E-03       0.302972986078434E-06
                      YD       0.000000000000000            2.70000136213430
 
: 
=== Weber location with distance columns in cone rows, 7 points in units of 1 and a box: the minimum 11.042007221690726 on point 7 (cvxopt's socp with Newton steps, and a grid search refined in numpy), proven by the distances' duals with D(7) = 0 at its apex; not "Feasible" 8.8e-6 above it without a word
--- input
SET TERSEO 1
SET PRECIS 15
MODEL:
SETS:
 PT /1..7/: PX, PY, W, D;
ENDSETS
DATA:
 PX = -0.065685 0.790642 -0.061769 0.046459 -0.678702 0.046426 -0.092855;
 PY = -1.033311 -1.29648 -0.591618 1.01983 -0.270161 0.342785 0.10801;
 W = 0.70873034 1.86520331 2.57761731 2.85550801 2.9274999 2.40894354 2.55543529;
ENDDATA
MIN = @SUM( PT( I): W( I) * D( I));
@FOR( PT( I): [DIST] D( I) ^ 2 >= ( X - PX( I)) ^ 2 + ( Y - PY( I)) ^ 2);
@BND( -1E30, X, 0.497788); @BND( -0.745849, Y, 1E30);
END
GO
SOLUTION X
SOLUTION Y
SOLUTION D
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            15
 
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         4.008         2.067
         68    OPTIMAL        11.042         0.000
 
  Global optimal solution found.
  Objective value:                      11.0420072216907
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            68
  Elapsed runtime seconds:                          0.15
 
:   Global optimal solution found.
  Objective value:                      11.0420072216907
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            68
  Elapsed runtime seconds:                          0.15
 
                Variable                   Value                Reduced Cost
                       X      -0.928550000000000E-01       0.000000000000000
 
:   Global optimal solution found.
  Objective value:                      11.0420072216907
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            68
  Elapsed runtime seconds:                          0.15
 
                Variable                   Value                Reduced Cost
                       Y       0.108010000000000           0.000000000000000
 
:   Global optimal solution found.
  Objective value:                      11.0420072216907
  Infeasibilities:                     0.000000000000000
  Total solver iterations:                            68
  Elapsed runtime seconds:                          0.15
 
                Variable                   Value                Reduced Cost
                   D( 1)        1.14164435527926           0.000000000000000
                   D( 2)        1.65926462901763           0.000000000000000
                   D( 3)       0.700318268917783           0.000000000000000
                   D( 4)       0.922401270053332           0.000000000000000
                   D( 5)       0.697301952277491           0.000000000000000
                   D( 6)       0.272980764131834           0.000000000000000
                   D( 7)       0.000000000000000            2.55543529000000
 
: 
