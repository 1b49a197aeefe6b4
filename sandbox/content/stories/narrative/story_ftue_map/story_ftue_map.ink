// The tutorial map: a ping reveals a Nocturi nearby, the player taps it and picks the fight.
Signal found. Is anyone out there? #speaker:Aldric
Something is hiding in this street. Let's reveal it.
[!AwaitAction:RevealNocturi]
[!AwaitAction:HighlightNocturi]
A Nocturi! Tap it to see what it is.
[!AwaitAction:ClickNocturi]
// On the pre-fight screen the Nocturi stands at the top, so this line goes to the middle.
[!Position:MiddleLeft]
It's looking for trouble. Tap Fight.
[!AwaitAction:FightNocturi]
-> END
