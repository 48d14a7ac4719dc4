# Member names longer than the 64-character name width, in a SETS member list
# and in a set target of DATA: refused as an invalid set name instead of being
# split into two members. Names of exactly 64 characters are members as usual;
# each model counts its members with @SIZE (by hand: 3 and 2).
=== A SETS member list with a 70-character name
--- input
SET TERSEO 2
MODEL:
SETS: S /A BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB C/: X; ENDSETS
CALC: @WRITE( @SIZE( S), @NEWLINE( 1)); ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? :  
 [Error Code:   24]
 
  Invalid set name.
 
      1] BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB C/: X; ENDSETS
                                  ^
 
: 
=== A SETS member list with a 64-character name
--- input
SET TERSEO 2
MODEL:
SETS: S /A CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC C/: X; ENDSETS
CALC: @WRITE( @SIZE( S), @NEWLINE( 1)); ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? : 3
: 
=== A DATA set target with a 70-character name
--- input
SET TERSEO 2
MODEL:
SETS: S: X; ENDSETS
DATA: S = A BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB; ENDDATA
CALC: @WRITE( @SIZE( S), @NEWLINE( 1)); ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? :  
 [Error Code:   24]
 
  Invalid set name.
 
      2] BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB; ENDDATA
                                  ^
 
: 
=== A DATA set target with a 64-character name
--- input
SET TERSEO 2
MODEL:
SETS: S: X; ENDSETS
DATA: S = A CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC; ENDDATA
CALC: @WRITE( @SIZE( S), @NEWLINE( 1)); ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? : 2
: 
