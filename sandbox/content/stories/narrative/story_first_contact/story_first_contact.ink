// Aldric's first message after the player reaches the town: a choice of two answers, then a mission.
VAR trusted = false

Signal found. Is anyone out there?
There you are. My name is Aldric. I keep watch over this district. #speaker:Aldric
* [Who are you really?] Who are you really?
    Someone who has seen what the Nocturi do to a town left alone.
* [I'm here to help.] I'm here to help.
    ~ trusted = true
    That's what I hoped you'd say.
- There is a supply crate near you. Bring back what is inside.
[!Mission:Start]
[Supplies delivered]
{trusted: I knew I could count on you.|Prove me wrong about you, then.}
-> END
