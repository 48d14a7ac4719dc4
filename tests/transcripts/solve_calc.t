# CALC statements that end a script with their messages (@SET with an unknown
# name, @APISET with an id that is not whole, @STOP with its text, @RELEASE of a
# number) and the value check of DATA values before a solve (FORCEB).
=== CALC statement errors
--- input
SET TERSEO 2
MODEL:
MAX = X;
X <= 4;
CALC:
@SET('TIM', 1);
ENDCALC
END
GO
MODEL:
MAX = X;
X <= 4;
CALC:
@APISET(5.5, 'INT', 3);
ENDCALC
END
GO
MODEL:
MAX = X;
X <= 4;
CALC:
@STOP('Cost=', 3.5);
ENDCALC
END
GO
MODEL:
MAX = X;
X <= 4;
CALC:
@RELEASE(3);
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? :  
 [Error Code:  257]
 
  Invalid argument for @SET( 'param', value)
 
  The error occurred on or near the following line:
     4]@SET('TIM', 1);
 
 
: ? ? ? ? ? ? :  
 [Error Code:  262]
 
  Invalid argument for @APISET( param-id, 'int|double', value)
 
  The error occurred on or near the following line:
     4]@APISET(5.5, 'INT', 3);
 
 
: ? ? ? ? ? ? :  
 [Error Code:  258]
 
  Model execution halted.  STOP statement encountered
  at line:            4
 
 Cost=3.5
 
: ? ? ? ? ? ? :  
 [Error Code:  261]
 
  Invalid argument for @RELEASE().  Arguments must be
  single variable references, e.g., @RELEASE( X).
 
  The error occurred on or near the following line:
     4]@RELEASE(3);
 
 
: 
=== FORCEB: a DATA value 2.5 for an integer variable
--- input
SET TERSEO 2
SET FORCEB 1
MODEL:
DATA:
Y = 2.5;
ENDDATA
MAX = X + Y;
X + Y <= 4;
@GIN(Y);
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
    FORCEB             0             1
 
: ? ? ? ? ? ? ? :  
 [Error Code:  350]
 
  The following variable violates its integrality condition:
     Y
 
: 
=== @SOLVE inside a procedure solves the model, not the procedure's code
--- input
SET TERSEO 2
MODEL:
PROCEDURE SOLVEIT:
@SOLVE();
ENDPROCEDURE
MAX = 3*X + 5*Y;
[CB] 2*Y <= 12;
[CC] 3*X + 2*Y <= 18;
X <= 4;
CALC:
SOLVEIT;
@WRITE('x ', X, ' y ', Y, ' dual ', @DUAL(CC), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             2
 
: ? ? ? ? ? ? ? ? ? ? ? ? : x 2 y 6 dual 1
: 
