# The tile cache rows target writes its rows with SQLite itself.
target_link_libraries(corvane_fuzz PRIVATE SQLite::SQLite3)
