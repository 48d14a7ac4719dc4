# Numbered messages as commands show them: values in their columns, and
# terseness level 3, which silences every message.
=== a message shows its values in their columns
--- input
WIDTH 10
QUIT
--- output
@banner
:  
 [Error Code:  106]
 
  Minimum and maximum values for width are:   64  800
 
: 
=== TERSEO 3 silences every message until it is lowered again
--- input
SET TERSEO 3
FOO
SET TERSEO 0
FOO
QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    TERSEO             0             3
 
: :  
   Parameter        Old Value     New Value
    TERSEO             3             0
 
:  
 [Error Code:  117]
 
  Invalid command: FOO
  Type 'COM' to see valid commands.
 
: 
