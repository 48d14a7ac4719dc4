# A refused answer makes a command ask again and take the next input line as its
# answer; when the input ends the asking stops and the session ends.
=== SET with a refused value takes the next command as its answer, then stops at the end
--- input
SET LCORE1 4
SET LINLEN 100
--- output
@banner
:  
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
            1 to            3
 
 
New value?
 
 [Error Code:  129]
 
  The parameter value is not valid.
  An integer value was expected in the range of:
            1 to            3
 
 
New value?
  Current value for parameter LCORE1 is:            1
         Default value for parameter is:            1
 
: 
=== DEL with a line outside the model asks "Row?" again until the input ends
--- input
MODEL:
MAX = X;
X <= 1;
END
DEL 5
LOOK ALL
--- output
@banner
: ? ? ? :  
 [Error Code:    4]
 
  Valid lines are 1 to     2. Type 'ALL' to reference all lines.
 
Row?
 
 [Error Code:    4]
 
  Valid lines are 1 to     2. Type 'ALL' to reference all lines.
 
Row?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 
=== APISET with a bad type word asks "Int or Double?" again until the input ends
--- input
APISET 1030 FLOAT 1
APISET DEFAULT
--- output
@banner
:  
 [Error Code:  229]
 
  Invalid API parameter type.
 
Int or Double?
 
 [Error Code:  229]
 
  Invalid API parameter type.
 
Int or Double?
: 
=== ALT with a line outside the model takes every next line as the row until one is valid
--- input
MODEL:
MAX = X;
X <= 1;
END
ALT 9 'X'Y'
GO
LOOK ALL
2
'1'2'
LOOK ALL
--- output
@banner
: ? ? ? :  
 [Error Code:    4]
 
  Valid lines are 1 to     2. Type 'ALL' to reference all lines.
 
Row?
 
 [Error Code:    4]
 
  Valid lines are 1 to     2. Type 'ALL' to reference all lines.
 
Row?
 
 [Error Code:    4]
 
  Valid lines are 1 to     2. Type 'ALL' to reference all lines.
 
Row?
'Old string'New string'?
 
2]X <= 2;
 
:  
1]MAX = X;
2]X <= 2;
 
: 
=== APISET drops the rest of a line with a bad type word: the type and the value come from the next lines
--- input
APISET 1030 FLOAT 5
INT 7
APISET
--- output
@banner
:  
 [Error Code:  229]
 
  Invalid API parameter type.
 
Int or Double?
 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     1030    int                7
 
: API Parameter ID? 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     1030    int                7
 
: 
=== APISET with a value that is no whole number asks "Parameter value?" until one is valid or the input ends
--- input
APISET 1030 INT 2.5
GO
3
APISET 1031 DOUBLE ABC
QUIT
--- output
@banner
:  
 [Error Code:  230]
 
  Invalid API parameter value.
 
Parameter value?
 
 [Error Code:  230]
 
  Invalid API parameter value.
 
Parameter value?
 
 Custom Qorda API Parameter Settings:
 
   Index    Type           Value
     1030    int                3
 
:  
 [Error Code:  230]
 
  Invalid API parameter value.
 
Parameter value?
 
 [Error Code:  230]
 
  Invalid API parameter value.
 
Parameter value?
: 
