# DATA outputs after a solve: an attribute beside its data and the solver's
# status to the screen, a set and an attribute written to a file and appended
# to it, row families with their duals, a derived set's member columns, @TABLE
# reports, and a failing operation that ends the walk with message 134.
=== @TEXT() outputs after GO
--- input
SET TERSEO 1
MODEL:
SETS:
S /A B C/: X, C;
ENDSETS
DATA:
C = 1 2 3;
@TEXT() = X, C;
@TEXT('out.txt') = S, X;
@TEXT('out.txt', 'A') = C;
@TEXT() = @STATUS();
ENDDATA
MAX = @SUM(S(I): C(I) * X(I));
@FOR(S(I): X(I) <= I * 1.5);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              21.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
        1.500000        1.000000
        3.000000        2.000000
        4.500000        3.000000
               0
: 
=== row families, derived sets and their attributes
--- input
SET TERSEO 1
MODEL:
SETS:
S /A B C/: X, C;
T /P QQQQ/;
L(S,T): Z;
ENDSETS
MAX = @SUM(S(I): C(I) * X(I)) + @SUM(L: Z);
@FOR(S(I): [LIM] X(I) <= I * 1.5);
@FOR(L: Z <= 2);
DATA:
C = 1 2 3;
@TEXT() = LIM, @DUAL(LIM), @DUAL(X);
@TEXT() = L, Z;
ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              33.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
       0.0000000        1.000000       0.0000000
       0.0000000        2.000000       0.0000000
       0.0000000        3.000000       0.0000000
 A P           2.000000
 A QQQQ        2.000000
 B P           2.000000
 B QQQQ        2.000000
 C P           2.000000
 C QQQQ        2.000000
: 
=== @TABLE reports of an attribute and of sets
--- input
SET TERSEO 1
MODEL:
SETS:
S /A B C/;
T /P QQQQ/;
L(S,T): Z;
ENDSETS
MAX = @SUM(L(I,J): I * Z(I,J) + J);
@FOR(L(I,J): Z(I,J) <= I + J / 4);
DATA:
@TEXT() = @TABLE(Z);
@TEXT() = @TABLE(Z, T, S);
@TEXT() = @TABLE(S);
@TEXT() = @TABLE(L, 0);
ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              41.50000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
             P      QQQQ
   A  1.250000  1.500000
   B  2.250000  2.500000
   C  3.250000  3.500000
                A         B         C
   P     1.250000  2.250000  3.250000
   QQQQ  1.500000  2.500000  3.500000
   A X
   B X
   C X
   A     P    X
   A     QQQQ X
   B     P    X
   B     QQQQ X
   C     P    X
   C     QQQQ X
: 
=== a @TABLE wider than the line goes out in blocks of columns
--- input
SET TERSEO 1
SET LINLEN 64
MODEL:
SETS:
S /A B C D E F G H/;
T /P QQQQ/;
L(S,T): Z;
ENDSETS
MAX = @SUM(L(I,J): I * Z(I,J) + J);
@FOR(L(I,J): Z(I,J) <= I + J / 4);
DATA:
@TEXT() = @TABLE(Z, T, S);
ENDDATA
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    LINLEN            85            64
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              459.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
                A         B         C         D         E
   P     1.250000  2.250000  3.250000  4.250000  5.250000
   QQQQ  1.500000  2.500000  3.500000  4.500000  5.500000
 
                F         G         H
   P     6.250000  7.250000  8.250000
   QQQQ  6.500000  7.500000  8.500000
: 
=== a failing output operation ends the walk
--- input
SET TERSEO 1
SET DUALCO 0
MODEL:
SETS:
S /A B/: X;
ENDSETS
DATA:
@TEXT() = X;
@TEXT() = @DUAL(X);
@TEXT() = @ITERS();
ENDDATA
MAX = @SUM(S: X);
@FOR(S: X <= 2);
END
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:  
   Parameter        Old Value     New Value
    DUALCO             1             0
 
: ? ? ? ? ? ? ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
  Global optimal solution found.
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
        2.000000
        2.000000
 
 [Error Code:  140]
 
  A dual value was requested but dual computations
  are disabled.
 
 
 
 [Error Code:  136]
 
  Error (4) performing @TEXT() output operation.
 
 
 [Error Code:  134]
 
  Unable to complete all output operations.
 
: 
=== a model that does not compile writes nothing: no stale values reach the outputs
--- input
MODEL:
MAX = X;
X <= 3;
DATA:
@TEXT() = X;
ENDDATA
Y >= ;
END
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      6]  Y >= ;
               ^
 
: 
=== a quoted text among @TEXT sources heads every line; other links refuse it
--- input
SET TERSEO 1
MODEL:
SETS:
S /A B/: X;
ENDSETS
DATA:
@TEXT() = 'Plan for', S, X;
ENDDATA
MAX = @SUM(S(I): X(I));
@FOR(S(I): X(I) <= 2);
END
GO
MODEL:
MAX = X;
X <= 1;
DATA:
@POINTER(1) = 'Plan', X;
ENDDATA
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
  Objective value:                              4.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.00
 
  Running output operations ...
 Plan for A        2.000000
 Plan for B        2.000000
: ? ? ? ? ? ? :   Compiling model ...
 
 [Error Code:  103]
 
  Text literals not allowed in vector-based, non-text
  output operations.  Use @WRITE() instead.
 
      4]  @POINTER(1) = 'Plan', X;
                             ^
 
: 
