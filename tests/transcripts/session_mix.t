# Whole sessions that mix commands the way a user works: a model typed in, solved,
# looked at, changed with ALT and solved again; output diverted to a file and
# commands taken from one; a second GO on an unchanged model that generates
# nothing again; model text errors with their caret messages.
=== type, solve, look, alter, solve again
--- input
MODEL:
SETS:
  PLANTS /P1 P2/: CAP;
  MARKETS /M1 M2 M3/: DEM;
  LINKS( PLANTS, MARKETS): COST, SHIP;
ENDSETS
DATA:
  CAP = 40 30;
  DEM = 20 25 15;
  COST = 4 6 9
         5 3 7;
ENDDATA
MIN = @SUM( LINKS: COST * SHIP);
@FOR( PLANTS( I): [SUP] @SUM( MARKETS( J): SHIP( I, J)) <= CAP( I));
@FOR( MARKETS( J): [DMD] @SUM( PLANTS( I): SHIP( I, J)) >= DEM( J));
END
SET TERSEO 1
GO
SOLUTION SHIP
LOOK 7
ALT 7 '30'20'
LOOK 7
GO
SOLUTION 'Shipments' SHIP
SOLUTION DMD
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        75.000        60.000
          4    OPTIMAL       280.000         0.000
 
  Global optimal solution found.
  Objective value:                              280.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
:   Global optimal solution found.
  Objective value:                              280.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             4
  Elapsed runtime seconds:                          0.00
 
                                Variable           Value        Reduced Cost
                           SHIP( P1, M1)        20.00000           0.0000000
                           SHIP( P1, M2)       0.0000000            1.000000
                           SHIP( P1, M3)        10.00000           0.0000000
                           SHIP( P2, M1)       0.0000000            3.000000
                           SHIP( P2, M2)        25.00000           0.0000000
                           SHIP( P2, M3)        5.000000           0.0000000
 
:  
7]  CAP = 40 30;
 
:  
7]  CAP = 40 20;
 
:  
7]  CAP = 40 20;
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        75.000        60.000
          5    OPTIMAL       305.000         0.000
 
  Global optimal solution found.
  Objective value:                              305.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.00
 
:  Shipments
         20.00000
         5.000000
         15.00000
        0.0000000
         20.00000
        0.0000000
 
:   Global optimal solution found.
  Objective value:                              305.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             5
  Elapsed runtime seconds:                          0.00
 
 
                                     Row    Slack or Surplus      Dual Price
                                DMD( M1)       0.0000000           -4.000000
                                DMD( M2)       0.0000000           -6.000000
                                DMD( M3)       0.0000000           -9.000000
 
: 
=== an unchanged model is not generated again; TRACE 2 says so
--- input
SET MREGEN 0
SET TERSEO 1
MODEL:
MAX = 3*X + 2*Y;
X + Y <= 4;
X + 3*Y <= 6;
X <= 3;
END
GO
TRACE 2
GO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    MREGEN             2             0
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: ? ? ? ? ? :   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        11.000         2.200
          1    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.01
 
:  
 Old value:       0
 New value:       2
 
:  MODELS COMPARE ... SKIPPING MODEL GENERATION...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        11.000         2.200
          1    OPTIMAL        11.000         0.000
 
  Global optimal solution found.
  Objective value:                              11.00000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             1
  Elapsed runtime seconds:                          0.00
 
: 
=== DIVERT and TAKE
--- file cmds.txt
SET TERSEO 1
GO
NONZ X
--- input
MODEL:
MAX = X + 2*Y;
X + Y <= 5;
Y <= 3;
END
DIVERT out.txt
TAKE cmds.txt
RVRT
SOLUTION Y
QUIT
--- output
@banner
: ? ? ? ? : :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
  Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
: :   Global optimal solution found.
  Objective value:                              8.000000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             0
  Elapsed runtime seconds:                          0.01
 
                                Variable           Value        Reduced Cost
                                       Y        3.000000           0.0000000
 
: 
=== errors in the model text come back with the line and a caret
--- input
MODEL:
MIN = 2*X + ;
END
GO
MODEL:
SETS:
  S /A B/: V;
ENDSETS
MIN = @SUM( S( I): V( I, I));
END
GO
MODEL:
MIN = X;
X >= 1
Y >= 2;
END
GO
QUIT
--- output
@banner
: ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      1]  MIN = 2*X + ;
                      ^
 
: ? ? ? ? ? :   Compiling model ...
 
 [Error Code:   23]
 
  Improper number of arguments.
 
      4]  MIN = @SUM( S( I): V( I, I));
                                 ^
 
: ? ? ? ? :   Compiling model ...
 
 [Error Code:   11]
 
  Invalid input.  A syntax error has occurred.
 
      3]  Y >= 2;
          ^
 
: 
