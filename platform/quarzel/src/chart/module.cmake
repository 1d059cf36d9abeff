# The published chart targets live as CSV in src/chart/data (each naming its
# source); PatchSets.cpp includes their rows.
quarzel_csv_tables(chart)
