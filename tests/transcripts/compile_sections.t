# Sections opened with a name ("SETS " name ":", and likewise DATA, INIT and
# CALC), and a SETS section inside a SUBMODEL, which is refused. The named model
# below is checked by hand: X( MON) + X( TUE) = 4 with every X below L = 3 and
# X( TUE) at its bound 3, so the five X add up to 1 + 3 x 4 = 13.
=== Named sections
--- input
SET TERSEO 2
MODEL PLANNING:
SETS WEEK:
 DAY /MON..FRI/: X;
ENDSETS
DATA LIMITS:
 L = 3;
ENDDATA
INIT START:
 X = 1;
ENDINIT
CALC PREPARE:
 @WRITE( 'days ', @SIZE( DAY), @NEWLINE( 1));
ENDCALC
MAX = @SUM( DAY: X);
@FOR( DAY: X < L);
[PAIR] X( 1) + X( 2) = 4;
DATA: @TEXT() = @WRITE( 'total ', @SUM( DAY: X), @NEWLINE( 1)); ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : days 5
total 13
: 
=== A section name without its colon
--- input
SET TERSEO 2
MODEL:
SETS WEEK
 DAY /MON..FRI/;
ENDSETS
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? :  
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]   DAY /MON..FRI/;
           ^
 
: 
=== SETS inside a SUBMODEL
--- input
SET TERSEO 2
MODEL:
SUBMODEL PART:
SETS: S /1..2/: X; ENDSETS
MAX = @SUM( S: X);
ENDSUBMODEL
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? :  
 [Error Code:   78]
 
  Set sections not allowed in submodels.
 
      2]  SETS: S /1..2/: X; ENDSETS
              ^
 
: 
