set N := 1..8;
var q{N,N} binary;
maximize queens: sum{i in N, j in N} q[i,j];
s.t. inrow{i in N}: sum{j in N} q[i,j] <= 1;
s.t. incol{j in N}: sum{i in N} q[i,j] <= 1;
s.t. down{d in 1..15}: sum{i in N, j in N: i-j+8 = d} q[i,j] <= 1;
s.t. up{d in 1..15}: sum{i in N, j in N: i+j-1 = d} q[i,j] <= 1;
end;
