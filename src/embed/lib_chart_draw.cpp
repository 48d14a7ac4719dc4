// The library draws no charts (its chart back end, lib_charts.cpp, refuses
// them), so it has no drawing routine and does not link the plotting library.
