# A linear objective over one convex quadratic row, as a user writes it, with answers from
# outside zolma. The row's form is Q = U B B' with B whole and U a power of two, so a singular
# form is written exactly singular; the columns are in units A (X = A XP). Closed forms (numpy):
# min c.X subject to X'QX <= R is -sqrt(R c'Q^-1 c) for a nonsingular Q (-0.1519174725) and
# -sqrt(R c'Q^+ c) when c lies in Q's range (-4.861359121). Along a flat direction z (Qz = 0)
# the row stays at 0: with c = Bg + eps z the objective falls by eps |z|^2 per step, so the
# model is unbounded, with whole columns too (z whole); a row z.X >= -L holds it at
# -sqrt(R g'B'Q^+Bg) - eps L = -19.36594978 (pull 6.7e-10, L = 420).
=== a nonsingular form in units 2^19, columns of 128 and 2048
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
SETS:
N/1..2/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
128.0 2048.0;
C =
-9.0 1.0;
Q =
4718592.0 -1572864.0 -1572864.0 2621440.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 1210.0;
@FOR( N( J): @FREE( XP( J)));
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         29       1       0    OPTIMAL        -0.152        -0.152
 
  Global optimal solution found.
  Objective value:                            -0.1519175
  Objective bound:                            -0.1519175
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            29
  Elapsed runtime seconds:                          0.08
  Model is convex quadratic
 
: 
=== a rank-2 form on three columns, the costs in its range
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
SETS:
N/1..3/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
128.0 131072.0 8.0;
C =
2.0 1.0 0.0;
Q =
3328.0 2816.0 -1536.0 2816.0 2560.0 -1536.0 -1536.0 -1536.0
1024.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 6050.0;
@FOR( N( J): @FREE( XP( J)));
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         67       1       0    OPTIMAL        -4.861        -4.861
 
  Global optimal solution found.
  Objective value:                             -4.861359
  Objective bound:                             -4.861359
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            67
  Elapsed runtime seconds:                          0.07
  Model is convex quadratic
 
: 
=== the flat direction pulled by 6.7e-10 and held by a row
--- input
SET TERSEO 1
SET GLOBAL 1
MODEL:
SETS:
N/1..2/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
524288.0 262144.0;
C =
4.02e-09 -4.0;
Q =
0.0 0.0 0.0 0.25;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 5.86;
@FOR( N( J): @FREE( XP( J)));
[BLOCK] 6.0 * A( 1) * XP( 1) >= -420.0;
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
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters   Steps  Active     Status     Objective         Bound
          1       1       0    UNKNOWN     1.000e+30    -1.000e+30
         25       1       0    OPTIMAL       -19.366       -19.366
 
  Global optimal solution found.
  Objective value:                             -19.36595
  Objective bound:                             -19.36595
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                            25
  Elapsed runtime seconds:                          0.09
  Model is convex quadratic
 
: 
=== the flat direction pulled by 1.5e-8, columns of 2^-8 and 2^16
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
SETS:
N/1..2/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
65536.0 0.00390625;
C =
5.99999991 6.00000009;
Q =
0.03515625 0.03515625 0.03515625 0.03515625;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 28.1;
@FOR( N( J): @FREE( XP( J)));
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
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.000     31604.987
         20  UNBOUNDED        -4.825         0.000
 
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
=== whole columns along a whole flat direction
--- input
SET TERSEO 1
SET GLOBAL 0
MODEL:
SETS:
N/1..2/: XP, A, C;
NN(N, N): Q;
ENDSETS
DATA:
A =
1.0 1.0;
C =
-1.68e-07 4.0;
Q =
0.0 0.0 0.0 8.0;
ENDDATA
MIN = @SUM( N( J): C( J) * A( J) * XP( J));
[QR] @SUM( NN( I, J): Q( I, J) * A( I) * XP( I) * A( J) * XP( J)) <= 1540.0;
@FOR( N( J): @FREE( XP( J)));
@FOR( N( J): @GIN( XP( J)));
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
    GLOBAL             0             0
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
  Model is convex quadratic
 
: 
