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
