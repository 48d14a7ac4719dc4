# A MathProg translation of a model of user_models_solvers.t (models5/run_all.sh):
# truckloads of three products, general integers up to 200000.
var n1 integer >= 0 <= 200000; var n2 integer >= 0 <= 200000; var n3 integer >= 0 <= 200000;
maximize z: 1373*n1 + 2189*n2 + 917*n3;
s.t. weight: 37*n1 + 58*n2 + 23*n3 <= 9876543;
s.t. volume: 11*n1 + 19*n2 + 8*n3 <= 3012345;
s.t. mix: n1 - 2*n3 >= 1;
solve; printf "OBJECTIVE %.10g\n", z;
end;
