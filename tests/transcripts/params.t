# Parameters: SET with its checks and report, SET DEFAULT, the commands that
# change parameters, and the configuration file read at start-up.
=== SET on one line, and answers on further lines
--- input
SET LENPAG 24
SET 21
30
SET
LINLEN
100
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    LENPAG             0            24
 
: New value?
 
   Parameter        Old Value     New Value
    LENPAG            24            30
 
: Parameter?
New value?
 
   Parameter        Old Value     New Value
    LINLEN            85           100
 
: 
=== values outside the range are refused and asked for again
--- input
SET LENPAG -5
0
SET LINLEN 63
801
64
SET TIMLIM 2.5
3
SET ILFTOL 0
1E-6
SET RELINT 2
.5
QUIT
--- output
@banner
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
            0 to +inf.
 
 
New value?
 
   Parameter        Old Value     New Value
    LENPAG             0             0
 
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
           64 to          800
 
 
New value?
 
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
           64 to          800
 
 
New value?
 
   Parameter        Old Value     New Value
    LINLEN            85            64
 
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
            0 to +inf.
 
 
New value?
 
   Parameter        Old Value     New Value
    TIMLIM             0             3
 
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  A decimal value was expected in the range of:
      1.000000000000000E-016 to +inf.
 
 
New value?
 
   Parameter        Old Value     New Value
    ILFTOL         0.300000E-05  0.100000E-05
 
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  A decimal value was expected in the range of:
      1.000000000000000E-032 to    1.00000000000000
 
 
New value?
 
   Parameter        Old Value     New Value
    RELINT         0.800000E-05  0.500000
 
: 
=== parameter numbers and keys that do not exist
--- input
SET 0
134
2.5
ABCDEF

SET 133
-1
QUIT
--- output
@banner
:  
 [Error Code:  128]
 
  The parameter index must be between 1 and 133.
 
Parameter?
 
 [Error Code:  128]
 
  The parameter index must be between 1 and 133.
 
Parameter?
 
 [Error Code:  128]
 
  The parameter index must be between 1 and 133.
 
Parameter?
 
 [Error Code:  130]
 
  The following parameter name was not recognized: ABCDEF
 
Parameter?
 
 [Error Code:   61]
 
  Command disregarded.
 
: New value?
 
   Parameter        Old Value     New Value
    IPSTRT             1            -1
 
: 
=== an empty new value shows the current and the default value
--- input
SET LENPAG 24
SET LENPAG

SET HURDLE

SET CUTOFF

QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    LENPAG             0            24
 
: New value?
  Current value for parameter LENPAG is:           24
         Default value for parameter is:            0
 
: New value?
  Current value for parameter HURDLE is: NONE
         Default value for parameter is: NONE
 
: New value?
  Current value for parameter CUTOFF is:   1.000000000000000E-009
         Default value for parameter is:   1.000000000000000E-009
 
: 
=== the hurdle: a value, NONE, and the report of unset sides
--- input
SET HURDLE -3
SET HURDLE 2.5
SET HURDLE NONE
SET HURDLE NONE
SET HURDLE XYZ
NONE
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    HURDLE              NONE      -3.00000
 
:  
   Parameter        Old Value     New Value
    HURDLE          -3.00000       2.50000
 
:  
   Parameter        Old Value     New Value
    HURDLE           2.50000          NONE
 
:  
   Parameter        Old Value     New Value
    HURDLE              NONE          NONE
 
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  A decimal value was expected in the range of:
      0.000000000000000E+000 to +inf.
 
 
New value?
 
   Parameter        Old Value     New Value
    HURDLE              NONE          NONE
 
: 
=== SET DEFAULT restores every parameter
--- input
SET LENPAG 24
SET HURDLE 5
SET DEFAULTS
SET LENPAG

SET HURDLE

QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    LENPAG             0            24
 
:  
   Parameter        Old Value     New Value
    HURDLE              NONE       5.00000
 
:  
 Default parameter values restored.
 
: New value?
  Current value for parameter LENPAG is:            0
         Default value for parameter is:            0
 
: New value?
  Current value for parameter HURDLE is: NONE
         Default value for parameter is: NONE
 
: 
=== WIDTH, PAGE, TERS, IPTOL and BIP stay in effect when other parameters change
--- input
WIDTH 100
PAGE 40
TERS
IPTOL 0.5
BIP 7
SET CUTOFF 1E-6
SET LINLEN

SET LENPAG

SET TERSEO

SET IPTOLR

SET HURDLE

QUIT
--- output
@banner
:  
 Old value:      85
 New value:     100
 
:  
 Old value:       0
 New value:      40
 
: :  
 Old value:      0.10000000E-04
 New value:      0.50000000
 
:  Bound on integer solution:       7.0000000
 
:  
   Parameter        Old Value     New Value
    CUTOFF         0.100000E-08  0.100000E-05
 
: New value?
  Current value for parameter LINLEN is:          100
         Default value for parameter is:           85
 
: New value?
  Current value for parameter LENPAG is:           40
         Default value for parameter is:            0
 
: New value?
  Current value for parameter TERSEO is:            1
         Default value for parameter is:            0
 
: New value?
  Current value for parameter IPTOLR is:   0.500000000000000
         Default value for parameter is:   1.000000000000000E-005
 
: New value?
  Current value for parameter HURDLE is:    7.00000000000000
         Default value for parameter is: NONE
 
: 
=== the configuration file's values are applied at start-up
--- file ZOLMA.CNF
! ZOLMA Custom Configuration Data:
ILFTOL=  0.10000000E-05
HURDLE=  0.50000000E+01
LENPAG=  24
lenpag=  30
LINLEN 70
--- input
SET LENPAG

SET LINLEN

SET ILFTOL

SET HURDLE

QUIT
--- output
@banner
: New value?
  Current value for parameter LENPAG is:           24
         Default value for parameter is:            0
 
: New value?
  Current value for parameter LINLEN is:           70
         Default value for parameter is:           85
 
: New value?
  Current value for parameter ILFTOL is:   1.000000000000000E-006
         Default value for parameter is:   3.000000000000000E-006
 
: New value?
  Current value for parameter HURDLE is:    5.00000000000000
         Default value for parameter is: NONE
 
: 
=== a value out of range in the configuration file is reported
--- file ZOLMA.CNF
LINLEN=  10
PRECIS=  9
--- input
SET LINLEN

SET PRECIS

QUIT
--- output
@banner
 
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
           64 to          800
 
 
 
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
           64 to          800
 
 
 
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
           64 to          800
 
 
 
 [Error Code:  132]
 
   One or more errors occurred while reading configuration file.
 
: New value?
  Current value for parameter LINLEN is:           85
         Default value for parameter is:           85
 
: New value?
  Current value for parameter PRECIS is:            9
         Default value for parameter is:            7
 
: 
