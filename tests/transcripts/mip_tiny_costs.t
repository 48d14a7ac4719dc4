# Integer models whose objective falls by a tiny cost per unit over a column's wide range
# (or along an integer ray): the search's optimum is weighed by its relaxation, settled in
# the model's units, so such models are solved to the true optimum, proven, or unbounded.
# Answers by hand and from glpsol --exact on the relaxation of each model's LP file (whole
# at its optimum), as tests/qorda/mip_tiny_costs_glpsol.py checks.
=== an all-integer ray of cost -1E-7 cut at 1E12: -100000
# X = Y = 1E12, both whole (glpsol --exact on the relaxation: -100000 there). The claim was 0.
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
X <= 1E12;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.9999999000000001
    On variable: X
         In row: 1
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL   -100000.000   -100000.000
          1       1       0    OPTIMAL   -100000.000   -100000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -100000.0
  Objective bound:                             -100000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.07
 
: 
=== the same cut at 1E8: -10
# X = Y = 1E8: 1E-7 * 1E8 (hand). Cbc's own root stopped at 0.
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
X <= 1E8;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       1       0    OPTIMAL       -10.000       -10.000
          2       1       0    OPTIMAL       -10.000       -10.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -10.00000
  Objective bound:                             -10.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.08
 
: 
=== a cost of -1E-9 per unit over a bound of 1E12: -1000
# X = Y = 1E12 (glpsol --exact on the relaxation: -1000 there).
--- input
TERSE
MODEL:
MIN = 0.999999999 * X - Y;
X - Y >= 0;
@BND( 0, X, 1E12);
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL     -1000.000     -1000.000
          1       1       0    OPTIMAL     -1000.000     -1000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -1000.000
  Objective bound:                             -1000.000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
: 
=== maximised, cut at 1E14: 1E7
# X = Y = 1E14: 1E-7 * 1E14 (hand).
--- input
TERSE
MODEL:
MAX = Y - 0.9999999 * X;
X - Y >= 0;
X <= 1E14;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 100000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.9999999000000001
    On variable: X
         In row: 1
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL  10000000.000  10000000.000
          1       1       0    OPTIMAL  10000000.000  10000000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             0.1000000E+08
  Objective bound:                             0.1000000E+08
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.11
 
: 
=== cut by a row of two columns: -100000
# X = Y = 1E12 on the row X + 0.5 Y <= 1.5E12 (glpsol --exact on the relaxation: -100000).
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y;
X - Y >= 0;
[CUT] X + 0.5 * Y <= 1.5E12;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1500000000000
    On variable: <right-hand side>
         In row: CUT
  Smallest coef: 0.5
    On variable: Y
         In row: CUT
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL   -100000.000   -100000.000
          1       1       0    OPTIMAL   -100000.000   -100000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -100000.0
  Objective bound:                             -100000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.10
 
: 
=== a continuous column beside: -99999.5
# X = Y = 1E12, W = 0.5 (glpsol --exact on the relaxation: -99999.5, X and Y whole).
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y + W;
X - Y >= 0;
X <= 1E12;
W >= 0.5;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.5
    On variable: <right-hand side>
         In row: 4
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL    -99999.500    -99999.500
          1       1       0    OPTIMAL    -99999.500    -99999.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -99999.50
  Objective bound:                             -99999.50
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.08
 
: 
=== a whole column beside, fractional in the relaxation: -99999
# Z >= 0.5 and whole gives Z = 1: -100000 + 1 (hand; glpsol --exact with Z >= 1: -99999).
# The relaxation's optimum (Z = 0.5) is not whole: its nodes are searched again, settled.
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y + Z;
X - Y >= 0;
X <= 1E12;
Z >= 0.5;
@GIN( X); @GIN( Y); @GIN( Z);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 3
  Smallest coef: 0.5
    On variable: <right-hand side>
         In row: 4
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       4       0    OPTIMAL    -99999.000    -99999.000
          3       4       0    OPTIMAL    -99999.000    -99999.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -99999.00
  Objective bound:                             -99999.00
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.06
 
: 
=== a whole and a binary column beside: -100000
# Z = 1, B = 1, X = 1E12, Y = 1E12 + 1: -100000 - 1 + 3 - 2 (hand; glpsol --exact with Z >= 1).
--- input
TERSE
MODEL:
MIN = 0.9999999 * X - Y + 3 * Z - 2 * B;
X - Y + B >= 0;
Z >= 0.5;
B + Z <= 3;
X <= 1E12;
@GIN( X); @GIN( Y); @GIN( Z); @BIN( B);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000000000
    On variable: <right-hand side>
         In row: 5
  Smallest coef: 0.5
    On variable: <right-hand side>
         In row: 3
 
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          4       4       0    OPTIMAL   -100000.000   -100000.000
          4       4       0    OPTIMAL   -100000.000   -100000.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                             -100000.0
  Objective bound:                             -100000.0
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.04
 
: 
=== an all-integer ray of cost -1E-9 per unit: unbounded
# X = Y = t, t whole, gives -1E-9 t (by hand).
--- input
TERSE
MODEL:
MIN = 0.999999999 * X - Y;
X - Y >= 0;
@GIN( X); @GIN( Y);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== a fall of 1.4E-9 per unit along whole steps to 1E8: 26.9096
# 9 X0 - 13.5 X1 = 4.5 (2 X0 - 3 X1) >= 27, so the objective is at least 27 - 1.356E-9 X1,
# and X1 <= (2E8 - 6) / 3 gives X1 <= 66666664: 26.9096 at X0 = 99999999 (hand). The claim
# was 27 (glpsol --exact on the relaxation also stops at 27, its reduced cost "< eps").
--- input
TERSE
MODEL:
MIN = 9 * X0 - 13.500000001356 * X1;
5 * X0 - 6 * X1 >= 5;
2 * X0 - 3 * X1 >= 6;
@BND( 0, X0, 1E8); @BND( 0, X1, 1E8);
@GIN( X0); @GIN( X1);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          3       4       0    OPTIMAL        26.910        26.910
          3       4       0    OPTIMAL        26.910        26.910
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              26.90960
  Objective bound:                              26.90960
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                             3
  Elapsed runtime seconds:                          0.04
 
: 
=== a staircase no relaxation bound closes: a feasible point at the optimum, with a bound
# X0 - 2 X1 >= -1.2 and whole gives X0 - 2 X1 >= -1: at least -1 - 1.98815E-8 X1, X1 <= 5E8,
# so -10.894 at X0 = 999999999, X1 = 5E8 (hand). The claim was -1; the settled nodes find
# the optimum but their LP bound stays at the relaxation's -11.094, so it is not claimed.
--- input
TERSE
MODEL:
MIN = X0 - 2.00000001978815 * X1;
5 * X0 - 10 * X1 >= -6;
@BND( 0, X0, 1E9); @BND( 0, X1, 1E9);
@GIN( X0); @GIN( X1);
END
GO
QUIT
--- output
@banner
: : ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
       1002    1001       0   FEASIBLE       -10.894       -11.094
       1002    1001       0   FEASIBLE       -10.894       -11.094
 
 Running dual solver...
  Feasible solution found.
  Objective value:                             -10.89407
  Objective bound:                             -11.09407
  Infeasibilities:                             0.0000000
  Extended solver steps:                            1000
  Total solver iterations:                          1002
  Elapsed runtime seconds:                          0.05
 
: 
