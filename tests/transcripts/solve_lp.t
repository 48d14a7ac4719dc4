# Solving through GO and @SOLVE: primal values, reduced costs and dual prices of
# an LP whose duals are known by hand (max 3x + 5y + z: CB 1.5, CC 1, reduced
# cost of z 1) in both senses, duals of rows solved out before the solve, a
# CALC loop that changes data between solves, integer and nonlinear models, and
# the iteration limit.
=== LP maximised: values, reduced costs and duals
--- input
SET TERSEO 3
MODEL:
[OBJ] MAX = 3*X + 5*Y + Z;
[CA] X <= 4;
[CB] 2*Y <= 12;
[CC] 3*X + 2*Y + 2*Z <= 18;
CALC:
@SOLVE();
@WRITE('status ', @STATUS(), ' objective ', 3*X + 5*Y + Z, @NEWLINE(1));
@WRITE('X ', X, ' ', @DUAL(X), ' Y ', Y, ' ', @DUAL(Y), ' Z ', Z, ' ', @DUAL(Z), @NEWLINE(1));
@WRITE('OBJ ', @DUAL(OBJ), ' CA ', @DUAL(CA), ' CB ', @DUAL(CB), ' CC ', @DUAL(CC), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? : status 0 objective 36
X 2 0 Y 6 0 Z 0 1
OBJ 1 CA 0 CB 1.5 CC 1
: 
=== LP minimised: the same duals, objective row -1
--- input
SET TERSEO 3
MODEL:
[OBJ] MIN = -3*X - 5*Y - Z;
[CA] X <= 4;
[CB] 2*Y <= 12;
[CC] 3*X + 2*Y + 2*Z <= 18;
CALC:
@SOLVE();
@WRITE('status ', @STATUS(), ' objective ', 3*X + 5*Y + Z, @NEWLINE(1));
@WRITE('X ', X, ' ', @DUAL(X), ' Y ', Y, ' ', @DUAL(Y), ' Z ', Z, ' ', @DUAL(Z), @NEWLINE(1));
@WRITE('OBJ ', @DUAL(OBJ), ' CA ', @DUAL(CA), ' CB ', @DUAL(CB), ' CC ', @DUAL(CC), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? : status 0 objective 36
X 2 0 Y 6 0 Z 0 1
OBJ -1 CA 0 CB 1.5 CC 1
: 
=== Duals of rows the structural analyzer solved out
--- input
SET TERSEO 3
MODEL:
[OBJ] MAX = 3*X + 5*Y;
[DEF] Y = 2*W;
[FW] W = 3;
[CA] X <= 4;
[CC] 3*X + 2*Y <= 18;
CALC:
@SOLVE();
@WRITE('status ', @STATUS(), ' X ', X, ' Y ', Y, ' W ', W, @NEWLINE(1));
@WRITE('CA ', @DUAL(CA), ' CC ', @DUAL(CC), ' DEF ', @DUAL(DEF), ' FW ', @DUAL(FW), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? : status 0 X 2 Y 6 W 3
CA 0 CC 1 DEF 3 FW 6
: 
=== CALC loop with @SOLVE and @STATUS; @SET undone after GO
--- input
SET TERSEO 3
MODEL:
SETS:
P /A B/: PROFIT, X;
ENDSETS
DATA:
PROFIT = 3 5;
ENDDATA
SUBMODEL M:
MAX = @SUM(P(i): PROFIT(i)*X(i));
[CA] X(1) <= 4;
[CB] 2*X(2) <= 12;
[CC] 3*X(1) + 2*X(2) <= 18;
ENDSUBMODEL
CALC:
@SET('TERSEO', 2);
@FOR(P(k):
  @SOLVE(M);
  @WRITE('status ', @STATUS(), ' x ', X(1), ' ', X(2), ' duals ', @DUAL(CA), ' ', @DUAL(CB), ' ', @DUAL(CC), @NEWLINE(1));
  PROFIT(1) = PROFIT(1) + 10;
);
ENDCALC
END
GO
SET TERSEO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? : status 0 x 2 6 duals 0 1.5 1
status 0 x 4 3 duals 5.5 0 2.5
: New value?
 
New value?
  Current value for parameter TERSEO is:            3
         Default value for parameter is:            0
 
: 
=== Integer and nonlinear models
--- input
SET TERSEO 3
MODEL:
MAX = 5*X + 4*Y;
[C1] 6*X + 4*Y <= 24;
[C2] X + 2*Y <= 6;
@GIN(X); @GIN(Y);
CALC:
@SOLVE();
@WRITE('mip status ', @STATUS(), ' x ', X, ' y ', Y, ' obj ', 5*X + 4*Y, ' bound ', @OBJBND(), @NEWLINE(1));
ENDCALC
END
GO
MODEL:
MIN = (X - 2)^2 + (Y - 3)^2;
[C] X + Y <= 3;
CALC:
@SOLVE();
@WRITE('nlp status ', @STATUS(), ' x ', @ROUND(X, 4), ' y ', @ROUND(Y, 4), ' dual C ', @ROUND(@DUAL(C), 4), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: ? ? ? ? ? ? ? ? ? : mip status 0 x 4 y 0 obj 20 bound 20
: ? ? ? ? ? ? ? : nlp status 0 x 1 y 2 dual C 2
: 
=== Iteration limit stops the solve with message 109
--- input
SET TERSEO 2
SET ITRLIM 1
MODEL:
MAX = 3*X + 5*Y + 4*Z + W;
[C1] X + Y + Z + W <= 10;
[C2] 2*X + Y + 3*Z <= 15;
[C3] X + 3*Y + Z + 2*W <= 12;
[C4] 3*X + 2*Y + Z + W <= 14;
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
    ITRLIM             0             1
 
: ? ? ? ? ? ? :  
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
: 
=== Ranges of an objective coefficient and a right-hand side (DUALCO 2)
--- input
SET TERSEO 3
SET DUALCO 2
MODEL:
MAX = 3*X + 5*Y;
[CA] X <= 4;
[CB] 2*Y <= 12;
[CC] 3*X + 2*Y <= 18;
CALC:
@SOLVE();
@WRITE('X ', @ROUND(@RANGEU(X), 6), ' ', @ROUND(@RANGED(X), 6), ' CB ', @ROUND(@RANGEU(CB), 6), ' ', @ROUND(@RANGED(CB), 6), @NEWLINE(1));
ENDCALC
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             2
 
: ? ? ? ? ? ? ? ? ? : X 4.5 3 CB 6 6
: 
