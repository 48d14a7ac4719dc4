# The session: banner, end of input, QUIT.
=== QUIT ends the session after the banner
--- input
QUIT
--- output
  ZOLMA/LNX32 14.0.1.56 (15 Oct 13)
 
  QORDA API 1.0.0 (zolma solver library, COIN-OR back ends)
 
  Copyright (c) the zolma developers. All rights reserved.
  zolma builds, solves and reports optimization models.
  Type HELP for a list of commands.
: 
=== end of input acts as QUIT
--- input
--- output
@banner
: 
