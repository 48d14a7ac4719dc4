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
          1    UNKNOWN      7041.273         0.000
         89    OPTIMAL        -0.039         0.000
 
  Global optimal solution found.
  Objective value:                            -0.3890450E-01
  Infeasibilities:                             0.0000000
  Total solver iterations:                            89
  Elapsed runtime seconds:                          0.04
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
          1    UNKNOWN         2.653         0.000
          6    OPTIMAL         4.000         0.000
 
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.1986364E-07
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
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
