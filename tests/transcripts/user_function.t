# @USER without a registered user function: the first call of the session shows
# its arguments (unless TERSEO is 1 or more) and asks; that answer is kept, and
# every later call, whatever its arguments, in any model or solve of the session,
# returns it without asking.--- output

=== the first call asks and shows its arguments; later calls, other arguments too, return its answer
# The second model's bound is the kept -2.5 + 5: its optimum is 2.5, no prompt.
--- input
MODEL:
CALC:
A = @USER( 1);
B = @USER( 2, 3);
C = @USER( 4, 5, 6);
@WRITE( A, " ", B, " ", C, @NEWLINE( 1));
ENDCALC
END
GO
-2.5
MODEL:
MIN = X;
X >= @USER( 7) + 5;
END
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 
   Call To @USER Function
   ----------------------
   The  @USER function may be replaced by a function of your
   own design.  This  provides  you  with the ability to add
   your own custom functions to the ZOLMA language. For more
   information, please see the ZOLMA documentation.
 
   Number of arguments:   1
 
   Argument Values:
              1
 
Please input a value for @USER to return for this run:
-2.5 -2.5 -2.5
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Model Class:                                        LP
 
  Total variables:                      0
  Nonlinear variables:                  0
  Integer variables:                    0
 
  Total constraints:                    0
  Nonlinear constraints:                0
 
  Total nonzeros:                       0
  Nonlinear nonzeros:                   0
 
 
                                                    Variable           Value
                                                           A       -2.500000
                                                           B       -2.500000
                                                           C       -2.500000
 
: ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN         0.022         2.479
          9  LOCAL_OPT         2.500         0.000
 
  Local optimal solution found.
  Objective value:                              2.500000
  Infeasibilities:                             0.9909091E-08
  Total solver iterations:                             9
  Elapsed runtime seconds:                          0.03
 
: 
=== an answer that is no number gives 0, kept as well
--- input
MODEL:
CALC:
@WRITE( @USER( 1), " ", @USER( 2), @NEWLINE( 1));
ENDCALC
END
SET TERSEO 1
GO
lots
QUIT
--- output
@banner
: ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
Please input a value for @USER to return for this run:
0 0
  Feasible solution found.
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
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
