VAR coins = 1
-> hub
=== hub ===
What now? # hub tag
* Once only[.] and then some.
* [Only in the choice] Only in the output.
* {coins > 0} Spend a coin # choice tag #another
    ~ coins = coins - 1
+ Stay sticky
    Sticky again.
* {coins > 5} Never offered
- (loop) Gathered after the choice.
{ loop < 4: -> hub }
-> nested
=== nested ===
* Outer A
    ** Inner A1
    ** Inner A2
    -- Inner gather.
* Outer B
- Outer gather.
-> fallback_test
=== fallback_test ===
* Take it
    Taken.
    -> fallback_test
* -> 
    Nothing left: the fallback.
    -> END
