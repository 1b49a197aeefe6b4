# The combat playback's fuzz target plays its fights against the test double of the player's account.
target_link_libraries(corvane_fuzz PRIVATE GTest::gmock)
