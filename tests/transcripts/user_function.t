# @USER without a registered user function: the first call of the session shows
# its arguments and asks for a value; that answer is kept and every later call
# returns it, whatever its arguments. An input that ends before the answer gives
# 0, asked once: a model evaluated many times does not ask again.
=== the first call asks; later calls, with other arguments too, return the kept answer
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
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
Please input a value for @USER to return for this run:
-2.5 -2.5 -2.5
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
:   Compiling model ...
-2.5 -2.5 -2.5
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== an answer that is no number gives 0
--- input
MODEL:
CALC:
A = @USER( 1);
@WRITE( A, @NEWLINE( 1));
ENDCALC
END
SET TERSEO 1
GO
lots
QUIT
--- output
@banner
: ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
Please input a value for @USER to return for this run:
0
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
: 
=== fifty calls at the end of input: asked once, 0 kept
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
  Elapsed runtime seconds:                          0.00
 
: 
