-> talk
=== talk ===
= opening
* (hi) "Hi[."]," I say <>
  and wave.
  * * (deeper) [Deeper] Deeper {hi}
      * * * Deepest
      * * * Not so deep
  * * Shallow
* "Bye" <>
  -> talk.closing.farewell
- - (rejoin) Rejoined {deeper} {rejoin}.
- (outer) Outer {outer} {opening.hi} {talk.opening.rejoin}.
{ outer < 2: -> opening.outer }
-> closing
= closing
- (farewell) Farewell {farewell} {TURNS_SINCE(-> talk.closing.farewell)} {opening}.
* {farewell < 2} [Again] -> farewell
* Done # done
- -> END
