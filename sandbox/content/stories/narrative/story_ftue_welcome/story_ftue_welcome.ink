// Back on the tutorial map after the first fight: Kestrin heals, and Aldric asks to be found.
You made it. Kestrin needs a moment to mend. #speaker:Aldric
I'm sending you a hologram of myself. Tap it when you see it.
[!AwaitAction:SelectFTUEAldric]
-> END
