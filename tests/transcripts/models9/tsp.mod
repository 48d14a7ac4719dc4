# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# a round trip through six cities with Miller-Tucker-Zemlin rows.
set C := 1..6; param xc{C}; param yc{C};
param d{i in C, j in C} := floor(10*sqrt((xc[i]-xc[j])^2 + (yc[i]-yc[j])^2) + 0.5);
var x{i in C, j in C: i != j} binary; var u{C} >= 0;
minimize z: sum{i in C, j in C: i != j} d[i,j]*x[i,j];
s.t. lv{k in C}: sum{j in C: j != k} x[k,j] = 1;
s.t. en{k in C}: sum{i in C: i != k} x[i,k] = 1;
s.t. mtz{i in C, j in C: i != j and i > 1 and j > 1}: u[i] - u[j] + 6*x[i,j] <= 5;
s.t. lo{k in C: k > 1}: 1 <= u[k] <= 5;
solve; printf "OBJECTIVE %g\n", z;
data; param xc := 1 0 2 4 3 4 4 0 5 2 6 6; param yc := 1 0 2 0 3 3 4 3 5 5 6 1; end;
