# Roots of squares and power products bounded below, solved in equal forms.
# Answers outside zolma:
# - medians: sum of |B - y| over y = 1, 2, 10 is least at the median B = 2, 9 (hand). Written as
#   @SQRT( ( B - y)^2) with B free it used to end "Feasible" 3.3E+20 at B = -1.1E+20.
# - cost: least X + Y with X^0.25 * Y^0.125 >= 1E4 (closed form X = a t / p, t^0.375 =
#   1E4 / (0.25^0.25 0.125^0.125), cost 0.375 t = 87720532146.38583, X = 58480354764.2572,
#   Y = 29240177382.1286; the output's price t / 1E4 = 23392141.9057029). It used to end 201
#   "locally infeasible".
# - distances: weight 3 at (0.001, 0.001), 1 at (0.002, 0) and (0, 0.002): the heavy weight passes
#   the other two pulls' sum, so the optimum is at (0.001, 0.001), 2 sqrt(2E-6) = 0.00282842712474619
#   (hand). It used to end "Feasible" 7999.16 at X = -1294.89; the bound of the distances' duals
#   now proves the customer itself, with no local run.
# - utility: most 89.98 X^0.05 Y^0.146 Z^0.143 within a budget 0.225 X + 0.003641 Y + 160.4 Z
#   <= 1372 (closed form X(i) = (ALPHA(i) / 0.339) 1372 / PRICE(i): 899.3772533595544,
#   162288.0679640833, 3.608162484643848; value 875.4610653524542; the budget's price
#   0.339 * 875.46 / 1372 = 0.2163129017160947); it used to end "Local optimal".
=== distances in units of 1E-3 are claimed at the heavy customer
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = 3 * @SQRT( ( X - 0.001)^2 + ( Y - 0.001)^2) + @SQRT( ( X - 0.002)^2 + Y^2) + @SQRT( X^2 + ( Y - 0.002)^2);
@FREE( X); @FREE( Y);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                    0.2828427124746190E-02
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                    0.2828427124746190E-02
  Infeasibilities:                    0.0000000000000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
              Variable                    Value                 Reduced Cost
                     X       0.1000000000000000E-02       0.0000000000000000
                     Y       0.1000000000000000E-02       0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1       0.2828427124746190E-02       -1.000000000000000
 
: 
=== a median written with roots of squares is claimed at B = 2
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = @SQRT( ( B - 1)^2) + @SQRT( ( B - 2)^2) + @SQRT( ( B - 10)^2);
@FREE( B);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          3       1       0    OPTIMAL         9.000         9.000
 
  Global optimal solution found.
  Objective value:                     9.000000000000000
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.15
 
:   Global optimal solution found.
  Objective value:                     9.000000000000000
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.15
 
              Variable                    Value                 Reduced Cost
                     B        2.000000000000000           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        9.000000000000000           -1.000000000000000
 
: 
=== a Cobb-Douglas cost model is claimed at its closed form, with the output's price
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
MIN = X + Y;
[OUTPUT] X ^ 0.25 * Y ^ 0.125 >= 1E4;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         16       1       0    OPTIMAL     8.772e+10     8.772e+10
 
  Global optimal solution found.
  Objective value:                     87720532146.38623
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.06
 
:   Global optimal solution found.
  Objective value:                     87720532146.38623
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            16
  Elapsed runtime seconds:                          0.06
 
              Variable                    Value                 Reduced Cost
                     X        58480354764.25749           0.0000000000000000
                     Y        29240177382.12875           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        87720532146.38623           -1.000000000000000
                OUTPUT       0.0000000000000000           -23392141.90570299
 
: 
=== a Cobb-Douglas utility is claimed at its closed form
--- input
SET TERSEO 1
SET PRECIS 16
MODEL:
SETS:
 GOOD /1..3/: ALPHA, PRICE, X;
ENDSETS
DATA:
 ALPHA = 0.05 0.146 0.143;
 PRICE = 0.225 0.003641 160.4;
ENDDATA
MAX = 89.98 * @PROD( GOOD( I): X( I) ^ ALPHA( I));
[BUDGET] @SUM( GOOD( I): PRICE( I) * X( I)) <= 1372;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    PRECIS             7            16
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         21       1       0    OPTIMAL       875.461       875.461
 
  Global optimal solution found.
  Objective value:                     875.4610653524541
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            21
  Elapsed runtime seconds:                          0.04
 
:   Global optimal solution found.
  Objective value:                     875.4610653524541
  Infeasibilities:                    0.0000000000000000
  Extended solver steps:                               0
  Best multistart solution found at step:              1
  Total solver iterations:                            21
  Elapsed runtime seconds:                          0.04
 
              Variable                    Value                 Reduced Cost
             ALPHA( 1)       0.5000000000000000E-01       0.0000000000000000
             ALPHA( 2)       0.1460000000000000           0.0000000000000000
             ALPHA( 3)       0.1430000000000000           0.0000000000000000
             PRICE( 1)       0.2250000000000000           0.0000000000000000
             PRICE( 2)       0.3641000000000000E-02       0.0000000000000000
             PRICE( 3)        160.4000000000000           0.0000000000000000
                 X( 1)        899.3772533595545           0.0000000000000000
                 X( 2)        162288.0679640833           0.0000000000000000
                 X( 3)        3.608162484643846           0.0000000000000000
 
                   Row             Slack or Surplus               Dual Price
                     1        875.4610653524541            1.000000000000000
                BUDGET       0.0000000000000000           0.2163129017160947
 
: 
