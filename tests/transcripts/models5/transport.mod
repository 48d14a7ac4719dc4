# A MathProg translation of a model of user_models_solvers.t (models5/run_all.sh):
# transportation, twelve plants and eighteen markets.
param c{1..12,1..18};
var x{1..12,1..18}>=0;
minimize z: sum{i in 1..12, j in 1..18} c[i,j]*x[i,j];
s.t. cap1: sum{j in 1..18} x[1,j] <= 91;
s.t. cap2: sum{j in 1..18} x[2,j] <= 69;
s.t. cap3: sum{j in 1..18} x[3,j] <= 100;
s.t. cap4: sum{j in 1..18} x[4,j] <= 56;
s.t. cap5: sum{j in 1..18} x[5,j] <= 59;
s.t. cap6: sum{j in 1..18} x[6,j] <= 118;
s.t. cap7: sum{j in 1..18} x[7,j] <= 62;
s.t. cap8: sum{j in 1..18} x[8,j] <= 96;
s.t. cap9: sum{j in 1..18} x[9,j] <= 57;
s.t. cap10: sum{j in 1..18} x[10,j] <= 114;
s.t. cap11: sum{j in 1..18} x[11,j] <= 77;
s.t. cap12: sum{j in 1..18} x[12,j] <= 54;
s.t. need1: sum{i in 1..12} x[i,1] >= 25;
s.t. need2: sum{i in 1..12} x[i,2] >= 47;
s.t. need3: sum{i in 1..12} x[i,3] >= 46;
s.t. need4: sum{i in 1..12} x[i,4] >= 24;
s.t. need5: sum{i in 1..12} x[i,5] >= 35;
s.t. need6: sum{i in 1..12} x[i,6] >= 25;
s.t. need7: sum{i in 1..12} x[i,7] >= 55;
s.t. need8: sum{i in 1..12} x[i,8] >= 47;
s.t. need9: sum{i in 1..12} x[i,9] >= 23;
s.t. need10: sum{i in 1..12} x[i,10] >= 56;
s.t. need11: sum{i in 1..12} x[i,11] >= 27;
s.t. need12: sum{i in 1..12} x[i,12] >= 34;
s.t. need13: sum{i in 1..12} x[i,13] >= 60;
s.t. need14: sum{i in 1..12} x[i,14] >= 60;
s.t. need15: sum{i in 1..12} x[i,15] >= 57;
s.t. need16: sum{i in 1..12} x[i,16] >= 23;
s.t. need17: sum{i in 1..12} x[i,17] >= 56;
s.t. need18: sum{i in 1..12} x[i,18] >= 57;
solve;
printf "OBJECTIVE %g\n", z;

data; param c: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 :=
1 26 4 15 3 36 9 19 27 10 35 8 37 20 36 12 7 38 37
2 13 24 7 36 5 37 4 40 14 32 35 28 21 30 38 30 24 20
3 16 12 16 6 37 20 34 32 22 29 19 39 5 8 33 27 11 22
4 10 32 27 3 5 36 37 21 22 23 39 32 38 30 5 6 18 31
5 5 4 20 37 29 19 25 23 2 30 23 11 40 8 32 4 14 19
6 9 16 26 26 32 6 11 29 26 36 18 9 28 36 18 27 23 25
7 15 10 6 12 10 15 15 1 32 38 12 17 19 1 10 27 35 24
8 40 37 21 9 33 40 4 30 36 26 26 26 26 7 31 26 4 13
9 5 14 29 11 8 22 39 4 7 1 37 10 35 7 24 40 2 5
10 14 40 25 10 17 23 39 24 31 8 8 32 30 31 31 20 6 10
11 7 22 17 31 11 34 2 14 34 24 10 35 2 34 20 6 17 34
12 24 11 23 15 35 35 33 22 15 40 13 16 26 15 13 34 32 23
; end;
