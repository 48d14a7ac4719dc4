# Where the caret of a syntax error stands: under the first character of the
# token that the statement cannot take, also when blanks or a line end come
# before it, and under the ";" that ends an expression too early. Each model
# holds one fault.
=== A number followed by a name without an operator
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = 3 A + B;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = 3 A + B;
                  ^
 
: 
=== Two names in a row
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = A + B C;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = A + B C;
                      ^
 
: 
=== An expression ending in an operator
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MIN = A +;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MIN = A +;
                   ^
 
: 
=== A closing parenthesis where an operand belongs
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX=A; A <= ) 3;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX=A; A <= ) 3;
                      ^
 
: 
=== A character that is no token, after blanks
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = A;   A <= 2 $;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = A;   A <= 2 $;
                            ^
 
: 
=== A missing colon in a set loop
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = @SUM( S( I) Z( I));
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = @SUM( S( I) Z( I));
                            ^
 
: 
=== A stray name inside a loop body
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
@FOR( S( I): Z( I) <= 2 Y);
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  @FOR( S( I): Z( I) <= 2 Y);
                                  ^
 
: 
=== Two relations in one row
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = A; A + B <= 5 C <= 3;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = A; A + B <= 5 C <= 3;
                              ^
 
: 
=== The unexpected token starts the next line
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = A + B
  C <= 3;
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      3]    C <= 3;
            ^
 
: 
=== A number where @SIZE wants a set
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = @SIZE( 3) * A;
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = @SIZE( 3) * A;
                       ^
 
: 
=== A number where @IN wants a set
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
MAX = A; @FOR( S( I) | @IN( 2, I): Z( I) <= 1);
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   52]
 
  Improper use of @IN() function.
 
      2]  MAX = A; @FOR( S( I) | @IN( 2, I): Z( I) <= 1);
                                      ^
 
: 
=== A CALC section name without its colon
--- input
MODEL:
SETS: S /1..2/: Z; ENDSETS
CALC PREP @WRITE( 1); ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  CALC PREP @WRITE( 1); ENDCALC
                    ^
 
: 
=== An undeclared name with subscripts: the caret under its "("
--- input
MODEL:
SETS: P /1..3/: X; ENDSETS
MAX = @SUM( P( I): XX( I));
@FOR( P( I): X( I) <= 1);
END
GO
QUIT
--- output
@banner
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      2]  MAX = @SUM( P( I): XX( I));
                               ^
 
: 
=== An undeclared name without subscripts in a set loop is one scalar variable
# MAX = 3 XX with XX >= 0 and no row bounding it: unbounded. GEN shows the sum of
# the three members as one variable.
--- input
MODEL:
SETS: P /1..3/: X; ENDSETS
MAX = @SUM( P: XX);
@FOR( P( I): X( I) <= 1);
END
TERSE
GEN
GO
QUIT
--- output
@banner
: ? ? ? ? : :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 MODEL:
 [_1] MAX= 3 * XX;
 [_2] X_1 <= 1;
 [_3] X_2 <= 1;
 [_4] X_3 <= 1;
 END
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:   82]
 
  Unbounded solution.
 
  Model is unbounded
 
: 
