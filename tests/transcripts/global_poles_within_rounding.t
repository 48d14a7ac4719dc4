# The global solver beside a pole that its rows reach only within their rounding: a row
# that holds exactly only where the objective has no value. No optimum may be claimed
# that a point holding the rows as well as the search's own points do beats by far, and
# no unboundedness may rest on a row that holds only by underflow. A pole the rows reach
# as real numbers is still proven unbounded. Each answer is worked by hand in its model.
=== a row that holds exactly only at the pole: no point, no claim
--- input
MODEL:
! X^3 >= 0 with X in [-1, 0] holds only at X = 0, where (X + 2) / X has no value: as
  real numbers the model has no point. The search lets its points break a row by
  1e-12 (rounding): X = -1.274E-06 breaks it by 2E-18 and gives
  2 / -1.274E-06 = -1569824, and X = -1E-04 breaks it by 1E-12 and gives
  1.9999 / -1E-04 = -19999, better by far. Each such point breaks R1 by all of the
  row's own size (2E-18 of a term of 2E-18): no point is reported, and no claim;
MAX = ( ( X^3 - X) * @ABS( X)) + ( X + 2) / X;
[R1] X^2 * X >= 0;
[R2] X^3 <= 6;
@BND( -1, X, 0);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? :  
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
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
       3052      69       1 LCL_INFEAS          -inf    -2.771e+07
 
 
 [Error Code:  201]
 
  The model is locally infeasible.  However, feasible solutions
  may or may not exist in other regions.  Consider invoking the
  global solver or the multistart feature.
 
  Solution is locally infeasible
  Infeasibilities:                             0.0000000
  Extended solver steps:                              68
  Total solver iterations:                          3052
  Elapsed runtime seconds:                          1.76
 
:  
 [Error Code:  201]
 
  The model is locally infeasible.  However, feasible solutions
  may or may not exist in other regions.  Consider invoking the
  global solver or the multistart feature.
 
  Solution is locally infeasible
  Infeasibilities:                             0.0000000
  Extended solver steps:                              68
  Total solver iterations:                          3052
  Elapsed runtime seconds:                          1.76
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== a row that holds only by underflow: no unboundedness proven
--- input
MODEL:
! |X^3| <= 0 with X in [-2, 1] holds only at X = 0, where (X + 2) / X has no value.
  At X = 2.1E-108, X^3 = 9.9E-324 is a subnormal double, and nearer 0 X^3
  underflows to 0 and the row holds only by that: (X + 2) / X = 2 / 1E-109 = 2E109
  proves nothing. Whatever point of value 2 / X the search ends at is beaten by
  X * 0.9, of value 2 / (0.9 X), whose row holds as well: only feasible;
MAX = ( ( @EXP( X^2 / 4) + X^3) + ( X + 2) / X);
[R1] @ABS( X^3) <= 0;
@BND( -2, X, 1);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :  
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
          1       1       1   FEASIBLE   -1.678e+108    -1.000e+30
         30       1       1   FEASIBLE   -1.678e+108   -1.000e+307
 
  Feasible solution found.
  Objective value:                           -0.1677636E+109
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            30
  Elapsed runtime seconds:                          0.13
 
: 
=== a pole the row reaches as real numbers: still unbounded
--- input
MODEL:
! X^3 >= 0 with X in [-1, 1] holds for X in [0, 1]: at X = 1E-31 it is 1E-93 >= 0 as
  a real number, and (X + 2) / X = 2E31 grows without end as X falls to 0;
MAX = ( X + 2) / X;
[R1] X^3 >= 0;
@BND( -1, X, 1);
END
SET TERSEO 1
SET GLOBAL 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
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
          1       1       0   FEASIBLE         3.000    -1.000e+30
        164       1       1  UNBOUNDED     5.879e+30   -1.000e+307
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== an objective that overflows below the most negative double: its value is printed
--- input
MODEL:
! sinh X on [-720, -700] is least at -720: -e^720 / 2 = -2.3E312, beyond the most
  negative double (-1.798E308). The evaluator gives sinh down to X = -710.4647,
  where it is -e^710.4647 / 2 = -1.778E308 (e^710.4647 = e^709.7827 * e^0.682 =
  1.798E308 * 1.978): that point, and its value, are reported, with no claim;
MIN = @SINH( X);
@BND( -720, X, -700);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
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
          1     522      18   FEASIBLE   -1.778e+308    -1.000e+30
          6     522      18   FEASIBLE   -1.778e+308   -1.000e+307
 
  Feasible solution found.
  Objective value:                           -0.1777819E+309
  Infeasibilities:                             0.0000000
  Extended solver steps:                             521
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.24
 
:   Feasible solution found.
  Objective value:                           -0.1777819E+309
  Infeasibilities:                             0.0000000
  Extended solver steps:                             521
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.24
 
 
 [Error Code:   92]
 
  Warning: The current solution may be nonoptimal/infeasible
  for the current model.
 
                                Variable           Value        Reduced Cost
                                       X       -710.4647           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1     -0.1777819E+309       -1.000000
 
: 
=== an objective with no value anywhere in its box: the row is named, no internal error
--- input
MODEL:
! X^11 over [1E28, 1E29] is least at 1E28: 1E28^11 = 1E308, past 1E307, the largest
  value the evaluator gives. No point of the box has an objective value: the
  numerical error names row 1 (the objective), at the solve and in the summary;
MIN = X^11;
@BND( 1E28, X, 1E29);
END
SET TERSEO 1
SET GLOBAL 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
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
 
 [Error Code:   69]
 
  Undefined arithmetic operation.
  The error occurred in row: 1
 
 
 
:  
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
