# The global solver on columns whose boxes are narrow beside their magnitude: products of
# such columns less their values cancel terms of 1e12 against each other, yet the search
# proves the optimum worked by hand in the comment (it once ended with message 193 and no
# status at all).
=== HS 97's first row with two columns near 1e6
--- input
MODEL:
! With U = X5 - 1e6 in [0, 0.028] and V = X6 - 1e6 in [0, 0.0134], a unit of R1 costs
  4.3 / 17.1 = 0.2515 by X1, 68.5 / (623.4 - 24300 V) <= 0.2300 by U and
  4.7 / (1495.5 - 24300 U) <= 0.0058 by V: U and V go to their ends, where R1 has
  17.4552 + 20.0397 - 9.11736 = 28.37754, and X1 = (32.97 - 28.37754) / 17.1 =
  0.268565. The objective is 1.154829 + 1.918 + 0.06298 = 3.135809;
MIN = 4.3*X1 + 68.5*(X5 - 1000000) + 4.7*(X6 - 1000000);
[R1] 17.1*X1 + 623.4*(X5 - 1000000) + 1495.5*(X6 - 1000000)
   - 24300*(X5 - 1000000)*(X6 - 1000000) >= 32.97;
@BND( 0, X1, 0.31);
@BND( 1000000, X5, 1000000.028);
@BND( 1000000, X6, 1000000.0134);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 2.430000211890003e+16
    On variable: <right-hand side>
         In row: R1
  Smallest coef: 4.3
    On variable: X1
         In row: 1
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
        133       1       1    OPTIMAL         3.136         3.136
 
  Global optimal solution found.
  Objective value:                              3.135809
  Objective bound:                              3.135809
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           133
  Elapsed runtime seconds:                          0.20
 
:   Global optimal solution found.
  Objective value:                              3.135809
  Objective bound:                              3.135809
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                           133
  Elapsed runtime seconds:                          0.20
 
                                Variable           Value        Reduced Cost
                                      X1       0.2685649          -0.1855513E-08
                                      X5        1000000.           -6.380351
                                      X6        1000000.           -200.2667
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.135809           -1.000000
                                      R1       0.0000000          -0.2514620
 
: 
=== HS 72 moved by 1e6 with its first column integer: a bound the rounding leaves low
--- input
MODEL:
! With x = X - 1e6, the rows hold reciprocals of x. For x1 = 193 (194 is worse) the
  three other columns are x_j = sqrt(l1 a1j + l2 a2j) at the multipliers where both
  rows hold exactly (a dual of two variables, maximised by a compass search in plain
  Python): the least cost is 727.68299, and 727.72330 at 192, 727.68693 at 194. The
  rows are convex by rules: the search over the integer column bounds each node by its
  tangent, and an optimum is claimed only once it has found 727.68299 and the bound
  lies within 1e-7 of it;
MIN = 1 + (X1 - 1000000) + (X2 - 1000000) + (X3 - 1000000) + (X4 - 1000000);
[R1] 0.0401 - 4/(X1 - 1000000) - 2.25/(X2 - 1000000) - 1/(X3 - 1000000)
   - 0.25/(X4 - 1000000) >= 0;
[R2] 0.010085 - 0.16/(X1 - 1000000) - 0.36/(X2 - 1000000) - 0.64/(X3 - 1000000)
   - 0.64/(X4 - 1000000) >= 0;
@BND( 1000000.001, X1, 1400000); @BND( 1000000.001, X2, 1300000);
@BND( 1000000.001, X3, 1200000); @BND( 1000000.001, X4, 1100000);
@GIN( X1);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       2       0    UNKNOWN     1.000e+30    -1.000e+30
         78       4       0    OPTIMAL       727.683       727.683
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              727.6830
  Objective bound:                              727.6830
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            78
  Elapsed runtime seconds:                          0.58
 
: 
