# APISET: overrides given on the command line and by the dialogue, the list,
# an invalid id and DEFAULT.
=== APISET dialogue and list
--- input
APISET 5319 INT 7
APISET
5305
DOUBLE
1E-4
APISET
X

APISET DEFAULT
QUIT
--- output
@banner
:  
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5319    int                7
 
: API Parameter ID? 
Int or Double?
Parameter value?
 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5319    int                7
     5305    double       1.00000E-04
 
: API Parameter ID? 
 
 [Error Code:  228]
 
  Invalid API parameter index.
 
API Parameter ID? 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     5319    int                7
     5305    double       1.00000E-04
 
:  
 Default Qorda API parameter values restored.
 
: 
=== CLRAPI 1 makes a new solver environment at each generation and sends the overrides to it again
# The LP iteration limit of 2 stops the transport model (optimum 161) at every GO:
# the new environment gets it too. An id the library does not know is reported
# where the overrides are sent: after the generation and again before the solve.
--- input
MODEL:
SETS:
  PLANTS: CAPACITY;
  MARKETS: DEMAND;
  ROUTES( PLANTS, MARKETS): COST, FLOW;
ENDSETS
DATA:
  PLANTS = P1 P2 P3;
  CAPACITY = 30 25 21;
  MARKETS = C1 C2 C3 C4;
  DEMAND = 15 17 22 12;
  COST = 6 2 6 7
         4 9 5 3
         8 8 1 5;
ENDDATA
MIN = @SUM( ROUTES: COST * FLOW);
@FOR( MARKETS( J): @SUM( PLANTS( I): FLOW( I, J)) >= DEMAND( J));
@FOR( PLANTS( I): @SUM( MARKETS( J): FLOW( I, J)) <= CAPACITY( I));
END
APISET 1030 INT 2
APISET 99999 INT 1
SET CLRAPI 1
GO
GO
APISET DEFAULT
SET TERSEO 1
GO
QUIT
--- output
@banner
: ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? :  
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     1030    int                2
 
:  
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     1030    int                2
    99999    int                1
 
:  
   Parameter        Old Value     New Value
    CLRAPI             0             1
 
:   Compiling model ...
 API environment cleared.
 Structural analysis, pass 1 ...
 
 [Error Code:  231]
 
  Unable to set Qorda API parameter:
       id:        99999
     type:          INT
    value:            1
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2006
  QORDA API routine: KXsetIntParameter
  Unknown parameter id for this scope.
 
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  231]
 
  Unable to set Qorda API parameter:
       id:        99999
     type:          INT
    value:            1
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2006
  QORDA API routine: KXsetIntParameter
  Unknown parameter id for this scope.
 
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        22.000        66.000
          2    UNKNOWN        56.000        66.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:   Compiling model ...
 API environment cleared.
 Structural analysis, pass 1 ...
 
 [Error Code:  231]
 
  Unable to set Qorda API parameter:
       id:        99999
     type:          INT
    value:            1
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2006
  QORDA API routine: KXsetIntParameter
  Unknown parameter id for this scope.
 
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
 [Error Code:  231]
 
  Unable to set Qorda API parameter:
       id:        99999
     type:          INT
    value:            1
 
 
 [Error Code:  191]
 
  The QORDA API returned the following error code:        2006
  QORDA API routine: KXsetIntParameter
  Unknown parameter id for this scope.
 
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        22.000        66.000
          2    UNKNOWN        56.000        66.000
 
 
 [Error Code:  109]
 
  The solver iteration limit was exceeded.
 
 
 [Error Code:  193]
 
  A solution is not available for this model.
 
:  
 Default Qorda API parameter values restored.
 
:  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
:   Compiling model ...
 Structural analysis, pass 1 ...
  Scalarizing model ...
  Generating nonzero matrix ...
 Solving...
 
      Iters     Status     Objective        Suminf
          1    UNKNOWN        22.000        66.000
          7    OPTIMAL       161.000         0.000
 
  Global optimal solution found.
  Objective value:                              161.0000
  Infeasibilities:                             0.0000000
  Total solver iterations:                             7
  Elapsed runtime seconds:                          0.00
 
: 
