-> hub
=== hub ===
- (top) Top of the hub: {top} {hub} {TURNS_SINCE(-> top)}.
-> inner
= inner
In the stitch: {inner} {hub.inner} {TURNS_SINCE(-> hub.inner)} {TURNS()}.
* (first) First[.] choice.
    -> top
* (second) Second choice.
    - - (deep) Deep gather {deep}.
    -> top
+ {first && second} [Stop] Stopping at {TURNS()}.
    -> tally
+ {not (first && second)} Loop
    -> inner
=== tally ===
Visits: {hub} {hub.inner} {hub.top} {hub.first} {hub.second} {hub.deep}.
{ hub.inner > 3:
    Many visits.
}
-> END
