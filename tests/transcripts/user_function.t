# @USER without a registered user function: every call shows its arguments and
# asks for its own value; nothing is kept from one call to the next.
=== each call asks, the same arguments again too; an answer that is no number gives 0
--- input
MODEL:
CALC:
A = @USER( 1);
B = @USER( 2, 3);
C = @USER( 1);
@WRITE( A, " ", B, " ", C, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 1
GO
-2.5
lots
7
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
Please input a value for @USER to return for this run:
Please input a value for @USER to return for this run:
Please input a value for @USER to return for this run:
-2.5 0 7
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
=== fifty calls after the end of input: the call that meets the end asks, the others give 0 at once
--- input
MODEL:
SETS: S /1..50/: V; ENDSETS
CALC:
@FOR( S( I): V( I) = @USER( I));
@WRITE( @SUM( S( I): V( I)), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 1
GO
--- output
@banner
: ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
Please input a value for @USER to return for this run:
0
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: 
