# Convex quadratic objectives over linear rows that stay flat along a direction: the
# model is unbounded exactly when such a direction keeps every row and bound and lowers
# the linear part. The first model, by hand: the square's argument a.x with
# a = (0.0303206, -0.837284, -66.534) stays constant along d = (20000, d1, 1) with
# d1 = (0.0303206 * 20000 - 66.534) / 0.837284 = 644.797; the row's left side changes
# by 0.130055 * 20000 - 4.53867 * 644.797 - 0.21892 = -325.63 a unit of t (it falls),
# X0 rises (its bound is 0 below), X1 and X2 are free, and the objective falls by
# 0.0077809 a unit: unbounded, however small that slope beside the square's weight.
# With X2 <= 5 every flat direction keeps d2 <= 0 (the objective's only fall is in
# X2), so the optimum holds the square at 0 with X2 = 5: -0.0077809 * 5 = -0.0389045
# (X0 = 60000 then gives 0.0303206 * 60000 - 66.534 * 5 - 0.279962 = 1486.33 =
# 0.837284 X1, X1 = 1775.19, and the row 7803.30 - 8056.98 - 1.0946 = -254.8 holds).
# The point reached has that value, but the Lagrangian bound from its multipliers (at
# columns of 5e4 along the flat direction) stays 7.8e-4 of it below: no claim, and the
# run with the objective scaled meets the local solver's own cap.
# The maximum: Y - X - (X + Y - 4)^2 rises by 2 along (-1, 1), which keeps the square
# and X + Y <= 4; with X >= 0 as well, X = 0 and Y = 4 give the optimum 4 (on
# X + Y = 4, Y - X = 4 - 2 X, largest at X = 0).
=== a weighted square falling slowly along the row's ray: unbounded
--- input
MODEL:
MIN = 108180 * ( 0.0303206 * X0 - 0.837284 * X1 - 66.534 * X2 - 0.279962) ^ 2 - 0.0077809 * X2;
0.130055 * X0 - 4.53867 * X1 - 0.21892 * X2 <= 0.923639;
@FREE( X1); @FREE( X2);
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== the same held by X2 <= 5: the global optimum -0.0389045
--- input
MODEL:
MIN = 108180 * ( 0.0303206 * X0 - 0.837284 * X1 - 66.534 * X2 - 0.279962) ^ 2 - 0.0077809 * X2;
0.130055 * X0 - 4.53867 * X1 - 0.21892 * X2 <= 0.923639;
@FREE( X1); @FREE( X2);
X2 <= 5;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN    451462.410         0.000
       3754   FEASIBLE        -0.039         0.000
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2081
  QORDA API routine: KXsolve
  The local solver stopped at its own cap of 3000 iterations a run (parameter 99003; no iteration limit was set), and what it left is not proven. Its best point, if it found one, is kept as feasible.
 
  Feasible solution found.
  Objective value:                            -0.3890450E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                          3754
  Elapsed runtime seconds:                          3.99
  Model is convex quadratic
 
: 
=== a concave maximum rising along a flat direction: unbounded
--- input
MODEL:
MAX = Y - X - ( X + Y - 4) ^ 2;
X + Y <= 4;
@FREE( X); @FREE( Y);
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== the same held by X >= 0: the global optimum 4
--- input
MODEL:
MAX = Y - X - ( X + Y - 4) ^ 2;
X + Y <= 4;
@FREE( Y);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN       -16.635         0.000
          7    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== a quadratic row flat along the objective's flat direction: unbounded
--- input
MODEL:
! Along (1, 1, 0) both squares of X - Y stay put, the row keeps Z^2 + 1 <= 4 and the
  objective falls by 1E-4 a unit: unbounded;
MIN = 1E6 * ( X - Y - 1) ^ 2 - 1E-4 * X;
Z ^ 2 + ( X - Y) ^ 2 <= 4;
@FREE( X); @FREE( Y); @FREE( Z);
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== the same held by X + Z <= 7: the global optimum -8.7320508E-4
--- input
MODEL:
! The flat directions +-(1, 1, 0) are blocked one way by X + Z <= 7 and rise the other
  way. X - Y = 1 holds the square at 0 and leaves Z^2 <= 3, so X <= 7 + 3^0.5 =
  8.7320508 and the optimum is -1E-4 * 8.7320508;
MIN = 1E6 * ( X - Y - 1) ^ 2 - 1E-4 * X;
Z ^ 2 + ( X - Y) ^ 2 <= 4;
X + Z <= 7;
@FREE( X); @FREE( Y); @FREE( Z);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     60913.683         0.568
         27    OPTIMAL        -0.001         0.000
 
  Global optimal solution found.
  Objective value:                            -0.8732049E-03
  Infeasibilities:                             0.0000000
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
: 
=== a degree-7 polynomial fit, definite though ill-conditioned: the global optimum
--- input
MODEL:
! A polynomial of degree 7 fit to 21 points t = 0..20 by least squares: the columns
  t^k are independent (a Vandermonde matrix of distinct points), so the Hessian is
  definite and the optimum a proven one, though its smallest eigenvalue is 2e-10 of
  the largest once scaled to a unit diagonal (and 1e-18 before). Solved with a column
  per residual by the direct equation solve in one step: 0.2017972231267962, the exact
  optimum in fractions 0.2017972231267964;
MIN = 1*(1*C0 - 2.802)^2 + 1*(1*C0 + 1*C1 + 1*C2 + 1*C3 + 1*C4 + 1*C5 + 1*C6 + 1*C7 - 3.58)^2 + 1*(1*C0 + 2*C1 + 4*C2 + 8*C3 + 16*C4 + 32*C5 + 64*C6 + 128*C7 - 3.979)^2 + 1*(1*C0 + 3*C1 + 9*C2 + 27*C3 + 81*C4 + 243*C5 + 729*C6 + 2187*C7 - 4.297)^2 + 1*(1*C0 + 4*C1 + 16*C2 + 64*C3 + 256*C4 + 1024*C5 + 4096*C6 + 16384*C7 - 4.84)^2 + 1*(1*C0 + 5*C1 + 25*C2 + 125*C3 + 625*C4 + 3125*C5 + 15625*C6 + 78125*C7 - 5.199)^2 + 1*(1*C0 + 6*C1 + 36*C2 + 216*C3 + 1296*C4 + 7776*C5 + 46656*C6 + 279936*C7 - 5.049)^2 + 1*(1*C0 + 7*C1 + 49*C2 + 343*C3 + 2401*C4 + 16807*C5 + 117649*C6 + 823543*C7 - 5.394)^2 + 1*(1*C0 + 8*C1 + 64*C2 + 512*C3 + 4096*C4 + 32768*C5 + 262144*C6 + 2.09715e+06*C7 - 5.636)^2 + 1*(1*C0 + 9*C1 + 81*C2 + 729*C3 + 6561*C4 + 59049*C5 + 531441*C6 + 4.78297e+06*C7 - 5.704)^2 + 1*(1*C0 + 10*C1 + 100*C2 + 1000*C3 + 10000*C4 + 100000*C5 + 1e+06*C6 + 1e+07*C7 - 5.736)^2 + 1*(1*C0 + 11*C1 + 121*C2 + 1331*C3 + 14641*C4 + 161051*C5 + 1.77156e+06*C6 + 1.94872e+07*C7 - 5.949)^2 + 1*(1*C0 + 12*C1 + 144*C2 + 1728*C3 + 20736*C4 + 248832*C5 + 2.98598e+06*C6 + 3.58318e+07*C7 - 5.938)^2 + 1*(1*C0 + 13*C1 + 169*C2 + 2197*C3 + 28561*C4 + 371293*C5 + 4.82681e+06*C6 + 6.27485e+07*C7 - 6.241)^2 + 1*(1*C0 + 14*C1 + 196*C2 + 2744*C3 + 38416*C4 + 537824*C5 + 7.52954e+06*C6 + 1.05414e+08*C7 - 6.049)^2 + 1*(1*C0 + 15*C1 + 225*C2 + 3375*C3 + 50625*C4 + 759375*C5 + 1.13906e+07*C6 + 1.70859e+08*C7 - 5.768)^2 + 1*(1*C0 + 16*C1 + 256*C2 + 4096*C3 + 65536*C4 + 1.04858e+06*C5 + 1.67772e+07*C6 + 2.68435e+08*C7 - 5.775)^2 + 1*(1*C0 + 17*C1 + 289*C2 + 4913*C3 + 83521*C4 + 1.41986e+06*C5 + 2.41376e+07*C6 + 4.10339e+08*C7 - 5.701)^2 + 1*(1*C0 + 18*C1 + 324*C2 + 5832*C3 + 104976*C4 + 1.88957e+06*C5 + 3.40122e+07*C6 + 6.1222e+08*C7 - 5.438)^2 + 1*(1*C0 + 19*C1 + 361*C2 + 6859*C3 + 130321*C4 + 2.4761e+06*C5 + 4.70459e+07*C6 + 8.93872e+08*C7 - 5.081)^2 + 1*(1*C0 + 20*C1 + 400*C2 + 8000*C3 + 160000*C4 + 3.2e+06*C5 + 6.4e+07*C6 + 1.28e+09*C7 - 4.743)^2;
@FREE(C0);
@FREE(C1);
@FREE(C2);
@FREE(C3);
@FREE(C4);
@FREE(C5);
@FREE(C6);
@FREE(C7);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.202         0.000
          1    OPTIMAL         0.202         0.000
 
  Global optimal solution found.
  Objective value:                             0.2017972
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.05
  Model is convex quadratic
 
: 
=== flat directions of columns of unlike sizes leaving the return flat: the global optimum 0.07
--- input
MODEL:
! Returns 0.06 + 0.2 times the factor loading 0.2 A + 0.3 B + 0.1 C, with B in
  thousandths and C in thousands: the flat directions of the loading that keep the
  budget leave the return flat, so the optimum holds the loading at 0.1 (0.2 s - s^2
  largest there): 0.06 + 0.02 - 0.01 = 0.07;
MAX = 0.1 * A + 0.12E-3 * B + 0.08E3 * C - ( 0.2 * A + 0.3E-3 * B + 0.1E3 * C) ^ 2;
A + 1E-3 * B + 1E3 * C = 1;
@FREE( A); @FREE( B); @FREE( C);
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.070         0.000
          1    OPTIMAL         0.070         0.000
 
  Global optimal solution found.
  Objective value:                             0.7000000E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
: 
=== a rise of 1E-11 a unit along a flat direction of unlike sizes: unbounded
--- input
MODEL:
! Along (-1E-6, 1) the square's argument stays put and the objective rises by
  -3E-6 + 3.00001E-6 = 1E-11 a unit: unbounded, however small beside the columns'
  sizes;
MAX = 3 * X + 3.00001E-6 * Y - ( X + 1E-6 * Y) ^ 2;
@FREE( X); @FREE( Y);
END
SET TERSEO 2
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:   82]
 
  Unbounded solution.
 
: 
=== an absolute value flat along X = 2 Y with a pull of 1e-7 and 1e-10, under GLOBAL 1 and 0: unbounded (hand: X = 2 Y = 2 t gives -1e-7 t; glpsol --exact on the linear form min u + v - 1e-7 y, x - 2 y = u - v: unbounded), under GLOBAL 0 too, and without the simplex's own log lines
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = @ABS( X - 2 * Y) - 1E-7 * Y; @FREE( X); @FREE( Y);
END
GO
ALTER ALL '1E-7'1E-10'
GO
SET GLOBAL 0
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          1       1       0  UNBOUNDED         0.000   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
1]MIN = @ABS( X - 2 * Y) - 1E-10 * Y; @FREE( X); @FREE( Y);
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
:  
   Parameter        Old Value     New Value
    GLOBAL             1             0
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
