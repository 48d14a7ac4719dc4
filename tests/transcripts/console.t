# Console input and output: page pauses, batch mode, the line reader's
# cleaning of typed lines, over-long lines and the end of the input.
=== a page pauses before its LENPAG-th line and goes on after Enter
--- input
SET LENPAG 4

FOO

QUIT
--- output
@banner
:  
   Parameter        Old Value     New Value
    LENPAG             0             4
 --- Press <Enter> --- 
:  
 [Error Code:  117]
 
 --- Press <Enter> ---  Invalid command: FOO
  Type 'COM' to see valid commands.
 
: 
=== batch mode echoes the lines it reads and never pauses
--- input
BAT
SET LENPAG 4
FOO
QUIT
--- output
@banner
: : SET LENPAG 4
 
   Parameter        Old Value     New Value
    LENPAG             0             4
 
: FOO
 
 [Error Code:  117]
 
  Invalid command: FOO
  Type 'COM' to see valid commands.
 
: QUIT
=== tabs become blanks, commands are upper-cased, comment lines are skipped
--- input
  ! a note at the prompt
set	terseo	1
quit
--- output
@banner
: :  
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: 
=== further words on the line answer the questions; the next line answers the rest
--- input
SET TERSEO
1
QUIT
--- output
@banner
: New value?
 
   Parameter        Old Value     New Value
    TERSEO             0             1
 
: 
=== the end of the input during a question ends the session
--- input
SET
--- output
@banner
: Parameter?
 
 [Error Code:   61]
 
  Command disregarded.
 
: 
=== a command line longer than 800 characters is read in pieces: QUIT in its first piece ends the session
--- input
QUIT x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x x
FOO
QUIT
--- output
@banner
: 
