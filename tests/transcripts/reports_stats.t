# STATS and the scaling check after every generation. Figures of the first
# model by hand: 8 coefficients and 3 nonzero right-hand sides make 11 nonzeros
# over (3 columns + 1) x 4 rows, density 0.6875; 5 constraint coefficients, one
# of them 1; X and Y share R3 with one other row each, so taking R3 covers the
# GUB weight and 4 - 1 - 1 = 2 rows remain.
=== A badly scaled row: message 205 after GO, then the statistics
--- input
SET TERSEO 2
MODEL:
MAX = 3 * X + 5 * Y + 1E-7 * Z;
[R1] X <= 4;
[R2] 2 * Y <= 12;
[R3] 3 * X + 2 * Y + 1E6 * Z <= 18;
END
GO
STATS
SET SCALEW 0
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? :  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: Z
         In row: R3
  Smallest coef: 1e-07
    On variable: Z
         In row: 1
 
:  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 1000000
    On variable: Z
         In row: R3
  Smallest coef: 1e-07
    On variable: Z
         In row: 1
 
 
  Rows=       4 Vars=       3  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=       11 Const nonz=        5(        1 are +- 1) Density= 0.688
  Smallest and largest elements in abs value=   0.100000E-06   0.100000E+07
  No. < :       3 No. =:       0 No. > :       0 No. posd :       0, Obj= MAX, GUBs <
  Single cols=       0
 
:  
   Parameter        Old Value     New Value
    SCALEW         0.100000E+13   0.00000
 
: : 
=== A right-hand side as the largest magnitude; no objective; an equality
--- input
SET TERSEO 2
MODEL:
[BIG] X + Y <= 1E13;
[BAL] X - Y = 2;
[LOW] X >= 1;
END
GO
SET LINLEN 120
STATS
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? :  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 10000000000000
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: <right-hand side>
         In row: LOW
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           120
 
:  
 [Error Code:  205]
 
  The model is poorly scaled and may yield erratic results. The
  units of the rows and variables should be rescaled so the
  model's coefficients cover a much smaller range.
 
   Largest coef: 10000000000000
    On variable: <right-hand side>
         In row: BIG
  Smallest coef: 1
    On variable: <right-hand side>
         In row: LOW
 
 
  Rows=       3 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        8 Const nonz=        5(        5 are +- 1) Density= 0.667
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+14
  No. < :       1 No. =:       1 No. > :       1 No. posd :       0, Obj= N/A, GUBs <=       1
  Single cols=       0
 
: 
=== A nonlinear model, integers and single columns
--- input
SET TERSEO 2
MODEL:
MIN = X + Y + 2 * Z;
[A] X + Y >= 3;
[B] @SIN( X) + Z >= 0.5;
@BIN( Z);
@GIN( Y);
END
STATS
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? :  
  Rows=       3 Vars=       3
  Integer vars=       2 Binary vars=       1
  Nonl rows=       1 Nonl vars=       1 Nonl constraints=       1
  Nonzeros=        9 Constraint nonz=        4 Density=0.750
  Smallest and largest elements in abs value=   0.500000E+00   0.300000E+01
  No. < :       0 No. =:       0 No. > :       2, Obj= MIN Single cols=       0
 
: 
=== No model: STATS prints nothing
--- input
STATS
QUIT
--- output
@banner
: : 
=== @STATS in a CALC section
--- input
SET TERSEO 2
MODEL:
MIN = 2 * X + 3 * Y;
[DEM] X + Y >= 4;
CALC:
@STATS();
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? :  
  Rows=       2 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        5 Const nonz=        2(        2 are +- 1) Density= 0.833
  Smallest and largest elements in abs value=   0.100000E+01   0.400000E+01
  No. < :       0 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <
  Single cols=       0
 
: 
=== Models without rows: the placeholder row and column are counted
# A model handed to the solver without a constraint (or without a column) gets one
# equality row holding one placeholder column with coefficient 1, and STATS counts
# the matrix as the solver holds it. By hand, the whole model of the first session
# (every row lies in submodel S, so its only variable X is a column): m = 2 (the
# objective's place and the placeholder row), Rows = m - 1 = 1 without an objective,
# Vars = 2, Nonzeros = 1 (the placeholder's 1), Density = 1 / ((2 + 1) x 2) = 0.167,
# one "=" row, both columns single (X has no entry), GUBs <= 2 - 0 - 1 = 1. S alone:
# MIN = X, X >= 2: Rows = 2, Vars = 1, Nonzeros = 2 + the right-hand side 2 = 3,
# Density = 3 / (2 x 2) = 0.750, largest element 2. The commands after the section
# act on what it generated last (S). In the second model the conditions leave no row
# and no objective term: Rows = 2 with the (empty) objective, Vars = 3 + 1 = 4,
# Density = 1 / (5 x 2) = 0.100, four single columns. A model of data alone
# generates nothing: STATS says so (message 104), @STATS() prints nothing.
--- input
SET TERSEO 2
SET LINLEN 120
MODEL:
SUBMODEL S:
  [C] MIN = X;
  [N] X >= 2;
ENDSUBMODEL
CALC:
  @STATS();
  @SOLVE( S);
  @STATS();
  @STATS( S);
ENDCALC
END
GO
STATS
MODEL:
SETS:
  K /1..3/: V;
ENDSETS
MIN = @SUM( K( I) | I #GT# 5: V( I));
@FOR( K( I) | I #GT# 5: V( I) >= 1);
END
STATS
MODEL:
DATA:
  A = 3;
ENDDATA
CALC:
  @STATS();
  @WRITE( 'nothing generated', @NEWLINE( 1));
ENDCALC
END
GO
STATS
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    LINLEN            85           120
 
: ? ? ? ? ? ? ? ? ? ? ? :  
  Rows=       1 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        1 Const nonz=        1(        1 are +- 1) Density= 0.167
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+01
  No. < :       0 No. =:       1 No. > :       0 No. posd :       0, Obj= N/A, GUBs <=       1
  Single cols=       2
 
 
  Rows=       1 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        1 Const nonz=        1(        1 are +- 1) Density= 0.167
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+01
  No. < :       0 No. =:       1 No. > :       0 No. posd :       0, Obj= N/A, GUBs <=       1
  Single cols=       2
 
 
  Rows=       2 Vars=       1  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        3 Const nonz=        1(        1 are +- 1) Density= 0.750
  Smallest and largest elements in abs value=   0.100000E+01   0.200000E+01
  No. < :       0 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <=       1
  Single cols=       0
 
:  
  Rows=       1 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        1 Const nonz=        1(        1 are +- 1) Density= 0.167
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+01
  No. < :       0 No. =:       1 No. > :       0 No. posd :       0, Obj= N/A, GUBs <=       1
  Single cols=       2
 
 
  Rows=       1 Vars=       2  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        1 Const nonz=        1(        1 are +- 1) Density= 0.167
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+01
  No. < :       0 No. =:       1 No. > :       0 No. posd :       0, Obj= N/A, GUBs <=       1
  Single cols=       2
 
 
  Rows=       2 Vars=       1  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        3 Const nonz=        1(        1 are +- 1) Density= 0.750
  Smallest and largest elements in abs value=   0.100000E+01   0.200000E+01
  No. < :       0 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <=       1
  Single cols=       0
 
 
  Rows=       2 Vars=       1  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        3 Const nonz=        1(        1 are +- 1) Density= 0.750
  Smallest and largest elements in abs value=   0.100000E+01   0.200000E+01
  No. < :       0 No. =:       0 No. > :       1 No. posd :       0, Obj= MIN, GUBs <=       1
  Single cols=       0
 
: ? ? ? ? ? ? :  
  Rows=       2 Vars=       4  ( all are linear)
  Integer vars=       0 Binary vars=       0
  Nonzeros=        1 Const nonz=        1(        1 are +- 1) Density= 0.100
  Smallest and largest elements in abs value=   0.100000E+01   0.100000E+01
  No. < :       0 No. =:       1 No. > :       0 No. posd :       0, Obj= MIN, GUBs <=       1
  Single cols=       4
 
: ? ? ? ? ? ? ? ? : nothing generated
: nothing generated
 
 [Error Code:  104]
 
  Model not solved yet, or the model has been solved
  and doesn't contain any variables and constraints.
 
: 
