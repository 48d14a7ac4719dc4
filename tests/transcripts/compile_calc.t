# CALC sections and procedures compiled and run at GO: a @WHILE loop left by
# @BREAK inside @IFC, a procedure call, @IFC with @ELSE; compile errors of
# sections and CALC commands shown with their line and caret.
=== CALC loops, procedures and branches run while the model compiles
--- input
SET TERSEO 3
MODEL:
PROCEDURE SHOW:
@WRITE('N=', N, @NEWLINE(1));
ENDPROCEDURE
CALC:
N = 0;
@WHILE(N #LT# 10:
  N = N + 1;
  @IFC(N #EQ# 4: @BREAK;);
);
SHOW;
@IFC(N #GT# 3: @WRITE('more', @NEWLINE(1)); @ELSE @WRITE('less', @NEWLINE(1)););
ENDCALC
MAX = X;
X <= 2;
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : N=4
more
: 
=== nested CALC and a misplaced @BREAK are compile errors
--- input
MODEL:
CALC:
CALC:
ENDCALC
END
GO
MODEL:
CALC:
  X = 1;
  @BREAK;
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:  352]
 
  Nested CALC and/or PROCEDURE sections not allowed.
 
      2]  CALC:
              ^
 
: ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  260]
 
  @BREAK() may only appear in @WHILE() and @FOR() loops
  inside a CALC section.
 
      3]    @BREAK;
                 ^
 
: 
