\ A range written as two relations on one row is not LP syntax
Maximize
 obj: 3 x + 2 y
Subject To
 c1: x + y <= 4
 c3: -2 <= x - y <= 1
End
