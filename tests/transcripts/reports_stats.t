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
=== No model: STATS says so (message 5)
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
