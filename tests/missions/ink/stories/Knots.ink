VAR destination = -> second
-> first
=== first ===
First knot, visited {first} times.
-> first.inner
= inner
Inner stitch.
-> destination
=== second ===
Second, with a divert held in a variable. {first.inner} {TURNS_SINCE(-> first)}
-> with_args(3, "three")
=== with_args(n, word) ===
Arguments: {n} {word}.
{ n > 0:
    -> with_args(n - 1, word)
}
* Next
-> counts
=== counts ===
Counted: {counts} {TURNS()} {TURNS_SINCE(-> second)} {READ_COUNT(-> first)}
{ counts < 3:
    * Again -> counts
}
- (done) Done counting.
~ temp target = -> finale
-> target
=== finale ===
The end.
-> END
