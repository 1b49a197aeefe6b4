VAR round = 0
-> loop
=== loop ===
~ round++
Round {round}: {stopping|one|two|last}, {&cycle a|cycle b|cycle c}, {!once a|once b}, {~shuffle a|shuffle b|shuffle c|shuffle d}, {~only one}.
Nested: {&{~a|b}|{!c|d}}.
{ round < 9:
    -> loop
}
~ SEED_RANDOM(42)
Random: {RANDOM(1, 6)} {RANDOM(1, 6)} {RANDOM(-3, 3)}
* Choice {~alpha|beta|gamma}
* Other {round}
- -> END
