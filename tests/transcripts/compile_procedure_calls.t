# A procedure called first in the body of @FOR, @WHILE or @IFC in a CALC section
# is a call like one after ";" or "@ELSE"; after the ":" of a set function it is
# an operand and refused. Each procedure adds 1 to N, so the counts follow by
# hand: 4 passes of the @WHILE, 1 branch, 2 members, 2 x 2 nested members,
# 1 + 2 for the @WHILE inside the @IFC, 2 calls after @ELSE.
=== Procedure calls first in a body
--- input
SET TERSEO 2
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 @WHILE( N #LT# 4: ADDONE);
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 @IFC( N #LT# 4: ADDONE);
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 @FOR( S( I): ADDONE);
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 @FOR( S( I): @FOR( S( J): ADDONE));
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 @IFC( N #LT# 4: ADDONE; @WHILE( N #LT# 3: ADDONE));
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 @IFC( N #GT# 4: N = 9; @ELSE ADDONE; ADDONE);
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
MODEL:
SETS: S /1..2/; ENDSETS
PROCEDURE ADDONE:
 N = N + 1;
ENDPROCEDURE
CALC:
 N = 0;
 X = @SUM( S( I): ADDONE);
 @WRITE( 'n = ', N, @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? : n = 4
: ? ? ? ? ? ? ? ? ? ? : n = 1
: ? ? ? ? ? ? ? ? ? ? : n = 2
: ? ? ? ? ? ? ? ? ? ? : n = 4
: ? ? ? ? ? ? ? ? ? ? : n = 3
: ? ? ? ? ? ? ? ? ? ? : n = 2
: ? ? ? ? ? ? ? ? ? ? :  
 [Error Code:  360]
 
  Invalid procedure reference.
 
      7]   X = @SUM( S( I): ADDONE);
                                 ^
 
: 
