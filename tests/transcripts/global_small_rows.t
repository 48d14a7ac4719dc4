# The global search against rows whose sides are far below the local solver's absolute
# tolerances, and products of columns bounded only through the ratios of their columns.
# Each line prints the objective, a column, the row's total and @STATUS() (0: proven,
# 6: local). A point that misses a small row in the row's own size is no answer; the
# hand answers are in the comments.
=== weights summing to 1e-12: entropy, its shifted form and a product, under GLOBAL 1
--- input
MODEL:
! Equal weights by symmetry and convexity: r log(r / n). n = 5, r = 1e-12:
  1e-12 log(2e-13) = -2.924045903e-11 at P = 2e-13 (every P = 1e-12 breaks TOT by
  four times its side and lies at -1.38e-10);
SETS: S/1..5/: P; ENDSETS
MIN = @SUM( S( I): P( I) * @LOG( P( I)));
[TOT] @SUM( S( I): P( I)) = 1E-12;
CALC:
@SOLVE();
@WRITE( @FORMAT( @SUM( S( I): P( I) * @LOG( P( I))), "17.9e"), @FORMAT( P( 1), "17.9e"), @FORMAT( @SUM( S( I): P( I)), "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
SET GLOBAL 1
GO
MODEL:
! n = 2, each weight less itself: 1e-12 log(5e-13) - 1e-12 = -2.932416830e-11;
SETS: S/1..2/: P; ENDSETS
MIN = @SUM( S( I): P( I) * @LOG( P( I)) - P( I));
[TOT] @SUM( S( I): 1000 * P( I)) = 1E-9;
CALC:
@SOLVE();
@WRITE( @FORMAT( @SUM( S( I): P( I) * @LOG( P( I)) - P( I)), "17.9e"), @FORMAT( P( 1), "17.9e"), @FORMAT( @SUM( S( I): P( I)), "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
! The largest product of three weights summing to 1e-12: (1e-12 / 3)^3 = 3.703703704e-38
  at P = 3.333333333e-13 (each P = 1e-12 gives 1e-36 and a total of 3e-12);
SETS: S/1..3/: P; ENDSETS
MAX = P( 1) * P( 2) * P( 3);
[TOT] @SUM( S( I): P( I)) = 1E-12;
CALC:
@SOLVE();
@WRITE( @FORMAT( P( 1) * P( 2) * P( 3), "17.9e"), @FORMAT( P( 1), "17.9e"), @FORMAT( @SUM( S( I): P( I)), "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  -2.924045903e-11  2.000000000e-13  1.000000000e-12 0
: ? ? ? ? ? ? ? ? ? :  -2.932416830e-11  5.000000000e-13  1.000000000e-12 0
: ? ? ? ? ? ? ? ? ? ? :   3.703703704e-38  3.333333333e-13  1.000000000e-12 0
: 
=== a box's volume written plainly: its columns bounded through the ratios of its sides
--- input
MODEL:
! Wall 2 H (W + D) <= 100, floor W D <= 10, H / W and D / W within [0.5, 2]. With
  H = 2 W and W D = 10 the wall gives 4 W^2 + 40 = 100, W = sqrt(15), D = 10 / sqrt(15)
  (D / W = 2 / 3), volume 2 W * 10 = 20 sqrt(15) = 77.45966692 (the log form solved as
  a geometric program by cvxopt: 77.4596669241). No column has a bound of its own: 0.5
  W^2 <= W D <= 10 bounds W, and the ratios the rest;
MAX = H * W * D;
[WALL] 2 * H * W + 2 * H * D <= 100;
[FLOOR] W * D <= 10;
H >= 0.5 * W; H <= 2 * W; D >= 0.5 * W; D <= 2 * W;
CALC:
@SOLVE();
@WRITE( @FORMAT( H * W * D, "17.9e"), @FORMAT( W, "17.9e"), @FORMAT( 2 * H * W + 2 * H * D, "17.9e"), " ", @STATUS(), " ", @IF( @OBJBND() #GE# 77.4596669241, "bound holds the maximum", "BOUND BELOW THE MAXIMUM"), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
SET GLOBAL 1
GO
MODEL:
! The same in units of 0.1: every side a tenth, wall 1, floor 0.1, volume
  0.07745966692 (20 sqrt(15) / 1000);
MAX = H * W * D;
[WALL] 2 * H * W + 2 * H * D <= 1;
[FLOOR] W * D <= 0.1;
H >= 0.5 * W; H <= 2 * W; D >= 0.5 * W; D <= 2 * W;
CALC:
@SOLVE();
@WRITE( @FORMAT( H * W * D, "17.9e"), @FORMAT( W, "17.9e"), @FORMAT( 2 * H * W + 2 * H * D, "17.9e"), " ", @STATUS(), " ", @IF( @OBJBND() #GE# 0.0774596669241, "bound holds the maximum", "BOUND BELOW THE MAXIMUM"), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   7.745966692e+01  3.872983346e+00  1.000000000e+02 0 bound holds the maximum
: ? ? ? ? ? ? ? ? ? ? ? :   7.745966665e-02  3.872983367e-01  9.999999986e-01 0 bound holds the maximum
: 
=== local solves (GLOBAL 0) of rows far below the local solver's tolerances
--- input
MODEL:
! The least SIN( X) over [0, 10] is -1 (X = 3 pi / 2), and Y = 7.45E-8 holds R:
  -1 + 1E6 * 7.45E-8 = -0.9255 (Y = 0 breaks R by all of its side);
MIN = @SIN( X) + 1E6 * Y;
[R] 1E-3 * Y >= 7.45E-11;
@BND( 0, X, 10);
CALC:
@SOLVE();
@WRITE( @FORMAT( @SIN( X) + 1E6 * Y, "17.9e"), @FORMAT( 1E-3 * Y, "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
MODEL:
! X = 0 leaves EXP( X) + X * Y its least, 1: with Y = 7.45E-8, 1.0745;
MIN = @EXP( X) + X * Y + 1E6 * Y;
[R] 1E-3 * Y >= 7.45E-11;
@BND( 0, X, 2);
CALC:
@SOLVE();
@WRITE( @FORMAT( @EXP( X) + X * Y + 1E6 * Y, "17.9e"), @FORMAT( 1E-3 * Y, "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
! X = Y = 1E-10 by symmetry: -2 LOG( 1E-10) + 1E-20 = 46.05170186 (a total of 1.02E-8
  breaks R by 50 times its side);
MIN = -@LOG( X) - @LOG( Y) + X * Y;
[R] X + Y <= 2E-10;
CALC:
@SOLVE();
@WRITE( @FORMAT( -@LOG( X) - @LOG( Y) + X * Y, "17.9e"), @FORMAT( X + Y, "17.9e"), " ", @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: Y
         In row: 1
  Smallest coef: 7.45e-11
    On variable: <right-hand side>
         In row: R
 
 -9.254999999e-01  7.450000009e-11 6
: ? ? ? ? ? ? ? ? ? :   1.074500000e+00  7.450000009e-11 6
: ? ? ? ? ? ? ? ? ? :   4.605170186e+01  2.000000000e-10 6
: 
