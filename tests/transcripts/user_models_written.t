# Models written from the language's description by users who never saw
# zolma, each case once a fault. Answers found without zolma: the hand sums in
# the comments, and glpsol on the MathProg translations in models3/ (rerun
# with models3/run_all.sh).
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
