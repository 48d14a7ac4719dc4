# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# production with stock and backlog over four quarters.
set P; set T := 1..4;
param init{P}; param hc{P}; param bc{P}; param uh{P}; param d{P,T}; param uc{P,T}; param cap;
var make{P,T}>=0; var st{P,T}>=0; var bl{P,T}>=0;
minimize z: sum{p in P, t in T} (uc[p,t]*make[p,t] + hc[p]*st[p,t] + bc[p]*bl[p,t]);
s.t. b1{p in P}: init[p] + make[p,1] - d[p,1] = st[p,1] - bl[p,1];
s.t. b{p in P, t in T: t>1}: st[p,t-1]-bl[p,t-1]+make[p,t]-d[p,t] = st[p,t]-bl[p,t];
s.t. h{t in T}: sum{p in P} uh[p]*make[p,t] <= cap;
s.t. e{p in P}: bl[p,4]=0;
solve; printf "OBJECTIVE %g\n", z;
data;
set P := widget gadget;
param init := widget 10 gadget 0; param hc := widget 2 gadget 3; param bc := widget 8 gadget 12;
param uh := widget 1.5 gadget 2;
param d : 1 2 3 4 := widget 40 60 80 50 gadget 30 30 40 60;
param uc : 1 2 3 4 := widget 20 20 22 22 gadget 30 31 32 33;
param cap := 170;
end;
