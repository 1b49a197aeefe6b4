// Three hundred chapters of text, logic and choices: also what the benchmark plays.
CONST LENGTH = 300
VAR gold = 0
VAR mood = "calm"
LIST items = sword, shield, lamp, rope
VAR bag = ()
-> chapter(1)
=== chapter(n) ===
Chapter {n}: the road turns {~left|right|uphill|down}. {&It is raining.|The sun is out.|Fog rolls in.}
~ gold += reward(n)
{ gold > 100: You are rich, with {gold} coins.|You have {gold} coins.}
You meet {~a merchant|a traveller|nobody} and say {stopping|hello|hi again|nothing}.
~ bag += LIST_RANDOM(LIST_ALL(items))
In your bag: {bag}. #chapter
{ n % 10 == 0:
    -> rest ->
}
+ [Walk on] You walk on.
+ [Look around] You look around and see {n} trees.
- { n < LENGTH:
    -> chapter(n + 1)
}
The end, with {gold} coins.
-> END
=== rest ===
You rest at an inn <>
{ mood == "calm": calmly|restlessly}.
->->
=== function reward(x)
~ return x % 7 + 1
