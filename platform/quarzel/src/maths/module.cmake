# The CIE and ISO tables live as CSV in src/maths/data (each naming its
# published source); src/maths/CieTables.cpp includes their rows.
quarzel_csv_tables(maths)
