# Semidefinite runs cut by the caller's iteration limit, and runs that end with a point
# but no proof: what they keep and how they say why they stop.
=== ITRLIM 5 before any run has a point: the limit, no verdict on the model
# The model has points (cvxopt: optimum 0.366838635442 of the quadratic objective); five
# iterations reach none. The limit is told (109) and no answer is shown; the model is
# not called locally infeasible, and @STATUS() is 3 (undetermined), not 7.
--- file q.zm from tests/qorda/sdpsearch_models/itrlim_quad_6619.zm
--- input
TERSE
SET ITRLIM 5
TAKE q.zm
--- output
@banner
: :  
   Parameter        Old Value     New Value
    ITRLIM             0             5
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          5    UNKNOWN         0.000         0.000
          5    UNKNOWN   -1.000e+307   -1.000e+307
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
=== ITRLIM 5 in CALC before any point: @STATUS() is 3, not 7
--- file q.zm
MODEL:
SETS:
 VX /1..4/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = - 1.2 * X( 4, 2) - 1.4399999999999999 * X( 2, 1) + 0.02 * X( 3, 2) + 2.71 * X( 2, 2) + 0.5 * ( + 1 * X( 3, 1) - 4.5300000000000002) ^ 2;
[R1] - 0.55000000000000004 * X( 2, 1) + 0.53000000000000003 * X( 3, 3) >= -0.089733865475219166;
[R2] - 3.6400000000000001 * X( 1, 1) + 2.4399999999999999 * Y2 + 5.3099999999999996 * X( 3, 3) + 4.0499999999999998 * X( 4, 1) - 0.37 * X( 3, 1) <= -3.5579062269569715;
[R3] + 1 * X( 1, 1) + 1 * X( 2, 2) + 1 * X( 3, 3) + 1 * X( 4, 4) <= 6.3470360510357882;
@FREE( X( 1, 1));
@FREE( X( 2, 1));
@FREE( X( 2, 2));
@FREE( X( 3, 1));
@FREE( X( 3, 2));
@FREE( X( 3, 3));
@FREE( X( 4, 1));
@FREE( X( 4, 2));
@FREE( X( 4, 3));
@FREE( X( 4, 4));
@BND( -5, Y1, 5);
@BND( -5, Y2, 5);
@POSD( X);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
--- input
TERSE
SET ITRLIM 5
TAKE q.zm
GO
QUIT
--- output
@banner
: :  
   Parameter        Old Value     New Value
    ITRLIM             0             5
 
: :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          5    UNKNOWN         0.000         0.000
          5    UNKNOWN   -1.000e+307   -1.000e+307
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
STATUS 3
: 
=== ITRLIM 5 on a small model whose fifth iteration is a point: kept, @STATUS() 4
# By hand: X21 >= -sqrt( X11), so the least of 0.5 ( t - 3)^2 - sqrt( t) is -1.7718844 at
# t = 3.2762373. The point after 5 iterations holds the model (0.4895903, short of it): it
# is kept, "Feasible", and the limit is told.
--- input
SET ITRLIM 5
MODEL:
SETS:
 VX /1..2/;
 LX( VX, VX) | &2 #LE# &1: X;
ENDSETS
MIN = X( 2, 1) + 0.5 * ( X( 1, 1) - 3) ^ 2;
X( 2, 2) = 1;
@FOR( LX: @FREE( X));
@POSD( X);
CALC:
 @SOLVE();
 @WRITE( 'STATUS ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
TERSE
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    ITRLIM             0             5
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          5    UNKNOWN         0.000         0.000
          5   FEASIBLE         0.490         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                             0.4895903
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.06
  Model is convex SDP.
 
STATUS 4
: 
=== ITRLIM 20: a compact run's point 4.5e-7 short of its bound is kept at the limit
# Under ITRLIM 7 and 15 the run keeps a point; under 20 the compact form's run ended at
# iteration 16 with a point and the first form's run was cut after 4 iterations with
# none, and the point was lost (193). The point of any run is kept (the optimum is
# -1.6972762903, cvxopt at 1e-10).
--- file s.zm from tests/qorda/sdpsearch_models/itrlim_11622.zm
--- input
TERSE
SET ITRLIM 20
SET PRECIS 10
TAKE s.zm
--- output
@banner
: :  
   Parameter        Old Value     New Value
    ITRLIM             0            20
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
         20   FEASIBLE        -1.697         0.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
  Feasible solution found.
  Objective value:                          -1.697276023
  Infeasibilities:                          0.0000000000
  Total solver iterations:                            20
  Elapsed runtime seconds:                          0.09
  Model is convex SDP.
 
ZZSTAT 4 -9.9999999999999999e+306
ZZV 0   1.7522962876921363e+03
ZZV 1   8.2176805248932269e+03
ZZV 2   3.8538170366959152e+04
ZZV 3   2.7387474355926145e-01
ZZV 4   1.2843806247108918e+00
ZZV 5   4.2805194624196738e-05
ZZV 6  -3.9551512713105114e-01
ZZV 7  -1.8548334904739883e+00
ZZV 8  -6.1816952427112172e-05
ZZV 9   8.9272737198125117e-05
ZZV 10   6.2177852735426689e-05
ZZV 11   2.9159954398766782e-04
ZZV 12   9.7180045568874254e-09
ZZV 13  -1.4034340448904510e-08
ZZV 14   6.1355402576082935e-08
ZZV 15  -2.4904258520491020e+01
ZZV 16  -1.1679263218306235e+02
ZZV 17  -3.8924057732852716e-03
ZZV 18   5.6212042823415081e-03
ZZV 19  -8.8336598402759087e-07
ZZV 20   3.5395096365632578e-01
ZZV 21  -2.7160846218735393e-04
ZZV 22   3.6446725231743443e+01
=== a spread 6 x 6 model whose first runs end with a point and a bound but no proof
# cvxopt: -23.0162819506. The first runs end at a point held to 1e-6 of each row with a
# bound close to it; Newton steps on the optimality conditions of that point's face reach
# -23.0162819512, its rows held to rounding (was -23.01628180, rows missed by 3.8e-8;
# before that message 191 with 2019 and no answer).
--- file s.zm from tests/qorda/sdpsearch_models/six_spread_11626.zm
--- input
TERSE
SET PRECIS 10
TAKE s.zm
--- output
@banner
: :  
   Parameter        Old Value     New Value
    PRECIS             7            10
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
         16    UNKNOWN         0.000         0.000
        227    OPTIMAL       -23.016         0.000
 
  Global optimal solution found.
  Objective value:                          -23.01628195
  Infeasibilities:                          0.0000000000
  Total solver iterations:                           227
  Elapsed runtime seconds:                          0.07
  Model is convex SDP.
 
ZZSTAT 0  -2.3016281951176438e+01
ZZV 0   3.7911494642718266e-33
ZZV 1  -3.2902843436909447e-24
ZZV 2   5.0787131940582482e+05
ZZV 3   7.1929405904160808e-27
ZZV 4   1.3091591506665162e+02
ZZV 5   2.0500770027623594e+02
ZZV 6   3.0152824025735365e-29
ZZV 7  -4.6434365225294076e+00
ZZV 8   5.6952640482929606e-04
ZZV 9   4.2469880839020941e-05
ZZV 10  -6.5131764189374991e-30
ZZV 11  -1.1862476157389114e-01
ZZV 12  -1.8576037568617224e-01
ZZV 13  -5.1605592756629078e-07
ZZV 14   1.6832010275014933e-04
ZZV 15   4.1142437902227831e-26
ZZV 16  -7.6931337878733257e+03
ZZV 17  -2.2083482959462049e+02
ZZV 18   6.8451770814991472e-02
ZZV 19   2.0010156133068799e-01
ZZV 20   3.5020318780576372e+02
ZZV 21   3.8687323643627572e+01
=== the largest eigenvalue of a 4 x 4 matrix in units of 1e3: a point of one run, the bound of another
# numpy: 116029.254184. A run's point lies within 1e-7 of the bound the runs'
# multipliers prove: claimed, 116029.259016 (4.2e-8 above) with the bound 116029.254184.
--- file s.zm from tests/qorda/sdpsearch_models/maxeig_spread_11770.zm
--- input
SET PRECIS 12
TAKE s.zm
--- output
@banner
:  
   Parameter        Old Value     New Value
    PRECIS             7            12
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          4    UNKNOWN         0.000         0.000
         32    OPTIMAL    116029.259         0.000
 
  Global optimal solution found.
  Objective value:                         116029.259016
  Infeasibilities:                        0.000000000000
  Total solver iterations:                            32
  Elapsed runtime seconds:                          0.20
  Model is convex SDP.
 
STATUS 0 T   1.1602925901647299e+05 OBJBND   1.1602925418361511e+05
