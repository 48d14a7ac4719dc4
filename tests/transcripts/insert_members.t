# @INSERT adds a member to a derived set while CALC runs, named as everywhere
# else or quoted; the model needs no attribute for it. By hand: T starts empty,
# gets B, then C; @SIZE 1 then 2, and @IN tests the members added.
=== @INSERT into a set without attributes, in a model without variables
--- input
MODEL:
SETS:
S /A B C/;
T( S);
ENDSETS
CALC:
@SET( 'TERSEO', 2);
@INSERT( T, B);
@WRITE( @SIZE( T), ' ', @IN( T, B), @NEWLINE( 1));
@INSERT( T, 'C');
@WRITE( @SIZE( T), ' ', @IN( T, A), @IN( T, B), @IN( T, C), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
1 1
2 011
: 
--- status 0
=== @INSERT into a set with an attribute: the new member's element takes a value
# T gets B and C with X = 2 * position: X( B) = 4, X( C) = 6, sum 10.
--- input
MODEL:
SETS:
S /A B C/;
T( S): X;
ENDSETS
CALC:
@SET( 'TERSEO', 2);
@INSERT( T, B);
@INSERT( T, C);
@FOR( T( I): X( I) = 2 * I);
@WRITE( @SIZE( T), ' ', X( B), ' ', X( C), ' ', @SUM( T( I): X( I)), @NEWLINE( 1));
ENDCALC
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
2 4 6 10
: 
