LIST a = one = 1, two = 2
LIST b = uno = 1, dos = 2
CONST BASE = 10
CONST MORE = -> hub
VAR both = (one, uno)
VAR score = 0
Same values: {both} {LIST_ALL(both)} {LIST_VALUE(both)} {both == (one)} {both has uno} {LIST_MIN(both)} {LIST_MAX(both)} {both + 1}
Consts {BASE} {MORE}
~ temp x = 1
~ outer(x)
Through two refs: {x}
-> hub
=== hub ===
~ score++
Hub {hub} turns {TURNS()} since {TURNS_SINCE(-> hub)} choices {CHOICE_COUNT()} {counted()}
* {score > 1} {hub > 1} Both conditions {&first|again}
  -> hub
* [{&Alpha|Beta} start]
  -> hub
+ [Sticky {score}]
  { score < 6:
    -> hub
  - else:
    -> sub.deep
  }
* ->
  -> sub
=== sub ===
Sub.
-> deep
= deep
Deep {sub} {deep} {sub.deep} {READ_COUNT(-> sub.deep)} {TURNS_SINCE(-> sub)}
{shuffled()} {shuffled()} {shuffled()}
~ SEED_RANDOM(3)
{~a|b|c|d} {RANDOM(1, 100)}
-> END
=== function outer(ref v)
~ inner(v)
~ v = v + 100
=== function inner(ref w)
~ w = w * 7
=== function counted()
~ return TURNS()
=== function shuffled()
~ return "{~p|q|r}"
