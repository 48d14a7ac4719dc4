# The matrix picture in its three modes and through @PIC. Codes: 2 shows "2",
# 2.5 "A", 10 "B", -0.05 "-U", 1E-7 "Z", 3E8 "G"; a right-hand side of 0 shows
# "0"; a nonlinear entry "?"; a maximised objective shows its coefficients
# negated. PICTURE L puts the rows into a staircase (C holds only Z, B adds Y,
# A adds X); PICTURE B groups the two independent parts of the last model.
=== Codes, senses and right-hand sides in the model's own order
--- input
SET TERSEO 2
SET SCALEW 0
MODEL:
MAX = 3 * X - 5 * Y + Z;
[CODES] 2 * X + 2.5 * Y + 10 * Z <= 0;
[SMALL] -0.05 * X + 1E-7 * Y >= -4;
[LARGE] 3E8 * X + @SIN( Y) = 7.5;
END
PICTURE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    SCALEW         0.100000E+13   0.00000
 
: ? ? ? ? ? :  
         X Y Z
 
      1:-3 5-1 MAX
  CODES: 2 A B < 0
  SMALL:-U Z'  >-4
  LARGE: G ?   = A
 
: 
=== A staircase order with PICTURE L
--- input
SET TERSEO 2
MODEL:
MIN = X + Y + Z;
[A] X + Y + Z >= 3;
[B] Y + 2 * Z >= 2;
[C] 3 * Z >= 1;
END
PICTURE
PICTURE L
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? :  
     X Y Z
 
  1: 1 1 1 MIN
  A: 1 1 1 > 3
  B: ' 1'2 > 2
  C: '   3 > 1
 
:  
     Z Y X
 
  1: 1 1 1 MIN
  C: 3     > 1
  B: 2 1'  > 2
  A: 1 1 1 > 3
 
: 
=== Blocks with PICTURE B, and a model in one piece
--- input
SET TERSEO 2
MODEL:
MIN = X1 + Y1 + X2 + Y2;
[P] X1 + X2 >= 3;
[Q] Y1 + 2 * Y2 >= 2;
[R] X1 - X2 <= 1;
[S] Y1 - Y2 <= 1;
END
PICTURE B
PICTURE B 1
MODEL:
MIN = X + Y;
[A] X + Y >= 3;
END
PICTURE B
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? :  
     X X Y Y
     1 2 1 2
 
  1: 1 1 1 1 MIN
  P: 1 1   ' > 3
  R: 1-1'  ' < 1
  Q: '   1 2 > 2
  S: '   1-1 < 1
 
:  
     X X Y Y
     1 2 1 2
 
  1: 1 1 1 1 MIN
  P: 1 1   ' > 3
  R: 1-1'  ' < 1
  Q: '   1 2 > 2
  S: '   1-1 < 1
 
: ? ? ? :  
 [Error Code:  359]
 
  Unable to find a block partitioning.
 
: 
=== Many columns in bands at LINLEN 64, and @PIC
--- input
SET TERSEO 2
SET LINLEN 64
MODEL:
SETS:
  S /1..40/: X;
ENDSETS
MIN = @SUM( S( I): I * X( I));
[TOTAL] @SUM( S( I): X( I)) >= 10;
[HALF] @SUM( S( I) | I #LE# 20: X( I)) <= 5;
CALC:
@PIC();
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
:  
   Parameter        Old Value     New Value
    LINLEN            85            64
 
: ? ? ? ? ? ? ? ? ? ? :  
                           X X X X X X X X X X X X X X X X X X X
         X X X X X X X X X ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( ( (
         ( ( ( ( ( ( ( ( ( 1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2
         1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8
         ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) ) )
 
      1: 1 2 3 4 5 6 7 8 9 B B B B B B B B B B B B B B B B B B B
  TOTAL: 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1
   HALF: 1 1'1 1 1'1 1 1'1 1 1'1 1 1'1 1 1'1 1 1'  '  '  '  '  '
 
         X X X X X X X X X X X X
         ( ( ( ( ( ( ( ( ( ( ( (
         2 3 3 3 3 3 3 3 3 3 3 4
         9 0 1 2 3 4 5 6 7 8 9 0
         ) ) ) ) ) ) ) ) ) ) ) )
 
      1: B B B B B B B B B B B B MIN
  TOTAL: 1 1 1 1 1 1 1 1 1 1 1 1 > B
   HALF: '  '  '  '  '  '  '  '  < 5
 
: 
