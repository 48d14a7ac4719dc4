# @OBJBND after a solve that proved its optimum: a linear program has no bound of
# its own from the solver, and its proven optimum is the bound. By hand: the
# vertices of X + 2Y <= 120, X + Y <= 90 give 1800 (90, 0), 2100 (60, 30) and
# 1800 (0, 60), so the optimum and the bound are 2100; @STATUS() 0 (optimal).
=== @OBJBND after an LP solve
--- input
MODEL:
MAX = 20 * X + 30 * Y;
X + 2 * Y <= 120;
X + Y <= 90;
CALC:
@SET( 'TERSEO', 2);
@SOLVE();
@WRITE( @OBJBND(), ' ', @STATUS(), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
2100 0
: 
