* Free MPS: long names, odd characters, tabs, comments, integer bounds
NAME	free_mix
ROWS
 N cost
 L capacity_of_the_main_assembly_line_number_one
 G demand[north]
 E flow.balance#1
 G no_entries_row
 N spare_free_row
COLUMNS
    MARKER 'MARKER' 'INTORG'
 make(a,1)	cost 3 capacity_of_the_main_assembly_line_number_one 2
 make(a,1) demand[north] 1 spare_free_row 4
 open_plant_switch_variable_long_name cost 10 capacity_of_the_main_assembly_line_number_one -8
  MARKER 'MARKER' 'INTEND'
   buy$extra cost 5 demand[north] 1
   buy$extra flow.balance#1 1
   ship-out cost -1 flow.balance#1 -1
   lonely cost -2
   unused_col spare_free_row 1
  MARKER 'MARKER' 'INTORG'
   lots cost 7 demand[north] 3
  MARKER 'MARKER' 'INTEND'
RHS
* right-hand sides
   rhs demand[north] 11
   rhs flow.balance#1 6
   rhs no_entries_row -1
BOUNDS
 BV bnd open_plant_switch_variable_long_name
 UI bnd make(a,1) 6
 LI bnd lots 1
 UP bnd lots 3
 MI bnd ship-out
 UP bnd ship-out -4
 PL bnd buy$extra
 UP bnd lonely -2
 FR bnd unused_col
ENDATA
