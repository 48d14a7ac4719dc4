# The global search at optima on the kinks of its terms: a hub on a customer's point,
# where the distance's square root or square meets 0, and a pool whose quality sits at
# its bound. Local solves stop short of such points (1e-11 off a customer 1e-6 away),
# the objective then lies above the optimum by more than its claim allows and the
# customer's distance prints 0 though its row asks 7.7e-11. Each line prints the
# objective, the hub (or the quality), the distance at the customer (or a flow) and
# @STATUS() (0: proven), then whether the bound lies on the right side of the optimum;
# the hand answers are in the comments.
=== hubs on a customer's point, distances squared and as square roots, under GLOBAL 1
--- input
MODEL:
! Four customers in units of 1e-6, weights 1 1 3 1. At customer 3 the pull of the
  others is 1.88 < 3, so the hub sits there: 1e6 times the weighted distances from
  (6.26e-6, 7.75e-6) = 9.1282511896356 (hand, numpy), D( 3) = 0 exactly;
SETS:
 CUST /1..4/: PX, PY, W, D;
ENDSETS
DATA:
 PX = 8.3219999999999993e-06 4.9919999999999998e-06 6.2599999999999994e-06 2.2819999999999999e-06;
 PY = 4.8559999999999998e-06 7.5839999999999989e-06 7.7500000000000003e-06 6.1279999999999996e-06;
 W = 1 1 3 1;
 TC = 1000000; LO = 9.9999999999999995e-07; HI = 9.0000000000000002e-06;
ENDDATA
MIN = @SUM( CUST( I): TC * W( I) * D( I));
@FOR( CUST( I): [DIST] D( I) ^ 2 = ( HX - PX( I)) ^ 2 + ( HY - PY( I)) ^ 2);
@BND( LO, HX, HI); @BND( LO, HY, HI);
CALC:
@SOLVE();
@WRITE( @FORMAT( @SUM( CUST( I): TC * W( I) * D( I)), "19.12e"), @FORMAT( HX, "19.12e"), @FORMAT( HY, "19.12e"), @FORMAT( D( 3), "10.2e"), " ", @STATUS(), " ", @IF( @OBJBND() #LE# 9.1282511896356, "bound holds the minimum", "BOUND ABOVE THE MINIMUM"), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
SET GLOBAL 1
GO
MODEL:
! Two customers in units of 1e-4, weights 2 and 1: the hub sits on customer 1, and the
  cost is 1e4 times the distance between the two, 8.616545305399375 (hand), D( 1) = 0;
SETS:
 CUST /1..2/: PX, PY, W, D;
ENDSETS
DATA:
 PX = 0.00077380000000000005 0.00019050000000000002;
 PY = 0.0001897 0.00082390000000000013;
 W = 2 1;
 TC = 10000; LO = 0.0001; HI = 0.00090000000000000008;
ENDDATA
MIN = @SUM( CUST( I): TC * W( I) * D( I));
@FOR( CUST( I): [DIST] D( I) = @SQRT( ( HX - PX( I)) ^ 2 + ( HY - PY( I)) ^ 2));
@BND( LO, HX, HI); @BND( LO, HY, HI);
CALC:
@SOLVE();
@WRITE( @FORMAT( @SUM( CUST( I): TC * W( I) * D( I)), "19.12e"), @FORMAT( HX, "19.12e"), @FORMAT( HY, "19.12e"), @FORMAT( D( 1), "10.2e"), " ", @STATUS(), " ", @IF( @OBJBND() #LE# 8.616545305399375, "bound holds the minimum", "BOUND ABOVE THE MINIMUM"), @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
! Four customers in units of 1e6 (squares of 1e12, whose rows the double nearest a
  root misses by 1.2e-4), weights 3 3 2 1: the pull of the others at customer 2 is
  below its weight 3, so the hub sits there, cost 7.374245992343379 (hand: the
  weighted distances from (5461000, 6062000) times 1e-6);
SETS:
 CUST /1..4/: PX, PY, W, D;
ENDSETS
DATA:
 PX = 6317000 5461000 4691000 3226000;
 PY = 6198000 6062000 7066000 5867000;
 W = 3 3 2 1;
 TC = 9.9999999999999995e-07; LO = 1000000; HI = 9000000;
ENDDATA
MIN = @SUM( CUST( I): TC * W( I) * D( I));
@FOR( CUST( I): [DIST] D( I) ^ 2 = ( HX - PX( I)) ^ 2 + ( HY - PY( I)) ^ 2);
@BND( LO, HX, HI); @BND( LO, HY, HI);
CALC:
@SOLVE();
@WRITE( @FORMAT( @SUM( CUST( I): TC * W( I) * D( I)), "19.12e"), @FORMAT( HX, "19.12e"), @FORMAT( HY, "19.12e"), @FORMAT( D( 2), "10.2e"), " ", @STATUS(), " ", @IF( @OBJBND() #LE# 7.374245992343379, "bound holds the minimum", "BOUND ABOVE THE MINIMUM"), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 3000000
    On variable: D( 3)
         In row: 1
  Smallest coef: 4.275990799999999e-11
    On variable: <right-hand side>
         In row: DIST( 4)
 
 9.128251189636e+00 6.260000000000e-06 7.750000000000e-06  0.00e+00 0 bound holds the minimum
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  8.616545305399e+00 7.738000000000e-04 1.897000000000e-04  0.00e+00 0 bound holds the minimum
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 78319693000000
    On variable: <right-hand side>
         In row: DIST( 1)
  Smallest coef: 1e-06
    On variable: D( 4)
         In row: 1
 
 7.374245992343e+00 5.461000000000e+06 6.062000000000e+06  0.00e+00 0 bound holds the minimum
: 
=== a pool whose quality sits at its top bound, flows in thousands, under GLOBAL 1
--- input
MODEL:
! With Q = 3 the pool takes only A (B = 0) and the quality row of X asks CX >= PX: PX = CX
  = 50000 fill the demand of X, and 9 * 100000 - 5 * 50000 - 9 * 50000 = 200000 is the
  maximum (hand, Y gets nothing: its quality 1.2 lies below that of every source
  but C, whose 2 its row cannot take either);
MAX = 9 * ( PX + CX) + 15 * ( PY + CY) - 5 * A - 16 * B - 9 * ( CX + CY);
[PBAL] A + B = PX + PY;
[PQ] Q * ( PX + PY) = 3 * A + 1 * B;
[XQ] Q * PX + 2 * CX <= 2.5 * ( PX + CX);
[YQ] Q * PY + 2 * CY <= 1.2 * ( PY + CY);
[XD] PX + CX <= 100000;
[YD] PY + CY <= 200000;
@BND( 1, Q, 3);
CALC:
@SOLVE();
@WRITE( @FORMAT( 9 * ( PX + CX) + 15 * ( PY + CY) - 5 * A - 16 * B - 9 * ( CX + CY), "19.12e"), @FORMAT( Q, "19.12e"), @FORMAT( B, "10.2e"), " ", @STATUS(), " ", @IF( @OBJBND() #GE# 200000, "bound holds the maximum", "BOUND BELOW THE MAXIMUM"), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:  2.000000000000e+05 3.000000000000e+00  0.00e+00 0 bound holds the maximum
: 
