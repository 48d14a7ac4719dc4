# A MathProg translation of a model of user_models9.t (models9/run_all.sh):
# blending with octane and sulphur limits.
set S; set G; param av{S}; param sc{S}; param oc{S}; param su{S};
param mo{G}; param ms{G}; param sp{G}; param mn{G};
var x{S,G}>=0;
maximize z: sum{s in S,g in G} (sp[g]-sc[s])*x[s,g];
s.t. sl{s in S}: sum{g in G} x[s,g] <= av[s];
s.t. oct{g in G}: sum{s in S} oc[s]*x[s,g] >= mo[g]*sum{s in S} x[s,g];
s.t. sul{g in G}: sum{s in S} su[s]*x[s,g] <= ms[g]*sum{s in S} x[s,g];
s.t. con{g in G}: sum{s in S} x[s,g] >= mn[g];
solve; printf "OBJECTIVE %g\n", z;
data;
param : S : av sc oc su := SR 4000 45 82 0.5  RF 5000 60 98 0.1 CC 3000 52 91 0.8;
param : G : mo ms sp mn := R 88 0.6 70 3000 P 93 0.3 85 2000;
end;
