\ x is 0 or within 5..8
Minimize
 obj: x + 3 y
Subject To
 dem: x + y >= 5.5
Bounds
 5 <= x <= 8
 y <= 10
Semis
 x
Generals
 y
End
