// The first fight, talked through over the combat screen: the enemy enters, the player attacks, recharges, blocks
// and finishes it, and the enemy flies off. Each pause waits for the fight or the player to answer it.
A Corviel! It followed your signal here. #speaker:Aldric
[!AwaitAction:CorvielCombatIntro]
Kestrin can take it. Swipe your card to the right to attack.
[!AwaitAction:CombatSwipeRight]
[!AwaitAction:NocturiTurn]
It strikes back. Watch your robot's health.
[!AwaitAction:PlayerTurn]
Swipe left to recharge the card instead: it gains you energy for the blows to come.
[!AwaitAction:CombatSwipeLeft]
[!AwaitAction:NocturiTurn]
[!AwaitAction:PlayerTurn]
Now block its next blow with the shield.
[!AwaitAction:CombatSwipeRight]
[!AwaitAction:NocturiTurn]
[!AwaitAction:PlayerTurn]
It's weak. Finish it!
[!AwaitAction:FinishCorviel]
[!AwaitAction:CorvielDefeat]
It's getting away...
[!AwaitAction:CorvielFlyAway]
Well fought. It won't be back in a hurry.
[!AwaitAction:EndFTUECombat]
-> END
