# The RANGE report. The product-mix ranges were compared with GLPK's sensitivity
# report of the same model (examples/check/ranges_check.py runs that comparison;
# MAKE( TABLE) 36 within [34, 36.66667], CAP( WOOD) 1200 within [1140, 1260],
# CAP( FINISH) has slack 20). Then the command's refusals in their order, a
# report too wide for the line, a solve without ranges, a variable fixed before
# the solve (not listed) and a model without an objective.
# The @ABS model is ranged as its linearization (checked against GLPK by
# ranges_check.py). MAX 10 log(X + 1) + 2 Y, X + Y <= 8, Y <= 5 has its optimum at
# 10 / (X + 1) = 2: X = 4, Y = 4. With X held at 4: CAP may rise by 1 (Y reaches 5)
# and fall by 4 (Y reaches 0); LIM has slack 1; Y's cost 2 may fall by 2.
=== Product mix at LINLEN 85 and PRECIS 7
--- input
SET TERSEO 2
SET DUALCO 2
MODEL:
SETS:
  PRODUCTS: PROFIT, MAXSELL, MAKE;
  RESOURCES: AVAILABLE;
  USES( RESOURCES, PRODUCTS): NEED;
ENDSETS
DATA:
  PRODUCTS = TABLE CHAIR DESK SHELF;
  PROFIT  =   36    11   52    17;
  MAXSELL =   40   120   25    60;
  RESOURCES = WOOD LABOR FINISH;
  AVAILABLE = 1200  520   280;
  NEED = 20  6 24 10
          8  3 10  4
          4  1  6  2;
ENDDATA
MAX = @SUM( PRODUCTS( P): PROFIT( P) * MAKE( P));
@FOR( RESOURCES( R):
  [CAP] @SUM( PRODUCTS( P): NEED( R, P) * MAKE( P)) <= AVAILABLE( R));
@FOR( PRODUCTS( P):
  [SELL] MAKE( P) <= MAXSELL( P));
END
GO
RANGE
SET LINLEN 100
SET PRECIS 4
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                  MAKE( TABLE)         36.00000        0.6666667         2.000000
                  MAKE( CHAIR)         11.00000         2.500000        0.2000000
                   MAKE( DESK)         52.00000         INFINITY         8.666667
                  MAKE( SHELF)         17.00000         1.000000         INFINITY
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                    CAP( WOOD)         1200.000         60.00000         60.00000
                   CAP( LABOR)         520.0000         30.00000         30.00000
                  CAP( FINISH)         280.0000         INFINITY         20.00000
                  SELL( TABLE)         40.00000         INFINITY         25.00000
                  SELL( CHAIR)         120.0000         INFINITY         70.00000
                   SELL( DESK)         25.00000         15.00000         25.00000
                  SELL( SHELF)         60.00000         INFINITY         60.00000
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           100
 
:  
   Parameter        Old Value     New Value
    PRECIS             7             4
 
:  
 Ranges in which the basis is unchanged:
 
                                                           Objective Coefficient Ranges:
 
                                                             Current     Allowable     Allowable
                                              Variable   Coefficient      Increase      Decrease
                                          MAKE( TABLE)         36.00        0.6667         2.000
                                          MAKE( CHAIR)         11.00         2.500        0.2000
                                           MAKE( DESK)         52.00      INFINITY         8.667
                                          MAKE( SHELF)         17.00         1.000      INFINITY
 
                                                              Righthand Side Ranges:
 
                                                             Current     Allowable     Allowable
                                                   Row           RHS      Increase      Decrease
                                            CAP( WOOD)         1200.         60.00         60.00
                                           CAP( LABOR)         520.0         30.00         30.00
                                          CAP( FINISH)         280.0      INFINITY         20.00
                                          SELL( TABLE)         40.00      INFINITY         25.00
                                          SELL( CHAIR)         120.0      INFINITY         70.00
                                           SELL( DESK)         25.00         15.00         25.00
                                          SELL( SHELF)         60.00      INFINITY         60.00
 
: 
=== Refusals: no model, nothing generated, DUALCO not 2
--- input
SET TERSEO 2
RANGE
MODEL:
MAX = 3 * X + 5 * Y;
X <= 4;
2 * Y <= 12;
3 * X + 2 * Y <= 18;
END
RANGE
GO
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:    5]
 
  There is no current model.
 
: ? ? ? ? ? :  
 [Error Code:   88]
 
  Solution is currently undefined.
 
: :  
 [Error Code:  122]
 
  Range reports not possible when range analysis is disabled.
 
: 
=== Refusals: integer model, quadratic model
--- input
SET TERSEO 2
SET DUALCO 2
MODEL:
MAX = 3 * X + 5 * Y;
X <= 4.5;
2 * Y <= 12;
3 * X + 2 * Y <= 18;
@GIN( X);
END
GO
RANGE
MODEL:
MIN = X * X + Y * Y;
X + Y >= 2;
END
GO
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? ? : :  
 [Error Code:  121]
 
  Range analysis not allowed on integer programming models.
 
: ? ? ? : :  
 [Error Code:  232]
 
  Range analysis not available on quadratic programs.
 
: 
=== Too wide at PRECIS 17; no ranges after an infeasible solve
--- input
SET TERSEO 2
SET DUALCO 2
MODEL:
MAX = 3 * X + 5 * Y;
X <= 4;
2 * Y <= 12;
3 * X + 2 * Y <= 18;
END
GO
SET PRECIS 17
RANGE
SET PRECIS 7
MODEL:
MIN = X + Y;
X + Y >= 4;
X + Y <= 2;
END
GO
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? : :  
   Parameter        Old Value     New Value
    PRECIS             7            17
 
:  
 [Error Code:  239]
 
  A report is too wide to display. Increase the page
  width limit and try again.
 
:  
   Parameter        Old Value     New Value
    PRECIS            17             7
 
: ? ? ? ? :  
 [Error Code:   81]
 
  No feasible solution found.
 
:  
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
 
 [Error Code:  237]
 
  Range analysis not currently available on this model.
 
: 
=== A variable fixed before the solve is not listed; no objective row
--- input
SET TERSEO 2
SET DUALCO 2
MODEL:
[OBJ] MIN = 2 * X + 3 * Y + 4 * Z;
[FIX] Z = 1;
[DEM] X + Y + Z >= 10;
[BAL] X - Y = 2;
END
GO
RANGE
MODEL:
[DEM] X + Y >= 10;
[BAL] X - Y = 2;
END
GO
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? : :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             X         2.000000         INFINITY         5.000000
                             Y         3.000000         INFINITY         5.000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                           DEM         9.000000         INFINITY         7.000000
                           BAL         2.000000         7.000000         11.00000
 
: ? ? ? : :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             X        0.0000000         INFINITY        0.0000000
                             Y        0.0000000         INFINITY        0.0000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                           DEM         10.00000         INFINITY         8.000000
                           BAL         2.000000         8.000000         12.00000
 
: 
=== The range functions read no ranges that an infeasible solve did not store
--- input
SET TERSEO 3
SET DUALCO 2
MODEL:
MIN = X + Y;
[A] X + Y >= 4;
[B] X + Y <= 2;
CALC:
@SOLVE();
@WRITE('status ', @STATUS(), ' X ', @RANGEU(X), ' ', @RANGED(X), ' A ', @RANGEU(A), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? ? ? ? : status 1 X 0 0 A 0
: 
=== A linearized model is ranged as the linear model solved; a nonlinear one at its solution
--- input
SET TERSEO 2
SET DUALCO 2
MODEL:
MIN = @ABS( X - 3) + 2 * Y;
[R1] X + Y >= 5;
[R2] X <= 4;
@FREE( X);
END
GO
RANGE
MODEL:
MAX = 10 * @LOG( X + 1) + 2 * Y;
[CAP] X + Y <= 8;
[LIM] Y <= 5;
END
GO
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? : :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             X        NONLINEAR         1.000000         INFINITY
                             Y         2.000000         INFINITY         1.000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                            R1         5.000000         INFINITY         1.000000
                            R2         4.000000         1.000000         1.000000
 
: ? ? ? ? : :  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                             X        NONLINEAR         INFINITY         INFINITY
                             Y         2.000000         INFINITY         2.000000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                           CAP         8.000000         1.000000         4.000000
                           LIM         5.000000         INFINITY         1.000000
 
: 
