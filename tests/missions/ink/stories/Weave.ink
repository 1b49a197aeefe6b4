VAR visits = 0
-> camp
=== camp ===
~ visits++
The fire crackles ({visits}, {CHOICE_COUNT()} choices so far).
* (ask) Ask about the road # asked
    "North," she says.
* Sit down[ by the fire] and listen. #sit
* {ask} Ask again [about the road]#again
    "Still north."
+ {visits > 2} [Leave #leaving] You leave the camp.
    -> road
* ->
    Everything has been said.
    -> road
- (after) {after > 1: Again the fire.|The fire.} {camp.ask} {TURNS_SINCE(-> camp.ask)}
{shout("hey")}
-> camp
=== road ===
~ temp where = -> road.fork
-> where
= fork
At the fork, {road} {fork}.
<- voices
<- voices
* [West] -> west
* [East] -> east
= west
West.
-> ending(-> road.west)
= east
East.
-> ending(-> road.east)
=== voices ===
* {CHOICE_COUNT() < 4} A voice calls[.] from the trees.
    -> road.fork
- -> DONE
=== ending(from) ===
You came from {from == -> road.west: the west|the east}. {READ_COUNT(from)}
-> END
=== function shout(text)
~ return "{text}!"
