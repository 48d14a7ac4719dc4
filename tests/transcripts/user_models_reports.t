# What a solve reports, on models written by users: status lines, values,
# reduced costs, slacks, dual prices and ranges, each checked without zolma.
#
# Runs whose values the solver library refuses (no feasible point, no bounded
# optimum) report no solution: the summary, then message 193, never values
# that were only filled in. By hand: X + Y >= 10 with X <= 3 and Y <= 4 has no
# point (3 + 4 = 7 < 10); MAX X + 2Y with X - Y <= 2 and Y - X <= 3 grows
# without end along X = Y; 2X + 2Y = 7 has no integer solution (7 is odd).
=== Infeasible and unbounded LPs and MIPs report no values
--- input
MODEL:
[OBJ] MIN = X + Y;
[A] X + Y >= 10;
[B] X <= 3;
[C] Y <= 4;
END
GO
MODEL:
[OBJ] MAX = X + 2*Y;
[A] X - Y <= 2;
[B] -X + Y <= 3;
END
GO
MODEL:
[OBJ] MAX = 3*X + 2*Y;
[A] 2*X + 2*Y = 7;
@GIN(X); @GIN(Y);
END
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        10.000        10.000
          2 INFEASIBLE        10.000         3.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                              3.000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    4
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
  Model Class:                                        LP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    3
  Nonlinear constraints:                0
 
  Total nonzeros:                       6
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.08
 
  Model Class:                                      PILP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    2
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.08
 
  Model Class:                                      PILP
 
  Total variables:                      2
  Nonlinear variables:                  0
  Integer variables:                    2
 
  Total constraints:                    2
  Nonlinear constraints:                0
 
  Total nonzeros:                       4
  Nonlinear nonzeros:                   0
 
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
: 
=== Dual prices and reduced costs of MAX and MIN models, ranges of a MIN model
# glpsol on the same models (MathProg) gives, for the MAX model, the values
# X = Y = 2, Z = 1.33333, objective 9.33333, row marginals C1 1.83333,
# C2 0.333333, C4 -0.166667 (C3 basic): the dual prices as printed, since a MAX
# model keeps the library's signs. For the MIN model glpsol gives objective 16,
# BREAD = 8, marginal of CAL 0.008, reduced costs MILK 2.3 and CHEESE 4.8; a
# MIN model shows the dual price with the opposite sign (-0.008: one more
# calorie costs 0.008). glpsol's ranges: CAL activity range 1718.75 to +Inf
# (decrease 2000 - 1718.75 = 281.25), PROT 9 up to its activity 64, LIMMILK 3
# down to 0, cost of BREAD from 0 to 5 (decrease 2, increase 3), of MILK from
# 1.2 (decrease 2.3), of CHEESE from 3.2 (decrease 4.8).
--- input
SET TERSEO 1
MODEL:
[PROFIT] MAX = 2*X + 2*Y + Z;
[C1] X + Y <= 4;
[C2] X + 3*Z <= 6;
[C3] Y + Z >= 1;
[C4] X - Y = 0;
END
GO
SOLUTION
SET DUALCO 2
MODEL:
[TOTAL] MIN = 2*BREAD + 3.5*MILK + 8*CHEESE;
[CAL] 250*BREAD + 150*MILK + 400*CHEESE >= 2000;
[PROT] 8*BREAD + 8*MILK + 25*CHEESE >= 55;
[LIMMILK] MILK <= 3;
END
GO
SOLUTION
RANGE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              9.333333
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              9.333333
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        2.000000           0.0000000
                                       Y        2.000000           0.0000000
                                       Z        1.333333           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                  PROFIT        9.333333            1.000000
                                      C1       0.0000000            1.833333
                                      C2       0.0000000           0.3333333
                                      C3        2.333333           0.0000000
                                      C4       0.0000000          -0.1666667
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        16.000         7.200
          1    OPTIMAL        16.000         0.000
 
  Global optimal solution found.
  Objective value:                              16.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              16.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                                   BREAD        8.000000           0.0000000
                                    MILK       0.0000000            2.300000
                                  CHEESE       0.0000000            4.800000
 
                                     Row    Slack or Surplus      Dual Price
                                   TOTAL        16.00000           -1.000000
                                     CAL       0.0000000          -0.8000000E-02
                                    PROT        9.000000           0.0000000
                                 LIMMILK        3.000000           0.0000000
 
:  
 Ranges in which the basis is unchanged:
 
                                       Objective Coefficient Ranges:
 
                                        Current        Allowable        Allowable
                      Variable      Coefficient         Increase         Decrease
                         BREAD         2.000000         3.000000         2.000000
                          MILK         3.500000         INFINITY         2.300000
                        CHEESE         8.000000         INFINITY         4.800000
 
                                           Righthand Side Ranges:
 
                                        Current        Allowable        Allowable
                           Row              RHS         Increase         Decrease
                           CAL         2000.000         INFINITY         281.2500
                          PROT         55.00000         9.000000         INFINITY
                       LIMMILK         3.000000         INFINITY         3.000000
 
: 
=== A nonlinear model's reduced costs and dual prices satisfy its KKT conditions
# MIN exp(X) - ln(Y) + Y with X + Y >= 2, Y in [0.1, 10]: along X + Y = 2 the
# derivative of exp(X) - ln(2 - X) + 2 - X is exp(X) + 1/(2 - X) - 1 = 0.5 > 0
# at X = 0, so X = 0, Y = 2, objective 1 - ln 2 + 2 = 2.306853. The row's
# multiplier is d/dY (-ln Y + Y) = 1 - 1/2 = 0.5, shown as -0.5 (a MIN model,
# a ">=" row: one more unit costs 0.5); X's reduced cost is exp(0) - 0.5 = 0.5.
# Values are rounded to 4 decimals: the solver stops within its tolerance.
--- input
SET TERSEO 2
MODEL:
[OBJ] MIN = @EXP(X) - @LOG(Y) + Y;
[C] X + Y >= 2;
@BND(0.1, Y, 10);
CALC:
@SOLVE();
@WRITE('status ', @STATUS(), ' objective ', @FORMAT(@EXP(X) - @LOG(Y) + Y, '.4f'),
  ' X ', @FORMAT(X, '.4f'), ' Y ', @FORMAT(Y, '.4f'), @NEWLINE(1));
@WRITE('reduced cost of X ', @FORMAT(@DUAL(X), '.4f'), ', dual price of C ',
  @FORMAT(@DUAL(C), '.4f'), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? : status 0 objective 2.3069 X 0.0000 Y 2.0000
reduced cost of X 0.5000, dual price of C -0.5000
: 
=== Ranges and dual prices read in CALC are the exact figures
# The diet model above in CALC: glpsol's figures (CAL may fall by 281.25, PROT
# rise by 9, LIMMILK fall by 3; BREAD's cost may rise by 3 and fall by 2) with
# no trace of the solver's tolerances in the printed digits; 1e+30 is no limit.
--- input
SET DUALCO 2
SET TERSEO 2
MODEL:
[TOTAL] MIN = 2*BREAD + 3.5*MILK + 8*CHEESE;
[CAL] 250*BREAD + 150*MILK + 400*CHEESE >= 2000;
[PROT] 8*BREAD + 8*MILK + 25*CHEESE >= 55;
[LIMMILK] MILK <= 3;
CALC:
@SOLVE();
@WRITE('status ', @STATUS(), ' iterations ', @ITERS(), @NEWLINE(1));
@WRITE('duals ', @DUAL(CAL), ' ', @DUAL(PROT), ' ', @DUAL(LIMMILK), ' ', @DUAL(TOTAL), @NEWLINE(1));
@WRITE('reduced costs ', @DUAL(BREAD), ' ', @DUAL(MILK), ' ', @DUAL(CHEESE), @NEWLINE(1));
@WRITE('rows up ', @RANGEU(CAL), ' ', @RANGEU(PROT), ' ', @RANGEU(LIMMILK), @NEWLINE(1));
@WRITE('rows down ', @RANGED(CAL), ' ', @RANGED(PROT), ' ', @RANGED(LIMMILK), @NEWLINE(1));
@WRITE('costs up ', @RANGEU(BREAD), ' ', @RANGEU(MILK), ' ', @RANGEU(CHEESE), @NEWLINE(1));
@WRITE('costs down ', @RANGED(BREAD), ' ', @RANGED(MILK), ' ', @RANGED(CHEESE), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : status 0 iterations 1
duals -0.008 0 0 -1
reduced costs 0 2.3 4.8
rows up 1e+30 9 1e+30
rows down 281.25 1e+30 3
costs up 3 1e+30 1e+30
costs down 2 2.3 4.8
: 
=== Multistart names the start that found the best point
# f(X) = (X^2 - 4)^2 + X on [-3, 3] has two local minima, where
# 4X^3 - 16X + 1 = 0: X = 1.968 (f = 0.016 + 1.968 = 1.984) and X = -2.0305
# (f = 0.0152 - 2.0305 = -2.0154). Started at X = 1.5 the first local solve
# stops at the worse one; a later start finds -2.0154 and is named.
--- input
SET TERSEO 1
SET MULTIS 5
MODEL:
[OBJ] MIN = (X^2 - 4)^2 + X;
@BND(-3, X, 3);
INIT: X = 1.5; ENDINIT
END
GO
SOLUTION X
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    MULTIS             0             5
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         46       1       0  LOCAL_OPT        -2.015   -1.000e+307
 
  Local optimal solution found.
  Objective value:                             -2.015388
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              3
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.11
 
:   Local optimal solution found.
  Objective value:                             -2.015388
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Best multistart solution found at step:              3
  Total solver iterations:                            46
  Elapsed runtime seconds:                          0.11
 
                                Variable           Value        Reduced Cost
                                       X       -2.030547           0.0000000
 
: 
