VAR target = -> elsewhere
VAR hits = 0
-> start
=== start ===
Glue before a divert <>
-> joined
=== joined ===
<> and after it.
Text then divert
-> joined_two
=== joined_two ===
<> glued from the next knot.
-> tun(1) ->
-> tun(2) -> target ->
-> choices_with_threads
=== tun(n) ===
Tunnel {n}.
{ n > 1:
  ->-> 
}
Still tunnel {n}.
->->
=== elsewhere ===
Elsewhere via a variable {target}.
->->
=== choices_with_threads ===
- (top)
~ hits++
* First
  <- side("inside a choice")
  * * Nested after thread
    Nested.
  - - -> top
* (lbl) {top < 3} Second[!] made {lbl}
  -> tun(3) ->
  -> top
+ {lbl} {top >= 3} Sticky after label {top}
  -> finish
+ {top > 4} -> finish
=== side(what) ===
Side {what}.
* Side choice {what}
  From the side.
  -> choices_with_threads.top
=== finish ===
~ temp d = -> elsewhere
Finish {hits} {TURNS_SINCE(-> choices_with_threads.lbl)} {TURNS_SINCE(-> finish)} {choices_with_threads.lbl} {d}
-> done_in_tunnel ->
Never reached: the tunnel ended the story.
-> END
=== done_in_tunnel ===
~ target = -> counted
Counted {READ_COUNT(target)} {TURNS_SINCE(target)} {target == -> counted} {target != -> elsewhere}
-> DONE
=== counted ===
Not visited.
-> END
