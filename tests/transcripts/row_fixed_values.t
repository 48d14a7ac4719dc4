# Scalars fixed by rows of the model (solved out by the structural analyzer in
# one pass) used where a constant may stand in a declaration: bounds, a
# semicontinuous range, a subscript of @BIN, a condition over @GIN, an
# exponent. Each declaration waits for the pass after the one that fixes its
# values. Answers by hand: bound N - 1 = 2; -N = -3; U( I) = I + 1 gives
# 2 + 3 + 4 = 9; X( 1), X( 2) integer below 2.5 and X( 3) = 2.5 give 6.5;
# X( 2) binary, the others 1.5: 4; 2 ^ 3 = 8; X in {0} or [2, 5] with X >= 1:
# 2; N = M + 1 = 3, N * M = 6. A bound on a variable that no row fixes is
# still error 71. After a failed solve a CALC script goes on, and @STATUS()
# tells it what happened: 3 (undetermined) when the model could not be
# generated, 1 when it is infeasible.
=== declarations whose values are fixed by rows of the model
--- input
SET TERSEO 2
MODEL:
N = 3; @BND( 0, X, N - 1); [OBJ] MAX = X;
CALC: @SOLVE(); @WRITE( 'bound ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
N = 3; @FREE( X); @BND( -N, X, N); [OBJ] MIN = X;
CALC: @SOLVE(); @WRITE( 'two-sided ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
SETS: S /1..3/: U, X; ENDSETS
@FOR( S( I): U( I) = I + 1; @BND( 0, X( I), U( I))); [OBJ] MAX = @SUM( S: X);
CALC: @SOLVE(); @WRITE( 'attribute ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
SETS: S /1..3/: X; ENDSETS
N = 2; @FOR( S( I) | I #LE# N: @GIN( X( I))); [OBJ] MAX = @SUM( S: X); @FOR( S( I): X( I) <= 2.5);
CALC: @SOLVE(); @WRITE( 'gin-cond ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
SETS: S /1..3/: X; ENDSETS
N = 2; @BIN( X( N)); [OBJ] MAX = @SUM( S: X); @FOR( S( I): X( I) <= 1.5);
CALC: @SOLVE(); @WRITE( 'bin-subscript ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
N = 3; [OBJ] MAX = X; X <= 2 ^ N;
CALC: @SOLVE(); @WRITE( 'exponent ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
N = 2; @SEMIC( N, X, 5); [OBJ] MIN = X; X >= 1;
CALC: @SOLVE(); @WRITE( 'semicont ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
M = 2; N = M + 1; @BND( 0, X, N * M); [OBJ] MAX = X;
CALC: @SOLVE(); @WRITE( 'chain ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
MODEL:
@BND( 0, X, Y); [OBJ] MAX = X; Y <= 5;
CALC: @SOLVE(); @WRITE( 'never-fixed ', OBJ, @NEWLINE( 1)); ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? : bound 2
: ? ? ? : two-sided -3
: ? ? ? ? : attribute 9
: ? ? ? ? : gin-cond 6.5
: ? ? ? ? : bin-subscript 4
: ? ? ? : exponent 8
: ? ? ? : semicont 2
: ? ? ? : chain 6
: ? ? ? :  
 [Error Code:   71]
 
  Improper use of a variable domain function
  (e.g., @BIN, @BND, @FREE, @GIN or @SEMIC).
 
  The error occurred on or near the following line:
     1]@BND( 0, X, Y); [OBJ] MAX = X; Y <= 5;
 
 
never-fixed 0
: 
=== a script learns of a failed solve from @STATUS()
--- input
MODEL:
@BND( 0, X, Y); [OBJ] MAX = X; Y <= 5;
CALC:
  @SOLVE();
  @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 2
GO
MODEL:
[OBJ] MAX = X; X <= 1; X >= 2;
CALC:
  @SOLVE();
  @WRITE( 'status ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
 [Error Code:   71]
 
  Improper use of a variable domain function
  (e.g., @BIN, @BND, @FREE, @GIN or @SEMIC).
 
  The error occurred on or near the following line:
     1]@BND( 0, X, Y); [OBJ] MAX = X; Y <= 5;
 
 
status 3
: ? ? ? ? ? ? :  
 [Error Code:   81]
 
  No feasible solution found.
 
status 1
: 
