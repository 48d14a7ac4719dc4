\ At most one of the three nonzero
Minimize
 obj: - x1 - 2 x2 - 3 x3
Subject To
 lim: x1 + x2 + x3 <= 10
Bounds
 x1 <= 4
 x2 <= 4
 x3 <= 4
SOS
 s1: S1:: x1:1 x2:2 x3:3
End
