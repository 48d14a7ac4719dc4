# Models that used to end the whole program, or were solved as the wrong kind of
# model or reported with the wrong status. Each answer is worked out by hand in
# the case's comment line.
=== @INDEX of a bare member name, a quoted member and a member of a named set
# L = APPLE PEAR: PEAR is member 2, APPLE member 1, KIWI none (0). In a row,
# X( @INDEX( PEAR)) is X( PEAR) <= 2.
--- input
SET TERSEO 1
MODEL:
SETS: L /APPLE PEAR/: X; ENDSETS
CALC: @WRITE( 'POS ', @INDEX( PEAR), ' ', @INDEX( 'APPLE'), ' ', @INDEX( L, PEAR), ' ', @INDEX( 'KIWI'), @NEWLINE( 1)); ENDCALC
MAX = X( @INDEX( PEAR));
@FOR( L( I): X( I) <= I);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
POS 2 1 2 0
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.10
 
: 
=== A model without variables runs, and the session goes on
# MAX = 1 has the objective 1; a CALC section alone writes HELLO; the next
# model solves (X <= 2: objective 2).
--- input
SET TERSEO 1
MODEL:
MAX = 1;
END
GO
MODEL:
CALC: @WRITE( 'HELLO', @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
MAX = X;
X <= 2;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.06
 
: ? ? :   Compiling model ...
HELLO
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== Values for the attributes of a set given no members in DATA
# S = ; defines S empty, so A takes no values: 1 2 are two too many (error 29
# with the required count 0); with no values the model solves (objective 1).
# A derived set over an empty F is empty too; without F = ; the four values
# define F as 1 2 (objective 1 + 1 + 2 + 3 + 4 = 11).
--- input
SET TERSEO 1
MODEL:
SETS: S: A; ENDSETS
DATA: S = ; A = 1 2; ENDDATA
MAX = X;
X <= 1;
END
GO
MODEL:
SETS: S: A; ENDSETS
DATA: S = ; A = ; ENDDATA
MAX = X + @SUM( S( I): A( I));
X <= 1;
END
GO
MODEL:
SETS: N /N1 N2/; F; NF( N, F): A; ENDSETS
DATA: F = ; A = 1 2; ENDDATA
MAX = X;
X <= 1;
END
GO
MODEL:
SETS: N /N1 N2/; F; NF( N, F): A; ENDSETS
DATA: A = 1 2 3 4; ENDDATA
MAX = X + @SUM( NF( I, J): A( I, J));
X <= 1;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   29]
 
  Invalid number of initialization values in a DATA/INIT/CALC
  statement.  The required number of values is:           0.
 
      2]  DATA: S = ; A = 1 2; ENDDATA
                          ^
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              1.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.04
 
: ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   29]
 
  Invalid number of initialization values in a DATA/INIT/CALC
  statement.  The required number of values is:           0.
 
      2]  DATA: F = ; A = 1 2; ENDDATA
                          ^
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== SOS and cardinality sets without integer variables are solved by branching
# SOS1 {A, B}: A = 3 gives 12, B = 3 gives 15, so 15 (the LP optimum A = 2,
# B = 3 gives 23). At most 2 of four X( I) <= 1 with values 4 3 2 1: 4 + 3 = 7
# (the LP gives 10).
--- input
SET TERSEO 1
MODEL:
MAX = 4*A + 5*B;
A + B <= 5;
A <= 3;
B <= 3;
@SOS1( 'ONE', A);
@SOS1( 'ONE', B);
END
GO
MODEL:
SETS: S /1..4/: C, X; ENDSETS
DATA: C = 4 3 2 1; ENDDATA
MAX = @SUM( S( I): C( I) * X( I));
@FOR( S( I): X( I) <= 1);
@FOR( S( I): @CARD( 'CC', X( I)));
@CARD( 'CC', 2);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       1    UNKNOWN     1.000e+30        23.000
          4       3       0    OPTIMAL        15.000        15.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              15.00000
  Objective bound:                              15.00000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.03
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    OPTIMAL         7.000         7.000
          1       1       0    OPTIMAL         7.000         7.000
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              7.000000
  Objective bound:                              7.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
: 
=== Statuses of small models
# Infeasible LP: X >= 2 and X <= 1 (message 81). Unbounded LP: X = Y + 1 with
# Y growing (message 82). Unbounded MIP: X = Y = 0 is feasible and X = 0, Y
# growing stays so (message 82). Infeasible MIP: no integer lies in [0.2, 0.8]
# (message 81). Unbounded NLP: Y = X + 3 with X growing makes @LOG( X + 1) + Y
# grow without end (message 82).
--- input
SET TERSEO 1
MODEL:
MAX = X;
X >= 2;
X <= 1;
END
GO
MODEL:
MAX = X + Y;
X - Y <= 1;
END
GO
MODEL:
MAX = X + 2*Y;
X - Y <= 1;
@GIN( X);
END
GO
MODEL:
MAX = X + Y;
X >= 0.2;
X <= 0.8;
Y <= 1;
@GIN( X);
END
GO
MODEL:
MAX = @LOG( X + 1) + Y;
Y - X <= 3;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN     4.000e+10         0.000
          1 INFEASIBLE         2.000         1.000
 
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Infeasibilities:                             0.9999999
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.03
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   81]
 
  No feasible solution found.
 
  No feasible solution found.
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
=== The global solver's objective and bound
# Objective of the last solve, whichever way it was found: sin(x) + 0.1x on [-10, 10]
# has its least value at cos(x) = -0.1, x = -7.954149 (sin = -0.994987, objective
# -1.790402), which the global search proves, its bound beside it. (x-1)^2 + (y-2)^2 with x + y <= 2 is
# convex: the projection of (1, 2) onto the line, (0.5, 1.5), objective 0.5, proven,
# so the bound is the objective. With x, y integer (y - 2.5 in place of y - 2): (0, 2)
# gives 1 + 0.25 = 1.25, the smallest of the admissible points.
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
MIN = @SIN(X) + 0.1*X;
@BND(-10, X, 10);
END
GO
MODEL:
MIN = (X-1)^2 + (Y-2)^2;
X+Y<=2;
END
GO
MODEL:
MIN = (X-1)^2 + (Y-2.5)^2;
X+Y<=2;@GIN(X);@GIN(Y);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    GLOBAL             0             1
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0   FEASIBLE         0.000    -1.000e+30
         30       3       1    OPTIMAL        -1.790        -1.790
 
  Global optimal solution found.
  Objective value:                             -1.790402
  Objective bound:                             -1.790403
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                            30
  Elapsed runtime seconds:                          0.05
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
          6       1       0    OPTIMAL         0.500         0.500
 
  Global optimal solution found.
  Objective value:                             0.5000000
  Objective bound:                             0.5000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             6
  Elapsed runtime seconds:                          0.01
  Model is convex quadratic
 
: ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         24       4       0    OPTIMAL         1.250         1.250
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              1.250000
  Objective bound:                              1.250000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               3
  Total solver iterations:                            24
  Elapsed runtime seconds:                          0.04
  Model is convex quadratic
 
: 
=== Dual prices of a MIP whose semicontinuous column is off
# X is 0 or in [11, 20]; X + Y <= 10 leaves it off, so Y = 9.5 and the objective is
# 47.5. In the LP behind the dual prices X is held at 0: CAP has slack 0.5 and price 0,
# ROWY binds with price 5 (Y's cost), and X's reduced cost is -6: held at 0, each unit
# of X would gain its cost 6.
--- input
MODEL:
MAX = 6*X + 5*Y;
[CAP] X + Y <= 10;
[ROWY] Y <= 9.5;
@SEMIC(11, X, 20);
END
SET TERSEO 1
GO
SOLUTION
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          2       3       0    UNKNOWN     1.000e+30        60.000
          2       3       0    OPTIMAL        47.500        47.500
 
 Running dual solver...
  Global optimal solution found.
  Objective value:                              47.50000
  Objective bound:                              47.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              47.50000
  Objective bound:                              47.50000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               2
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X       0.0000000           -6.000000
                                       Y        9.500000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        47.50000            1.000000
                                     CAP       0.5000000           0.0000000
                                    ROWY       0.0000000            5.000000
 
: 
=== a variable that no row names takes its solved value
# Z has a zero coefficient and G stands only in @GIN: neither is in any row, so the
# solver leaves both at 0; X = 3 from its row. Both used to show the not-set marker.
--- input
SET TERSEO 1
MODEL:
MAX = X + 0 * Z;
X <= 3;
@GIN( G);
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                              3.000000
  Objective bound:                              3.000000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       X        3.000000           0.0000000
                                       Z       0.0000000           0.0000000
                                       G       0.0000000           0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1        3.000000            1.000000
                                       2       0.0000000            1.000000
 
: 
=== multistart with the SLP solver runs one start, as its message says
# (X - 1)^2 (X + 2)^2 + Y^2 has its minima 0 at X = 1 and X = -2 (Y = 0). With MULTIS 4
# and NSLPSV 1 message 351 says that multistart is disabled: one start is solved, as
# the single-start iteration line and the "Local optimal" status show.
--- input
SET TERSEO 1
MODEL:
MIN = (X - 1)^2 * (X + 2)^2 + Y^2;
@BND( -5, X, 5); @BND( -5, Y, 5);
END
SET MULTIS 4
SET NSLPSV 1
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? :  
   Parameter        Old Value     New Value
    MULTIS             0             4
 
:  
   Parameter        Old Value     New Value
    NSLPSV             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 
 [Error Code:  351]
 
  The multistart option may not be used in conjunction with
  SLP solver option.  Multistart will be disabled.
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.068         0.000
          8  LOCAL_OPT         0.000         0.000
 
  Local optimal solution found.
  Objective value:                             0.0000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             8
  Elapsed runtime seconds:                          0.02
 
: 
=== a capacity given as 1E30 ("unlimited") leaves its row free
# Plant B's capacity 1E30 never binds: ship 7 from A at 1 and 13 from B at 2, cost 7 + 26 = 33.
--- input
SET TERSEO 1
MODEL:
SETS: P /A B/: CAP, C, X; ENDSETS
DATA: CAP = 7 1E30; C = 1 2; ENDDATA
MIN = @SUM( P: C * X);
@SUM( P: X) >= 20;
@FOR( P: [LIM] X <= CAP);
END
GO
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
 
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1e+30
    On variable: <right-hand side>
         In row: LIM( B)
  Smallest coef: 1
    On variable: X( A)
         In row: 1
 
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        33.000         7.100
          1    OPTIMAL        33.000         0.000
 
  Global optimal solution found.
  Objective value:                              33.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
: 
