# A MathProg translation of a model of user_models_checked.t (models3/run_all.sh).
set P:=1..6; param x{P}; param y{P}; var a; var b; var u{P}>=0; var v{P}>=0;
minimize z: sum{i in P} (u[i]+v[i]);
s.t. r{i in P}: y[i]-a-b*x[i] = u[i]-v[i];
solve; printf "OBJECTIVE %g\n", z;
data; param x:= 1 1 2 2 3 3 4 4 5 5 6 6; param y:= 1 1.2 2 1.9 3 3.2 4 3.8 5 5.3 6 5.9; end;
