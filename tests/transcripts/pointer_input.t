# @POINTER input in the program, which has no host: numbers read as 1, 2, 3, ...
# (CAP of A, B, C is 1, 2, 3, so the optimum is 1 + 2 + 3 = 6), and set members,
# which cannot be read, give message 284.
=== Values and members through @POINTER without a host
--- input
SET TERSEO 1
MODEL:
SETS:
S /A B C/: CAP, X;
ENDSETS
MAX = @SUM(S: X);
@FOR(S: X <= CAP);
DATA:
CAP = @POINTER( 1);
ENDDATA
END
GO
MODEL:
SETS:
S / @POINTER( 1) /: X;
ENDSETS
MAX = @SUM(S: X);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              6.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
: ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  284]
 
  Invalid @POINTER set I/O operation.  @POINTER can only
  reference one set at a time.  Additional sets and/or
  attributes will require additional @POINTER statements.
 
      2]  S / @POINTER( 1) /: X;
                         ^
 
: 
