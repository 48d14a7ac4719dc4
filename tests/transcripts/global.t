# The global solver (SET GLOBAL 1) beside a plain local solve of the same model: each
# model has local optima where a local solve stops (from the default start, or from
# the start its INIT section gives); the global search proves the global optimum and
# prints its bound. The optima are found again by
# enumeration on grids in tests/qorda/gop_grid.py. MULTIS 1 makes the local solve a
# single start (small models otherwise get five).
=== six-hump camel on its box: the local solve from (1.7, -0.8) stays in its valley
--- input
MODEL:
MIN = (4 - 2.1*X^2 + X^4/3)*X^2 + X*Y + (-4 + 4*Y^2)*Y^2;
@BND(-3, X, 3);
@BND(-2, Y, 2);
INIT:
X = 1.7;
Y = -0.8;
ENDINIT
END
SET MULTIS 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                            -0.2154638
  Infeasibilities:                             0.0000000
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.04
 
                                Variable           Value        Reduced Cost
                                       X        1.703607           0.0000000
                                       Y      -0.7960836           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1      -0.2154638           -1.000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -1.031628
  Objective bound:                             -1.031637
  Infeasibilities:                             0.0000000
  Extended solver steps:                             182
  Total solver iterations:                          3523
  Elapsed runtime seconds:                          0.15
 
                                Variable           Value        Reduced Cost
                                       X      -0.8984201E-01       0.0000000
                                       Y       0.7126564           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.031628           -1.000000
 
: 
=== Haverly's pooling problem: a local solve started at pool quality 3 finds the blend of 100, the global search 400
--- input
MODEL:
! Haverly's first pooling problem: crudes A (3% sulfur) and B (1%) meet in a pool of
  quality P, crude C (2%) goes straight to the products X (at most 2.5%) and Y (1.5%);
MAX = 9*X + 15*Y - 6*A - 16*B - 10*CX - 10*CY;
PX + PY = A + B;
X = PX + CX;
Y = PY + CY;
P*PX + 2*CX <= 2.5*X;
P*PY + 2*CY <= 1.5*Y;
3*A + B = P*(PX + PY);
@BND(0, X, 100);
@BND(0, Y, 200);
@BND(1, P, 3);
INIT:
P = 3;
ENDINIT
END
SET MULTIS 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                              100.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                            63
  Elapsed runtime seconds:                          0.15
 
                                Variable           Value        Reduced Cost
                                       X        100.0000           -1.000000
                                       Y       0.0000000            29867.48
                                       A        50.00000           0.0000000
                                       B       0.0000000           0.9999726
                                      CX        50.00000           0.0000000
                                      CY       0.0000000            36296.22
                                      PX        50.00000           0.0000000
                                      PY       0.0000000            168629.6
                                       P        3.000000           -25.00068
 
                                     Row    Slack or Surplus      Dual Price
                                       1        100.0000            1.000000
                                       2       0.0000000            19.50004
                                       3       0.0000000            18.00000
                                       4       0.0000000            228388.6
                                       5       0.0000000            4.000000
                                       6       0.0000000            132337.4
                                       7       0.0000000            4.500014
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              400.0000
  Objective bound:                              400.0000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              28
  Total solver iterations:                           690
  Elapsed runtime seconds:                          0.35
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.1695471
                                       Y        200.0000           -2.000000
                                       A       0.0000000           0.7981970
                                       B        100.0000           0.0000000
                                      CX       0.0000000           0.5363210
                                      CY        100.0000           0.0000000
                                      PX       0.0000000            5.948057
                                      PY        100.0000           0.0000000
                                       P        1.000000            60.09015
 
                                     Row    Slack or Surplus      Dual Price
                                       1        400.0000            1.000000
                                       2       0.0000000            21.39910
                                       3       0.0000000            10.64021
                                       4       0.0000000            22.00000
                                       5       0.0000000           0.5882638
                                       6       0.0000000            6.000000
                                       7       0.0000000            5.399098
 
: 
=== a bilinear row with two local optima at the corners of its box: from (0.5, 3) the local solve takes (1, 4)
--- input
MODEL:
MAX = X + Y;
X*Y <= 4;
@BND(0, X, 6);
@BND(0, Y, 4);
INIT:
X = 0.5;
Y = 3;
ENDINIT
END
SET MULTIS 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                              5.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                       X        1.000000           0.0000000
                                       Y        4.000000          -0.7500000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        5.000000            1.000000
                                       2       0.3024242E-07       0.2500000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              6.666667
  Objective bound:                              6.666667
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.02
 
                                Variable           Value        Reduced Cost
                                       X        6.000000          -0.8888889
                                       Y       0.6666667           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        6.666667            1.000000
                                       2       0.3047727E-07       0.1666667
 
: 
=== a trigonometric function on a box: sin(x) + sin(10x/3) on [2.7, 7.5]
--- input
MODEL:
MIN = @SIN(X) + @SIN(10*X/3);
@BND(2.7, X, 7.5);
END
SET MULTIS 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -1.199921
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.05
 
                                Variable           Value        Reduced Cost
                                       X        3.387252           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.199921           -1.000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -1.899599
  Objective bound:                             -1.899603
  Infeasibilities:                             0.0000000
  Extended solver steps:                              10
  Total solver iterations:                            68
  Elapsed runtime seconds:                          0.12
 
                                Variable           Value        Reduced Cost
                                       X        5.145735           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -1.899599           -1.000000
 
: 
=== integer columns whose relaxation has many local optima: x sin(x) + y cos(y)
--- input
MODEL:
MIN = X*@SIN(X) + Y*@COS(Y);
@GIN(X);
@GIN(Y);
@BND(0, X, 20);
@BND(0, Y, 10);
END
SET MULTIS 1
SET TERSEO 2
GO
SET TERSEO 1
SOLUTION
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -2.969977
  Infeasibilities:                             0.0000000
  Extended solver steps:                               4
  Total solver iterations:                            53
  Elapsed runtime seconds:                          0.11
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y        3.000000           -1.413353
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -2.969977           -1.000000
 
:  
   Parameter        Old Value     New Value
    TERSEO             1             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                             -24.73447
  Objective bound:                             -24.73447
  Infeasibilities:                             0.0000000
  Extended solver steps:                              17
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                       X        17.00000           -5.639174
                                       Y        10.00000            4.601140
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -24.73447           -1.000000
 
: 
=== a column read nonlinearly without a bound: the search reports a local optimum
--- input
MODEL:
MIN = X^4 - 4*X^2 + X;
@FREE(X);
END
SET TERSEO 2
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Local optimal solution found.
  Objective value:                             -5.444192
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            44
  Elapsed runtime seconds:                          0.06
 
                                Variable           Value        Reduced Cost
                                       X       -1.472998           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       -5.444192           -1.000000
 
: 
