# Models written the way users write them, each once a fault: values fixed in
# DATA used as constants by the generator (conditions, subscripts, @IF, bounds,
# exponents, set conditions; CALC values and scalars computed from them too), a
# SETS section right after a DATA section, a derived set with a membership
# condition and attributes, and a subscript out of range or an arithmetic error
# in the @IF branch not taken. Objectives checked by hand (the sums in the
# comment before each model) and, for the reduced models of each case, with
# glpsol on a MathProg translation: 2, 3, 3, 9 and 2.
=== DATA values are constants wherever a constant may stand
--- input
SET TERSEO 1
MODEL:
! @SUM condition: only X(2) in C, X(1) <= 1, X(2) <= 1: 2;
SETS: S /1..2/: W, X; ENDSETS
DATA: W = 1 2; ENDDATA
[C] @SUM( S( I) | W( I) #GT# 1: X( I)) <= 1;
MAX = X( 1) + X( 2);
X( 1) <= 1;
END
GO
MODEL:
! Subscript: X(2) <= 1, X(1) <= 2: 3;
SETS: S /1..2/: W, X; ENDSETS
DATA: W = 2 1; ENDDATA
@FOR( S( I): [C] X( W( I)) <= I);
MAX = X( 1) + X( 2);
END
GO
MODEL:
! @IF condition in a row: bounds 5, 1, 5: 11;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 2 1 3; ENDDATA
@FOR( S( I): X( I) <= @IF( W( I) #GT# 1, 5, 1));
MAX = @SUM( S: X);
END
GO
MODEL:
! @BND bounds: the lower bounds 1 + 2 + 3: 6;
SETS: S /1..3/: L, U, X; ENDSETS
DATA: L = 1 2 3; U = 4 5 6; ENDDATA
@FOR( S( I): @BND( L( I), X( I), U( I)));
MIN = @SUM( S: X);
END
GO
MODEL:
! Exponents: X^1 <= 2^W + W^2, bounds 3, 8, 3: 14;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 1 2 1; E = 1; ENDDATA
@FOR( S( I): X( I) ^ E <= 2 ^ W( I) + W( I) ^ 2);
MAX = @SUM( S: X);
END
GO
MODEL:
! Nested @FOR conditions: only X(2) + X(3) <= 1: 1 + 1 = 2;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 0 2 3; ENDDATA
@FOR( S( I) | W( I) #GT# 0: @FOR( S( J) | W( J) #GT# W( I): [C] X( I) + X( J) <= 1));
@FOR( S( I): X( I) <= 1);
MAX = @SUM( S: X);
END
GO
MODEL:
! Derived-set condition: pairs (2,1), (2,3), (3,1): 3 + 5 + 4 = 12;
SETS: S /1..3/: W; D( S, S) | W( &1) #LT# W( &2): Y; ENDSETS
DATA: W = 3 1 2; ENDDATA
@FOR( D( I, J): Y( I, J) <= I + J);
MAX = @SUM( D: Y);
END
GO
MODEL:
! @BIN under a condition: X(1), X(3) binary, X(2) <= 2.5: 4.5;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 1 0 1; ENDDATA
@FOR( S( I) | W( I) #EQ# 1: @BIN( X( I)));
@FOR( S( I): X( I) <= 0.5 + I);
MAX = @SUM( S: X);
END
GO
MODEL:
! @IF against @MAX of DATA values: 10 * 1 + 2 + 3 = 15;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 3 1 2; ENDDATA
@FOR( S( I): X( I) <= I);
MAX = @SUM( S( I): X( I) * @IF( W( I) #EQ# @MAX( S( J): W( J)), 10, 1));
END
GO
MODEL:
! A CALC value as subscript and condition: T = 2, 7 + 1 + 1 = 9;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 1 2 3; ENDDATA
CALC: T = @SUM( S( I): W( I)) / 3; ENDCALC
[C] X( T) <= 7;
MAX = @SUM( S: X);
@FOR( S( I) | I #NE# T: X( I) <= 1);
END
GO
MODEL:
! A scalar the analyzer fixes from DATA values: T = 2, 9;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 1 2 3; ENDDATA
T = W( 1) + W( 2) - 1;
[C] X( T) <= 7;
MAX = @SUM( S: X);
@FOR( S( I) | I #NE# T: X( I) <= 1);
END
GO
MODEL:
! DATA scalar in conditions, DATA exponent: 1 + 4 = 5;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 1 2 3; N = 2; ENDDATA
@FOR( S( I) | I #LE# N: X( I) <= W( I) ^ 2);
MAX = @SUM( S( I) | I #LE# N: X( I));
END
GO
MODEL:
! DATA scalar as range end: 3 * 3 + X(3) = 12;
DATA: N = 3; ENDDATA
SETS: S /1..N/: X; ENDSETS
@FOR( S( I): X( I) <= @SIZE( S));
MAX = @SUM( S: X) + @SUM( S( I) | I #EQ# N: X( I));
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
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              14.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              12.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 Running dual solver...
  Global optimal solution found.
  Objective value:                              4.500000
  Objective bound:                              4.500000
  Infeasibilities:                             0.0000000
  Extended solver steps:                               0
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              15.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 2 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              5.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              12.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== A SETS section right after a DATA section, and a range ending in a DATA scalar
--- input
SET TERSEO 1
MODEL:
DATA: N = 3; ENDDATA
SETS: S /A B C/; ENDSETS
MAX = X;
X <= N;
END
GO
MODEL:
! X(I) <= I over 1..N: 1 + 2 + 3 = 6;
DATA: N = 3; ENDDATA
SETS: S /1..N/: X; ENDSETS
MAX = @SUM( S( I): X( I));
@FOR( S( I): X( I) <= I);
END
GO
MODEL:
! SETS and DATA sections in turn: 6 pairs of A B C at 1, Q /1..2/ at 2: 10;
SETS: S; ENDSETS
DATA: S = A B C; ENDDATA
SETS: P( S, S) | &1 #NE# &2: X; ENDSETS
DATA: N = 2; ENDDATA
SETS: Q /1..N/: Y; ENDSETS
MAX = @SUM( P: X) + @SUM( Q: Y);
@FOR( P: X <= 1);
@FOR( Q: Y <= 2);
END
GO
MODEL:
! After INIT: X <= 2 and Y(1) + Y(2) <= 2: 4;
INIT: X = 1; ENDINIT
SETS: S /1..2/: Y; ENDSETS
MAX = X + @SUM( S: Y);
X <= 2;
@FOR( S: Y <= 1);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              3.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== A derived set with a membership condition and attributes
--- input
SET TERSEO 1
MODEL:
! Pairs (1,2), (1,3), (2,3) with C = 1, 2, 3 and Y >= I: 1 + 2 + 6 = 9;
SETS: N /1..3/; E( N, N) | &1 #LT# &2: C, Y; ENDSETS
DATA: C = 1 2 3; ENDDATA
MIN = @SUM( E( I, J): C( I, J) * Y( I, J));
@FOR( E( I, J): [LB] Y( I, J) >= I);
END
GO
MODEL:
! A condition with parentheses and a @SUM over DATA values: only (2,3), 5 * 3 = 15;
SETS: N /1..3/: W;
  E( N, N) | ( &1 #LT# &2) #AND# @SUM( N( K) | K #EQ# &1: W( K)) #GT# 1: C, Y;
ENDSETS
DATA: W = 1 2 3; C = 5; ENDDATA
MAX = @SUM( E( I, J): C( I, J) * Y( I, J));
@FOR( E( I, J): Y( I, J) <= J);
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
 Solving...
  Global optimal solution found.
  Objective value:                              9.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              15.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== The @IF branch not taken raises no error: a subscript out of range, 1 / 0, @LOG( 0)
--- input
SET TERSEO 1
MODEL:
! X(1) + X(2) <= 1, X(2) + X(3) <= 1, X(3) <= 1: 2;
SETS: S /1..3/: X; ENDSETS
@FOR( S( I): [R] X( I) + @IF( I #EQ# 3, 0, X( I + 1)) <= 1);
MAX = @SUM( S( I): X( I));
END
GO
SET LINEAR 1
GO
SET LINEAR 0
MODEL:
! No division by the zero W(1) nor logarithm of it: 5 + 1/2 + 1/4 + ln 2 + 2 = 8.443147;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 0 2 4; ENDDATA
@FOR( S( I): X( I) <= @IF( W( I) #EQ# 0, 5, 1 / W( I)));
MAX = @SUM( S( I): X( I)) + @IF( W( 1) #GT# 0, @LOG( W( 1)), @LOG( W( 2)) + 2);
END
GO
SET LINEAR 1
GO
SET LINEAR 0
MODEL:
! The same in a @SUM condition and a subscript: only X(2) <= 1, 3 + 1 + 3 + X(1) = 10;
SETS: S /1..3/: W, X; ENDSETS
DATA: W = 0 2 4; ENDDATA
[C] @SUM( S( I) | @IF( W( I) #EQ# 0, 1, 4 / W( I)) #GE# 1.5: X( I)) <= 1;
@FOR( S( I): X( I) <= 3);
MAX = @SUM( S( I): X( I)) + X( @IF( W( 1) #EQ# 0, 1, 4 / W( 1)));
END
GO
MODEL:
! The same out-of-range element where its value is used is still an error;
SETS: S /1..3/: X; ENDSETS
@FOR( S( I): [R] X( I) + X( I + 1) <= 1);
MAX = @SUM( S( I): X( I));
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:  
   Parameter        Old Value     New Value
    LINEAR             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Generating linear program ...
 Solving...
  Global optimal solution found.
  Objective value:                              2.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    LINEAR             1             0
 
: ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              8.443147
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    LINEAR             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Generating linear program ...
 Solving...
  Global optimal solution found.
  Objective value:                              8.443147
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:  
   Parameter        Old Value     New Value
    LINEAR             1             0
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              10.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 
 [Error Code:   70]
 
  Subscript out of range on attribute:
   X
 
  The error occurred on or near the following line:
     3]@FOR( S( I): [R] X( I) + X( I + 1) <= 1);
 
 
: 
