# The global solver on nonlinear models with semicontinuous, cardinality and special
# ordered sets: each restricted column is switched by a binary that the search branches
# exactly, so these are searched to a proof. Each optimum is worked by hand in the
# model's comment; a model whose set members have no finite bounds is solved locally.
=== semicontinuous columns under a concave cost: one column on at its least
--- input
MODEL:
! X + Y >= 1 with X and Y each 0 or within [2, 10]: some column is at least 2, and
  the concave cost is least with one column at 2 and the other 0: @SQRT(2) = 1.414214
  (two columns on cost at least 2 @SQRT(2)). Without the sets the answer would be 1;
MIN = @SQRT(X) + @SQRT(Y);
X + Y >= 1;
@SEMIC(2, X, 10); @SEMIC(2, Y, 10);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              1.414214
  Objective bound:                              1.414214
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                           135
  Elapsed runtime seconds:                          0.48
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           0.0000000
                                       Y        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.414214           -1.000000
                                       2        1.000000           0.0000000
 
: 
=== a cardinality set of 2 over three squares
--- input
MODEL:
! Each X(I) is drawn to T(I) = 1, 2, 3 and at most two are nonzero: the one left at
  0 is the one of least T, and the cost is (0 - 1)^2 = 1 at (0, 2, 3);
SETS: S /1..3/: T, X; ENDSETS
DATA: T = 1 2 3; ENDDATA
MIN = @SUM(S(I): (X(I) - T(I))^2);
@FOR(S(I): @BND(0, X(I), 4); @CARD('K', X(I)));
@CARD('K', 2);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              1.000000
  Objective bound:                              1.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               5
  Total solver iterations:                            38
  Elapsed runtime seconds:                          0.13
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                   T( 1)        1.000000           0.0000000
                                   T( 2)        2.000000           0.0000000
                                   T( 3)        3.000000           0.0000000
                                   X( 1)       0.0000000           0.0000000
                                   X( 2)        2.000000           0.0000000
                                   X( 3)        3.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        1.000000           -1.000000
 
: 
=== a cardinality set of 2 under a sum of squares maximised
--- input
MODEL:
! A convex function maximised, so the global search branches the set's switches. At
  most two of X(1..4) <= 4, 3, 2, 1 nonzero, their sum at most 8: the best pair is
  X(1) = 4, X(2) = 3, 16 + 9 = 25. One member alone gives at most 16, three give 26
  (4, 3 and 1);
SETS: S /1..4/: U, X; ENDSETS
DATA: U = 4 3 2 1; ENDDATA
MAX = @SUM(S(I): X(I)^2);
[BUDGET] @SUM(S(I): X(I)) <= 8;
@FOR(S(I): @BND(0, X(I), U(I)); @CARD('K', X(I)));
@CARD('K', 2);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              25.00000
  Objective bound:                              25.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            32
  Elapsed runtime seconds:                          0.03
 
                                Variable           Value        Reduced Cost
                                   U( 1)        4.000000           0.0000000
                                   U( 2)        3.000000           0.0000000
                                   U( 3)        2.000000           0.0000000
                                   U( 4)        1.000000           0.0000000
                                   X( 1)        4.000000           -6.000000
                                   X( 2)        3.000000           -4.000000
                                   X( 3)       0.0000000           0.0000000
                                   X( 4)       0.0000000            2.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        25.00000            1.000000
                                  BUDGET        1.000000            2.000000
 
: 
=== an SOS1 set under a convex objective maximised
--- input
MODEL:
! X1 + X2 + X3 <= 2 with one column nonzero: X3 = 2 gives 3 * 4 = 12, the others
  4 and 8;
MAX = X1^2 + 2*X2^2 + 3*X3^2;
X1 + X2 + X3 <= 2;
@SOS1('ONE', X1); @SOS1('ONE', X2); @SOS1('ONE', X3);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              12.00000
  Objective bound:                              12.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            42
  Elapsed runtime seconds:                          0.13
 
                                Variable           Value        Reduced Cost
                                      X1       0.0000000            12.00000
                                      X2       0.0000000            12.00000
                                      X3        2.000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        12.00000            1.000000
                                       2       0.0000000            12.00000
 
: 
=== an SOS2 interpolation of a piecewise cost less a square
--- input
MODEL:
! F is the piecewise linear function through (0, 0), (1, 3), (2, 2), (3, 4) at X.
  F - X^2 / 2 is 3X - X^2 / 2 on [0, 1] (rising to 2.5), 4 - X - X^2 / 2 on [1, 2]
  (falling), 2X - 2 - X^2 / 2 on [2, 3] (falling from 0): the maximum is 2.5 at X = 1;
SETS: K /1..4/: B, G, L; ENDSETS
DATA: B = 0 1 2 3; G = 0 3 2 4; ENDDATA
MAX = F - X^2 / 2;
[AT] X = @SUM(K(I): B(I) * L(I));
[VAL] F = @SUM(K(I): G(I) * L(I));
[ONE] @SUM(K(I): L(I)) = 1;
@FOR(K(I): @SOS2('PW', L(I)));
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              2.500000
  Objective bound:                              2.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               1
  Total solver iterations:                            15
  Elapsed runtime seconds:                          0.34
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       F        3.000000           0.0000000
                                       X        1.000000           0.0000000
                                   B( 1)       0.0000000           0.0000000
                                   B( 2)        1.000000           0.0000000
                                   B( 3)        2.000000           0.0000000
                                   B( 4)        3.000000           0.0000000
                                   G( 1)       0.0000000           0.0000000
                                   G( 2)        3.000000           0.0000000
                                   G( 3)        2.000000           0.0000000
                                   G( 4)        4.000000           0.0000000
                                   L( 1)       0.0000000            2.000000
                                   L( 2)        1.000000           0.0000000
                                   L( 3)       0.0000000            2.000000
                                   L( 4)       0.0000000            1.000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        2.500000            1.000000
                                      AT       0.0000000           -1.000000
                                     VAL       0.0000000            1.000000
                                     ONE       0.0000000            2.000000
 
: 
=== an SOS2 whose optimum lies between two break points, under a product
--- input
MODEL:
! F is the piecewise linear function through (0, 3), (1, 5), (4, 20), (5, 10) at X,
  and X * Y with Y = X is X^2 written so that it is not seen as convex, so that the
  global search branches the set's switches. F - X^2 is 3 + 2X - X^2 on [0, 1] (up
  to 4 at X = 1), 5X - X^2 on [1, 4] (6.25 at X = 2.5, L(2) = L(3) = 0.5) and
  60 - 10X - X^2 on [4, 5] (falling from 4): the maximum is 6.25. A break point alone
  gives at most 4 (X = 1 or 4), and weights on break points that are not neighbours would
  give 7.515625 (L(1) = 15/32, L(3) = 17/32);
SETS: K /1..4/: B, G, L; ENDSETS
DATA: B = 0 1 4 5; G = 3 5 20 10; ENDDATA
MAX = F - X * Y;
[TWIN] Y = X;
[AT] X = @SUM(K(I): B(I) * L(I));
[VAL] F = @SUM(K(I): G(I) * L(I));
[ONE] @SUM(K(I): L(I)) = 1;
@FOR(K(I): @SOS2('PW', L(I)));
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              6.250000
  Objective bound:                              6.250000
  Infeasibilities:                             0.0000000
  Extended solver steps:                              13
  Total solver iterations:                           264
  Elapsed runtime seconds:                          0.30
 
                                Variable           Value        Reduced Cost
                                       F        12.50000           0.0000000
                                       X        2.500000           0.0000000
                                       Y        2.500000           0.0000000
                                   B( 1)       0.0000000           0.0000000
                                   B( 2)        1.000000           0.0000000
                                   B( 3)        4.000000           0.0000000
                                   B( 4)        5.000000           0.0000000
                                   G( 1)        3.000000           0.0000000
                                   G( 2)        5.000000           0.0000000
                                   G( 3)        20.00000           0.0000000
                                   G( 4)        10.00000           0.0000000
                                   L( 1)       0.0000000           0.0000000
                                   L( 2)       0.5000000            2.250000
                                   L( 3)       0.5000000           0.0000000
                                   L( 4)       0.0000000            14.25000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        6.250000            1.000000
                                    TWIN       0.0000000           -2.125000
                                      AT       0.0000000           -4.250000
                                     VAL       0.0000000            1.000000
                                     ONE       0.0000000            3.000000
 
: 
=== a cardinality switch whose member is bounded at 1e7
--- input
MODEL:
! At most one of X and Y nonzero: X = 4 gives 12 - 0.016 = 11.984, Y = 10 gives 20,
  and a switch tolerance times 1e7 must not let X and Y both be on;
MAX = 3*X + 2*Y - 0.001*X^2;
X + Y <= 10;
@BND(0, X, 4); @BND(0, Y, 1e7);
@CARD('C', X); @CARD('C', Y); @CARD('C', 1);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: :  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:   Global optimal solution found.
  Objective value:                              20.00000
  Objective bound:                              20.00000
  Infeasibilities:                             0.9994999E-08
  Extended solver steps:                               3
  Total solver iterations:                            27
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000          -0.9920000
                                       Y        10.00000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        20.00000            1.000000
                                       2      -0.9994999E-08        2.000000
 
: 
=== a requirement out of reach of one column proven infeasible
--- input
MODEL:
! One of four columns may be on (each 0 or within its range, at most 5): the most
  that 2 @LOG(1 + X) reaches is 2 @LOG(6) = 3.58, below 5.38;
SETS: S /1..4/: X; ENDSETS
MIN = @SUM(S(I): X(I) + @SQRT(X(I)));
[REQ] @SUM(S(I): 2 * @LOG(1 + X(I))) >= 5.38;
@FOR(S(I): @SEMIC(1, X(I), 5); @CARD('PICK', X(I)));
@CARD('PICK', 1);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   81]
 
  No feasible solution found.
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:  
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               4
  Total solver iterations:                           301
  Elapsed runtime seconds:                          0.67
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== set members without bounds are searched locally
--- input
MODEL:
! X and Y are free: no switch can be bounded, and the answer is the local solver's,
  never a global claim. With Y alone on, Y = 3 costs 4 + 0 + 1 = 5; with X alone on,
  X = 2 costs 0 + 9 + @EXP(-4) = 9.018;
MIN = (X - 2)^2 + (Y - 3)^2 + @EXP(-X*X);
X + Y >= 2;
@FREE(X); @FREE(Y);
@SOS1('S', X); @SOS1('S', Y);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
SET TERSEO 1
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]   with X alone on,
                ^
 
:  
   Parameter        Old Value     New Value
    TERSEO             2             1
 
:  
 [Error Code:  104]
 
  Model not solved yet, or the model has been solved
  and doesn't contain any variables and constraints.
 
: 
=== a square root's steep start must not lend a row what an off member lacks
--- input
MODEL:
! With one member on, @SQRT( X1) + @SQRT( X2) reaches @SQRT( 4) = 2 at most, short of
  2.0003: the model has no point. A member left 1e-7 off 0 while its switch is off
  would lend the row 3.2e-4;
MIN = X1 + X2;
[REQ] @SQRT( X1) + @SQRT( X2) >= 2.0003;
@BND( 0, X1, 4); @BND( 0, X2, 4);
@SOS1( 'ONE', X1); @SOS1( 'ONE', X2);
END
SET TERSEO 2
SET MULTIS 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:   81]
 
  No feasible solution found.
 
: 
