# Models written from the language's description by users who never saw
# zolma, each case once a fault. Answers found without zolma, by hand: the
# knapsack takes B and C (value 5 + 4 = 9, weight 3 + 2 = 5), and the file it
# writes holds 0 1 1 9, whose sum is 11; the bound Y = 4 gives MAX X = 4; the
# row-syntax, MPS and LP models are X = 3, Y = 1: 3 x 3 + 2 x 1 = 11; the
# dual prices are the cost changes of one more unit on each right-hand side
# (2 for Z, 0 for Y, 1 for X, negative as the report shows them for a MIN);
# the write list that fails takes the logarithm of 2 - 2 = 0.
=== DATA outputs whose source is a @WRITE or @WRITEFOR write list
--- input
SET TERSEO 2
MODEL:
! Knapsack, values 6 5 4 weights 4 3 2 limit 5: B and C, value 9;
SETS: ITEM /A B C/: V, W, X; ENDSETS
DATA: V = 6 5 4; W = 4 3 2; ENDDATA
[VALUE] MAX = @SUM( ITEM: V * X);
@SUM( ITEM: W * X) <= 5;
@FOR( ITEM: @BIN( X));
DATA:
@TEXT() = @WRITEFOR( ITEM( I) | X( I) #GT# 0.5: ITEM( I), ' ');
@TEXT() = @WRITE( @NEWLINE( 1), 'value ', VALUE, ' left ', 5 - @SUM( ITEM: W * X),
  ' minus ', -2.5, ' big ', 1e20, @NEWLINE( 1));
@TEXT( 'picked.txt') = @WRITEFOR( ITEM( I): ' ', X( I));
@TEXT( 'picked.txt', 'a') = @WRITE( ' ', VALUE, @NEWLINE( 1));
ENDDATA
END
GO
MODEL:
! The file written above holds 0 1 1 9: read back, 0 + 1 + 1 + 9 = 11;
SETS: S /1..4/: R; ENDSETS
DATA: R = @TEXT( 'picked.txt'); ENDDATA
CALC: @WRITE( 'read back ', @SUM( S: R), @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
! Only right after the "=" of an output, and not after a name;
SETS: S /1..2/: X; ENDSETS
DATA: @TEXT() = X, @WRITE( 1); ENDDATA
END
GO
QUIT
--- result picked.txt
 0 1 1 9
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? : B C
value 9 left 0 minus -2.5 big 1e+20
: ? ? ? ? ? : read back 11
: ? ? ? ? :  
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      3]  DATA: @TEXT() = X, @WRITE( 1); ENDDATA
                             ^
 
: 
=== a bound or a semicontinuous range that no pass fixes names its model line
--- input
SET TERSEO 1
MODEL:
! The lower bound of X(2) is left open in DATA, so no pass fixes it;
SETS: S /1..3/: L, X; ENDSETS
DATA: L = 1, , 3; ENDDATA
MIN = @SUM( S: X);
@FOR( S( I): @BND( L( I), X( I), 10));
END
GO
MODEL:
! The range of a semicontinuous variable from a variable that nothing fixes,
  on the second line of its @FOR;
SETS: S /1..2/: X; ENDSETS
MIN = @SUM( S: X);
@FOR( S( I):
  @SEMIC( 1, X( I), HIGH));
END
GO
MODEL:
! Fixed by a row in the first pass: Y = 4, so X <= 4 and MAX = 4;
MAX = X;
Y = 4;
@BND( 0, X, Y);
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
 Structural analysis, pass 2 ...
 
 [Error Code:   71]
 
  Improper use of a variable domain function
  (e.g., @BIN, @BND, @FREE, @GIN or @SEMIC).
 
  The error occurred on or near the following line:
     5]@FOR( S( I): @BND( L( I), X( I), 10));
 
 
: ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 2 ...
 
 [Error Code:   71]
 
  Improper use of a variable domain function
  (e.g., @BIN, @BND, @FREE, @GIN or @SEMIC).
 
  The error occurred on or near the following line:
     6]  @SEMIC( 1, X( I), HIGH));
 
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
 Structural analysis, pass 2 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== a model read from an MPS or LP file after a row-syntax model compiles in the model syntax
--- file small.lp
Maximize
 obj: 3 x + 2 y
Subject To
 c1: x + y <= 4
 c2: x + 3 y <= 6
Bounds
 x <= 3
End
--- input
MAX 3X + 2Y
ST
  X + Y < 4
  X + 3Y < 6
  X < 3
END
SMPS rows.mps
RMPS rows.mps
SET TERSEO 1
GO
MAX 2X + Y
ST
  X + Y < 5
END
RLPF small.lp
GO
QUIT
--- output
@banner
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
:  Loading MPS file ...
  Generating ZOLMA equivalent ...
 
 [Error Code:  179]
 
  The model translator had to patch names to make them compatible:
     var names patched:            0
     row names patched:            4
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        11.000         2.200
          1    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
: ? ? ? :  Loading LP format file ...
  Generating ZOLMA equivalent ...
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         9.000         0.000
          2    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             2
  Elapsed runtime seconds:                          0.00
 
: 
=== dual prices of rows that fix a variable at a value too large for the fixed derivative step
--- input
SET TERSEO 1
MODEL:
! Z is fixed by its row at a value so large that a step of 2^-12 vanishes
  against it: raising that right-hand side by 1 raises the cost by 2, a dual
  price of -2. Y, fixed at 3e15, costs nothing: 0. X >= 1 costs 1: -1;
MIN = 2 * Z + X;
[FIXZ] Z = 1E13;
[FIXY] Y = 3E15;
[LOWX] X >= 1;
END
GO
SOLUTION
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Computing duals, step 1...
  Computing duals, step 2...
  Global optimal solution found.
  Objective value:                             0.2000000E+14
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
:   Global optimal solution found.
  Objective value:                             0.2000000E+14
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       Z       0.1000000E+14       0.0000000
                                       X        1.000000           0.0000000
                                       Y       0.3000000E+16       0.0000000
 
                                     Row    Slack or Surplus      Dual Price
                                       1       0.2000000E+14       -1.000000
                                    FIXZ       0.0000000           -2.000000
                                    FIXY       0.0000000           0.0000000
                                    LOWX       0.0000000           -1.000000
 
: 
=== an arithmetic error in a DATA write list names its model line; a later failure names none
--- input
SET TERSEO 2
MODEL:
! X = 2, 2, 2: the first list writes 6, the second takes the log of 0;
SETS: S /1..3/: X; ENDSETS
MAX = @SUM( S: X); @FOR( S: X <= 2);
DATA:
  @TEXT() = @WRITE( 'first ', @SUM( S: X), @NEWLINE( 1));
  @TEXT() = @WRITEFOR( S( I):
     'log ', @LOG( X( I) - 2), @NEWLINE( 1));
  @TEXT() = @WRITE( 'not reached', @NEWLINE( 1));
ENDDATA
END
GO
MODEL:
! A write list runs, then a table to a folder that does not exist fails: no model line;
SETS: S /1..3/: X; ENDSETS
MAX = @SUM( S: X); @FOR( S: X <= 2);
DATA:
  @TEXT() = @WRITE( 'written', @NEWLINE( 1));
  @TEXT( 'no/such/folder/x.txt') = @TABLE( X);
ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? : first 6
 
 [Error Code:  211]
 
  Arithmetic error in output operation.
  Instruction pointer:          54
 
  The error occurred on or near the following line:
     7]     'log ', @LOG( X( I) - 2), @NEWLINE( 1));
 
 
 
 [Error Code:  134]
 
  Unable to complete all output operations.
 
: ? ? ? ? ? ? ? ? : written
 
 [Error Code:   48]
 
  Unable to open file:
    no/such/folder/x.txt
 
 
 [Error Code:  134]
 
  Unable to complete all output operations.
 
: 
