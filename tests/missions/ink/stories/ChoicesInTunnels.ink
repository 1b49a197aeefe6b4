LIST moods = calm, (tense), angry
VAR mood = (tense)
VAR where = -> start
VAR f = 0.25
-> start
=== start ===
~ temp outer = "kept"
-> deep(1) ->
Back with {outer} {mood} {f}.
-> deep(2) ->
{where == -> deep: from deep|not from deep} {deep} {TURNS()}
-> END
=== deep(level) ===
~ temp here = level * 10
Deep {level} has {here}.
<- murmur(level)
* (took) [Go on {here}] Going on from {level} with {here}.
  ~ mood += angry
  ~ f = f * 3
  ~ where = -> deep
* {level > 1} Stay {here}
  ** Really stay {here}
  -- Stayed {level}.
- (end_of) {took: took it|did not} {end_of} ->->
=== murmur(l) ===
* Murmur {l}
  Murmured {l}.
  -> deep.end_of
