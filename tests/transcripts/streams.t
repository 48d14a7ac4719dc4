# TAKE and DIVERT: command files and their nesting, the file-name question,
# AUTOZM.DAT, diversions.
=== AUTOZM.DAT runs before the first prompt
--- file AUTOZM.DAT
! the start-up file
FOO
--- input
QUIT
--- output
@banner
 
 [Error Code:  117]
 
  Invalid command: FOO
  Type 'COM' to see valid commands.
 
: 
=== a command file goes back to the file that took it, without a prompt
--- file outer.txt
! a comment line is skipped
TAKE inner.txt
OUTER
--- file inner.txt
INNER
--- input
take outer.txt
AFTER
QUIT
--- output
@banner
:  
 [Error Code:  117]
 
  Invalid command: INNER
  Type 'COM' to see valid commands.
 
 
 [Error Code:  117]
 
  Invalid command: OUTER
  Type 'COM' to see valid commands.
 
:  
 [Error Code:  117]
 
  Invalid command: AFTER
  Type 'COM' to see valid commands.
 
: 
=== ten command files nest; the eleventh TAKE is refused and the tenth goes on
--- file f1
TAKE f2
RVRT
--- file f2
TAKE f3
RVRT
--- file f3
TAKE f4
RVRT
--- file f4
TAKE f5
RVRT
--- file f5
TAKE f6
RVRT
--- file f6
TAKE f7
RVRT
--- file f7
TAKE f8
RVRT
--- file f8
TAKE f9
RVRT
--- file f9
TAKE f10
RVRT
--- file f10
TAKE f11
TENTH
--- file f11
ELEVENTH
--- input
TAKE f1
QUIT
--- output
@banner
:  
 [Error Code:    6]
 
  Too many nested TAKE commands.
 
 
 [Error Code:  117]
 
  Invalid command: TENTH
  Type 'COM' to see valid commands.
 
: 
=== a name typed in lower case finds the file of the upper-case name
--- file CMDS.TXT
FROMFILE
--- input
take cmds.txt
QUIT
--- output
@banner
:  
 [Error Code:  117]
 
  Invalid command: FROMFILE
  Type 'COM' to see valid commands.
 
: 
=== a file that cannot be opened is named in message 7
--- input
TAKE no such file.txt
QUIT
--- output
@banner
:  
 [Error Code:    7]
 
 Unable to open file:
    no such file.txt
 
: 
=== an empty answer to the file-name question opens nothing
--- input
TAKE

QUIT
--- output
@banner
: File name?
: 
=== while diverted, messages still show on the terminal; RVRT alone does nothing
--- input
RVRT
DIV out.txt
FOO
RVRT
QUIT
--- output
@banner
: : :  
 [Error Code:  117]
 
  Invalid command: FOO
  Type 'COM' to see valid commands.
 
: : 
