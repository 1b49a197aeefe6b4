# The combat benchmarks play their fights against the test double of the player's account.
target_link_libraries(corvane_bench PRIVATE GTest::gmock)
